/*
 * The detail column's preview of one font. The main form pushes a font with updateFont.
 * refreshPreviewBoxFont then derives the preview font from it and the four value buttons, the
 * style list and the bold and italic toggles, and applies it to all of the editor's text. Any
 * control change writes the four values into the preferences and refreshes the preview. The close
 * button is instead forwarded as this component's own change message. When the face draws too
 * little of the default text, a sample of its own characters is shown in its place, while
 * previewText still reports the default text.
 */
#include "detail/fontw.h"
#include "detail/familystyles.h"
#include "fontlist/glyphcoverage.h"
#include "mainform/StoredValues.h"
#include "ui/jucolors.h"

namespace
{
    // One row per value button, so that construction, loading and saving walk the same table.
    struct ControlSetup
    {
        // A pointer to member, applied to this with ->*.
        SlBtn FontW::* control;
        const char* image;
        const char* unit;
        const StoredValues::Range& range;   // key, initial value and the range dragging keeps to
    };

    const ControlSetup controlSetups[] = {
        { &FontW::sizeButton,        "tTicon",  " px", StoredValues::detailSize },
        { &FontW::kerningButton,     "kericon", " ",   StoredValues::tracking },
        { &FontW::heightScaleButton, "shicon",  " %",  StoredValues::heightScale },
        { &FontW::widthScaleButton,  "swicon",  " %",  StoredValues::widthScale },
    };
}

FontW::FontW()
    : colours (juColors::instance())
{
    addAndMakeVisible (closeButton);
    for (auto& setup : controlSetups)
        addAndMakeVisible (this->*setup.control);
    addAndMakeVisible (boldButton);
    addAndMakeVisible (italicButton);
    addAndMakeVisible (previewEditor);
    addAndMakeVisible (stylesBox);
    addAndMakeVisible (separator);

    // The initial value and the drag range come from the same stored range that loadControlValues
    // reads.
    for (auto& setup : controlSetups)
        (this->*setup.control).setImageWord (setup.image, setup.unit, setup.range.fallback,
                                             setup.range.minimum, setup.range.maximum);
    boldButton.setImage ("boldicon");
    italicButton.setImage ("itaicon");

    previewEditor.setLookAndFeel (&editorFeel);
    previewEditor.setMultiLine (true, true);
    previewEditor.setReturnKeyStartsNewLine (true);
    previewEditor.setName ("gytextBox");
    // The editor's own apply command goes through the same path as Ctrl+Return.
    previewEditor.onApplyStyle = [this] { applyShownStyle(); };

    getLookAndFeel().setColour (juce::PopupMenu::highlightedBackgroundColourId, colours->rgb ("combosel"));

    // Every value button reports to changeListenerCallback, which saves the values before
    // refreshing.
    for (auto& setup : controlSetups)
        (this->*setup.control).addChangeListener (this);
    boldButton.addChangeListener (this);
    italicButton.addChangeListener (this);
    closeButton.addChangeListener (this);
    stylesBox.addListener (this);
}

FontW::~FontW()
{
    // editorFeel is destroyed before the editor that uses it.
    previewEditor.setLookAndFeel (nullptr);
}

void FontW::updateFont (juce::Font font)
{
    previewFont = font;
    previewEditor.setColour (juce::TextEditor::textColourId, colours->grey ("listtext"));
    // The text is chosen before the font is applied, so the new text gets the font too.
    showTextTheFaceDraws (font);
    refreshPreviewBoxFont();
}

