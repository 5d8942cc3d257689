#pragma once

#include <juce_core/juce_core.h>

// The families applied most recently, newest first: no name twice, no empty
// name, at most `maxNames`. Kept in the preferences document as a child
// element placed after the favourites tree.
class RecentFonts
{
public:
    static constexpr int maxNames = 20;

    // Moves or adds the name to the front, dropping the oldest past the cap.
    // An empty name is ignored.
    void add (const juce::String& family);

    const juce::StringArray& names() const { return list; }

    // Reads the stored list, which may come from any file: empty names and
    // repeats are dropped and at most maxNames are kept. No stored list
    // leaves the list empty.
    void readFrom (const juce::XmlElement& prefs);

    // Replaces the stored list with this one, as the document's last child.
    void writeTo (juce::XmlElement& prefs) const;

private:
    juce::StringArray list;
};
