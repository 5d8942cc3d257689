/*
 * Builds the font list panel for timing in one of two set-ups and drives it as a user would:
 * typing into the search box, repainting the list, paging down and going back to the top. Every
 * paint goes through paintInto. List paints are kept in lastList so that inkInLastPaint can count
 * the pixels actually drawn. build must run before any other call, since every method reads the
 * panel it creates.
 */
#include "bench/benchpanel.h"
#include "fontlist/fontcatalogue.h"
#include "ui/jucolors.h"

namespace
{
constexpr int juceDefaultCacheSize = 10;

// Renders the component and its children into a cleared ARGB image of the component's current
// size, so painting happens without any window on screen.
juce::Image paintInto (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}
}

BenchPanel::BenchPanel (Path p, int sampleSize) : path (p), size (sampleSize)
{
    // Only our path installs feel as the default look-and-feel. It is set here, before build
    // creates the panel, and the literal path keeps whatever default was already in place.
    if (path == Path::ours)
        juce::LookAndFeel::setDefaultLookAndFeel (&feel);
}

BenchPanel::~BenchPanel()
{
    // The panel is destroyed first, while feel still exists. The default is cleared only if it
    // still points at feel.
    panel.reset();
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == &feel)
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void BenchPanel::build()
{
    panel = std::make_unique<MainFWC>();

    // Setting the size empties the cache, so each path starts cold.
    juce::Typeface::setTypefaceCacheSize (path == Path::ours ? FontCatalogue::typefaceCacheSize
                                                             : juceDefaultCacheSize);
    fillCatalogue();
    panel->makeModel();
    panel->sampleSizeButton.value = size;
    panel->sliderUpdateAll();
    // The paint needs a non-zero size, so the bounds are set before the first paint.
    panel->setBounds (0, 0, 700, 600);
    paintPanel();
}

void BenchPanel::fillCatalogue()
{
    if (path == Path::ours)
    {
        panel->refreshFonts();
        return;
    }

    // The framework's own list, the way the panel's refresh reads it.
    panel->catalogue.clear();
    panel->previewItems.clear();
    juce::Array<juce::Font> fonts;
    juce::Font::findFonts (fonts);
    panel->catalogue.addArray (fonts);
    panel->catalogueChanged();
    panel->listBox.updateContent();
    for (auto& font : panel->catalogue)
        panel->previewItems.add (new BoxItemZ (font, 100, 20));
}

void BenchPanel::paintPanel()
{
    paintInto (*panel);
}

void BenchPanel::typeInSearchBox (const juce::String& text)
{
    auto& editor = panel->searchBox.editor;
    editor.setText (text, false);
    // setText was told not to notify, so the panel's handler is called directly and the filtering
    // happens inside the caller's timing.
    panel->textEditorTextChanged (editor);
    repaintList();
}

void BenchPanel::repaintList()
{
    lastList = paintInto (panel->listBox);
}

bool BenchPanel::nextPage()
{
    auto* viewport = panel->listBox.getViewport();
    const int rowHeight = panel->listBox.getRowHeight();
    // The first row of the next page: with 20-pixel rows and a 400-pixel view, 20 rows are
    // visible, and from position 0 top is 20. With 100 rows, 20 < 80, so the view moves to y =
    // 400.
    const int top = viewport->getViewPositionY() / rowHeight + visibleRows();

    if (top >= numRows() - visibleRows())
        return false;

    viewport->setViewPosition (0, top * rowHeight);
    repaintList();
    return true;
}

void BenchPanel::reset()
{
    auto& editor = panel->searchBox.editor;
    editor.setText ({}, false);
    panel->textEditorTextChanged (editor);
    panel->listBox.getViewport()->setViewPosition (0, 0);
    repaintList();
}

int BenchPanel::inkInLastPaint() const
{
    const auto background = juColors::instance()->grey ("listbg");
    int ink = 0;

    // Only the red channel is compared, with a margin of 40, and the first and last columns are
    // left out of the count.
    for (int y = 0; y < lastList.getHeight(); ++y)
        for (int x = 1; x < lastList.getWidth() - 1; ++x)
            if (auto p = lastList.getPixelAt (x, y); std::abs ((int) p.getRed() - (int) background.getRed()) > 40)
                ++ink;

    return ink;
}

int BenchPanel::visibleRows() const
{
    return panel->listBox.getViewport()->getViewHeight() / panel->listBox.getRowHeight();
}

int BenchPanel::numRows()
{
    return panel->getNumRows();
}
