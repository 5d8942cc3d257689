/*
 * Tests ProjectJson, which reads a project from JSON text or raw file bytes into a ProjectState
 * and writes one back. Numbers are checked against named ranges and whole-number rules. Overlong
 * numbers and deep nesting are refused by a check that JUCE's way of reading minus signs and
 * single-quoted strings must not get past. Parse, toJson and parse again must agree exactly.
 * parseBytes must also refuse bytes that are not UTF-8 or that hold a NUL.
 */
#include "hostsim/project/ProjectJson.h"

#include <gtest/gtest.h>

namespace
{
// Builds a project whose item 1 is a composition with the given extra fields and one layer, a
// solid by default, plus a footage item 2, with item 1 active; fields must start with a comma.
juce::String composition (const juce::String& fields, const juce::String& layer = "{\"type\": \"solid\"}")
{
    return "{\"items\": [{\"id\": 1, \"type\": \"composition\"" + fields + ", \"layers\": [" + layer + "]},"
           " {\"id\": 2, \"type\": \"footage\"}], \"activeItem\": 1}";
}
}

TEST (ProjectJsonTest, NumbersOutOfRangeAreRefusedByName)
{
    const juce::String footage = "{\"type\": \"footage\", \"source\": ";
    const juce::String text = "{\"type\": \"text\", \"sourceText\": {\"text\": \"t\", \"font\": \"F\"}, \"position\": ";
    // 4294967297 is 2^32 + 1, so a value narrowed to 32 bits would read as 1, a valid height; the
    // range check has to refuse it anyway.
    const std::pair<juce::String, const char*> cases[] = {
        { composition (", \"width\": 1e10"), "\"width\" must be between 1 and 30000" },
        { composition (", \"width\": -3e9"), "\"width\" must be between 1 and 30000" },
        { composition (", \"height\": 4294967297"), "\"height\" must be between 1 and 30000" },
        { composition (", \"width\": 100.5"), "\"width\" must be a whole number" },
        { composition ("", footage + "1e300}"), "\"source\" must be between 0 and 1000000000" },
        { composition ("", footage + "2.5}"), "\"source\" must be a whole number" },
        { composition ("").replace ("\"activeItem\": 1", "\"activeItem\": 9e18"), "\"activeItem\" must be between 0 and 1000000000" },
        { composition ("").replace ("\"activeItem\": 1", "\"activeItem\": -1e20"), "\"activeItem\" must be between 0 and 1000000000" },
        { composition ("", "{\"type\": \"solid\", \"rect\": [0, 0, 1e90, 10]}"), "\"rect\" must hold numbers between" },
        { composition ("", text + "[1e39, 0]}"), "\"position\" must hold numbers between" },
        { composition ("", text + "[-1e7, 0]}"), "\"position\" must hold numbers between" },
        { "{\"items\": [], \"activeItem\": 123456789012345678901234567890}", "too many digits" },
        { "{\"items\": [], \"activeItem\": 1e2839174500}", "too many digits" },
        { "{\"items\": [], \"activeItem\": 123456789012745830127458.96}", "too many digits" },
        { juce::String::repeatedString ("[", 100000), "nested more than 64 levels" },
        // JUCE reads what follows a '-' as a digit, a quote too, and strings
        // in single quotes: neither may hide a number or a nesting from the check.
        { "{\"i\": -\"" + juce::String::repeatedString ("6", 63), "too many digits" },
        { "{\"items\": ['\"', 123456789012345678901234567890]}", "too many digits" },
        { "['\"', " + juce::String::repeatedString ("[", 100000), "nested more than 64 levels" },
    };
    // Each case must fail and its message must contain the expected text; a failure prints the
    // JSON and the actual message.
    for (const auto& [json, message] : cases)
    {
        ProjectState state;
        const auto result = ProjectJson::parse (json, state);
        EXPECT_TRUE (result.failed()) << json;
        EXPECT_TRUE (result.getErrorMessage().contains (message)) << json << "\n -> " << result.getErrorMessage();
    }
}

TEST (ProjectJsonTest, WhatIsReadIsWrittenBackAndReadAsTheSameProject)
{
    // Every value sits on a limit or is fractional: width 30000 and height 1 are range ends, the
    // rect spans -1000000 to 1000000, and fontSize 1e-3 checks that small fractions survive
    // writing.
    const auto json = composition (", \"width\": 30000, \"height\": 1",
                                   "{\"type\": \"solid\", \"rect\": [-1000000, 0.1, 1000000, 3.25], \"position\": [5, 5]},"
                                   "{\"type\": \"text\", \"rect\": [1, 1, 1, 1], \"position\": [999999.5, -0.3],"
                                   " \"sourceText\": {\"text\": \"t\", \"font\": \"F\", \"fontSize\": 1e-3}},"
                                   "{\"type\": \"footage\", \"source\": 2}");
    ProjectState first, second;
    ASSERT_TRUE (ProjectJson::parse (json, first).wasOk());
    const auto written = ProjectJson::toJson (first);
    const auto back = ProjectJson::parse (written, second);
    ASSERT_TRUE (back.wasOk()) << back.getErrorMessage() << "\n" << written;
    // The two states must be equal, and writing the second must give the same text, so toJson is
    // stable after one round.
    EXPECT_TRUE (first == second) << written;
    EXPECT_EQ (ProjectJson::toJson (second), written);
}

TEST (ProjectJsonTest, FileBytesMustBeUtf8WithoutNul)
{
    ProjectState state;
    const char bytes[] = "{\"items\": [{\"type\": \"footage\", \"name\": \"\xff\"}]}";
    // sizeof - 1 leaves out the literal's terminating NUL, so only the JSON bytes are passed.
    const auto result = ProjectJson::parseBytes (bytes, sizeof bytes - 1, state);
    EXPECT_TRUE (result.failed());
    EXPECT_TRUE (result.getErrorMessage().contains ("UTF-8")) << result.getErrorMessage();

    const char nul[] = "[ -\0,[88888888888888888888888888888]";
    // A NUL byte inside the given length makes the bytes fail.
    EXPECT_TRUE (ProjectJson::parseBytes (nul, sizeof nul - 1, state).failed());

    const char good[] = "{\"items\": [{\"type\": \"footage\", \"name\": \"\xc3\xa9\"}]}";
    ASSERT_TRUE (ProjectJson::parseBytes (good, sizeof good - 1, state).wasOk());
    // The two-byte UTF-8 sequence is decoded into one character of the item name.
    EXPECT_EQ (state.items.at (0).name, juce::String (juce::CharPointer_UTF8 ("\xc3\xa9")));
}
