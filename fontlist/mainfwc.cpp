/*
 * A font-browser panel offering three views: a list of installed families drawn as previews, a
 * favourites tree and a list of recently applied families, plus search, sample text, preview size
 * and apply controls. Fonts flow from FontCatalogue into `catalogue`, then into `catalogueKeys`,
 * which `filterText` narrows into `shownNames`, the names every list row reads. While a background
 * scan runs, `scanWatch` calls followScanStep, which merges arriving families into `catalogue`,
 * `previewItems` and `shownNames` and keeps the selection by name. Choices reach the listener as
 * change messages, read back through `currentFont`, `applyRequested`, `themeChanged` and
 * `refreshRequested`.
 */
#include "fontlist/mainfwc.h"
#include "mainform/PreferenceKeys.h"
#include "favourites/addtomenu.h"
#include "favourites/cuitem.h"
#include "fontlist/familyfilter.h"
#include "fontlist/familymerge.h"
#include "fontlist/fontcatalogue.h"
#include "fontlist/fontrowpainter.h"
#include "fontlist/glyphcoverage.h"
#include "ui/about.h"
#include "ui/jucolors.h"
#include "ui/panelfont.h"

namespace
{
// Gap in the tab strip under the active tab: the Favorites tab's left offset from resized (57)
// plus one, and the Recent tab's (57 + 58) plus one, as the Fonts tab uses 1.
constexpr int favouritesTabGap = 58;
constexpr int recentTabGap = 116;

// Theme singleton supplying every colour and the preferences object used here.
juColors& theme()
{
    return *juColors::instance();
}
}

MainFWC::MainFWC()
{
    // Face checks and the larger typeface cache come before any row is laid out or drawn.
    FontCatalogue::checkFaces();
    FontCatalogue::enlargeTypefaceCache();
    auto& colours = theme();

    tabStrip.gapX = 1;

    setSize (700, 600);
    makeModel();
    listBox.updateContent();
    setOpaque (true);
    listBox.setLookAndFeel (&listFeel);
    addAndMakeVisible (listBox);
    listBox.setModel (this);
    listBox.setColour (juce::ListBox::outlineColourId, colours.grey ("btfr"));
    listBox.setColour (juce::ListBox::backgroundColourId, colours.grey ("listbg").withAlpha ((juce::uint8) 0));

    addAndMakeVisible (sampleEditor);
    sampleEditor.setLookAndFeel (&textFeel);
    sampleEditor.setIndents (7, 4);
    sampleEditor.addListener (this);

    addAndMakeVisible (sampleSizeButton);
    sampleSizeButton.addChangeListener (this);
    sampleSizeButton.setImageWord ("tTicon18", " px", 20, 10, 100);
    // The row height follows the preview size button's value; see rowHeightFor.
    listBox.setRowHeight (rowHeightFor (sampleSizeButton.value));
    listBox.addKeyListener (this);

    sampleEditor.setTextToShowWhenEmpty ("Type sample text..", colours.grey ("typetext"));

    addAndMakeVisible (favouritesTree);
    favouritesTree.setColour (juce::TreeView::backgroundColourId, colours.grey ("listbg").withAlpha ((juce::uint8) 0));
    favouritesTree.setColour (juce::TreeView::selectedItemBackgroundColourId, juce::Colours::red.withAlpha ((juce::uint8) 0));
    favouritesTree.setRootItemVisible (false);
    favouritesTree.addChangeListener (this);

    fontsTab.text = "Fonts";
    fontsTab.active = true;
    favouritesTab.text = "Favorites";
    favouritesTab.active = false;
    addAndMakeVisible (fontsTab);
    addAndMakeVisible (favouritesTab);
    addAndMakeVisible (optionsButton);
    fontsTab.addChangeListener (this);
    favouritesTab.addChangeListener (this);
    optionsButton.addChangeListener (this);
    favouritesTree.setVisible (false);

    addAndMakeVisible (tabStrip);
    addAndMakeVisible (bottomLine);

    searchBox.editor.setMultiLine (false, true);
    searchBox.setLookAndFeel (&textFeel);
    addChildComponent (searchBox);
    searchBox.setVisible (searchVisible);
    searchBox.editor.addListener (this);
    // A prompt grey 49 below the editor background, kept to one byte: 255 gives 206, and 30 wraps
    // to 237.
    const auto promptGrey = (juce::uint8) ((colours.valueI ("texteditbgF") - 49) & 0xff);
    searchBox.editor.setTextToShowWhenEmpty ("Type font name..", juce::Colour (promptGrey, promptGrey, promptGrey));
    searchBox.setName ("gyfilterText");

    addAndMakeVisible (searchButton);
    addAndMakeVisible (applyButton);
    searchButton.addChangeListener (this);
    applyButton.addChangeListener (this);

    // The "Recent" tab and its rows, hidden until the tab is chosen.
    recentTab.text = "Recent";
    recentTab.active = false;
    addAndMakeVisible (recentTab);
    recentTab.addChangeListener (this);

    recentBox.setLookAndFeel (&listFeel);
    addChildComponent (recentBox);
    recentBox.setModel (&recentRows);
    recentBox.setColour (juce::ListBox::outlineColourId, colours.grey ("btfr"));
    recentBox.setColour (juce::ListBox::backgroundColourId, colours.grey ("listbg").withAlpha ((juce::uint8) 0));
    recentBox.setRowHeight (rowHeightFor (sampleSizeButton.value));

    // The scan watcher asks whether arrivals remain after each step; on progress the layout is
    // redone so the sample field yields room to the progress text, and the bottom 33-pixel strip
    // where that text is drawn is repainted.
    scanWatch.onFamilies = [this] { return followScanStep(); };
    scanWatch.onProgress = [this]
    {
        resized();
        repaint (0, getHeight() - 33, getWidth(), 33);
    };
    scanWatch.start();
}

