/*
 * Checks the embedded PNG images in three ways: it parses each file's chunks by hand, decodes it
 * through juce::ImageCache, and looks it up through imag::findImage. A table of expected names and
 * pixel sizes drives the parameterised suites. The later suites load images by name with load()
 * and compare pixels: each toggle mask against its icon, partner images against each other, and
 * single pieces of art for shape and colour. A pixel test reports a count or a yes/no, except the
 * mask suite, which traces every pixel it checks.
 */
#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include "ui/images/imag.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// One row of the expected table: the lookup name, pointers to the generated data and size
// constants, and the pixel size that both the PNG header and the decoded image must report.
struct ExpectedImage
{
    const char* name;
    const char* const* data;   // the named constant the controls use
    // Dereferenced at test time together with data, giving the byte count passed to both the chunk
    // reader and the image cache.
    const int* size;
    int width, height;
};

// Stringises name for the lookup key and pastes it into the constant names, so one token keeps key
// and constants in step; for example GLYPHARY_IMAGE (aelupa, 12, 12) refers to imag::aelupa_png
// and imag::aelupa_pngSize.
#define GLYPHARY_IMAGE(name, w, h) ExpectedImage { #name, &imag::name##_png, &imag::name##_pngSize, w, h }

// Seventeen rows; TheListHoldsExactlyTheKnownImages requires imag::allImages() to hold exactly as
// many, so a new image needs a row here.
const ExpectedImage expectedImages[] = {
    GLYPHARY_IMAGE (logobig3, 48, 46),
    GLYPHARY_IMAGE (logobig3cc, 48, 46),
    GLYPHARY_IMAGE (foldericonN, 17, 13),
    GLYPHARY_IMAGE (boldicon, 26, 21),
    GLYPHARY_IMAGE (boldiconmask, 26, 21),
    GLYPHARY_IMAGE (itaicon, 26, 21),
    GLYPHARY_IMAGE (itaiconmask, 26, 21),
    GLYPHARY_IMAGE (tTicon, 22, 18),
    GLYPHARY_IMAGE (tTicon18, 22, 18),
    GLYPHARY_IMAGE (kericon, 22, 18),
    GLYPHARY_IMAGE (shicon, 22, 18),
    GLYPHARY_IMAGE (swicon, 22, 18),
    GLYPHARY_IMAGE (aelupa, 12, 12),
    GLYPHARY_IMAGE (searb1, 22, 18),
    GLYPHARY_IMAGE (searb2, 22, 18),
    GLYPHARY_IMAGE (optbtn18, 20, 18),
    GLYPHARY_IMAGE (optbtnDd, 20, 18),
};

#undef GLYPHARY_IMAGE

// Lets gtest print a parameter by its name in failure messages instead of as raw bytes.
std::ostream& operator<< (std::ostream& os, const ExpectedImage& image) { return os << image.name; }

// What the chunk structure of a PNG file says about it.
struct PngFacts
{
    // Set only once the first eight bytes match the signature; when it is false every other field
    // keeps its default.
    bool signatureOk = false;
    bool endsWithIend = false;   // the IEND chunk ends exactly at the last byte
    std::vector<std::string> chunks;
    unsigned width = 0, height = 0;
    // The -1 defaults (and 0 for width and height) remain when no 13-byte IHDR chunk is read, so a
    // missing header fails the checks against 8, 6 and 0.
    int bitDepth = -1, colourType = -1, interlace = -1;
};

// Combines four bytes most significant first, as PNG stores chunk lengths and header fields; bytes
// 00 00 00 0D give 13.
unsigned readBigEndian (const unsigned char* p)
{
    return (unsigned (p[0]) << 24) | (unsigned (p[1]) << 16) | (unsigned (p[2]) << 8) | unsigned (p[3]);
}

// Walks the chunks after the signature, each a four-byte length, a four-byte type, length bytes of
// body and a four-byte CRC, hence 12 bytes of overhead. The walk stops at a chunk that would run
// past size, or right after IEND; CRCs are not checked.
PngFacts readPngFacts (const char* data, int size)
{
    static const unsigned char signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    auto bytes = reinterpret_cast<const unsigned char*> (data);
    PngFacts facts;

    // Too short or wrong signature: the defaults come back with signatureOk false.
    if (size < 8 || std::memcmp (bytes, signature, 8) != 0)
        return facts;

    facts.signatureOk = true;
    size_t pos = 8;

    // Requires room for the 12 fixed bytes before the length and type are read.
    while (pos + 12 <= size_t (size))
    {
        auto length = readBigEndian (bytes + pos);
        std::string type (data + pos + 4, 4);
        auto body = bytes + pos + 8;

        // A length reaching past the buffer ends the walk without recording that chunk, so
        // endsWithIend stays false for a truncated file.
        if (pos + 12 + length > size_t (size))
            break;

        facts.chunks.push_back (type);

        // The IHDR body holds width, height, bit depth, colour type, compression, filter and
        // interlace; compression and filter (bytes 10 and 11) are not read.
        if (type == "IHDR" && length == 13)
        {
            facts.width = readBigEndian (body);
            facts.height = readBigEndian (body + 4);
            facts.bitDepth = body[8];
            facts.colourType = body[9];
            facts.interlace = body[12];
        }

        // Moves past length, type, body and CRC; a 13-byte IHDR starting at offset 8 leaves pos at
        // 33.
        pos += 12 + length;

        if (type == "IEND")
        {
            // True only if no byte trails IEND, which is how a size constant that disagrees with
            // its data is caught.
            facts.endsWithIend = pos == size_t (size);
            break;
        }
    }

    return facts;
}

