#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "mainform/LayerTextScript.h"
#include "mainform/textslots.h"
#include "mainform/PreferenceKeys.h"
#include "ui/xbut.h"

class juColors;

// The font list's one-line sample-text field. Its context menu loads and
// saves five user texts; a small clear button at its right end empties it.
// Its text is kept in the preferences document as "PBtext", its slots as
// "ustr1" to "ustr5" and its layer-text flag as "aTX". While the layer-text
// flag is set the text is meant to follow the host, so the menu offers no
// editing that changes it. "Use layer text" (also Ctrl+L, Cmd+L on macOS)
// takes the first line of the host's selected text layer as the text.
class MyUndoEditor : public juce::TextEditor,
                     public juce::ChangeListener,
                     public juce::TextEditor::Listener
{
public:
    MyUndoEditor();
    ~MyUndoEditor() override;

    void addPopupMenuItems (juce::PopupMenu& menu, const juce::MouseEvent* press) override;
    void performPopupMenuAction (int menuItemId) override;
    void mouseDown (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void textEditorTextChanged (juce::TextEditor&) override;
    // Reacts to the clear button: empties the text, clears the layer-text
    // flag and hides the button.
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // Copies the current text into slot 1 to 5 and writes all five slots
    // into the preferences document.
    void save (int slot);
    // Slot 1 to 5: clears the layer-text flag, then sets that slot's text,
    // notifying listeners. Other numbers change nothing.
    void load (int slot);
    // The menu label of a slot text: cut after 16 code points with "..";
    // line breaks stay.
    juce::String trimm (juce::String text) const;

    // Clears the layer-text flag and stores "aTX" as "0".
    void AELayerFalse();
    // Inverts the layer-text flag and stores it as "aTX".
    void toogleLayer();

    // Runs the layer-text program through the host; the owner sets it.
    // Fills the field with the line found, or, without one, says why in the
    // empty-field prompt and changes nothing.
    void useLayerText();
    // A host to ask, and a text that may change.
    bool canUseLayerText() const;
    static const juce::KeyPress useLayerTextKey;

    static constexpr int useLayerTextId = 1990;
    // The most a layer's line puts into the field, in code points.
    static constexpr int layerTextLimit = 256;
    static const char* const noTextLayerPrompt;
    static const char* const emptyLayerPrompt;
    static const char* const failedPrompt;

    std::function<LayerTextScript::Outcome()> fetchLayerText;
    TextSlots slots { PreferenceKeys::sampleSlotPrefix, false };
    bool layerText = false;
    XBtn clearButton;
    juColors* colours;

private:
    void placeClearButton();
    void showPrompt (const juce::String& text);

    juce::String normalPrompt;
    bool promptReplaced = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MyUndoEditor)
};
