/*
 * Builds the memory device context and the font in the constructor and selects the font; the
 * destructor undoes all three in reverse. Either failure leaves the object closed with nothing to
 * release.
 */
#include "fontlist/gdifontcontext.h"

#ifndef WIN32_LEAN_AND_MEAN
 #define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
 #define NOMINMAX
#endif
#include <windows.h>

GdiFontContext::GdiFontContext (const juce::String& faceName, bool bold, bool italic)
{
    if (faceName.isEmpty())
        return;

    LOGFONTW description {};
    description.lfHeight = -100;
    description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = italic ? TRUE : FALSE;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_OUTLINE_PRECIS;
    description.lfQuality = ANTIALIASED_QUALITY;
    // Bounded by the field's byte size, so an overlong name is cut instead of overrunning the
    // fixed array.
    faceName.copyToUTF16 (reinterpret_cast<juce::CharPointer_UTF16::CharType*> (description.lfFaceName),
                          (int) sizeof (description.lfFaceName) - 2);

    auto context = CreateCompatibleDC (nullptr);
    if (context == nullptr)
        return;

    auto handle = CreateFontIndirectW (&description);
    if (handle == nullptr)
    {
        // Released here because the members are set only once both handles exist.
        DeleteDC (context);
        return;
    }

    dc = context;
    font = handle;
    previous = SelectObject (context, handle);
}

GdiFontContext::~GdiFontContext()
{
    if (font == nullptr)
        return;

    // Putting back the replaced object first means the font is no longer selected when it is
    // deleted.
    SelectObject (static_cast<HDC> (dc), static_cast<HGDIOBJ> (previous));
    DeleteObject (static_cast<HFONT> (font));
    DeleteDC (static_cast<HDC> (dc));
}

juce::String GdiFontContext::selectedFaceName() const
{
    if (! isOpen())
        return {};

    WCHAR chosen[LF_FACESIZE] {};
    GetTextFaceW (static_cast<HDC> (dc), LF_FACESIZE, chosen);
    return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<juce::CharPointer_UTF16::CharType*> (chosen)));
}