MainFWC::~MainFWC()
{
    // The look-and-feels are members too and must not outlive their use.
    listBox.setLookAndFeel (nullptr);
    recentBox.setLookAndFeel (nullptr);
    // The recent list's model is a member as well and is detached before it goes.
    recentBox.setModel (nullptr);
    sampleEditor.setLookAndFeel (nullptr);
    searchBox.setLookAndFeel (nullptr);
    listBox.removeKeyListener (this);
    listBox.setModel (nullptr);
    sampleEditor.removeListener (this);
    searchBox.editor.removeListener (this);
    removeAllChildren();
}

//==============================================================================
void MainFWC::refreshFonts()
{
    // Rebuilds the catalogue from scratch; the arrivals cursor is moved to now so later scan steps
    // report only families after this point. Rows are not rebuilt here, so callers follow with
    // rebuildRows.
    catalogue.clear();
    previewItems.clear();

    catalogue.addArray (FontCatalogue::installedFamilies());
    catalogueChanged();
    arrivals = FontCatalogue::cursorNow();
    listBox.updateContent();

    // One preview item per catalogue font, in catalogue order; followScan relies on this
    // one-to-one pairing.
    previewItems.ensureStorageAllocated (catalogue.size());
    for (auto& font : catalogue)
        previewItems.add (new BoxItemZ (font, 100, 20));
}

void MainFWC::makeModel()
{
    // Keys are rebuilt only when marked stale by catalogueChanged or when their count differs from
    // the catalogue's; filtering then runs on every call.
    if (! keysCurrent || ! catalogueKeys.hasSize (catalogue.size()))
    {
        catalogueKeys.assign (catalogue);
        keysCurrent = true;
    }

    shownNames.clearQuick();
    catalogueKeys.select (filterText, shownNames);
}

void MainFWC::catalogueChanged()
{
    // Any change to `catalogue` must call this, or makeModel filters over old keys.
    keysCurrent = false;
}

