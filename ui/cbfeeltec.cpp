#include "ui/cbfeeltec.h"
#include "ui/jucolors.h"

CBFeelTEC::CBFeelTEC()
    : colours (juColors::instance())
{
}

CBFeelTEC::~CBFeelTEC() = default;

void CBFeelTEC::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    setColour (juce::PopupMenu::highlightedBackgroundColourId, colours->rgb ("combosel"));
    setColour (juce::PopupMenu::backgroundColourId, colours->grey ("popbg"));

    if (! editor.isEnabled())
        return;

    const bool focused = editor.hasKeyboardFocus (true) && ! editor.isReadOnly();
    g.setColour (editor.findColour (focused ? juce::TextEditor::focusedOutlineColourId
                                            : juce::TextEditor::outlineColourId));
    g.drawRect (juce::Rectangle<int> (0, 0, width, height).toFloat(), 1.0f);
}
