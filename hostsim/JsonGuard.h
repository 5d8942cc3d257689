#pragma once
// What JUCE 7.0.5's JSON parser cannot take safely, checked before it sees a
// text: it recurses once per nesting level (a deep text overflows the stack)
// and adds up the digits of a whole number in a 64-bit integer, and those of
// an exponent in an int, without an overflow check (undefined behaviour).

#include <juce_core/juce_core.h>

struct JsonGuard
{
    static constexpr int maxDepth = 64;

    // Fails, saying why, when the text is nested deeper than maxDepth or holds
    // a whole number of more than 15 digits, a number of more than 100 or an
    // exponent of more than 4.
    static juce::Result check (const juce::String& json);
};
