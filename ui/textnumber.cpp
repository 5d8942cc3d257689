/*
 * Reads a leading integer as atoi does. It skips white space, takes one sign, then builds the
 * digits as a negative value so the int minimum fits. Overflow clamps to the nearest int limit.
 */
#include "ui/textnumber.h"

#include <limits>

int TextNumber::leading (const juce::String& text)
{
    auto p = text.getCharPointer();

    while (juce::CharacterFunctions::isWhitespace (*p))
        ++p;

    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;

    // Accumulated as a negative number, whose range reaches the int minimum.
    constexpr auto lowest = std::numeric_limits<int>::min();
    int value = 0;
    bool saturated = false;

    for (; *p >= '0' && *p <= '9'; ++p)
    {
        const int digit = (int) (*p - '0');

        // Stops before value * 10 − digit would go below the int minimum.
        if (value < (lowest + digit) / 10)
        {
            saturated = true;
            break;
        }

        value = value * 10 - digit;
    }

    if (saturated)
        return negative ? lowest : std::numeric_limits<int>::max();

    if (negative)
        return value;

    // "2147483648" reaches lowest without saturating; negating it would overflow, so it maps to
    // max.
    return value == lowest ? std::numeric_limits<int>::max() : -value;
}
