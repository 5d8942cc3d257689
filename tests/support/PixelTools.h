#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// Paints a component (with its children) into an ARGB image of its size.
// Controls that size themselves while painting are painted a second time at
// their new size. With GLYPHARY_SNAPSHOT_DIR set, each image is also saved
// there at four times its size, named after the running test.
inline juce::Image render (juce::Component& component)
{
    auto paintOnce = [&component]
    {
        juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()),
                           juce::jmax (1, component.getHeight()), true);
        juce::Graphics g (image);
        component.paintEntireComponent (g, true);
        return image;
    };

    const auto sizeBefore = component.getBounds().withZeroOrigin();
    auto image = paintOnce();
    if (component.getBounds().withZeroOrigin() != sizeBefore)
        image = paintOnce();

    if (auto* dir = std::getenv ("GLYPHARY_SNAPSHOT_DIR"))
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        juce::String name = info != nullptr ? juce::String (info->test_suite_name()) + "." + info->name() : "snapshot";
        name = name.replaceCharacters ("/", "_");
        auto file = juce::File (dir).getNonexistentChildFile (name, ".png");
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (image.rescaled (image.getWidth() * 4, image.getHeight() * 4,
                                                                   juce::Graphics::lowResamplingQuality),
                                                   out);
    }

    return image;
}

// True when every channel, alpha included, is within the tolerance.
inline ::testing::AssertionResult colourNear (juce::Colour actual, juce::Colour expected, int tolerance = 0)
{
    const int diffs[] = { std::abs ((int) actual.getRed() - (int) expected.getRed()),
                          std::abs ((int) actual.getGreen() - (int) expected.getGreen()),
                          std::abs ((int) actual.getBlue() - (int) expected.getBlue()),
                          std::abs ((int) actual.getAlpha() - (int) expected.getAlpha()) };

    for (auto d : diffs)
        if (d > tolerance)
            return ::testing::AssertionFailure() << "got " << actual.toDisplayString (true)
                                                 << ", expected " << expected.toDisplayString (true)
                                                 << " (tolerance " << tolerance << ")";

    return ::testing::AssertionSuccess() << actual.toDisplayString (true);
}

// The pixel at (x, y), as an unpremultiplied colour.
inline ::testing::AssertionResult pixelIs (const juce::Image& image, int x, int y,
                                           juce::Colour expected, int tolerance = 0)
{
    auto result = colourNear (image.getPixelAt (x, y), expected, tolerance);
    if (! result)
        result << " at (" << x << ", " << y << ")";
    return result;
}

// Largest channel difference between two colours, alpha ignored.
inline int colourDistance (juce::Colour a, juce::Colour b)
{
    return juce::jmax (std::abs ((int) a.getRed() - (int) b.getRed()),
                       std::abs ((int) a.getGreen() - (int) b.getGreen()),
                       std::abs ((int) a.getBlue() - (int) b.getBlue()));
}

// The smallest colourDistance to the colour among the area's (nearly) opaque pixels:
// 0 when a solid stroke of text or line in that colour is present.
inline int closestDistanceIn (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    int best = 256;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (auto p = image.getPixelAt (x, y); p.getAlpha() >= 160)
                best = juce::jmin (best, colourDistance (p, colour));

    return best;
}

// The bounding box of the pixels that differ from the background by more
// than the threshold.
inline juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Rectangle<int> area,
                                       juce::Colour background, int threshold = 40)
{
    juce::RectangleList<int> ink;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (colourDistance (image.getPixelAt (x, y), background) > threshold)
                ink.add ({ x, y, 1, 1 });

    return ink.getBounds();
}
