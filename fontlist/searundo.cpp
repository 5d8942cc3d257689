/*
 * Builds and draws the font list's search strip. The constructor places the editor and the clear
 * button and listens to both. A change in the editor's text shows or hides the clear button. Any
 * change message triggers a repaint: the editor sends one when it gains or loses focus, and the
 * button sends one too. That repaint lets paintOverChildren draw or drop the focus frame. Theme
 * colours are read again in paint, so a theme change shows at the next repaint.
 */
#include "fontlist/searundo.h"
#include "ui/images/imag.h"
#include "ui/jucolors.h"

MySED::MySED()
    : colours (juColors::instance())
{
    // The editor's context menu takes the theme's menu colours.
    noOutlineFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, colours->rgb ("combosel"));
    noOutlineFeel.setColour (juce::PopupMenu::backgroundColourId, colours->grey ("popbg"));

    addAndMakeVisible (editor);
    editor.addListener (this);
    editor.addChangeListener (this);

    addAndMakeVisible (clearButton);
    clearButton.addChangeListener (this);
    // Hidden until textEditorTextChanged sees text.
    clearButton.setVisible (false);

    editor.setLookAndFeel (&noOutlineFeel);
    editor.setIndents (4, 1);

    searchIcon = juce::ImageCache::getFromMemory (imag::aelupa_png, imag::aelupa_pngSize);
}

MySED::~MySED()
{
    // Members are destroyed in reverse order, so noOutlineFeel goes before editor, and the editor
    // must stop pointing at it first.
    editor.setLookAndFeel (nullptr);
    editor.removeListener (this);
}

void MySED::resized()
{
    const auto width = getWidth();
    // The editor starts after the magnifier drawn at x 4, and the clear button takes the right
    // edge; at width 200 the editor is 163 wide from x 16 and the button starts at 180.
    editor.setBounds (16, 0, width - 37, 18);
    clearButton.setBounds (width - 20, 1, 19, 16);
}

void MySED::paint (juce::Graphics& g)
{
    auto& lookAndFeel = getLookAndFeel();
    lookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, colours->rgb ("combosel"));
    lookAndFeel.setColour (juce::PopupMenu::backgroundColourId, colours->grey ("popbg"));

    const auto background = colours->grey ("texteditbgF");
    editor.setColour (juce::TextEditor::backgroundColourId, background);
    editor.setColour (juce::TextEditor::highlightedTextColourId, colours->rgb ("textWhilite"));
    editor.setColour (juce::TextEditor::highlightColourId, colours->rgb ("texthilite"));

    // The strip and the editor read as one field.
    g.fillAll (background);

    if (searchIcon.isValid())
    {
        g.setOpacity (0.65f);
        g.drawImageAt (searchIcon, 4, 4);
    }
}

void MySED::paintOverChildren (juce::Graphics& g)
{
    if (! editor.hasFocus)
        return;

    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    g.setColour (colours->rgb ("focus"));
    g.drawLine (0.0f, 0.0f, 0.0f, h, 1.0f);
    g.drawLine (1.0f, h, w - 1.0f, h, 1.0f);
    g.drawLine (w, 0.0f, w, h, 1.0f);
    g.drawLine (1.0f, 0.0f, w - 1.0f, 0.0f, 1.0f);
}

void MySED::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &clearButton)
        editor.setText ({}, true);

    repaint();
}

void MySED::textEditorTextChanged (juce::TextEditor&)
{
    clearButton.setVisible (editor.getText().isNotEmpty());
}
