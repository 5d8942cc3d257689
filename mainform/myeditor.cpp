/*
 * Fills the preview editor's context menu from EditorMenu and its TextSlots, then dispatches the
 * chosen identifier to loading, saving, the apply-style callback or TextEditor's own handling. The
 * editor listens to itself, so each text change, including one made by load, is written to the
 * preferences document. Saving copies the text into a slot and writes all slots back.
 */
#include "mainform/myeditor.h"
#include "mainform/PreferenceKeys.h"
#include "mainform/editormenu.h"
#include "ui/jucolors.h"

const char* const MyEditor::defaultText =
    "Aa Bb Cc Dd Ee Ff Gg Hh Ii\n"
    "Jj Kk Ll Mm Nn Oo Pp Qq Rr\n"
    "Ss Tt Uu Vv Ww Xx Yy Zz\n"
    "0123456789\n"
    "\n"
    "Lorem ipsum dolor sit amet, consectetur adipisicing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua. "
    "Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat. "
    "Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla pariatur. "
    "Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit anim id est laborum.";

MyEditor::MyEditor()
    : colours (juColors::instance())
{
    addListener (this);
}

MyEditor::~MyEditor()
{
    removeListener (this);
}

void MyEditor::addPopupMenuItems (juce::PopupMenu& menu, const juce::MouseEvent*)
{
    EditorMenu::addEditingItems (menu, *this, EditorMenu::isWritable (*this), true);

    juce::PopupMenu loadMenu;
    loadMenu.addItem (TextSlots::loadDefaultId, "Default text");
    slots.addLoadItems (loadMenu);

    menu.addSubMenu ("Load text", loadMenu);
    menu.addSubMenu ("Save text", slots.saveMenu());

    if (onApplyStyle != nullptr)
    {
        menu.addSeparator();
        menu.addItem (applyStyleId, "Apply this style");
    }
}

// applyStyleId is tested first; the slot helpers return 0 for identifiers outside their ranges, so
// those branches fall through to TextEditor.
void MyEditor::performPopupMenuAction (int menuItemId)
{
    if (menuItemId == applyStyleId)
    {
        if (onApplyStyle != nullptr)
            onApplyStyle();
    }
    else if (menuItemId == TextSlots::loadDefaultId)
        load (0);
    else if (const int loadedSlot = TextSlots::slotLoadedBy (menuItemId))
        load (loadedSlot);
    else if (const int savedSlot = TextSlots::slotSavedBy (menuItemId))
        save (savedSlot);
    else
        juce::TextEditor::performPopupMenuAction (menuItemId);
}

void MyEditor::mouseDown (const juce::MouseEvent& e)
{
    if (! EditorMenu::showFor (*this, e))
        juce::TextEditor::mouseDown (e);
}

void MyEditor::textEditorTextChanged (juce::TextEditor&)
{
    // Runs on every keystroke and on each notifying setText, and stores the whole text.
    colours->prefs->setAttribute (PreferenceKeys::previewText, getText());
}

void MyEditor::save (int slot)
{
    if (! TextSlots::isSlot (slot))
        return;

    slots.set (slot, getText());
    slots.writeTo (*colours->prefs);
}

void MyEditor::load (int slot)
{
    // Slot 0 is the built-in text, not a TextSlots slot; setText notifies, so
    // textEditorTextChanged stores the new text.
    if (slot == 0)
        setText (defaultText, true);
    else if (TextSlots::isSlot (slot))
        setText (slots.get (slot), true);
}

juce::String MyEditor::trimm (juce::String text) const
{
    return slots.trimm (text);
}
