#include <gtest/gtest.h>

#include "fontlist/fontcatalogue.h"
#include "fontlist/jucefacelist.h"
#include "support/FixtureFonts.h"

#if JUCE_LINUX
 #include "fontlist/jucefreetype_linux.h"

// The face a JUCE typeface was made from, read from FreeType's record.
struct TypefaceFaceTag { using type = juce::FTFaceWrapper::Ptr juce::FreeTypeTypeface::*; friend type get (TypefaceFaceTag); };
template struct JucePrivate<TypefaceFaceTag, &juce::FreeTypeTypeface::faceWrapper>;

namespace
{
juce::String describe (const juce::Typeface::Ptr& typeface)
{
    if (typeface == nullptr)
        return "none";

    const auto& wrapper = static_cast<juce::FreeTypeTypeface*> (typeface.get())->*get (TypefaceFaceTag{});
    const auto face = wrapper == nullptr ? juce::String ("no face")
                                         : juce::String (wrapper->face->family_name) + " " + juce::String (wrapper->face->style_name);
    return typeface->getName() + " / " + typeface->getStyle() + " from " + face;
}

juce::StringArray listed()
{
    juce::StringArray lines;
    for (const auto& face : JuceFaceList::faces())
        lines.add (face.family + "/" + face.style);
    return lines;
}
}

// The panel finds a family's typeface by a search of the sorted face list
// instead of JUCE's passes over every face: it must be the typeface JUCE
// makes, from the same face, whichever style is asked for.
TEST (FaceLookup, MakesTheTypefaceJuceMakesFromTheSameFace)
{
    FixtureFonts::ensureInstalled();
    FontCatalogue::checkFaces();
    const auto before = listed();

    struct Case { const char* family; const char* style; };
    const Case cases[] = {
        { "Big Arial", "Regular" },
        { "Big Arial", "Bold" },
        { "Big Arial", "Italic" },          // a style the family lacks: its first
        { "Bar", "Regular" },               // no Regular at all
        { "Bar", "Light" },                 // the second face of the family
        { "Bar", "light" },                 // styles are matched by case here
        { "Garamond Arial", "Italic" },
        { "Quill", "Regular" },             // its face is called "regular"
        { "Quill", "Medium" },
        { "gamma", "Regular" },
    };

    for (const auto& c : cases)
    {
        const juce::Font font (c.family, c.style, 20.0f);
        const auto ours = FontCatalogue::typefaceFor (font);
        ASSERT_NE (ours, nullptr) << c.family << " " << c.style;
        EXPECT_EQ (describe (ours), describe (juce::Font::getDefaultTypefaceForFont (font))) << c.family << " " << c.style;

        // Drawn alike: the same outline for the same text.
        juce::GlyphArrangement a, b;
        a.addLineOfText (juce::Font (ours).withHeight (20.0f), "Hamburg 1", 0, 0);
        b.addLineOfText (juce::Font (juce::Font::getDefaultTypefaceForFont (font)).withHeight (20.0f), "Hamburg 1", 0, 0);
        juce::Path pa, pb;
        a.createPath (pa);
        b.createPath (pb);
        EXPECT_EQ (pa.toString(), pb.toString()) << c.family << " " << c.style;
    }

    // JUCE answers the rest itself: its default-family names, families it
    // does not list.
    for (const char* family : { "<Sans-Serif>", "<Monospaced>", "No Such Family", "" })
        EXPECT_EQ (FontCatalogue::typefaceFor (juce::Font (family, 20.0f, juce::Font::plain)), nullptr) << family;

    // The list is JUCE's again, whole and in its order.
    EXPECT_EQ (listed(), before);
    EXPECT_TRUE (JuceFaceList::hasFamily ("Bar"));
    EXPECT_FALSE (JuceFaceList::hasFamily ("Ba"));
    EXPECT_FALSE (JuceFaceList::hasFamily ("bar"));
}
#endif
