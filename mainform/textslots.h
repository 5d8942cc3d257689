#pragma once

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

// The five user texts that an editor keeps for reuse, the "Load text" and
// "Save text" menu items that offer them, and the preference keys they are
// stored under (the key prefix followed by 1 to 5). Slots are numbered 1 to 5;
// other numbers name no slot.
class TextSlots
{
public:
    static constexpr int count = 5;
    static constexpr int loadDefaultId = 1970;
    static constexpr int firstLoadId = 1971;
    static constexpr int firstSaveId = 1981;
    static constexpr int toggleLayerId = 1988;

    // keyPrefix: "fstr" or "ustr". lineBreaksAsSpaces: whether menu labels
    // show a line break of the text as a space.
    TextSlots (const juce::String& keyPrefix, bool lineBreaksAsSpaces);

    static bool isSlot (int number);

    // The slot's text; empty for a number that names no slot.
    juce::String get (int number) const;
    // Stores the text in the slot; ignored for a number that names no slot.
    void set (int number, const juce::String& text);

    // The menu label of a text: its first 16 code points followed by ".."
    // when it is longer, else the whole text.
    juce::String trimm (juce::String text) const;
    // The text's label, or "[User text n]" for an empty slot.
    juce::String label (int number) const;

    // The slot numbers behind the menu item identifiers, 0 for other items.
    static int slotLoadedBy (int menuItemId);
    static int slotSavedBy (int menuItemId);

    // The five load items, each enabled only when its slot holds a text.
    void addLoadItems (juce::PopupMenu& menu) const;
    // The "Save text" submenu: the five save items, always enabled.
    juce::PopupMenu saveMenu() const;

    // Writes all five slots into the preferences document.
    void writeTo (juce::XmlElement& prefs) const;
    // Reads all five slots from it; a missing key reads as empty.
    void readFrom (const juce::XmlElement& prefs);

    // The preference key of a slot: the prefix followed by the number.
    juce::String keyFor (int number) const;

private:
    juce::String keyPrefix;
    bool lineBreaksAsSpaces;
    std::array<juce::String, count> texts;
};
