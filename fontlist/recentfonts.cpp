/*
 * Keeps the recent families in order and moves them to and from an XML preferences element,
 * applying the same cap and no-repeat rule on both paths.
 */
#include "fontlist/recentfonts.h"
#include "mainform/PreferenceKeys.h"

void RecentFonts::add (const juce::String& family)
{
    if (family.isEmpty())
        return;

    // Removing before inserting moves a known name to the front instead of repeating it. With 20
    // names held, a new one pushes the oldest out.
    list.removeString (family);
    list.insert (0, family);

    while (list.size() > maxNames)
        list.remove (list.size() - 1);
}

void RecentFonts::readFrom (const juce::XmlElement& prefs)
{
    list.clear();

    const auto* stored = prefs.getChildByName (PreferenceKeys::recentFonts);
    if (stored == nullptr)
        return;

    for (const auto* entry : stored->getChildWithTagNameIterator (PreferenceKeys::recentFont))
    {
        if (list.size() >= maxNames)
            break;

        const auto name = entry->getStringAttribute (PreferenceKeys::recentFontName);
        if (name.isNotEmpty() && ! list.contains (name))
            list.add (name);
    }
}

void RecentFonts::writeTo (juce::XmlElement& prefs) const
{
    // Counts down so that each removal leaves the unvisited children in place. Every old
    // recentFonts child goes before the new one is appended.
    for (int i = prefs.getNumChildElements(); --i >= 0;)
        if (auto* old = prefs.getChildElement (i); old->hasTagName (PreferenceKeys::recentFonts))
            prefs.removeChildElement (old, true);

    auto* stored = prefs.createNewChildElement (PreferenceKeys::recentFonts);
    for (const auto& name : list)
        stored->createNewChildElement (PreferenceKeys::recentFont)->setAttribute (PreferenceKeys::recentFontName, name);
}
