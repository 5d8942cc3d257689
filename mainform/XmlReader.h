#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <memory>

// A strict reader for the XML the plug-in writes itself (XmlElement::toString):
// elements, attributes, text, character and the five named entity references,
// comments, processing instructions and CDATA sections. Anything else is
// refused: bytes that are not UTF-8 (checked before any JUCE string is made),
// NUL and other raw control characters, a DOCTYPE, unknown entities, tags
// that do not match, a document cut short or followed by more than comments,
// nesting deeper than maxDepth, more than maxBytes. It runs in one pass with
// an explicit stack, so no input can make it loop or recurse without bound.
// Whitespace-only text is dropped, as JUCE's own parser does by default.
struct XmlReader
{
    static constexpr size_t maxBytes = 32 * 1024 * 1024;
    static constexpr int maxDepth = 256;

    // The root element, or nothing with the reason in error.
    static std::unique_ptr<juce::XmlElement> parse (const void* data, size_t size, juce::String* error = nullptr);

    // True when the bytes are well-formed UTF-8: no overlong forms, no
    // surrogates, nothing above U+10FFFF.
    static bool isValidUtf8 (const void* data, size_t size);
};