// Linear search; std::find compares each std::string with the C string.
bool contains (const std::vector<std::string>& chunks, const char* type)
{
    return std::find (chunks.begin(), chunks.end(), type) != chunks.end();
}

// Goes through the name index rather than the constants, and an unknown name gives an invalid
// image, so callers can assert on isValid().
juce::Image load (const char* name)
{
    auto* entry = imag::findImage (name);
    return entry != nullptr ? juce::ImageCache::getFromMemory (entry->data, entry->size) : juce::Image();
}

// Runs once per row of expectedImages, instantiated below.
class EmbeddedImage : public ::testing::TestWithParam<ExpectedImage> {};

// Requires IHDR first, the table's size, 8 bits per channel, colour type 6 (truecolour with alpha
// in the PNG standard), no interlace, and an iCCP chunk, which carries an embedded ICC profile.
TEST_P (EmbeddedImage, IsAnRgbaPngOfItsSizeWithAColourProfile)
{
    auto& expected = GetParam();
    auto facts = readPngFacts (*expected.data, *expected.size);

    // Fatal here because every later field keeps its default when the signature fails.
    ASSERT_TRUE (facts.signatureOk);
    EXPECT_TRUE (facts.endsWithIend) << "the byte count does not match the file";
    // front() below needs at least one chunk.
    ASSERT_FALSE (facts.chunks.empty());
    EXPECT_EQ (facts.chunks.front(), "IHDR");
    EXPECT_EQ (facts.width, unsigned (expected.width));
    EXPECT_EQ (facts.height, unsigned (expected.height));
    EXPECT_EQ (facts.bitDepth, 8);
    EXPECT_EQ (facts.colourType, 6);
    EXPECT_EQ (facts.interlace, 0);
    EXPECT_TRUE (contains (facts.chunks, "iCCP"));
}

// More than a tenth of the pixels must have nonzero alpha; for a 22 by 18 icon that means more
// than 396 / 10 = 39 of them.
TEST_P (EmbeddedImage, DecodesThroughTheImageCacheToAVisibleImage)
{
    auto& expected = GetParam();
    auto image = juce::ImageCache::getFromMemory (*expected.data, *expected.size);

    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getWidth(), expected.width);
    EXPECT_EQ (image.getHeight(), expected.height);
    EXPECT_TRUE (image.hasAlphaChannel());

    int visible = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            visible += image.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;

    EXPECT_GT (visible, image.getWidth() * image.getHeight() / 10) << "almost nothing drawn";

    // juce::Image equality compares the shared pixel data, so a match shows the second call
    // returned the cached image rather than a fresh decode.
    EXPECT_EQ (juce::ImageCache::getFromMemory (*expected.data, *expected.size), image)
        << "a second load should be served by the cache";
}

// Requires the index to hand back the very same pointer and size as the generated constants, not
// merely equal bytes.
TEST_P (EmbeddedImage, IsListedUnderItsName)
{
    auto& expected = GetParam();
    auto* entry = imag::findImage (expected.name);

    ASSERT_NE (entry, nullptr);
    EXPECT_EQ (entry->data, *expected.data);
    EXPECT_EQ (entry->size, *expected.size);
}

// The generator names each instance after its row, e.g.
// AllImages/EmbeddedImage.IsListedUnderItsName/boldicon.
INSTANTIATE_TEST_SUITE_P (AllImages, EmbeddedImage, ::testing::ValuesIn (expectedImages),
                          [] (const auto& info) { return std::string (info.param.name); });

// Lookup is by exact name: a prefix, the name with a file extension and the empty string all give
// nullptr.
TEST (EmbeddedImages, TheListHoldsExactlyTheKnownImages)
{
    EXPECT_EQ (imag::allImages().size(), std::size (expectedImages));
    EXPECT_EQ (imag::findImage ("bold"), nullptr);
    EXPECT_EQ (imag::findImage ("boldicon.png"), nullptr);
    EXPECT_EQ (imag::findImage (""), nullptr);
}

