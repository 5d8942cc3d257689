#include <gtest/gtest.h>

#include "fontlist/familyfilter.h"
#include "fontlist/familykeys.h"

// The search keeps what FamilyFilter::matches keeps, name for name, in
// order: every filter against every name, with letters whose cases differ
// outside ASCII and characters of several bytes before the match.
TEST (FamilyKeys, SelectsWhatTheFilterRuleKeeps)
{
    const juce::StringArray names {
        "Arial", "Big Arial", "Bar", "Garamond Arial", "ÄRGER Sans", "Ärger Sans", "Über Ärger",
        juce::CharPointer_UTF8 ("\xe6\xb8\xb8\xe3\x81\xb4\xe3\x81\x93 Sans"),   // CJK before a space
        juce::CharPointer_UTF8 ("Noto\xc2\xa0Sans"),                            // no-break space
        juce::CharPointer_UTF8 ("\xce\xa3\xce\xbf\xcf\x86\xce\xaf\xce\xb1 Serif"),
        "Straße Mono", "a", "", "  Spaced  Out", "sans", "ΣΟΦΊΑ"
    };
    const juce::StringArray filters {
        "", "a", "A", "ar", "ärg", "ÄRG", "sans", "SANS", " s", "s", " ", "  ", "ße", "SSE", "σοφ",
        juce::CharPointer_UTF8 ("\xe3\x81\xb4"), "out", "big a", "Arial", "x", "Noto"
    };

    juce::Array<juce::Font> fonts;
    for (const auto& name : names)
        fonts.add (juce::Font (name, 12.0f, juce::Font::plain));

    FamilyKeys keys;
    keys.assign (fonts);
    EXPECT_TRUE (keys.hasSize (names.size()));

    for (const auto& filter : filters)
    {
        juce::StringArray expected;
        for (const auto& name : names)
            if (FamilyFilter::matches (name, filter))
                expected.add (name);

        juce::StringArray shown { "kept" };   // added to, not replaced
        keys.select (filter, shown);
        expected.insert (0, "kept");
        EXPECT_EQ (shown, expected) << "filter '" << filter << "'";
    }

    keys.assign ({});
    juce::StringArray none;
    keys.select ("", none);
    EXPECT_TRUE (none.isEmpty());
}
