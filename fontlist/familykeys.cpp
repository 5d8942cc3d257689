#include "fontlist/familykeys.h"

namespace
{
std::string upperCaseUtf8 (const juce::String& text)
{
    return text.toUpperCase().toStdString();
}

// The character that ends just before a byte offset of valid UTF-8.
juce::juce_wchar characterBefore (const std::string& text, size_t offset)
{
    auto start = offset - 1;
    while (start > 0 && (static_cast<unsigned char> (text[start]) & 0xc0) == 0x80)
        --start;
    return juce::CharPointer_UTF8 (text.data() + start).getAndAdvance();
}
}

void FamilyKeys::assign (const juce::Array<juce::Font>& fonts)
{
    names.clearQuick();
    names.ensureStorageAllocated (fonts.size());
    upper.clear();
    upper.reserve ((size_t) fonts.size());

    for (auto& font : fonts)
    {
        names.add (font.getTypefaceName());
        upper.push_back (upperCaseUtf8 (names.strings.getReference (names.size() - 1)));
    }
}

void FamilyKeys::select (const juce::String& filter, juce::StringArray& shown) const
{
    if (filter.isEmpty())
    {
        shown.addArray (names);
        return;
    }

    // A character matches another when both upper-case to the same one, so
    // the first match in the upper-cased name is the first case-blind match
    // (UTF-8 matches only at character starts); the filter keeps a name
    // whose first match starts it or follows white space.
    const auto needle = upperCaseUtf8 (filter);
    for (size_t i = 0; i < upper.size(); ++i)
    {
        const auto at = upper[i].find (needle);
        if (at == 0 || (at != std::string::npos && juce::CharacterFunctions::isWhitespace (characterBefore (upper[i], at))))
            shown.add (names.strings.getReference ((int) i));
    }
}
