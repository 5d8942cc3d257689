// A font file as the panel meets it in a font folder: the bytes are written
// as a new file into the only font folder, "Refresh fonts" runs
// (FontCatalogue::findNewFonts: the face check, then JUCE's list), and every
// family then listed is measured and drawn the way a row draws it.
// Properties: no crash, hang or sanitizer report; every face listed passes
// the face check on its own; a file whose every face fails adds no family.
#include "fontlist/facecheck.h"
#include "fontlist/fontcatalogue.h"
#include "fontlist/jucefacelist.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
struct Environment
{
    Environment()
    {
        // The only font folder is a private one, set before JUCE first scans.
        folder.createDirectory();
        setenv ("JUCE_FONT_PATH", folder.getFullPathName().toRawUTF8(), 1);
        juce::Logger::setCurrentLogger (&quiet);
        FontCatalogue::checkFaces();
    }

    struct Quiet : juce::Logger
    {
        void logMessage (const juce::String&) override {}
    } quiet;

    juce::ScopedJuceInitialiser_GUI juce;
    juce::File folder { juce::File::createTempFile ("fuzz-fonts") };
    juce::File current;
    int serial = 0;
    FaceCheck check;
};

void drawEveryFamily()
{
    juce::Image image (juce::Image::ARGB, 400, 120, true);
    juce::Graphics g (image);

    for (auto& listed : FontCatalogue::installedFamilies())
    {
        for (const float size : { 20.0f, 100.0f })
        {
            juce::Font font (listed.getTypefaceName(), listed.getTypefaceStyle(), size);
            juce::ignoreUnused (font.getAscent(), font.getDescent(), font.getStringWidthFloat ("Hamburgefonts"));
            g.setFont (font);
            g.drawSingleLineText (listed.getTypefaceName(), 4, 60);
            g.drawSingleLineText (juce::String::fromUTF8 ("Ag 0123 \xc3\x80 \xce\xa9 \xd0\x96 \xe6\x96\x87"), 4, 110);
        }
    }
}
}

extern "C" int LLVMFuzzerTestOneInput (const unsigned char* data, size_t size)
{
    // Never destroyed: at exit JUCE's own statics may already be gone.
    static auto& env = *new Environment();

    // A new name every time: a file changed within the file system's time
    // resolution and kept at its size looks unchanged to a rescan.
    env.current.deleteFile();
    const bool collection = size >= 4 && std::memcmp (data, "ttcf", 4) == 0;
    env.current = env.folder.getChildFile ("face" + juce::String (++env.serial) + (collection ? ".ttc" : ".ttf"));
    if (! env.current.replaceWithData (data, size) && size > 0)
        std::abort();
    if (size == 0)
        env.current.create();

    FontCatalogue::findNewFonts();

    int usable = 0;
    const auto faces = juce::jmin (env.check.faceCount (env.current), 8);
    for (int i = 0; i < faces; ++i)
        usable += env.check.check (env.current, i) == FaceCheck::Verdict::usable ? 1 : 0;

    const auto files = JuceFaceList::scannedFiles();
    if (usable == 0 && files.contains (env.current.getFullPathName()))
    {
        std::fprintf (stderr, "a file whose faces all fail the check is listed\n");
        std::abort();
    }

    drawEveryFamily();
    return 0;
}
