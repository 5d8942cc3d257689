/*
 * Tests how LayerTextScript gets the first line of a selected text layer from the host. decode
 * turns raw result bytes into a string, and firstLine cuts it at the first line break and limits
 * its length. interpret sorts the host's result and error texts into an Outcome, and fetch sends
 * the fixed script through a FakeHost and interprets the reply. The fetch cases also count the
 * scripts sent and require every acquired suite to be released.
 */
#include "mainform/LayerTextScript.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

using Outcome = LayerTextScript::Outcome;

// Malformed sequences are dropped whole, not replaced; decoding stops at NUL or at maxBytes, a
// sequence split by either limit is dropped, and a null pointer gives an empty string.
TEST (LayerTextScript, DecodingKeepsWellFormedUtf8AndDropsTheRest)
{
    const struct { const char* name; std::string bytes; size_t maxBytes; const char* expected; } cases[] = {
        { "plain", "Quarterly Report", 100, "Quarterly Report" },
        { "two-, three- and four-byte forms", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", 100,
          "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80" },
        { "stray continuation and invalid leads", "a\x80" "b\xff" "c\xc0\xaf" "d", 100, "abcd" },
        { "overlong NUL and overlong slash", "x\xc0\x80y\xe0\x80\xafz", 100, "xyz" },
        { "surrogate half", "s\xed\xa0\x80t", 100, "st" },
        { "past U+10FFFF", "p\xf4\x90\x80\x80q", 100, "pq" },
        { "sequence cut by the end", "end\xe2\x82", 100, "end" },
        { "sequence cut by the byte limit", "ab\xe2\x82\xac", 4, "ab" },
        { "stops at NUL", std::string ("before\0after", 12), 100, "before" },
        { "byte limit", "abcdef", 3, "abc" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (LayerTextScript::decode (c.bytes.c_str(), c.maxBytes), juce::String::fromUTF8 (c.expected)) << c.name;

    EXPECT_TRUE (LayerTextScript::decode (nullptr, 100).isEmpty());
}

// Any line terminator, Unicode separators included, ends the line; tabs become spaces, other
// control characters are removed, the rest is trimmed, and the limit counts code points, so 300
// repeated code points become 256.
TEST (LayerTextScript, FirstLineIsCleanAndClamped)
{
    const struct { const char* name; juce::String text; int limit; juce::String expected; } cases[] = {
        { "carriage return (the host's line break)", "Quarterly Report\rQ3 2026", 256, "Quarterly Report" },
        { "line feed", "one\ntwo", 256, "one" },
        { "CR LF", "one\r\ntwo", 256, "one" },
        { "vertical tab, form feed", "a\x0b" "b", 256, "a" },
        { "next line", juce::String ("a") + juce::String::charToString (0x85) + "b", 256, "a" },
        { "line separator", juce::String ("a") + juce::String::charToString (0x2028) + "b", 256, "a" },
        { "paragraph separator", juce::String ("a") + juce::String::charToString (0x2029) + "b", 256, "a" },
        { "tabs become spaces", "a\tb", 256, "a b" },
        { "other controls dropped", juce::String ("a\x01\x1b[31mb\x7f") + juce::String::charToString (0x9b) + "c", 256, "a[31mbc" },
        { "trimmed", "  padded  \rnext", 256, "padded" },
        { "clamped in code points", juce::String::repeatedString (juce::String::charToString (0x20ac), 300), 256,
          juce::String::repeatedString (juce::String::charToString (0x20ac), 256) },
        { "a line break first leaves nothing", "\rsecond", 256, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (LayerTextScript::firstLine (c.text, c.limit), c.expected) << c.name;
}

// Only a result starting with "text:" and an empty or null error gives line, or emptyLayer if the
// first line is blank; "none" gives noTextLayer; any error text, other result or null handles give
// failed.
TEST (LayerTextScript, InterpretingWhatTheHostHandsBack)
{
    // Over a million characters after the marker still yield just the first 256.
    const std::string huge = "text:" + std::string (1 << 20, 'A');
    const struct { const char* name; const char* result; const char* error; Outcome::Kind kind; juce::String text; } cases[] = {
        { "a layer's text", "text:Quarterly Report\rQ3", "", Outcome::line, "Quarterly Report" },
        { "no text layer", "none", "", Outcome::noTextLayer, {} },
        { "an empty layer", "text:", "", Outcome::emptyLayer, {} },
        { "a layer of line breaks", "text:\r\r", "", Outcome::emptyLayer, {} },
        { "a script error", "", "ReferenceError: app is not defined", Outcome::failed, {} },
        { "an error beside a result", "text:x", "TypeError", Outcome::failed, {} },
        { "something else", "undefined", "", Outcome::failed, {} },
        { "the marker without its colon", "textQuarterly", "", Outcome::failed, {} },
        { "null handles", nullptr, nullptr, Outcome::failed, {} },
        { "a megabyte", huge.c_str(), nullptr, Outcome::line, juce::String::repeatedString ("A", 256) },
    };
    for (const auto& c : cases)
    {
        const auto outcome = LayerTextScript::interpret (c.result, c.error, 256);
        EXPECT_EQ (outcome.kind, c.kind) << c.name;
        EXPECT_EQ (outcome.text, c.text) << c.name;
    }
}

// The script is a constant with no placeholder, so no value is spliced into the program before it
// is sent.
TEST (LayerTextScript, TheProgramIsFixedText)
{
    const juce::String script (LayerTextScript::script);
    EXPECT_TRUE (script.contains ("app.project.activeItem"));
    EXPECT_TRUE (script.contains ("selectedLayers"));
    EXPECT_TRUE (script.contains (".property(\"ADBE Text Properties\").property(\"ADBE Text Document\").value.text"));
    EXPECT_FALSE (script.contains ("%")) << "no placeholder to fill";
}

// scriptsSent is how many programs reached the host; when ExecuteScript fails or the utility suite
// is withheld, none is sent and the outcome is failed.
TEST (LayerTextScript, FetchRunsTheProgramAndReadsTheHandles)
{
    struct Case
    {
        const char* name;
        std::string result, error;
        bool nullHandles = false;
        const char* failCall = nullptr;
        const char* withhold = nullptr;
        Outcome::Kind kind;
        juce::String text;
        size_t scriptsSent;
    };
    const Case cases[] = {
        { "a line", "text:Quarterly Report\rQ3", "", false, nullptr, nullptr, Outcome::line, "Quarterly Report", 1 },
        { "nothing selected", "none", "", false, nullptr, nullptr, Outcome::noTextLayer, {}, 1 },
        { "the host leaves the handles null", {}, {}, true, nullptr, nullptr, Outcome::failed, {}, 1 },
        { "execute-script fails", "text:x", "", false, "ExecuteScript", nullptr, Outcome::failed, {}, 0 },
        { "no utility suite", "text:x", "", false, nullptr, kAEGPUtilitySuite, Outcome::failed, {}, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        FakeHost host;
        host.scriptResult = c.result;
        host.scriptError = c.error;
        host.nullScriptTexts = c.nullHandles;
        if (c.failCall != nullptr)
            host.failing[c.failCall] = kHostErrGeneric;
        if (c.withhold != nullptr)
            host.withheld.insert (c.withhold);

        {
            // Scoped so the handler's destructor runs before heldTotal() is checked.
            AEGP_SuiteHandler suites (&host.basic);
            const auto outcome = LayerTextScript::fetch (suites, 256);
            EXPECT_EQ (outcome.kind, c.kind);
            EXPECT_EQ (outcome.text, c.text);
        }

        ASSERT_EQ (host.scripts.size(), c.scriptsSent);
        if (c.scriptsSent > 0)
            EXPECT_EQ (host.scripts[0], LayerTextScript::script);
        EXPECT_EQ (host.heldTotal(), 0) << "the suite is released";
    }
}
