#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "favourites/mytree.h"
#include "fontlist/arrivalpace.h"
#include "fontlist/boxitem.h"
#include "fontlist/familykeys.h"
#include "fontlist/recentfonts.h"
#include "fontlist/recentrows.h"
#include "fontlist/scanwatch.h"
#include "fontlist/searundo.h"
#include "mainform/myundotext.h"
#include "ui/aebutton.h"
#include "ui/blacklist.h"
#include "ui/cbfeelte.h"
#include "ui/list.h"
#include "ui/optbtn.h"
#include "ui/sebut.h"
#include "ui/slbtn.h"
#include "ui/tabbottom.h"
#include "ui/tabbtn.h"

// The font list panel: every installed family as a row drawn in its own face,
// narrowed by the search box, with the sample-text field at the bottom and
// the favourites tree on a second tab. It tells the main form what the user
// picked through `currentFont` and three flags, then a change message.
class MainFWC : public juce::Component,
                private juce::ListBoxModel,
                private juce::TextEditor::Listener,
                public juce::ChangeBroadcaster,
                public juce::ChangeListener,
                public juce::KeyListener
{
public:
    MainFWC();
    ~MainFWC() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void returnKeyPressed (int lastRowSelected) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void selectedRowsChanged (int lastRowSelected) override;
    using juce::Component::keyPressed;
    bool keyPressed (const juce::KeyPress&, juce::Component* originatingComponent) override;
    void textEditorTextChanged (juce::TextEditor&) override;
    void paintListBoxItem (int rowNumber, juce::Graphics&, int width, int height, bool rowIsSelected) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;
    int getNumRows() override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;

    // Re-reads the installed families into `catalogue` and `previewItems`.
    void refreshFonts();
    // Rebuilds `shownNames` from the catalogue and the search text.
    void makeModel();
    // Tells the search that `catalogue` was changed from outside.
    void catalogueChanged();
    // makeModel and a list update, after which the list's selection follows
    // the current family: its row when it is still shown, else none (and a
    // family chosen in the list is then no longer chosen).
    void rebuildRows();
    // Merges the families that gained faces since the catalogue was read into
    // the catalogue, its preview items and the rows (the search text applied
    // to those families alone), the selection kept on its family; costs what
    // those families cost. Reads everything again (refreshFonts and
    // rebuildRows) when families may have left instead. Reads at most
    // `maxArrivals` arrivals; returns whether more wait.
    bool followScan (size_t maxArrivals = std::numeric_limits<size_t>::max());
    // Applies the size control's value to the rows of the list and the tree,
    // keeping the top row of the list at the top.
    void sliderUpdateAll();
    // Sets the sample size of a favourites item and everything below it.
    void updateItem (juce::TreeViewItem*);
    // Drops the catalogue and every favourite under the tree's root.
    void clear();

    // Shows or hides the search box as restored from the preferences, with
    // the search button latched to match.
    void restoreSearchVisible (bool shouldBeVisible);

    // The family name of a row; empty for a row that does not exist.
    juce::String nameOfRow (int row) const;
    // A default font named after the family of a row; for a row that does
    // not exist, a default font, which names no family.
    juce::Font fontOfRow (int row) const;
    // Makes the font the current one and sends a change message, asking for
    // it to be applied when `apply` is set.
    void choose (const juce::Font& font, bool apply);
    // Puts a family just applied at the front of the recent families, in the
    // list, the document and the "Recent" tab's rows.
    void noteApplied (const juce::String& family);
    // Shows the recent families as they are now, with no row selected.
    void recentChanged();
    // The "Add to :" menu for these families (AddToMenu).
    void showAddToMenu (const juce::StringArray& names);

    // The row height for a sample size: the integer part of size / 0.7, at least 1.
    static int rowHeightFor (int size);

    MyUndoEditor sampleEditor;
    int sampleSize = 50;
    juce::String sampleText;
    List listBox;
    juce::LookAndFeel_V3 listFeel;
    juce::Array<juce::Font> catalogue;
    juce::OwnedArray<BoxItemZ> previewItems;
    MyTree favouritesTree;
    juce::Font currentFont;
    SlBtn sampleSizeButton;
    bool applyRequested = false;
    TabBtn fontsTab;
    TabBtn favouritesTab;
    TabBtn recentTab;
    RecentFonts recentFonts;
    List recentBox;
    RecentRows recentRows { *this };
    OptBtn optionsButton;
    SeaBtn searchButton;
    TabBot tabStrip;
    BlackList bottomLine;
    AeButton applyButton { "Apply" };
    int activeTab = 0;
    bool themeChanged = false;
    bool refreshRequested = false;
    bool searchVisible = false;
    juce::StringArray shownNames;
    juce::String filterText;
    MySED searchBox;
    CBFeelTE textFeel;
    // While fonts are scanned in the background: rows follow as families
    // arrive, and the bottom row shows how far the scan is.
    ScanWatch scanWatch;

private:
    // The part of the bottom row the scan's progress takes, left of the sample field.
    int scanTextWidth() const;

    bool rebuilding = false;   // selection changes made by rebuildRows are not the user's
    FontCatalogue::Cursor arrivals;   // how far the catalogue follows the installed families
    ArrivalPace pace;                 // how many of them one step of a scan's follow merges
    FamilyKeys catalogueKeys;         // the catalogue's names for the search, while keysCurrent
    bool keysCurrent = false;

    // Changes the rows (change), then selects the current family's row as
    // rebuildRows says.
    void updateRows (const std::function<void()>& change);
    // The names of the rows on screen and the selected row: what a repaint
    // of the list would show.
    juce::StringArray visibleRows() const;

    // One step of following a scan, for the scan watch: merges as many of
    // the families that came as the pace says fit its time. True while more wait.
    bool followScanStep();

    void applyRow (int row);
    void showFontsTab();
    void showFavouritesTab();
    void showRecentTab();
    void showTab (int tab);
    void toggleSearchBox();
    void optionChosen (int choice);
    void jumpToFamilyStartingWith (const juce::String& start);
    void treeMessage();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainFWC)
};