// Takes at most maxArrivals new families per call and returns whether more wait. A failed read or
// preview items out of step with the catalogue means a full reload.
bool MainFWC::followScan (size_t maxArrivals)
{
    juce::Array<juce::Font> arrived;
    if (! FontCatalogue::familiesArrived (arrivals, arrived, maxArrivals) || previewItems.size() != catalogue.size())
    {
        // Faces left (files gone or changed): what they drew is asked again.
        GlyphCoverage::forget();
        refreshFonts();
        rebuildRows();
        return FontCatalogue::arrivalsWaiting (arrivals);
    }
    if (arrived.isEmpty())
        return FontCatalogue::arrivalsWaiting (arrivals);

    juce::StringArray matching, restyled;
    // Each entry gives a family's catalogue index and whether it is new. The merge below needs the
    // entries in ascending index order: with previews [A, C] and a new B at index 1, A is copied,
    // B's item is made, then C is copied after the loop.
    const auto placed = FamilyMerge::intoCatalogue (catalogue, arrived);
    catalogueChanged();

    // The preview items follow the catalogue, one each, in its order.
    juce::Array<BoxItemZ*> items;
    items.ensureStorageAllocated (catalogue.size());
    int kept = 0;
    for (size_t i = 0; i < placed.size(); ++i)
    {
        const auto& font = catalogue.getReference (placed[i].index);
        while (items.size() < placed[i].index)
            items.add (previewItems.getUnchecked (kept++));
        if (! placed[i].isNew)
        {
            // A face that came may be the family's face now (a Regular after a Bold).
            std::unique_ptr<BoxItemZ> before (previewItems.getUnchecked (kept++));
            if (before->font != font)
                restyled.add (font.getTypefaceName());
        }
        items.add (new BoxItemZ (font, 100, 20));

        // Only new families are added to the rows; restyled ones are already among them.
        if (placed[i].isNew && FamilyFilter::matches (font.getTypefaceName(), filterText))
            matching.add (font.getTypefaceName());
    }
    while (kept < previewItems.size())
        items.add (previewItems.getUnchecked (kept++));
    // The kept items now live in `items`, so they are released without being deleted.
    previewItems.clearQuick (false);
    previewItems.addArray (items);

    // Run inside updateRows so the selection survives the rows shifting.
    updateRows ([&] { FamilyMerge::intoNames (shownNames, matching); });

    if (! restyled.isEmpty() && FontCatalogue::remakeTypefaces (restyled))
    {
        // JUCE's typeface cache held the faces those families were drawn
        // in; rows on screen are drawn again in the new ones.
        const auto shown = visibleRows();
        if (std::any_of (restyled.begin(), restyled.end(), [&] (const juce::String& family) { return shown.contains (family); }))
            listBox.repaint();
    }

    return FontCatalogue::arrivalsWaiting (arrivals);
}

bool MainFWC::followScanStep()
{
    // Times one scan step so `pace` can size the next batch from families seen per millisecond;
    // the sample is skipped when the cursor's epoch changed, as seen counts from different epochs
    // don't compare.
    const auto started = juce::Time::getMillisecondCounterHiRes();
    const auto before = arrivals;
    const bool more = followScan (pace.batch());
    if (arrivals.epoch == before.epoch)
        pace.took (arrivals.seen - before.seen, juce::Time::getMillisecondCounterHiRes() - started);
    return more;
}

void MainFWC::rebuildRows()
{
    updateRows ([this] { makeModel(); });
}

juce::StringArray MainFWC::visibleRows() const
{
    // Names of the rows in view plus the selected row number, so a selection change alone also
    // makes the list differ. With row height 28, scroll 280 and view height 300, rows 10 to 20 are
    // taken.
    juce::StringArray names;
    const auto* viewport = listBox.getViewport();
    // At least 1, so the division below can't be by zero.
    const int height = juce::jmax (1, listBox.getRowHeight());
    if (viewport == nullptr || ! listBox.isShowing())
        return names;

    const int first = viewport->getViewPositionY() / height;
    const int last = (viewport->getViewPositionY() + viewport->getViewHeight()) / height;
    for (int row = first; row <= last && row < shownNames.size(); ++row)
        names.add (shownNames[row]);
    names.add (juce::String (listBox.getLastRowSelected()));
    return names;
}

