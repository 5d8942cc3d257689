/*
 * Builds the rename editor inside a folder's row, coloured from the shared colour table. After its
 * first timer tick the editor selects its text and takes the focus, once only. On destruction it
 * hands the editor's final text to onDeleted.
 */
#include "favourites/cucomp.h"
#include "ui/jucolors.h"
#include "ui/panelfont.h"

CuComp::CuComp (const juce::String& name, int width, int height, int isTop)
    : colours (juColors::instance())
{
    // Clicks beside the editor (on the icon) still reach the row.
    setInterceptsMouseClicks (false, true);

    // A zero password character gives a plain editor whose text is shown as typed.
    editor = std::make_unique<juce::TextEditor> (juce::String(), (juce::juce_wchar) 0);
    addAndMakeVisible (*editor);
    editor->setBounds (editorBounds (width, height, isTop));

    editor->setColour (juce::TextEditor::focusedOutlineColourId, colours->rgb ("focus"));
    editor->setColour (juce::TextEditor::backgroundColourId, colours->rgb ("listsel"));
    editor->setColour (juce::TextEditor::highlightedTextColourId, colours->rgb ("textWhilite"));
    editor->setColour (juce::TextEditor::highlightColourId, colours->rgb ("texthilite"));
    editor->setLookAndFeel (&editorFeel);
    editor->setFont (PanelFont::withHeight (20.0f));
    editor->setText (name, true);
    editor->setWantsKeyboardFocus (true);

    startTimer (200);
}

CuComp::~CuComp()
{
    // Stopping the timer first keeps a pending tick from reaching the editor while the component
    // goes.
    stopTimer();

    if (editor != nullptr)
    {
        if (onDeleted != nullptr)
            onDeleted (editor->getText());

        // Clears the editor's pointer to editorFeel, a member of this component, before the
        // members are destroyed.
        editor->setLookAndFeel (nullptr);
    }
}

juce::Rectangle<int> CuComp::editorBounds (int width, int height, int isTop)
{
    // For width 300, height 28 and isTop 1 this gives x 21, y 1, width 278, height 27; x 21 leaves
    // the folder icon uncovered.
    return { 21, isTop, width - 22, height - isTop };
}

void CuComp::timerCallback()
{
    // The timer fires only once.
    stopTimer();

    if (focusTaken || editor == nullptr)
        return;

    focusTaken = true;
    editor->selectAll();

    // A hidden editor cannot take the focus; its text stays selected either way.
    if (editor->isShowing())
        editor->grabKeyboardFocus();
}
