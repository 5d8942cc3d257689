#include "hostsim/project/JsonGuard.h"

juce::Result JsonGuard::check (const juce::String& json)
{
    int depth = 0;
    bool inString = false, escaped = false;
    for (auto p = json.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (inString)
        {
            if (escaped)           escaped = false;
            else if (c == '\\')   escaped = true;
            else if (c == '"')     inString = false;
            continue;
        }
        if (c == '"')
        {
            inString = true;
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
        else if (juce::CharacterFunctions::isDigit (c))
        {
            // JUCE adds up the digits before any '.' or exponent in a 64-bit
            // integer, and those of the exponent in an int.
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
            if (whole > 15 || digits > 100 || exponentDigits > 4)
                return juce::Result::fail ("a number with too many digits");
        }
    }
    return juce::Result::ok();
}