// The icon and the mask drawn over it when its toggle is on, both loaded by name.
struct IconAndMask
{
    const char* icon;
    const char* mask;
};

std::ostream& operator<< (std::ostream& os, const IconAndMask& pair) { return os << pair.icon << "/" << pair.mask; }

class ToggleMask : public ::testing::TestWithParam<IconAndMask> {};

// The toggle lights the mask's fully opaque area over its icon: that area has
// to be the shape of the glyph, pixel for pixel.
TEST_P (ToggleMask, SolidAreaCoincidesWithTheIconsGlyph)
{
    auto icon = load (GetParam().icon);
    auto mask = load (GetParam().mask);
    ASSERT_TRUE (icon.isValid());
    ASSERT_TRUE (mask.isValid());
    // The loop reads the mask at the icon's coordinates, so the bounds must match first.
    ASSERT_EQ (mask.getBounds(), icon.getBounds());

    juce::RectangleList<int> solid;
    // With threshold 1.0 only fully opaque pixels enter the rectangle list, which the loop then
    // checks against the raw alpha.
    mask.createSolidAreaMask (solid, 1.0f);
    ASSERT_FALSE (solid.isEmpty());

    int solidPixels = 0;
    for (int y = 0; y < icon.getHeight(); ++y)
    {
        for (int x = 0; x < icon.getWidth(); ++x)
        {
            auto maskAlpha = mask.getPixelAt (x, y).getAlpha();
            auto iconAlpha = icon.getPixelAt (x, y).getAlpha();
            // Adds the coordinates to every failure inside this iteration.
            SCOPED_TRACE (testing::Message() << "pixel " << x << ", " << y);

            // Per pixel the mask must be binary, agree with the solid-area list, stay inside the
            // glyph (any nonzero icon alpha) and cover every fully opaque icon pixel; icon edge
            // pixels with alpha 1 to 254 may fall on either side.
            EXPECT_TRUE (maskAlpha == 0 || maskAlpha == 255) << "mask edges must be hard";
            EXPECT_EQ (solid.containsPoint (juce::Point<int> (x, y)), maskAlpha == 255);

            if (maskAlpha == 255)
            {
                ++solidPixels;
                EXPECT_GT (iconAlpha, 0) << "lit area outside the glyph";
            }

            if (iconAlpha == 255)
            {
                EXPECT_EQ (maskAlpha, 255) << "solid part of the glyph left unlit";
            }
        }
    }

    // Stops a nearly empty mask from passing the per-pixel rules trivially.
    EXPECT_GT (solidPixels, 30);
}

INSTANTIATE_TEST_SUITE_P (BoldAndItalic, ToggleMask,
                          ::testing::Values (IconAndMask { "boldicon", "boldiconmask" },
                                             IconAndMask { "itaicon", "itaiconmask" }),
                          [] (const auto& info) { return std::string (info.param.icon); });

// Fails if the italic mask copies the bold one: more than 20 pixels must differ in alpha. The loop
// takes bold's bounds; the table gives both masks 26 by 21.
TEST (ToggleMasks, BoldAndItalicGlyphsDiffer)
{
    auto bold = load ("boldiconmask");
    auto italic = load ("itaiconmask");
    ASSERT_TRUE (bold.isValid() && italic.isValid());

    int differing = 0;
    for (int y = 0; y < bold.getHeight(); ++y)
        for (int x = 0; x < bold.getWidth(); ++x)
            differing += bold.getPixelAt (x, y).getAlpha() != italic.getPixelAt (x, y).getAlpha() ? 1 : 0;

    EXPECT_GT (differing, 20);
}

// Statistics over the visible pixels of an image.
struct Ink
{
    // Count of pixels at or above the alpha threshold.
    int pixels = 0;
    double red = 0, green = 0, blue = 0;   // mean of the visible pixels
};

// Averages RGB over pixels whose alpha is at least minAlpha (default 128).
Ink measureInk (const juce::Image& image, juce::uint8 minAlpha = 128)
{
    Ink ink;
    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            auto c = image.getPixelAt (x, y);
            if (c.getAlpha() < minAlpha)
                continue;

            ++ink.pixels;
            ink.red += c.getRed();
            ink.green += c.getGreen();
            ink.blue += c.getBlue();
        }
    }

    // An image with no qualifying pixels keeps means of 0 instead of dividing by zero.
    if (ink.pixels > 0)
    {
        ink.red /= ink.pixels;
        ink.green /= ink.pixels;
        ink.blue /= ink.pixels;
    }
    return ink;
}

// Compares alpha only, over a's bounds, so callers pass images of the same size.
bool sameAlpha (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y).getAlpha() != b.getPixelAt (x, y).getAlpha())
                return false;
    return true;
}

// Two images drawn in the same place, one replacing or covering the other.
struct Partners
{
    const char* first;
    const char* second;
};

