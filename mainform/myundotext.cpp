/*
 * Adds a context menu, a shortcut, a clear button and a host layer-text fetch to a one-line
 * TextEditor that listens to itself, so every text change is written to the shared preferences
 * document. The layerText flag, read from preferences at construction, disables the menu items
 * that change text. Loading a slot, taking a layer line or clearing the field resets the flag and
 * stores "0". useLayerText calls fetchLayerText, which the owner sets, and either sets the text or
 * swaps in a message as the empty-field prompt. showPrompt and textEditorTextChanged work together
 * to restore the saved prompt on the next text change.
 */
#include "mainform/myundotext.h"
#include "mainform/PreferenceKeys.h"
#include "mainform/editormenu.h"
#include "ui/jucolors.h"

MyUndoEditor::MyUndoEditor()
    : colours (juColors::instance())
{
    setName ("gytextUndo");
    addChildComponent (clearButton);
    addListener (this);
    clearButton.addChangeListener (this);

    const auto& prefs = *colours->prefs;
    // The flag is set only when the attribute exists and is not "0"; a missing key reads as
    // cleared.
    layerText = prefs.hasAttribute (PreferenceKeys::layerText) && prefs.getStringAttribute (PreferenceKeys::layerText) != "0";
}

MyUndoEditor::~MyUndoEditor()
{
    clearButton.removeChangeListener (this);
    removeListener (this);
}

void MyUndoEditor::addPopupMenuItems (juce::PopupMenu& menu, const juce::MouseEvent*)
{
    // canChange is passed for Select All too, so it is disabled along with the changing items
    // while the flag is set.
    const bool canChange = EditorMenu::isWritable (*this) && ! layerText;

    menu.addItem (useLayerTextId, "Use layer text", canUseLayerText());
    menu.addSeparator();
    EditorMenu::addEditingItems (menu, *this, canChange, canChange);

    juce::PopupMenu loadMenu;
    slots.addLoadItems (loadMenu);

    menu.addSubMenu ("Load text", loadMenu);
    menu.addSubMenu ("Save text", slots.saveMenu());
}

// Slot identifiers are tested first, because the helpers return 0 for other identifiers and those
// fall through. The default-text identifier is consumed without action rather than passed to
// TextEditor.
void MyUndoEditor::performPopupMenuAction (int menuItemId)
{
    if (const int loadedSlot = TextSlots::slotLoadedBy (menuItemId))
        load (loadedSlot);
    else if (const int savedSlot = TextSlots::slotSavedBy (menuItemId))
        save (savedSlot);
    else if (menuItemId == TextSlots::toggleLayerId)
        toogleLayer();
    else if (menuItemId == useLayerTextId)
        useLayerText();
    else if (menuItemId != TextSlots::loadDefaultId)
        juce::TextEditor::performPopupMenuAction (menuItemId);
}

void MyUndoEditor::mouseDown (const juce::MouseEvent& e)
{
    if (! EditorMenu::showFor (*this, e))
        juce::TextEditor::mouseDown (e);
}

const juce::KeyPress MyUndoEditor::useLayerTextKey ('l', juce::ModifierKeys::commandModifier, 0);

bool MyUndoEditor::keyPressed (const juce::KeyPress& key)
{
    // The shortcut is consumed even when canUseLayerText is false, so it never reaches TextEditor.
    if (key == useLayerTextKey)
    {
        if (canUseLayerText())
            useLayerText();
        return true;
    }
    return juce::TextEditor::keyPressed (key);
}

bool MyUndoEditor::canUseLayerText() const
{
    return fetchLayerText != nullptr && EditorMenu::isWritable (*this) && ! layerText;
}

void MyUndoEditor::paint (juce::Graphics& g)
{
    juce::TextEditor::paint (g);
    placeClearButton();
}

void MyUndoEditor::resized()
{
    juce::TextEditor::resized();
    placeClearButton();
}

void MyUndoEditor::placeClearButton()
{
    // 19 by 16 at the top right, one pixel in from the right and top edges.
    clearButton.setBounds (getWidth() - 20, 1, 19, 16);
}

void MyUndoEditor::textEditorTextChanged (juce::TextEditor&)
{
    colours->prefs->setAttribute (PreferenceKeys::sampleText, getText());

    // A message about the layer text lasts until the text changes.
    if (promptReplaced)
    {
        promptReplaced = false;
        setTextToShowWhenEmpty (normalPrompt, colours->grey ("typetext"));
    }
}

const char* const MyUndoEditor::noTextLayerPrompt = "No text layer selected";
const char* const MyUndoEditor::emptyLayerPrompt = "The selected text layer is empty";
const char* const MyUndoEditor::failedPrompt = "The host gave no layer text";

void MyUndoEditor::useLayerText()
{
    if (! canUseLayerText())
        return;

    const auto outcome = fetchLayerText();

    switch (outcome.kind)
    {
        case LayerTextScript::Outcome::line:
            AELayerFalse();
            // The flag is cleared before setText, so "aTX" already reads "0" when the listener
            // runs; the line is cut to layerTextLimit code points.
            setText (outcome.text.substring (0, layerTextLimit), true);
            break;
        case LayerTextScript::Outcome::noTextLayer: showPrompt (noTextLayerPrompt); break;
        case LayerTextScript::Outcome::emptyLayer:  showPrompt (emptyLayerPrompt); break;
        case LayerTextScript::Outcome::failed:      showPrompt (failedPrompt); break;
    }
}

void MyUndoEditor::showPrompt (const juce::String& text)
{
    // The current prompt is saved only while no message is showing, so a second message does not
    // overwrite the saved normal prompt.
    if (! promptReplaced)
        normalPrompt = getTextToShowWhenEmpty();
    promptReplaced = true;
    setTextToShowWhenEmpty (text, colours->grey ("typetext"));
}

void MyUndoEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &clearButton)
        return;

    // setText with notification runs textEditorTextChanged, which stores the empty text and
    // restores any replaced prompt.
    setText ({}, true);
    AELayerFalse();
    clearButton.setVisible (false);
}

void MyUndoEditor::save (int slot)
{
    if (! TextSlots::isSlot (slot))
        return;

    slots.set (slot, getText());
    slots.writeTo (*colours->prefs);
}

void MyUndoEditor::load (int slot)
{
    if (! TextSlots::isSlot (slot))
        return;

    AELayerFalse();
    setText (slots.get (slot), true);
}

juce::String MyUndoEditor::trimm (juce::String text) const
{
    return slots.trimm (text);
}

void MyUndoEditor::AELayerFalse()
{
    layerText = false;
    colours->prefs->setAttribute (PreferenceKeys::layerText, "0");
}

void MyUndoEditor::toogleLayer()
{
    layerText = ! layerText;
    colours->prefs->setAttribute (PreferenceKeys::layerText, layerText ? "1" : "0");
}
