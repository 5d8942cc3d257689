#include <gtest/gtest.h>

#include <juce_graphics/juce_graphics.h>

#include <array>

// JUCE clips every glyph it draws to the context's clip region line by line.
// A glyph whose last pixel row holds as many edges as its table has room for
// (complex outlines, damaged or not, reach it) makes JUCE copy one int past
// that row into the scratch row behind it, an overlapping memcpy of a value
// it never reads. The sanitizer build excuses that one copy (see
// sanitize/SanitizerDefaults.c); these cases show the clip is still right,
// and under AddressSanitizer that nothing else about it is reported.
namespace
{
constexpr int bars = 16, barPitch = 4, barWidth = 2, height = 8, width = bars * barPitch;

// The coverage an edge table hands out, pixel by pixel.
struct Coverage
{
    std::array<std::array<int, width>, height> alpha {};
    int y = 0;

    void setEdgeTableYPos (int newY) { y = newY; }
    void handleEdgeTablePixel (int x, int level) { alpha[(size_t) y][(size_t) x] = level; }
    void handleEdgeTablePixelFull (int x) { handleEdgeTablePixel (x, 255); }
    void handleEdgeTableLine (int x, int count, int level)
    {
        for (int i = 0; i < count; ++i)
            handleEdgeTablePixel (x + i, level);
    }
    void handleEdgeTableLineFull (int x, int count) { handleEdgeTableLine (x, count, 255); }
};

// Sixteen bars: two edges a bar on every row, and no spare room once the
// table is trimmed, as JUCE trims the tables of glyphs it caches.
juce::EdgeTable fullRows()
{
    juce::Path path;
    for (int i = 0; i < bars; ++i)
        path.addRectangle ((float) (i * barPitch), 0.0f, (float) barWidth, (float) height);

    juce::EdgeTable table ({ 0, 0, width, height }, path, {});
    table.optimiseTable();
    return table;
}

bool insideBar (int x) { return x % barPitch < barWidth; }
}

TEST (FullLineClipTest, ExcludingPartOfAFullLastRowKeepsEveryOtherBar)
{
    struct Case { const char* what; juce::Rectangle<int> excluded; };
    const Case cases[] = {
        { "the left half of the last row", { 0, height - 1, width / 2, 1 } },
        { "a strip through the middle of the last two rows", { 10, height - 2, 20, 2 } },
        { "the whole last row but its first bar", { barPitch, height - 1, width, 1 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto table = fullRows();
        table.excludeRectangle (c.excluded);

        Coverage coverage;
        table.iterate (coverage);

        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const auto expected = insideBar (x) && ! c.excluded.contains (x, y) ? 255 : 0;
                ASSERT_EQ (coverage.alpha[(size_t) y][(size_t) x], expected) << "x " << x << ", y " << y;
            }
    }
}
