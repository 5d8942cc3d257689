#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "mainform/myeditor.h"
#include "ui/cbfeeltef.h"
#include "ui/combobb.h"
#include "ui/horsep.h"
#include "ui/slbtn.h"
#include "ui/toglbtn.h"
#include "ui/xbut.h"

class juColors;

// The detail column: one font shown large in a multi-line preview editor,
// with controls for point size, tracking, vertical and horizontal scale, the
// family's styles, bold and italic, and a close button. The main form pushes
// the font with updateFont; the panel's own change message asks the main
// form to hide it. The four control values are kept in the preferences
// document as "fTh", "fsK", "fsH" and "fsW". The face shown can be applied
// as it is (see applyShownStyle).
class FontW : public juce::Component,
              public juce::ChangeBroadcaster,
              public juce::ChangeListener,
              public juce::ComboBox::Listener
{
public:
    FontW();
    ~FontW() override;

    // Previews the font (its family; size, spacing and style come from the
    // controls) in the theme's text colour.
    void updateFont (juce::Font font);
    // The preview's text as the user left it: the default text while the
    // face's repertoire stands in for it.
    juce::String previewText() const;
    // Recomputes the preview font from the pushed font and the controls and
    // gives it to the whole preview text.
    void refreshPreviewBoxFont();
    // Refills the style list with the styles of the family the font resolves
    // to, unless that list is the one already shown.
    void updateStylesList (juce::Font font);
    // Puts the stored control values back as stored, without range limits:
    // "fTh", "fsK", "fsH", "fsW", defaulting to 20, 0, 100 and 100.
    void loadControlValues (const juce::XmlElement& prefs);

    // The face the preview shows: the style picked in the list, or the one
    // the bold and italic toggles select ("Bold Italic", "Italic", ...).
    juce::String shownStyle() const;
    // Hands the shown face (family and style) to onApplyStyle: the preview's
    // "Apply this style" and Ctrl+Return while the panel has the focus.
    void applyShownStyle();
    std::function<void (const juce::String& family, const juce::String& style)> onApplyStyle;

    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void comboBoxChanged (juce::ComboBox*) override;

    MyEditor previewEditor;
    ComBox stylesBox;
    juce::Font previewFont;
    juce::StringArray styleNames;
    SlBtn sizeButton;
    SlBtn kerningButton;
    SlBtn heightScaleButton;
    SlBtn widthScaleButton;
    TglBtn boldButton;
    TglBtn italicButton;
    HorSep separator;
    XBtn closeButton;
    CBFeelTEF editorFeel;
    juColors* colours;

    // The characters the face draws, shown in place of the default text
    // while the face draws less than minimumShareDrawn of it; empty when the
    // default text (or the user's own) is shown.
    juce::String repertoireShown;
    static constexpr float minimumShareDrawn = 0.5f;
    static constexpr int repertoireLines = 4;
    static constexpr int repertoireLineLength = 12;

private:
    void writeControlValues();
    // Puts the face's repertoire in place of the default text when the face
    // cannot draw the default text, and the default text back when it can.
    void showTextTheFaceDraws (const juce::Font& font);
    static juce::String repertoireOf (const juce::Font& font);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FontW)
};
