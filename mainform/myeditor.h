#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "mainform/textslots.h"
#include "mainform/PreferenceKeys.h"

class juColors;

// The detail panel's multi-line preview editor. Its context menu loads the
// built-in default text or one of five user texts and saves the current text
// into a user slot; its text is kept in the preferences document as
// "lastText" and its slots as "fstr1" to "fstr5". "Apply this style" applies
// the face the preview shows.
class MyEditor : public juce::TextEditor,
                 public juce::TextEditor::Listener
{
public:
    MyEditor();
    ~MyEditor() override;

    void addPopupMenuItems (juce::PopupMenu& menu, const juce::MouseEvent* press) override;
    void performPopupMenuAction (int menuItemId) override;
    void mouseDown (const juce::MouseEvent&) override;
    void textEditorTextChanged (juce::TextEditor&) override;

    // Copies the current text into slot 1 to 5 and writes all five slots
    // into the preferences document.
    void save (int slot);
    // 0: the default text; 1 to 5: that slot's text. Other numbers change
    // nothing. Listeners are notified.
    void load (int slot);
    // The menu label of a slot text: line breaks shown as spaces, then cut
    // after 16 code points with "..".
    juce::String trimm (juce::String text) const;

    // The built-in text, slot 0 (536 characters).
    static const char* const defaultText;

    // Called by the menu's "Apply this style"; the item is left out while unset.
    std::function<void()> onApplyStyle;
    static constexpr int applyStyleId = 1990;

    juColors* colours;
    TextSlots slots { PreferenceKeys::detailSlotPrefix, true };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MyEditor)
};
