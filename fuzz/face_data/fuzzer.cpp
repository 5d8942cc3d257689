// Any bytes as a font, checked in memory: every face the check passes is then
// opened by JUCE's own FreeType typeface and measured and drawn the way a row
// draws it. This is the face check's promise (a face it lets through cannot
// hurt JUCE) without the file system and the rescan of the face_check target,
// so it runs many times faster.
// Properties: no crash, hang or sanitizer report; the verdict of a face does
// not depend on whether its bytes come from memory or from a file.
#include "fontlist/facecheck.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>
#include <cstdlib>

namespace
{
struct Environment
{
    Environment()
    {
        // JUCE's face list is made (with no fonts in it) before the first face is drawn.
        folder.createDirectory();
        setenv ("JUCE_FONT_PATH", folder.getFullPathName().toRawUTF8(), 1);
        juce::Logger::setCurrentLogger (&quiet);
    }

    struct Quiet : juce::Logger
    {
        void logMessage (const juce::String&) override {}
    } quiet;

    juce::ScopedJuceInitialiser_GUI juce;
    juce::File folder { juce::File::createTempFile ("fuzz-face-data") };
    juce::File file { folder.getChildFile ("face.ttf") };
    FaceCheck check;
    juce::Image image { juce::Image::ARGB, 400, 120, true };
};

void drawWith (juce::Typeface::Ptr typeface, juce::Image& image)
{
    juce::Graphics g (image);

    for (const float size : { 20.0f, 100.0f })
    {
        juce::Font font (typeface);
        font.setHeight (size);
        juce::ignoreUnused (font.getAscent(), font.getDescent(), font.getStringWidthFloat ("Hamburgefonts"));
        g.setFont (font);
        g.drawSingleLineText ("Hamburgefonts", 4, 60);
        g.drawSingleLineText (juce::String::fromUTF8 ("Ag 0123 \xc3\x80 \xce\xa9 \xd0\x96 \xe6\x96\x87"), 4, 110);
    }
}
}

extern "C" int LLVMFuzzerTestOneInput (const unsigned char* data, size_t size)
{
    // Never destroyed: at exit JUCE's own statics may already be gone.
    static auto& env = *new Environment();

    const auto verdict = env.check.check (data, size, 0);

    // Now and then the same bytes go through the file path too: both must judge alike.
    if ((size & 15) == 3)
    {
        if (! env.file.replaceWithData (data, size) && size > 0)
            std::abort();
        if (size == 0)
            env.file.create();
        if (env.check.check (env.file, 0) != verdict)
        {
            std::fprintf (stderr, "the face check judges the same bytes differently from a file\n");
            std::abort();
        }
    }

    // The other faces of a collection are judged too (JUCE's memory typeface opens only the first).
    for (int index = 1; index < 8; ++index)
        juce::ignoreUnused (env.check.check (data, size, index));

    if (verdict == FaceCheck::Verdict::usable)
        drawWith (juce::Typeface::createSystemTypefaceFor (data, size), env.image);

    return 0;
}