void MainFWC::updateRows (const std::function<void()>& change)
{
    // The selection is remembered by family name, because row numbers change with the rows.
    const auto family = currentFont.getTypefaceName();
    const int lastRow = listBox.getLastRowSelected();
    // Whether the current font came from this list, rather than from the favourites or recent
    // views.
    const bool chosenInList = listBox.getNumSelectedRows() > 0 && nameOfRow (lastRow) == family;
    const auto shownBefore = visibleRows();
    int row = -1;

    {
        // The list box reports selection changes by row number, which names
        // another family in the new rows; the selection is set here instead.
        const juce::ScopedValueSetter<bool> quiet (rebuilding, true);
        change();
        listBox.updateContent();

        // A family no longer shown gets -1, which clears the list's selection.
        row = family.isEmpty() ? -1 : FamilyMerge::find (shownNames, family);
       #if ! JUCE_LINUX
        if (row < 0 && family.isNotEmpty())
            row = shownNames.indexOf (family);   // rows in another order than JUCE's
       #endif
        if (row >= 0)
            listBox.selectRow (row);
        else
            listBox.deselectAllRows();
    }

    // Rows that scrolled or changed are repainted by the list itself; rows
    // whose names changed in place, here. Nothing when the rows on screen
    // are the same (most steps of a scan of a large library).
    if (visibleRows() != shownBefore)
        listBox.repaint();

    // The family chosen in the list is gone: the listener is told there is no current font.
    if (row < 0 && chosenInList)
    {
        currentFont = {};
        sendChangeMessage();
    }
}

int MainFWC::getNumRows()
{
    return shownNames.size();
}

juce::String MainFWC::nameOfRow (int row) const
{
    // An out-of-range row gives an empty string, as StringArray's index operator does.
    return shownNames[row];
}

juce::Font MainFWC::fontOfRow (int row) const
{
    // A default font with only the name changed. No row, no family: an empty
    // name would be no font JUCE can draw.
    if (! juce::isPositiveAndBelow (row, shownNames.size()))
        return {};

    // Only the family comes from the row; size and style are JUCE's defaults.
    return juce::Font (nameOfRow (row), juce::Font().getHeight(), juce::Font::plain);
}

int MainFWC::rowHeightFor (int size)
{
    // Rows are the preview size divided by 0.7, truncated: 20 gives 28 and 10 gives 14; at least
    // 1.
    return juce::jmax (1, (int) (size / 0.7));
}

void MainFWC::clear()
{
    // Leaves `shownNames` alone; the rows change only at the next rebuild.
    catalogue.clear();
    catalogueChanged();
    previewItems.clear();

    if (auto* root = favouritesTree.getRootItem())
        root->clearSubItems();
}

//==============================================================================
void MainFWC::resized()
{
    // Lays out a 7-pixel margin at top and left, one pixel at the right, 18-pixel tabs, a strip 29
    // tall with search shown or 9 without, the active view, and a 33-pixel bottom row. Every width
    // is clamped so a narrow window gives no negative sizes.
    const int W = getWidth(), H = getHeight();
    const int x0 = juce::jmin (7, W), y0 = juce::jmin (7, H);
    const int w = W - x0 - juce::jmin (1, W - x0);
    const int h = H - y0;

    const int t = juce::jmin (h, 18);
    const int a = juce::jmin (w, 57);
    const int b = juce::jmin (w - a, 58);
    const int c = juce::jmin (w - a - b, 22);
    const int d = juce::jmin (w - a - b - c, 27);
    fontsTab.setBounds (x0, y0, a, t);
    favouritesTab.setBounds (x0 + a, y0, b, t);
    recentTab.setBounds (x0 + a + b, y0, juce::jmin (w - a - b, TabBtn::tabWidth), t);
    optionsButton.setBounds (x0 + w - c, y0, c, t);
    searchButton.setBounds (x0 + w - c - d, y0, d, t);

    const int L = h - t;
    const bool roomForSearch = searchVisible && activeTab == 0;
    const int s = juce::jmin (L, roomForSearch ? 29 : 9);
    tabStrip.setBounds (x0, y0 + t, w, s);

    auto& view = activeTab == 0 ? static_cast<juce::Component&> (listBox)
               : activeTab == 1 ? static_cast<juce::Component&> (favouritesTree)
                                : recentBox;
    view.setBounds (x0, y0 + t + s, w, L - s - 33);

    bottomLine.setBounds (x0, H - 33, w, 1);

    // At width 700 (w = 692) the size button sits at x0 + 572 and apply at x0 + 632, both 60 wide;
    // the sample field gets 566 minus the scan text width.
    const int e = juce::jmin (w, 120);
    const int f = juce::jmin (w, 60);
    const int g = juce::jmin (e - f, 60);
    sampleSizeButton.setBounds (x0 + w - e, H - 25, f, 18);
    applyButton.setBounds (x0 + w - g, H - 25, g, 18);
    const int sampleWidth = (w - e) - juce::jmin (w - e, 6);
    const int scanWidth = juce::jmin (sampleWidth, scanTextWidth());
    sampleEditor.setBounds (x0 + scanWidth, H - 25, sampleWidth - scanWidth, 18);

    // The search box lies over the strip, inside the room made for it.
    searchBox.setVisible (roomForSearch);
    if (roomForSearch)
        searchBox.setBounds (14, 31, listBox.getWidth() - 14, 18);
}