void FontW::showTextTheFaceDraws (const juce::Font& font)
{
    const auto text = previewEditor.getText();
    // Only the default text or the repertoire set here can be replaced. Anything else is the
    // user's.
    const bool showsDefault = text == MyEditor::defaultText;
    const bool showsRepertoire = repertoireShown.isNotEmpty() && text == repertoireShown;

    // Text of the user's own stays, whatever the face draws of it.
    if (! showsDefault && ! showsRepertoire)
    {
        repertoireShown = {};
        return;
    }

    // A font with no typeface name keeps the default text. Otherwise, if the face draws 0.3 of it,
    // which is below 0.5, the repertoire is shown.
    const bool drawsDefault = font.getTypefaceName().isEmpty()
                           || GlyphCoverage::share (font, MyEditor::defaultText) >= minimumShareDrawn;
    repertoireShown = drawsDefault ? juce::String() : repertoireOf (font);
    const auto wanted = repertoireShown.isNotEmpty() ? repertoireShown : juce::String (MyEditor::defaultText);

    if (text != wanted)
        previewEditor.setText (wanted, false);
}

juce::String FontW::repertoireOf (const juce::Font& font)
{
    // Up to 48 characters split into lines of 12. A sample of 30 gives lines of 12, 12 and 6.
    const auto characters = GlyphCoverage::sampleOf (font, repertoireLines * repertoireLineLength);
    juce::StringArray lines;

    for (int start = 0; start < characters.length(); start += repertoireLineLength)
        lines.add (characters.substring (start, start + repertoireLineLength));

    return lines.joinIntoString ("\n");
}

juce::String FontW::previewText() const
{
    // Comparing against the editor's text means an edited repertoire counts as the user's own
    // text.
    return repertoireShown.isNotEmpty() && previewEditor.getText() == repertoireShown
               ? juce::String (MyEditor::defaultText)
               : previewEditor.getText();
}

void FontW::refreshPreviewBoxFont()
{
    // Tracking, width and size always start again from the pushed font, so
    // repeated refreshes never accumulate.
    previewFont = previewFont.withExtraKerningFactor ((float) kerningButton.value / 1000.0f)
                             .withHorizontalScale ((float) widthScaleButton.value / 100.0f);

    // The kerning value is in thousandths and the scales are in percent: 50 becomes a factor of
    // 0.05, and 100 becomes a scale of 1.0.
    updateStylesList (previewFont);

    // The style chosen in the list, with bold and italic added by the toggles
    // ("Italic" and bold gives "Bold Italic"); a toggle switched off drops its
    // flag at once, while the list's own weight and slant stay.
    const bool styledByToggles = boldButton.on || italicButton.on;
    // While a toggle is on, the list is locked and the toggles add to the chosen style instead.
    stylesBox.setEnabled (! styledByToggles);
    previewFont.setTypefaceStyle (stylesBox.getText());

    // Flags are only ever added here. A toggle switched off just stops adding its flag, because
    // the style is reset from the list on every refresh.
    if (styledByToggles)
        previewFont.setStyleFlags (previewFont.getStyleFlags()
                                   | (boldButton.on ? juce::Font::bold : 0)
                                   | (italicButton.on ? juce::Font::italic : 0));

    // Points are converted with the metrics of the face just chosen.
    previewFont = previewFont.withPointHeight ((float) sizeButton.value);

    auto font = previewFont;
    // Only the height is scaled: 120 % of a 20-pixel height gives 24 pixels at the same width.
    // previewFont itself keeps the unscaled height.
    font.setHeightWithoutChangingWidth ((float) heightScaleButton.value * font.getHeight() / 100.0f);
    previewEditor.applyFontToAllText (font, true);
}

void FontW::updateStylesList (juce::Font font)
{
    // The family the font actually resolves to, not the name it was asked for.
    const auto names = FamilyStyles::of (font.getTypefacePtr()->getName());

    // An unchanged list is not rebuilt, which keeps the user's selection across refreshes.
    if (names == styleNames)
        return;

    styleNames = names;
    stylesBox.clear();

    // ComboBox item IDs start at 1, because 0 means no selection.
    for (int i = 0; i < names.size(); ++i)
        stylesBox.addItem (names[i], i + 1);

    if (! names.isEmpty())
        stylesBox.setSelectedId (1);
}

juce::String FontW::shownStyle() const
{
    return previewFont.getTypefaceStyle();
}

void FontW::applyShownStyle()
{
    if (onApplyStyle != nullptr && previewFont.getTypefaceName().isNotEmpty())
        onApplyStyle (previewFont.getTypefaceName(), shownStyle());
}

