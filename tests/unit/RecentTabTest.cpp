/*
 * Drives the whole panel through its recent-fonts tab against a fake host that records the scripts
 * sent to it. Panel starts a TMainForm from a preferences document, as the real start does after
 * reading the file. settle runs the message loop so queued change messages and selection callbacks
 * reach the form. Applying a family must move it to the front of the recent list and into the
 * saved document. Rows select, preview and apply like the other lists but never apply a family
 * that is not installed, and the context menu adds only installed families to favourites.
 */
#include "mainform/ApplyScript.h"
#include "mainform/PreferencesFile.h"
#include "mainform/TMainForm.h"
#include "support/FakeHost.h"
#include "support/FixtureFonts.h"
#include "support/MouseTools.h"
#include "support/ScriptedPresenter.h"
#include "ui/jucolors.h"

#include <gtest/gtest.h>

namespace
{
void settle()
{
    // Runs the message loop for 30 ms so change messages sent by the test are delivered before the
    // next check.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
}

// A panel started from a preferences document, as when the file was read at start.
struct Panel
{
    explicit Panel (const juce::String& documentText)
    {
        FixtureFonts::ensureInstalled();
        // Earlier juColors state is shut so this panel sees only the given document.
        juColors::shut();
        auto* colours = juColors::instance();
        const auto text = documentText.toStdString();
        colours->prefs = PreferencesFile::parse (text.data(), text.size());
        // The document counts as read, as if restore had just succeeded.
        colours->prefsReady = 1;
        form = std::make_unique<TMainForm> (&host.basic, nullptr, 64, 114, 0);
        form->setVisible (true);
    }

    ~Panel()
    {
        // The form is destroyed while the colours state it was built against still exists.
        form.reset();
        juColors::shut();
    }

    void applyFromList (const juce::String& family)
    {
        auto& list = form->fontList;
        const int row = list.shownNames.indexOf (family);
        // An ASSERT inside a void helper ends only the helper, so the calling test goes on.
        ASSERT_GE (row, 0) << family;
        list.listBox.selectRow (row);
        // Return on the selected row applies that family, which sends one script to the fake host.
        list.returnKeyPressed (row);
        settle();
    }

    juce::String lastScript() const
    {
        // Returns an empty string when no script was sent; scripts are stored as UTF-8 bytes.
        return host.scripts.empty() ? juce::String() : juce::String::fromUTF8 (host.scripts.back().c_str());
    }

    FakeHost host;
    std::unique_ptr<TMainForm> form;
};

const char* const emptyDocument = "<Glyphary><Node type='1' name='RootFolder'/></Glyphary>";
}

TEST (RecentTab, AppliedFamiliesAreListedNewestFirstAndSurviveARestart)
{
    juce::String saved;
    {
        Panel panel (emptyDocument);
        panel.applyFromList ("Arial");
        panel.applyFromList ("Big Arial");
        panel.applyFromList ("Quote\"Mark");
        panel.applyFromList ("Arial");
        // Four applies send four scripts even though Arial is applied twice; the recent list holds
        // it once, at the front.
        ASSERT_EQ (panel.host.scripts.size(), 4u);

        auto& list = panel.form->fontList;
        const juce::StringArray expected { "Arial", "Quote\"Mark", "Big Arial" };
        EXPECT_EQ (list.recentFonts.names(), expected);
        EXPECT_EQ (list.recentRows.getNumRows(), 3);
        EXPECT_EQ (list.recentRows.nameOfRow (1), "Quote\"Mark");

        // Kept in the document as it changes, after the favourites tree.
        auto& prefs = *juColors::instance()->prefs;
        EXPECT_TRUE (prefs.getFirstChildElement()->hasTagName ("Node"));
        EXPECT_NE (prefs.getChildByName ("Recent"), nullptr);
        // The text is taken after saveXML, and the second panel is built from it as at the next
        // start.
        panel.form->saveXML();
        saved = PreferencesFile::toText (prefs);
    }

    // The second panel is built only once the first is gone, because both use the shared juColors
    // state.
    Panel restarted (saved);
    EXPECT_EQ (restarted.form->fontList.recentFonts.names(), juce::StringArray ("Arial", "Quote\"Mark", "Big Arial"));
}