void MainFWC::paint (juce::Graphics& g)
{
    auto& colours = theme();
    g.fillAll (colours.grey ("chrome"));

    auto& lookAndFeel = getLookAndFeel();
    // Popup menu colours are set on the look-and-feel at each paint, so menus opened later use the
    // current theme.
    lookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, colours.rgb ("combosel"));
    lookAndFeel.setColour (juce::PopupMenu::backgroundColourId, colours.grey ("popbg"));

    // Applied at every paint, so a theme change reaches the field with the next repaint.
    sampleEditor.setColour (juce::TextEditor::outlineColourId, colours.grey ("btfr"));
    sampleEditor.setColour (juce::TextEditor::backgroundColourId, colours.grey ("texteditbg"));
    sampleEditor.setColour (juce::TextEditor::textColourId, colours.grey ("btfr"));
    sampleEditor.setColour (juce::TextEditor::focusedOutlineColourId, colours.rgba ("focus", "focusalpha"));
    sampleEditor.setColour (juce::TextEditor::highlightedTextColourId, colours.rgb ("textWhilite"));
    sampleEditor.setColour (juce::TextEditor::highlightColourId, colours.rgb ("texthilite"));

    // Scan progress is drawn at the left of the bottom row, in the room scanTextWidth keeps free
    // of the sample field.
    if (scanWatch.scanning())
    {
        const int x0 = juce::jmin (7, getWidth());
        g.setColour (colours.grey ("btfr"));
        g.setFont (PanelFont::withHeight (12.0f));
        g.drawText (scanWatch.progressText(), x0, getHeight() - 25, scanTextWidth() - 4, 18,
                    juce::Justification::centredLeft, true);
    }
}

int MainFWC::scanTextWidth() const
{
    // Zero when no scan runs, so the sample field takes the whole width; otherwise the text's
    // width rounded up plus 10 pixels of padding.
    if (! scanWatch.scanning())
        return 0;
    return juce::roundToInt (std::ceil (PanelFont::withHeight (12.0f).getStringWidthFloat (scanWatch.progressText()))) + 10;
}

void MainFWC::paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    FontRowPainter::Row row;
    row.family = nameOfRow (rowNumber);
    row.sampleText = sampleText;
    row.filterText = filterText;
    row.sampleSize = sampleSize;
    row.selected = rowIsSelected;
    // The hovered row comes from the list's own mouse tracking.
    row.hovered = listBox.over && listBox.hoverRow == rowNumber;
    FontRowPainter::paint (g, row, width, height, theme());
}

//==============================================================================
void MainFWC::sliderUpdateAll()
{
    const int value = sampleSizeButton.value;
    sampleSize = value;

    auto* viewport = listBox.getViewport();
    // The top row index is taken before the row height changes, then scrolled back to: top row 20
    // at height 28 (scroll 560) becomes scroll 840 at height 42.
    const int top = viewport->getViewPositionY() / listBox.getRowHeight();

    listBox.setRowHeight (rowHeightFor (value));
    listBox.updateContent();
    recentBox.setRowHeight (rowHeightFor (value));
    recentBox.updateContent();

    favouritesTree.repaint();
    if (auto* root = favouritesTree.getRootItem())
        updateItem (root);

    viewport->setViewPosition (0, top * listBox.getRowHeight());
}

void MainFWC::updateItem (juce::TreeViewItem* item)
{
    auto* favourite = dynamic_cast<CuItem*> (item);
    if (favourite == nullptr)
        return;

    // Folders keep a fixed size of 20; favourites follow the preview size. Applied down the whole
    // tree.
    favourite->sampleSize = favourite->isFolder ? 20 : sampleSize;

    // Items not attached to a view are updated but not refreshed.
    if (item->getOwnerView() != nullptr)
        item->treeHasChanged();

    for (int i = item->getNumSubItems(); --i >= 0;)
        updateItem (item->getSubItem (i));
}