bool FontW::keyPressed (const juce::KeyPress& key)
{
    // Reaches here from any of the panel's controls that leaves the key
    // unused; the preview editor leaves Return with modifiers alone.
    if (key == juce::KeyPress (juce::KeyPress::returnKey, juce::ModifierKeys::commandModifier, 0))
    {
        applyShownStyle();
        return true;
    }
    return false;
}

void FontW::loadControlValues (const juce::XmlElement& prefs)
{
    for (auto& setup : controlSetups)
    {
        auto& control = this->*setup.control;
        // Values are read as stored, without being clamped to the drag range.
        control.value = StoredValues::read (prefs, setup.range);
        control.repaint();
    }

    refreshPreviewBoxFont();
}

void FontW::writeControlValues()
{
    // The preferences document is reached through the shared colours instance.
    auto& prefs = *colours->prefs;

    for (auto& setup : controlSetups)
        prefs.setAttribute (setup.range.key, (this->*setup.control).value);
}

// Lays out the rows top to bottom. The preview takes everything except 61 pixels below it: 5 + 18
// + 5 + 2 + 6 + 18 = 54 pixels of rows, plus 7 left over at the bottom. jmax stops the preview
// from getting a negative height in a small panel.
void FontW::resized()
{
    auto area = getLocalBounds();
    area.removeFromLeft (2);
    area.removeFromRight (8);
    area.removeFromTop (7);

    closeButton.setBounds (area.removeFromTop (18).removeFromRight (20));
    previewEditor.setBounds (area.removeFromTop (juce::jmax (0, area.getHeight() - 61)));

    area.removeFromTop (5);
    auto valueRow = area.removeFromTop (18);
    sizeButton.setBounds (valueRow.removeFromLeft (62));
    kerningButton.setBounds (valueRow.removeFromLeft (59));
    heightScaleButton.setBounds (valueRow.removeFromLeft (65));
    widthScaleButton.setBounds (valueRow.removeFromLeft (60));

    area.removeFromTop (5);
    separator.setBounds (area.removeFromTop (2));

    area.removeFromTop (6);
    auto styleRow = area.removeFromTop (18);
    stylesBox.setBounds (styleRow.removeFromLeft (172));
    styleRow.removeFromLeft (10);
    boldButton.setBounds (styleRow.removeFromLeft (36));
    italicButton.setBounds (styleRow.removeFromLeft (34));

    // The preview font is recomputed after every layout.
    refreshPreviewBoxFont();
}

void FontW::paint (juce::Graphics& g)
{
    // Colours are set again on every paint, so the popup menus and the editor use the theme's
    // current values.
    g.fillAll (colours->grey ("chrome"));

    auto& lookAndFeel = getLookAndFeel();
    lookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, colours->rgb ("combosel"));
    lookAndFeel.setColour (juce::PopupMenu::backgroundColourId, colours->grey ("popbg"));

    previewEditor.setColour (juce::TextEditor::backgroundColourId, colours->grey ("listbg"));
    previewEditor.setColour (juce::TextEditor::outlineColourId, colours->grey ("btfr"));
    previewEditor.setColour (juce::TextEditor::highlightColourId, colours->rgb ("texthilite"));
    previewEditor.setColour (juce::TextEditor::textColourId, colours->grey ("listtext"));
    previewEditor.setColour (juce::TextEditor::focusedOutlineColourId, colours->rgba ("focus", "focusalpha"));
    previewEditor.setColour (juce::TextEditor::highlightedTextColourId, colours->rgb ("textWhilite"));
}

void FontW::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The close button is forwarded as this panel's own change message, and nothing is saved.
    if (source == &closeButton)
    {
        sendChangeMessage();
        return;
    }

    writeControlValues();
    refreshPreviewBoxFont();
}

void FontW::comboBoxChanged (juce::ComboBox*)
{
    // A new style pick changes only the preview. Nothing is written to the preferences.
    refreshPreviewBoxFont();
}
