/*
 * Keeps five strings in a fixed array and maps slot numbers 1 to 5 to menu item identifiers and
 * preference keys. Load and save identifiers each run up from their first identifier, one per
 * slot, so slotLoadedBy and slotSavedBy invert the mapping that addLoadItems and saveMenu use.
 * writeTo and readFrom copy all five texts to and from the preferences element under the keyFor
 * names.
 */
#include "mainform/textslots.h"

TextSlots::TextSlots (const juce::String& prefix, bool breaksAsSpaces)
    : keyPrefix (prefix),
      lineBreaksAsSpaces (breaksAsSpaces)
{
}

bool TextSlots::isSlot (int number)
{
    return number >= 1 && number <= count;
}

juce::String TextSlots::get (int number) const
{
    return isSlot (number) ? texts[(size_t) (number - 1)] : juce::String();
}

void TextSlots::set (int number, const juce::String& text)
{
    if (isSlot (number))
        texts[(size_t) (number - 1)] = text;
}

juce::String TextSlots::trimm (juce::String text) const
{
    constexpr int maxLength = 16;

    // Each "\r\n" pair is replaced first so that it becomes one space; any remaining lone CR or LF
    // then becomes a space each. Example: "ab\r\ncd" gives "ab cd".
    if (lineBreaksAsSpaces)
        text = text.replace ("\r\n", " ").replaceCharacters ("\r\n", "  ");

    // juce::String counts and cuts in code points.
    return text.length() > maxLength ? text.substring (0, maxLength) + ".." : text;
}

juce::String TextSlots::label (int number) const
{
    const auto text = get (number);
    return text.isNotEmpty() ? trimm (text) : "[User text " + juce::String (number) + "]";
}

int TextSlots::slotLoadedBy (int menuItemId)
{
    // Example: 1973 gives slot 3; 1970 gives -1 + 1 = 0, which names no slot, so 0.
    const int slot = menuItemId - firstLoadId + 1;
    return isSlot (slot) ? slot : 0;
}

int TextSlots::slotSavedBy (int menuItemId)
{
    const int slot = menuItemId - firstSaveId + 1;
    return isSlot (slot) ? slot : 0;
}

void TextSlots::addLoadItems (juce::PopupMenu& menu) const
{
    for (int number = 1; number <= count; ++number)
        menu.addItem (firstLoadId + number - 1, label (number), get (number).isNotEmpty());
}

juce::PopupMenu TextSlots::saveMenu() const
{
    juce::PopupMenu menu;

    for (int number = 1; number <= count; ++number)
        menu.addItem (firstSaveId + number - 1, label (number));

    return menu;
}

juce::String TextSlots::keyFor (int number) const
{
    return keyPrefix + juce::String (number);
}

void TextSlots::writeTo (juce::XmlElement& prefs) const
{
    for (int number = 1; number <= count; ++number)
        prefs.setAttribute (keyFor (number), get (number));
}

void TextSlots::readFrom (const juce::XmlElement& prefs)
{
    for (int number = 1; number <= count; ++number)
        set (number, prefs.getStringAttribute (keyFor (number)));
}
