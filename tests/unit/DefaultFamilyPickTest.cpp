#include <gtest/gtest.h>

#include "fontlist/defaultfamilypick.h"

namespace
{
// JUCE's own rule, as its Linux font code writes it.
juce::String pickAsJuceWritesIt (const juce::StringArray& names, std::initializer_list<const char*> choices)
{
    for (auto* choice : choices)
        if (names.contains (choice, true))
            return choice;
    for (auto* choice : choices)
        for (auto& name : names)
            if (name.startsWithIgnoreCase (choice))
                return name;
    for (auto* choice : choices)
        for (auto& name : names)
            if (name.containsIgnoreCase (choice))
                return name;
    return names[0];
}
}

TEST (DefaultFamilyPick, PicksWhatJucePicks)
{
    const std::initializer_list<const char*> serif { "Bitstream Vera Serif", "Times", "Nimbus Roman", "Liberation Serif",
                                                     "DejaVu Serif", "Serif" };
    const juce::StringArray cases[] = {
        { "Arial", "dejavu serif", "Times" },              // exact, case aside: the choice's own spelling
        { "Arial", "Times New Roman", "Nimbus Roman No9" }, // starts with a choice: the earlier choice wins
        { "Noto Serif", "Karamo Serif Display", "Zed" },    // contains one
        { "Zed", "Yod" },                                   // none: the first name
        { juce::CharPointer_UTF8 ("\xc3\x84rger Serif"), juce::CharPointer_UTF8 ("TIMES \xc3\xa4") },
        { juce::CharPointer_UTF8 ("\xce\xa3\xce\xbf\xcf\x86\xce\xaf\xce\xb1 serif") },
        { "" },
        {},
    };

    for (const auto& names : cases)
        EXPECT_EQ (DefaultFamilyPick::asJuceDoes (names, serif), pickAsJuceWritesIt (names, serif))
            << names.joinIntoString (", ");
}