//==============================================================================
void MainFWC::textEditorTextChanged (juce::TextEditor& editor)
{
    // Sample text goes to the list rows and the favourites tree; search text narrows the font
    // rows.
    if (&editor == &sampleEditor)
    {
        sampleEditor.clearButton.setVisible (sampleEditor.getText().isNotEmpty());
        sampleText = sampleEditor.getText();
        favouritesTree.sampleText = sampleText;
        favouritesTree.repaint();
    }
    else if (&editor == &searchBox.editor)
    {
        filterText = searchBox.editor.getText();
        rebuildRows();
    }

    listBox.repaint();
    recentBox.repaint();
}

//==============================================================================
void MainFWC::selectedRowsChanged (int lastRowSelected)
{
    // Selection changes made while the rows are rebuilt are not choices.
    if (rebuilding)
        return;

    currentFont = fontOfRow (lastRowSelected);
    sendChangeMessage();
}

void MainFWC::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    applyRow (row);
}

void MainFWC::returnKeyPressed (int lastRowSelected)
{
    applyRow (lastRowSelected);
}

void MainFWC::applyRow (int row)
{
    choose (fontOfRow (row), true);
}

void MainFWC::choose (const juce::Font& font, bool apply)
{
    currentFont = font;
    applyRequested = apply;
    sendChangeMessage();
}

void MainFWC::noteApplied (const juce::String& family)
{
    // The recent list is written to preferences each time, when preferences exist.
    recentFonts.add (family);
    if (auto* prefs = theme().prefs.get())
        recentFonts.writeTo (*prefs);

    recentChanged();

    // The family applied is the first row now; selected when it was applied here.
    if (activeTab == 2 && recentRows.nameOfRow (0) == family)
    {
        const juce::ScopedValueSetter<bool> quiet (recentRows.quiet, true);
        recentBox.selectRow (0);
    }
}

void MainFWC::recentChanged()
{
    // Quiet so the deselection isn't reported as a choice.
    const juce::ScopedValueSetter<bool> quiet (recentRows.quiet, true);
    recentBox.deselectAllRows();
    recentBox.updateContent();
    recentBox.repaint();
}

void MainFWC::listBoxItemClicked (int, const juce::MouseEvent& event)
{
    if (listBox.isShowing())
        listBox.grabKeyboardFocus();

    // A right click offers every selected family, not only the row clicked.
    if (event.mods.isRightButtonDown())
    {
        juce::StringArray names;
        const auto selected = listBox.getSelectedRows();
        for (int i = 0; i < selected.size(); ++i)
            names.add (nameOfRow (selected[i]));
        showAddToMenu (names);
    }
}

bool MainFWC::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // A key without a character (arrows, page keys) is left to the list alone.
    if (const auto character = key.getTextCharacter(); character != 0)
        jumpToFamilyStartingWith (juce::String::charToString (character));

    // Returning false leaves the key to the list as well.
    return false;
}

// Scrolls to the first shown family starting with the typed text, ignoring case; with no match
// nothing moves.
void MainFWC::jumpToFamilyStartingWith (const juce::String& start)
{
    // The rows shown: with a search active the row found is the row scrolled to.
    for (int row = 0; row < shownNames.size(); ++row)
    {
        if (shownNames[row].startsWithIgnoreCase (start))
        {
            listBox.getViewport()->setViewPosition (0, row * listBox.getRowHeight());
            return;
        }
    }
}

//==============================================================================
void MainFWC::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Branch order matters: the tree's change with `treeChanged` set is a size update and must be
    // caught before the general tree branch, which reads the tree's selection.
    if (source == &sampleSizeButton)
    {
        if (auto* prefs = theme().prefs.get())
            prefs->setAttribute (PreferenceKeys::listSize, sampleSizeButton.value);

        sliderUpdateAll();
    }
    else if (source == &favouritesTree && favouritesTree.treeChanged)
    {
        favouritesTree.treeChanged = false;
        sliderUpdateAll();
    }
    else if (source == &fontsTab)
    {
        showFontsTab();
    }
    else if (source == &favouritesTab)
    {
        showFavouritesTab();
    }
    else if (source == &recentTab)
    {
        showRecentTab();
    }
    else if (source == &favouritesTree)
    {
        treeMessage();
    }
    else if (source == &searchButton)
    {
        toggleSearchBox();
    }
    else if (source == &applyButton)
    {
        applyRequested = true;
        sendChangeMessage();
    }
    else if (source == &optionsButton)
    {
        optionChosen (optionsButton.choice);
    }
}

