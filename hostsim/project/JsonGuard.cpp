#include "hostsim/project/JsonGuard.h"

namespace
{
// From just after a number's first character (JUCE takes whatever follows a
// '-' as that character, a quote included): JUCE adds up the digits before
// any '.' or exponent in a 64-bit integer, and those of the exponent in an int.
bool numberFits (juce::CharPointer_UTF8& p)
{
    int whole = 1, digits = 1, exponentDigits = 0;
    bool fraction = false, exponent = false;
    for (; ! p.isEmpty(); ++p)
    {
        const auto d = *p;
        if (juce::CharacterFunctions::isDigit (d))
        {
            ++(exponent ? exponentDigits : digits);
            whole += fraction ? 0 : 1;
        }
        else if (d == 'e' || d == 'E')               fraction = exponent = true;
        else if (d == '.' || d == '+' || d == '-')   fraction = true;
        else break;
    }
    return whole <= 15 && digits <= 100 && exponentDigits <= 4;
}
}

juce::Result JsonGuard::check (const juce::String& json)
{
    const auto tooManyDigits = juce::Result::fail ("a number with too many digits");
    int depth = 0;
    juce::juce_wchar quote = 0;   // the open string's quote, as JUCE reads both kinds
    bool escaped = false;
    for (auto p = json.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (quote != 0)
        {
            if (escaped)           escaped = false;
            else if (c == '\\')   escaped = true;
            else if (c == quote)   quote = 0;
            continue;
        }
        if (c == '"' || c == '\'')
        {
            quote = c;
        }
        else if (c == '[' || c == '{')
        {
            if (++depth > maxDepth)
                return juce::Result::fail ("nested more than " + juce::String (maxDepth) + " levels deep");
        }
        else if (c == ']' || c == '}')
        {
            --depth;
        }
        else if (c == '-')
        {
            // JUCE skips white space after a '-' and reads the next character
            // as the first digit, whatever it is.
            while (! p.isEmpty() && juce::CharacterFunctions::isWhitespace (*p))
                ++p;
            if (! p.isEmpty())
            {
                ++p;
                if (! numberFits (p))
                    return tooManyDigits;
            }
        }
        else if (juce::CharacterFunctions::isDigit (c))
        {
            if (! numberFits (p))
                return tooManyDigits;
        }
    }
    return juce::Result::ok();
}
