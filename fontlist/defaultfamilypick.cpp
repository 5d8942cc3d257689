/*
 * Picks a default family from names in three passes of falling strictness, upper-casing every name
 * and every choice once so that each pass is a plain byte comparison.
 */
#include "fontlist/defaultfamilypick.h"

#include <algorithm>
#include <string>
#include <vector>

juce::String DefaultFamilyPick::asJuceDoes (const juce::StringArray& names, std::initializer_list<const char*> choices)
{
    // JUCE compares ignoring case character by character: the same as
    // comparing the upper-cased texts, each upper-cased once here.
    const auto upper = [] (const juce::String& text) { return text.toUpperCase().toStdString(); };
    std::vector<std::string> upperNames;
    upperNames.reserve ((size_t) names.size());
    for (const auto& name : names)
        upperNames.push_back (upper (name));
    std::vector<std::pair<const char*, std::string>> wanted;
    for (auto* choice : choices)
        wanted.emplace_back (choice, upper (choice));

    for (const auto& [choice, key] : wanted)
        if (std::find (upperNames.begin(), upperNames.end(), key) != upperNames.end())
            return choice;
    // Each pass runs over the choices in their given order, so an earlier choice wins over a later
    // one wherever the names hold it; the name returned keeps its own case.
    for (const auto& choice : wanted)
        for (size_t i = 0; i < upperNames.size(); ++i)
            if (upperNames[i].compare (0, choice.second.size(), choice.second) == 0)
                return names[(int) i];
    for (const auto& choice : wanted)
        for (size_t i = 0; i < upperNames.size(); ++i)
            if (upperNames[i].find (choice.second) != std::string::npos)
                return names[(int) i];
    return names[0];
}
