/*
 * Asks the host, through a script, for the text of the first selected text layer in the active
 * composition, and turns the reply into an Outcome. The script answers "none" or "text:" followed
 * by the layer's text. decode reads the host's reply as UTF-8, bounded by a byte limit and
 * dropping malformed bytes. firstLine keeps only the first line, without control characters.
 * interpret checks the error text first, then the prefix of the result.
 */
#include "mainform/LayerTextScript.h"

namespace LayerTextScript
{
// Only the first selected text layer counts; any layers after it are ignored.
const char* const script =
    "(function(){var glypharycomp = app.project.activeItem;"
    "if(!(glypharycomp instanceof CompItem)){return \"none\";}"
    "var glypharylayers = glypharycomp.selectedLayers;"
    "for(var glypharyidx=0; glypharyidx<glypharylayers.length; glypharyidx++){"
    "if(glypharylayers[glypharyidx] instanceof TextLayer){"
    "return \"text:\" + glypharylayers[glypharyidx].property(\"ADBE Text Properties\")"
    ".property(\"ADBE Text Document\").value.text;}}"
    "return \"none\";})();";

namespace
{
// The code point of a well-formed UTF-8 sequence at bytes[i..end), advancing
// i past it; -1 (advancing one byte) for a malformed one.
juce::juce_wchar nextCodePoint (const unsigned char* bytes, size_t& i, size_t end)
{
    const unsigned char lead = bytes[i];
    int extra;
    juce::juce_wchar c;

    // Bytes 0x80–0xc1 (continuations and overlong two-byte leads) and 0xf5 or above cannot start a
    // sequence.
    if (lead < 0x80)       { ++i; return lead; }
    else if (lead >= 0xc2 && lead <= 0xdf) { extra = 1; c = lead & 0x1f; }
    else if (lead >= 0xe0 && lead <= 0xef) { extra = 2; c = lead & 0x0f; }
    else if (lead >= 0xf0 && lead <= 0xf4) { extra = 3; c = lead & 0x07; }
    else                   { ++i; return -1; }

    // A sequence of extra+1 bytes needs i+extra < end; for example, a three-byte lead two bytes
    // before end is cut short.
    if (i + (size_t) extra >= end)   // cut short
    {
        ++i;
        return -1;
    }

    for (int k = 1; k <= extra; ++k)
    {
        const unsigned char b = bytes[i + (size_t) k];
        if ((b & 0xc0) != 0x80)
        {
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a possible lead.
            ++i;
            return -1;
        }
        c = (c << 6) | (b & 0x3f);
    }

    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    const juce::juce_wchar smallest[] = { 0, 0x80, 0x800, 0x10000 };
    // For example, E0 80 80 decodes to 0, below 0x800, so it is rejected as overlong; ED A0 80 is
    // rejected as the surrogate U+D800.
    if (c < smallest[extra] || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff)
    {
        ++i;
        return -1;
    }

    i += (size_t) extra + 1;
    return c;
}

bool isLineTerminator (juce::juce_wchar c)
{
    return c == '\n' || c == '\r' || c == 0x0b || c == 0x0c || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isControl (juce::juce_wchar c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}
}

juce::String decode (const char* bytes, size_t maxBytes)
{
    if (bytes == nullptr)
        return {};

    size_t end = 0;
    // Stops at the first NUL or at maxBytes, whichever comes first, so an unterminated buffer is
    // never read past maxBytes.
    while (end < maxBytes && bytes[end] != 0)
        ++end;

    juce::String out;
    out.preallocateBytes (end);
    const auto* data = reinterpret_cast<const unsigned char*> (bytes);

    // Malformed bytes are dropped one at a time; the rest of the text is kept.
    for (size_t i = 0; i < end;)
        if (const auto c = nextCodePoint (data, i, end); c >= 0)
            out += c;

    return out;
}

juce::String firstLine (const juce::String& text, int maxLength)
{
    juce::String line;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (isLineTerminator (c))
            break;
        // A tab becomes a space, and other control characters, including C1 codes, are dropped.
        if (c == '\t')
            line += ' ';
        else if (! isControl (c))
            line += c;
    }

    line = line.trim();
    // The line is cut after trimming, then trimmed again so the cut does not end in spaces; jmax
    // turns a negative maxLength into 0.
    return line.length() > maxLength ? line.substring (0, juce::jmax (0, maxLength)).trimEnd() : line;
}

Outcome interpret (const char* result, const char* error, int maxLength)
{
    // Any non-empty error text counts as failure, even when a result came back as well.
    if (decode (error, maxResultBytes).isNotEmpty())
        return { Outcome::failed, {} };

    const auto text = decode (result, maxResultBytes);

    if (text == "none")
        return { Outcome::noTextLayer, {} };

    if (! text.startsWith ("text:"))
        return { Outcome::failed, {} };

    // The 5 characters of "text:" are stripped. A layer whose first line is empty or only spaces
    // gives emptyLayer.
    const auto line = firstLine (text.substring (5), maxLength);
    return { line.isEmpty() ? Outcome::emptyLayer : Outcome::line, line };
}

Outcome fetch (AEGP_SuiteHandler& suites, int maxLength)
{
    try
    {
        auto& utility = suites.UtilitySuite11();
        void* result = nullptr;
        void* error = nullptr;

        // Any error code from the host counts as failure, and the result is not read.
        if (utility.ExecuteScript (0, script, 1, &result, &error) != kHostErrNone)
            return { Outcome::failed, {} };

        return interpret (static_cast<const char*> (result), static_cast<const char*> (error), maxLength);
    }
    catch (const MissingSuiteError&)
    {
        return { Outcome::failed, {} };
    }
}
}
