#pragma once
// What JUCE 7.0.5's JSON parser cannot take safely, checked before it sees a
// text: it recurses once per nesting level (a deep text overflows the stack)
// and adds up the digits before a number's '.' in a 64-bit integer, and those
// of an exponent in an int, without an overflow check (undefined behaviour).

#include <juce_core/juce_core.h>

struct JsonGuard
{
    static constexpr int maxDepth = 64;

    // Fails, saying why, when the text is nested deeper than maxDepth or holds
    // a number with more than 15 digits before its '.' or exponent, more than
    // 100 in all or more than 4 in the exponent.
    static juce::Result check (const juce::String& json);
};
