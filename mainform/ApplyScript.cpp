/*
 * Builds the script that sets the font of the selected text layers in the active composition, and
 * hands it to the host through the utility suite. The font name is escaped into a string literal
 * inside a fixed template. apply first checks that the font's family is installed. It then picks
 * the name the host expects: the PostScript name on macOS, the typeface name elsewhere. applyFace
 * names one styled face by its PostScript name. A missing utility suite makes each entry point
 * return false.
 */
#include "mainform/ApplyScript.h"
#include "fontlist/fontcatalogue.h"
#include "fontlist/postscriptname.h"

namespace
{
// Does nothing unless the active item is a composition. Each selected text layer gets a copy of
// its source text document with only the font changed, which is then written back with setValue.
const char* const scriptTemplate =
    "function glypharyapply(){var glypharylayers = app.project.activeItem.selectedLayers;"
    "for(var glypharyidx=0; glypharyidx<glypharylayers.length;glypharyidx++){ "
    "if(glypharylayers && glypharylayers[glypharyidx] instanceof TextLayer){"
    "var glypharyprop = glypharylayers[glypharyidx].property(\"ADBE Text Properties\").property(\"ADBE Text Document\");"
    "var glypharydoc = glypharyprop.value;glypharydoc.font = \"%font\";glypharyprop.setValue(glypharydoc);}}} "
    "if(app.project.activeItem instanceof CompItem){glypharyapply();}";

juce::String escapeForStringLiteral (const juce::String& text)
{
    juce::String out;
    out.preallocateBytes (text.getNumBytesAsUTF8() + 8);

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        switch (c)
        {
            case '\\': out << "\\\\"; break;
            case '"':  out << "\\\""; break;
            case '\n': out << "\\n"; break;
            case '\r': out << "\\r"; break;
            case '\t': out << "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f || c == 0x2028 || c == 0x2029)
                    out << "\\u" << juce::String::toHexString ((int) c).paddedLeft ('0', 4);
                else
                    out += c;
        }
    }
    return out;
}

bool run (AEGP_SuiteHandler& suites, const juce::String& fontName)
{
    // An empty name returns false before anything is sent to the host.
    if (fontName.isEmpty())
        return false;

    try
    {
        auto& utility = suites.UtilitySuite11();
        const auto script = ApplyScript::build (fontName);
        // The script's result and error are not requested; true means only that the script was
        // handed over.
        utility.ExecuteScript (0, script.toRawUTF8(), 1, nullptr, nullptr);
        return true;
    }
    catch (const MissingSuiteError&)
    {
        return false;
    }
}
}

#if JUCE_MAC
juce::String postScriptNameForFamily (const juce::String& family);   // ApplyScript_mac.mm
#endif

namespace ApplyScript
{
juce::String build (const juce::String& fontName)
{
    return juce::String (scriptTemplate).replace ("%font", escapeForStringLiteral (fontName));
}

juce::String hostFontName (const juce::Font& font)
{
   #if JUCE_MAC
    return postScriptNameForFamily (font.getTypefaceName());
   #else
    return font.getTypefaceName();
   #endif
}

bool namesInstalledFamily (const juce::Font& font)
{
    return FontCatalogue::isInstalled (font.getTypefaceName());
}

bool apply (AEGP_SuiteHandler& suites, const juce::Font& font)
{
    if (! namesInstalledFamily (font))
        return false;

    // The installed check uses the typeface name, while the name sent is hostFontName's.
    return run (suites, hostFontName (font));
}

bool applyFace (AEGP_SuiteHandler& suites, const juce::String& family, const juce::String& style)
{
    // When the face has no usable PostScript name, run gets an empty name and returns false.
    return run (suites, PostScriptName::of (family, style));
}

bool refreshHostFontList (AEGP_SuiteHandler& suites)
{
    try
    {
        suites.UtilitySuite11().UpdateFontList();
        return true;
    }
    catch (const MissingSuiteError&)
    {
        return false;
    }
}
}
