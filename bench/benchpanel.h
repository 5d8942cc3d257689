#pragma once

#include "fontlist/mainfwc.h"
#include "ui/panelfeel.h"

// The font list panel as the main form builds it, in one of two set-ups:
// ours (the fast catalogue, a typeface cache larger than a page of rows) or
// the literal one (juce::Font::findFonts and JUCE's default cache of 10).
// Every paint goes into an image with the software renderer, so glyphs are
// really rasterised.
class BenchPanel
{
public:
    enum class Path { ours, literal };

    BenchPanel (Path, int sampleSize);
    ~BenchPanel();

    // Builds the panel and paints it completely once.
    void build();
    // Types one character into the search box and repaints the list.
    void typeInSearchBox (const juce::String& text);
    // Repaints the list as it stands (a mouse move repaints the whole list).
    void repaintList();
    // Scrolls to the next page of rows and repaints the list. False at the end.
    bool nextPage();
    // Back to the top with an empty search, repainted.
    void reset();

    // Pixels of the last list paint that differ from the list's background:
    // shows that rows were really drawn.
    int inkInLastPaint() const;

    int visibleRows() const;
    int numRows();

    std::unique_ptr<MainFWC> panel;

private:
    void fillCatalogue();
    void paintPanel();

    Path path;
    PanelFeel feel;   // the main form's default look-and-feel, on our path
    int size;
    juce::Image lastList;
};
