// Windows: GDI selects the face JUCE would draw (family, weight and slant
// from the style) and hands over the face's own 'name' table.
#include "fontlist/postscriptname.h"

#ifndef WIN32_LEAN_AND_MEAN
 #define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
 #define NOMINMAX
#endif
#include <windows.h>

#include <vector>

namespace PostScriptName
{
juce::String of (const juce::String& family, const juce::String& style)
{
    if (family.isEmpty() || style.isEmpty() || family.length() >= LF_FACESIZE)
        return {};

    LOGFONTW description {};
    description.lfHeight = -20;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfWeight = style.containsIgnoreCase ("bold") ? FW_BOLD : FW_NORMAL;
    description.lfItalic = (style.containsIgnoreCase ("italic") || style.containsIgnoreCase ("oblique")) ? TRUE : FALSE;
    family.copyToUTF16 (reinterpret_cast<juce::CharPointer_UTF16::CharType*> (description.lfFaceName),
                        sizeof (description.lfFaceName));

    HDC dc = CreateCompatibleDC (nullptr);
    if (dc == nullptr)
        return {};

    HFONT font = CreateFontIndirectW (&description);
    juce::String name;

    if (font != nullptr)
    {
        HGDIOBJ previous = SelectObject (dc, font);

        // GDI substitutes another family for one it lacks: only the family
        // asked for counts.
        WCHAR chosen[LF_FACESIZE] {};
        GetTextFaceW (dc, LF_FACESIZE, chosen);
        const auto chosenFamily = juce::String (juce::CharPointer_UTF16 (reinterpret_cast<juce::CharPointer_UTF16::CharType*> (chosen)));

        const DWORD nameTag = 0x656d616e;   // 'name', bytes reversed as GDI wants
        const DWORD size = chosenFamily.equalsIgnoreCase (family) ? GetFontData (dc, nameTag, 0, nullptr, 0) : GDI_ERROR;

        if (size != GDI_ERROR && size > 0 && size < (1u << 24))
        {
            std::vector<unsigned char> table (size);
            if (GetFontData (dc, nameTag, 0, table.data(), size) == size)
                name = fromNameTable (table.data(), table.size());
        }

        SelectObject (dc, previous);
        DeleteObject (font);
    }

    DeleteDC (dc);
    return name;
}
}
