/*
 * Lists a family's styles on Windows by asking GDI to enumerate the faces under the family name.
 * It keeps one entry per style name and orders the entries by weight, then upright before italic.
 * If GDI lists nothing under that name, the enumeration is repeated for the face name the context
 * reports instead. An empty list comes back when the context cannot be opened.
 */
#include "detail/familystyles.h"
#include "fontlist/gdifontcontext.h"

#ifndef WIN32_LEAN_AND_MEAN
 #define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
 #define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace
{
struct Face
{
    juce::String style;
    LONG weight;
    bool italic;
};

// The faces GDI lists under the family name (once per character set each).
std::vector<Face> facesOf (HDC dc, const juce::String& family)
{
    // DEFAULT_CHARSET enumerates every character set, so the same face arrives once per set and is
    // deduplicated by style name in the callback.
    LOGFONTW wanted {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // The byte limit leaves room for the terminating UTF-16 character in the fixed-size face name.
    family.copyToUTF16 (reinterpret_cast<juce::CharPointer_UTF16::CharType*> (wanted.lfFaceName),
                        (int) sizeof (wanted.lfFaceName) - 2);

    std::vector<Face> faces;
    EnumFontFamiliesExW (dc, &wanted, [] (const LOGFONTW* logFont, const TEXTMETRICW*, DWORD, LPARAM found) -> int
    {
        const auto* described = reinterpret_cast<const ENUMLOGFONTEXW*> (logFont);
        const juce::String style (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (described->elfStyle)));
        auto& list = *reinterpret_cast<std::vector<Face>*> (found);

        if (style.isNotEmpty()
              && std::none_of (list.begin(), list.end(), [&] (const Face& face) { return face.style == style; }))
            list.push_back ({ style, logFont->lfWeight, logFont->lfItalic != 0 });

        // Returning non-zero keeps the enumeration going through all faces.
        return 1;
    }, reinterpret_cast<LPARAM> (&faces), 0);

    // A stable sort keeps GDI's order among equal keys. Light 300, Italic 400, Regular 400 and
    // Bold 700 become Light, Italic, Regular, Bold.
    std::stable_sort (faces.begin(), faces.end(), [] (const Face& a, const Face& b)
    {
        return std::tie (a.weight, a.italic) < std::tie (b.weight, b.italic);
    });
    return faces;
}
}

juce::StringArray FamilyStyles::of (const juce::String& family)
{
    const GdiFontContext context (family, false, false);
    if (! context.isOpen())
        return {};

    auto dc = static_cast<HDC> (context.deviceContext());
    auto faces = facesOf (dc, family);

    // A name GDI does not know draws in the face it substitutes.
    if (faces.empty())
    {
        const auto substitute = context.selectedFaceName();
        // A substitute equal to the asked name, ignoring case, would only repeat the empty
        // enumeration.
        if (substitute.isNotEmpty() && ! substitute.equalsIgnoreCase (family))
            faces = facesOf (dc, substitute);
    }

    juce::StringArray styles;
    for (const auto& face : faces)
        styles.add (face.style);
    return styles;
}
