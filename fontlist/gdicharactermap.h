#pragma once

#include <juce_graphics/juce_graphics.h>

// Windows: whether the face GDI picks for a font has a character map that
// maps Unicode (or symbol) text. Wine's GDI dereferences a missing map in
// GetGlyphIndices and GetFontUnicodeRanges, both of which JUCE's typeface
// and the face probe call, and the fault inside a window's message handler
// hangs the host: a family without one must never reach them.
class GdiCharacterMap
{
public:
    static bool isUsable (const juce::Font& font);

    // The same for the font selected into a GDI device context (an HDC).
    static bool isUsableIn (void* deviceContext);
};