TEST (RecentTab, RowsChooseAndApplyLikeTheListsAndAMissingFamilyIsNeverApplied)
{
    Panel panel ("<Glyphary><Node type='1' name='RootFolder'/><Recent><Family name='Big Arial'/>"
                 "<Family name='Gone Family'/><Family name='Arial'/></Recent></Glyphary>");
    auto& list = panel.form->fontList;
    auto& rows = list.recentRows;

    list.recentTab.sendChangeMessage();
    settle();
    // Tab 2 is the recent tab: its list takes the place of the fonts list and the search button is
    // disabled.
    EXPECT_EQ (list.activeTab, 2);
    EXPECT_TRUE (list.recentBox.isVisible());
    EXPECT_FALSE (list.listBox.isVisible());
    EXPECT_FALSE (list.searchButton.enabled);

    // Placed after the favourites tab and joined to the frame below as it is.
    const auto favourites = list.favouritesTab.getBounds();
    // The recent tab has the favourites tab's size and starts at its right edge.
    EXPECT_EQ (list.recentTab.getBounds(), favourites.withX (favourites.getRight()));
    // gapX is the recent tab's offset within the strip plus one.
    EXPECT_EQ (list.tabStrip.gapX, list.recentTab.getX() - list.tabStrip.getX() + 1);
    EXPECT_EQ (list.recentBox.getY(), list.tabStrip.getBottom());
    EXPECT_EQ (list.recentBox.getWidth(), list.tabStrip.getWidth());

    // Row 1 is Gone Family, which is stored but not installed.
    EXPECT_TRUE (rows.isMissing (1));
    EXPECT_FALSE (rows.isMissing (0));

    // Double-click on the missing family, then Return on it, then "Apply": nothing sent.
    list.recentBox.selectRow (1);
    settle();
    // Selecting the missing row leaves the current font at JUCE's default.
    EXPECT_EQ (list.currentFont.getTypefaceName(), juce::Font().getTypefaceName());
    rows.listBoxItemDoubleClicked (1, mouseAt (list.recentBox, { 10, 10 }));
    rows.returnKeyPressed (1);
    list.applyButton.sendChangeMessage();
    settle();
    EXPECT_TRUE (panel.host.scripts.empty());
    // The missing family stays where it was, since nothing moved it to the front.
    EXPECT_EQ (list.recentFonts.names()[1], "Gone Family");

    // A click previews, Return applies and moves the family to the front, still selected.
    list.recentBox.selectRow (2);
    settle();
    EXPECT_EQ (panel.form->detailView.previewFont.getTypefaceName(), "Arial");
    // Return on Arial in row 2 applies it: the list becomes Arial, Big Arial, Gone Family, and the
    // selection follows the family to row 0.
    rows.returnKeyPressed (2);
    settle();
    EXPECT_EQ (panel.lastScript(), ApplyScript::build ("Arial"));
    EXPECT_EQ (list.recentFonts.names(), juce::StringArray ("Arial", "Big Arial", "Gone Family"));
    EXPECT_EQ (list.recentBox.getSelectedRows().size(), 1);
    EXPECT_EQ (list.recentBox.getLastRowSelected(), 0);

    // "Apply" applies the row chosen here.
    list.recentBox.selectRow (1);
    // After that reorder, row 1 is Big Arial, so Apply sends Big Arial.
    list.applyButton.sendChangeMessage();
    settle();
    EXPECT_EQ (panel.lastScript(), ApplyScript::build ("Big Arial"));
    EXPECT_EQ (list.recentFonts.names()[0], "Big Arial");

    // Back on the fonts tab the search button works again.
    list.fontsTab.sendChangeMessage();
    settle();
    EXPECT_TRUE (list.searchButton.enabled);
    EXPECT_FALSE (list.recentBox.isVisible());
}

TEST (RecentTab, AddToFavouritesTakesTheSelectedInstalledFamilies)
{
    Panel panel ("<Glyphary><Node type='1' name='RootFolder'/><Recent><Family name='Big Arial'/>"
                 "<Family name='Gone Family'/><Family name='Arial'/></Recent></Glyphary>");
    auto& list = panel.form->fontList;
    list.recentTab.sendChangeMessage();
    settle();

    // Selects all three rows, including the missing one.
    list.recentBox.selectRangeOfRows (0, 2);
    ASSERT_EQ (list.recentBox.getNumSelectedRows(), 3);

    ScriptedPresenter presenter;
    presenter.menuAnswer = 1;   // "<Favorites>"
    // A right click on a row opens the context menu, which the presenter answers.
    list.recentBox.getModel()->listBoxItemClicked (0, mouseAt (list.recentBox, { 10, 10 }, juce::ModifierKeys::rightButtonModifier));
    settle();

    ASSERT_EQ (presenter.menusShown, 1);
    juce::StringArray added;
    auto* root = list.favouritesTree.getRootItem();
    for (int i = 0; i < root->getNumSubItems(); ++i)
        added.add (root->getSubItem (i)->getUniqueName());
    added.sort (false);
    // Only the two installed families are added, with Gone Family left out, and nothing is
    // applied; sorting makes the check independent of insertion order.
    EXPECT_EQ (added, juce::StringArray ("Arial", "Big Arial"));
    EXPECT_TRUE (panel.host.scripts.empty());
}
