#pragma once

#include <juce_graphics/juce_graphics.h>

// Windows: a memory device context with a GDI font selected into it, made
// from a face name, bold and italic the way JUCE's GDI typefaces make theirs,
// for asking GDI about the face it picks. Everything is released with the
// object.
class GdiFontContext
{
public:
    GdiFontContext (const juce::String& faceName, bool bold, bool italic);
    ~GdiFontContext();

    // Whether the device context and the font were made (and the font selected).
    bool isOpen() const noexcept { return font != nullptr; }

    // The device context (an HDC); null unless open.
    void* deviceContext() const noexcept { return isOpen() ? dc : nullptr; }

    // The face name GDI actually selected: another family's when it
    // substituted one for a name it does not know. Empty unless open.
    juce::String selectedFaceName() const;

private:
    void* dc = nullptr;          // HDC
    void* font = nullptr;        // HFONT
    void* previous = nullptr;    // the HGDIOBJ the font replaced

    JUCE_DECLARE_NON_COPYABLE (GdiFontContext)
};