std::ostream& operator<< (std::ostream& os, const Partners& pair) { return os << pair.first << "/" << pair.second; }

class PartnerImages : public ::testing::TestWithParam<Partners> {};

// Partners are drawn at the same place, one instead of or over the other.
TEST_P (PartnerImages, HaveTheSameSizeButDifferentPixels)
{
    auto first = load (GetParam().first);
    auto second = load (GetParam().second);
    ASSERT_TRUE (first.isValid() && second.isValid());
    ASSERT_EQ (first.getBounds(), second.getBounds());

    // Stops at the first pixel whose colour or alpha differs.
    bool differ = false;
    for (int y = 0; y < first.getHeight() && ! differ; ++y)
        for (int x = 0; x < first.getWidth() && ! differ; ++x)
            differ = first.getPixelAt (x, y) != second.getPixelAt (x, y);

    EXPECT_TRUE (differ);
}

INSTANTIATE_TEST_SUITE_P (Pairs, PartnerImages,
                          ::testing::Values (Partners { "optbtn18", "optbtnDd" },
                                             Partners { "searb1", "searb2" },
                                             Partners { "logobig3", "logobig3cc" }),
                          [] (const auto& info) { return std::string (info.param.first); });

// Equal alpha means the same gear outline; over pixels with alpha of 128 or more, the open
// version's mean red and blue must be at least 230 and its red more than 30 above the closed one.
TEST (PartnerArt, OpenOptionsGearIsTheSameGearInNearWhite)
{
    auto closed = load ("optbtn18");
    auto open = load ("optbtnDd");
    ASSERT_TRUE (closed.isValid() && open.isValid());

    EXPECT_TRUE (sameAlpha (closed, open));
    auto closedInk = measureInk (closed);
    auto openInk = measureInk (open);
    EXPECT_GT (openInk.red, closedInk.red + 30);
    EXPECT_GE (openInk.red, 230.0);
    EXPECT_GE (openInk.blue, 230.0);
}

TEST (PartnerArt, SearchTogglesOnlyFlipTheTriangle)
{
    auto normal = load ("searb1");
    auto active = load ("searb2");
    ASSERT_TRUE (normal.isValid() && active.isValid());

    // The magnifier (left part) is shared; the triangle (right part) flips.
    auto glass = juce::Rectangle<int> (0, 0, 15, 18);
    // Compares alpha over columns 0 to 14 across every row.
    EXPECT_TRUE (sameAlpha (normal.getClippedImage (glass), active.getClippedImage (glass)));

    // Down-pointing: its ink is wider at the top; up-pointing: at the bottom.
    auto inkRowWidth = [] (const juce::Image& image, int y)
    {
        // Counts pixels with alpha of 128 or more from column 15 rightwards, the triangle's part.
        int n = 0;
        for (int x = 15; x < image.getWidth(); ++x)
            n += image.getPixelAt (x, y).getAlpha() >= 128 ? 1 : 0;
        return n;
    };
    auto topHeavy = [&] (const juce::Image& image)
    {
        int top = 0, bottom = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            (y < 9 ? top : bottom) += inkRowWidth (image, y);
        return top > bottom;
    };
    // searb1 must hold the down-pointing triangle and searb2 the up-pointing one.
    EXPECT_TRUE (topHeavy (normal));
    EXPECT_FALSE (topHeavy (active));
}

TEST (PartnerArt, LogosShareTheirShapeInAmberAndBlueOnBlack)
{
    auto amber = load ("logobig3");
    auto blue = load ("logobig3cc");
    ASSERT_TRUE (amber.isValid() && blue.isValid());
    EXPECT_TRUE (sameAlpha (amber, blue));

    // The ground is black; the corners of the square may be rounded.
    auto centreLeft = amber.getPixelAt (2, amber.getHeight() / 2);
    // Column 2 at mid height lies clear of rounded corners, so it must be opaque black; the
    // comparison includes alpha.
    EXPECT_EQ (centreLeft, juce::Colours::black);

    // Keeps the first brightest pixel, starting from a default Colour, which is transparent black.
    auto brightest = [] (const juce::Image& image)
    {
        juce::Colour best;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getPerceivedBrightness() > best.getPerceivedBrightness())
                    best = image.getPixelAt (x, y);
        return best;
    };
    auto a = brightest (amber);
    auto b = brightest (blue);
    // Red and green must lie within 25 of their targets; the third channel is only bounded, below
    // 40 for amber and above 230 for blue.
    EXPECT_NEAR (a.getRed(), 210, 25);
    EXPECT_NEAR (a.getGreen(), 154, 25);
    EXPECT_LT (a.getBlue(), 40);
    EXPECT_NEAR (b.getRed(), 51, 25);
    EXPECT_NEAR (b.getGreen(), 187, 25);
    EXPECT_GT (b.getBlue(), 230);
}
}