void MainFWC::treeMessage()
{
    // The tree's apply flag is reset once taken, so the next tree message isn't an apply.
    currentFont = favouritesTree.selectedFont;
    applyRequested = favouritesTree.applyRequested;
    favouritesTree.applyRequested = false;
    sendChangeMessage();
}

void MainFWC::toggleSearchBox()
{
    searchVisible = ! searchVisible;

    if (auto* prefs = theme().prefs.get())
        prefs->setAttribute (PreferenceKeys::searchShown, searchVisible ? "1" : "0");

    searchBox.setVisible (searchVisible);
    resized();
}

void MainFWC::restoreSearchVisible (bool shouldBeVisible)
{
    // Sets state from preferences without writing them back.
    searchVisible = shouldBeVisible;
    searchButton.active = shouldBeVisible;
    searchButton.repaint();
    resized();
}

void MainFWC::optionChosen (int choice)
{
    // Every choice from darkThemeId up is taken as a theme choice.
    if (choice >= OptBtn::darkThemeId)
    {
        themeChanged = true;
        sendChangeMessage();
    }
    else if (choice == OptBtn::refreshFontsId)
    {
        // Files installed since start-up join the catalogue; what each face
        // draws is asked again (a file may have been replaced). Where the
        // background scan made the list, it looks again and the rows follow
        // it, with its progress in the bottom row; elsewhere at once.
        GlyphCoverage::forget();
        // With a background scan, progress is shown at once instead of at the first step.
        if (FontCatalogue::findNewFontsInBackground())
        {
            scanWatch.start();
            scanWatch.onProgress();
        }
        else
        {
            FontCatalogue::findNewFonts();
            refreshFonts();
            rebuildRows();
        }
        // Sent in both cases, so the listener hears of the refresh.
        refreshRequested = true;
        sendChangeMessage();
    }
    else if (choice == OptBtn::aboutId)
    {
        // The dialog runs a modal loop: never inside this change callback,
        // whose broadcaster (and this form) may be deleted while the dialog
        // is up.
        juce::MessageManager::callAsync ([form = juce::Component::SafePointer<MainFWC> (this)]
        {
            if (form != nullptr)
                About::openDialog();
        });
    }
}

//==============================================================================
void MainFWC::showFontsTab()
{
    showTab (0);
}

void MainFWC::showFavouritesTab()
{
    showTab (1);
}

void MainFWC::showRecentTab()
{
    showTab (2);
}

void MainFWC::showTab (int tab)
{
    // Tabs 0, 1 and 2 are Fonts, Favorites and Recent; only the chosen one is active.
    TabBtn* tabs[] = { &fontsTab, &favouritesTab, &recentTab };
    for (int i = 0; i < 3; ++i)
    {
        tabs[i]->active = i == tab;
        tabs[i]->repaint();
    }
    activeTab = tab;

    listBox.setVisible (tab == 0);
    favouritesTree.setVisible (tab == 1);
    recentBox.setVisible (tab == 2);
    // resized also hides the search box on other tabs; hiding it here takes effect before the
    // layout.
    if (tab != 0)
        searchBox.setVisible (false);

    // The search box belongs to the font list alone.
    searchButton.enabled = tab == 0;
    searchButton.repaint();

    if (tab == 0 && listBox.isShowing())
        listBox.grabKeyboardFocus();

    tabStrip.gapX = tab == 0 ? 1 : tab == 1 ? favouritesTabGap : recentTabGap;
    tabStrip.repaint();
    resized();

    juce::Component* views[] = { &listBox, &favouritesTree, &recentBox };
    // Focus goes to the new view only once it is showing.
    if (tab != 0 && views[tab]->isShowing())
        views[tab]->grabKeyboardFocus();
}

void MainFWC::showAddToMenu (const juce::StringArray& names)
{
    AddToMenu::show (favouritesTree, names);
}
