#include <gtest/gtest.h>

#include "favourites/cuitem.h"
#include "fontlist/boxitem.h"
#include "fontlist/familyfilter.h"
#include "fontlist/fontcatalogue.h"
#include "fontlist/jucefacelist.h"
#include "fontlist/mainfwc.h"
#include "support/ColourFixture.h"
#include "support/FixtureFonts.h"
#include "support/MouseTools.h"
#include "support/ScriptedPresenter.h"
#include "ui/panelfeel.h"

#if JUCE_LINUX
 #include "fontlist/facecache.h"
 #include "fontlist/facescan.h"
#endif

namespace
{
juce::StringArray namesOf (const juce::Array<juce::Font>& fonts)
{
    juce::StringArray names;
    for (auto& f : fonts)
        names.add (f.getTypefaceName());
    return names;
}

juce::Array<juce::Font> fontsNamed (const juce::StringArray& names)
{
    juce::Array<juce::Font> fonts;
    for (auto& name : names)
        fonts.add (juce::Font (name, 14.0f, juce::Font::plain));
    return fonts;
}

// Ten names for each of the letters A to J: "Alpha 0" ... "Juliet 9".
juce::StringArray hundredNames()
{
    const char* words[] = { "Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel", "India", "Juliet" };
    juce::StringArray names;
    for (auto* word : words)
        for (int i = 0; i < 10; ++i)
            names.add (juce::String (word) + " " + juce::String (i));
    return names;
}

class MainFWCTest : public ColourFixture
{
protected:
    void SetUp() override { FixtureFonts::ensureInstalled(); }

    void TearDown() override
    {
        colours.prefs->removeAttribute ("seV");
        colours.prefs->removeAttribute ("mTh");
        ColourFixture::TearDown();
    }

    void useCatalogue (const juce::StringArray& names)
    {
        panel.catalogue = fontsNamed (names);
        panel.catalogueChanged();
        panel.makeModel();
        panel.listBox.updateContent();
    }

    void setSize (int size)
    {
        panel.sampleSizeButton.value = size;
        panel.sliderUpdateAll();
    }

    int topRow() { return panel.listBox.getViewport()->getViewPositionY() / panel.listBox.getRowHeight(); }

    MainFWC panel;
    ChangeCounter messages { panel };
};
}

//==============================================================================
TEST_F (MainFWCTest, FilterKeepsNamesWhoseFirstMatchStartsAWord)
{
    useCatalogue ({ "Arial", "Big Arial", "Bar", "Garamond Arial" });

    struct Case { const char* filter; juce::StringArray shown; };
    const Case cases[] = {
        { "", { "Arial", "Big Arial", "Bar", "Garamond Arial" } },
        { "ar", { "Arial", "Big Arial" } },           // Bar: after a letter; Garamond: first match inside the word
        { "AR", { "Arial", "Big Arial" } },
        { " ar", {} },                                // the space must follow white space itself
        { "big a", { "Big Arial" } },
        { "xyz", {} },
        { "", { "Arial", "Big Arial", "Bar", "Garamond Arial" } },
    };

    for (auto& c : cases)
    {
        panel.filterText = c.filter;
        panel.makeModel();
        EXPECT_EQ (panel.shownNames, c.shown) << "filter '" << c.filter << "'";
        EXPECT_EQ (panel.getNumRows(), c.shown.size());
    }
}

TEST_F (MainFWCTest, TypingInTheSearchBoxFiltersTheRows)
{
    useCatalogue ({ "Arial", "Big Arial", "Bar", "Garamond Arial" });

    panel.searchBox.editor.setText ("ar", true);
    deliverMessages();
    EXPECT_EQ (panel.filterText, "ar");
    EXPECT_EQ (panel.shownNames, juce::StringArray ("Arial", "Big Arial"));
    EXPECT_EQ (panel.listBox.getModel()->getNumRows(), 2);

    panel.searchBox.editor.setText ("zz", true);
    deliverMessages();
    EXPECT_TRUE (panel.shownNames.isEmpty());

    panel.searchBox.clearButton.mouseUp (mouseAt (panel.searchBox.clearButton, { 5, 5 }));
    deliverMessages();
    deliverMessages();
    EXPECT_EQ (panel.searchBox.editor.getText(), "");
    EXPECT_EQ (panel.shownNames.size(), 4);
    EXPECT_FALSE (panel.searchBox.clearButton.isVisible());
}

TEST_F (MainFWCTest, SampleTextReachesRowsAndTree)
{
    panel.sampleEditor.setText ("Hamburgefonts", true);
    deliverMessages();
    EXPECT_EQ (panel.sampleText, "Hamburgefonts");
    EXPECT_EQ (panel.favouritesTree.sampleText, "Hamburgefonts");
    EXPECT_TRUE (panel.sampleEditor.clearButton.isVisible());

    panel.sampleEditor.setText ({}, true);
    deliverMessages();
    EXPECT_EQ (panel.sampleText, "");
    EXPECT_FALSE (panel.sampleEditor.clearButton.isVisible());
}

//==============================================================================
TEST_F (MainFWCTest, RowHeightAndCaptionFollowTheSampleSize)
{
    struct Case { int size, rowHeight; };
    for (auto c : { Case { 20, 28 }, Case { 50, 71 }, Case { 100, 142 }, Case { 10, 14 } })
    {
        setSize (c.size);
        EXPECT_EQ (panel.sampleSize, c.size);
        EXPECT_EQ (panel.listBox.getRowHeight(), c.rowHeight) << c.size;
    }

    EXPECT_NEAR (BoxItemZ::captionFont (20 / 0.7).getHeight(), 11.43f, 0.005f);
}

TEST_F (MainFWCTest, StartsWithTheSizeControlAt20AndRowsOf28)
{
    EXPECT_EQ (panel.sampleSize, 50);
    EXPECT_EQ (panel.sampleSizeButton.value, 20);
    EXPECT_EQ (panel.listBox.getRowHeight(), 28);

    panel.sliderUpdateAll();
    EXPECT_EQ (panel.sampleSize, 20);
}

TEST_F (MainFWCTest, ChangingTheSizeKeepsTheTopRow)
{
    useCatalogue (hundredNames());
    setSize (20);
    panel.listBox.getViewport()->setViewPosition (0, 40 * 28);
    ASSERT_EQ (topRow(), 40);

    for (int size : { 50, 10, 33 })
    {
        setSize (size);
        EXPECT_EQ (topRow(), 40) << size;
    }
}

TEST_F (MainFWCTest, SizeControlMessageStoresTheSizeAndResizesTreeRows)
{
    auto* root = panel.favouritesTree.getRootItem();
    ASSERT_NE (root, nullptr);
    auto* folder = new CuItem (true, "Scripts");
    root->addSubItem (folder);
    auto* font = new CuItem (false, "Bar");
    folder->addSubItem (font);

    panel.sampleSizeButton.value = 30;
    panel.sampleSizeButton.sendChangeMessage();
    deliverMessages();

    EXPECT_EQ (colours.prefs->getIntAttribute ("mTh"), 30);
    EXPECT_EQ (panel.listBox.getRowHeight(), 42);
    EXPECT_EQ (font->sampleSize, 30);
    EXPECT_EQ (font->getItemHeight(), 42);
    EXPECT_EQ (folder->sampleSize, 20);
}

TEST_F (MainFWCTest, StacksItsChildrenWithTheSearchBoxOverTheStrip)
{
    const juce::Component* expected[] = { &panel.listBox, &panel.sampleEditor, &panel.sampleSizeButton,
                                          &panel.favouritesTree, &panel.fontsTab, &panel.favouritesTab,
                                          &panel.optionsButton, &panel.tabStrip, &panel.bottomLine,
                                          &panel.searchBox, &panel.searchButton, &panel.applyButton,
                                          &panel.recentTab, &panel.recentBox };
    ASSERT_EQ (panel.getNumChildComponents(), 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ (panel.getChildComponent (i), expected[i]) << i;

    EXPECT_EQ (panel.searchBox.getName(), "gyfilterText");
    EXPECT_FALSE (panel.searchBox.editor.isMultiLine());
    EXPECT_EQ (panel.searchBox.editor.getTextToShowWhenEmpty(), "Type font name..");
    EXPECT_EQ (panel.sampleEditor.getTextToShowWhenEmpty(), "Type sample text..");
    EXPECT_EQ (panel.fontsTab.text, "Fonts");
    EXPECT_EQ (panel.favouritesTab.text, "Favorites");
    EXPECT_EQ (panel.recentTab.text, "Recent");
    EXPECT_EQ (panel.applyButton.text, "Apply");
    EXPECT_EQ (panel.sampleSizeButton.unit, " px");
    EXPECT_EQ (panel.sampleSizeButton.minValue, 10);
    EXPECT_EQ (panel.sampleSizeButton.maxValue, 100);
    EXPECT_TRUE (panel.isOpaque());

    // Return in the one-line search field inserts no line break.
    panel.searchBox.editor.setText ("ab");
    panel.searchBox.editor.insertTextAtCaret ("\n");
    EXPECT_FALSE (panel.searchBox.editor.getText().containsChar ('\n'));
}

//==============================================================================
TEST_F (MainFWCTest, LaysOutItsChildrenAt700By600)
{
    panel.setBounds (0, 0, 700, 600);
    panel.resized();

    using R = juce::Rectangle<int>;
    EXPECT_EQ (panel.fontsTab.getBounds(), R (7, 7, 57, 18));
    EXPECT_EQ (panel.favouritesTab.getBounds(), R (64, 7, 58, 18));
    EXPECT_EQ (panel.optionsButton.getBounds(), R (677, 7, 22, 18));
    EXPECT_EQ (panel.searchButton.getBounds(), R (650, 7, 27, 18));
    EXPECT_EQ (panel.tabStrip.getBounds(), R (7, 25, 692, 9));
    EXPECT_EQ (panel.listBox.getBounds(), R (7, 34, 692, 533));
    EXPECT_EQ (panel.bottomLine.getBounds(), R (7, 567, 692, 1));
    EXPECT_EQ (panel.sampleSizeButton.getBounds(), R (579, 575, 60, 18));
    EXPECT_EQ (panel.applyButton.getBounds(), R (639, 575, 60, 18));
    EXPECT_EQ (panel.sampleEditor.getBounds(), R (7, 575, 566, 18));
    EXPECT_FALSE (panel.searchBox.isVisible());

    // The first press on the search button shows the box and stores "seV".
    panel.searchButton.mouseDown (mouseAt (panel.searchButton, { 5, 5 }));
    deliverMessages();
    EXPECT_TRUE (panel.searchVisible);
    EXPECT_EQ (colours.prefs->getStringAttribute ("seV"), "1");
    EXPECT_EQ (panel.tabStrip.getBounds(), R (7, 25, 692, 29));
    EXPECT_EQ (panel.listBox.getBounds(), R (7, 54, 692, 513));
    EXPECT_TRUE (panel.searchBox.isVisible());
    EXPECT_EQ (panel.searchBox.getBounds(), R (14, 31, 678, 18));
    EXPECT_EQ (panel.searchBox.editor.getBounds(), R (16, 0, 641, 18));
    EXPECT_EQ (panel.searchBox.clearButton.getBounds(), R (658, 1, 19, 16));

    panel.searchButton.mouseDown (mouseAt (panel.searchButton, { 5, 5 }));
    deliverMessages();
    EXPECT_FALSE (panel.searchVisible);
    EXPECT_EQ (colours.prefs->getStringAttribute ("seV"), "0");
    EXPECT_FALSE (panel.searchBox.isVisible());
    EXPECT_EQ (panel.listBox.getBounds(), R (7, 34, 692, 533));
}

TEST_F (MainFWCTest, RestoringTheSearchBoxLatchesTheButton)
{
    panel.restoreSearchVisible (true);
    EXPECT_TRUE (panel.searchVisible);
    EXPECT_TRUE (panel.searchButton.active);
    EXPECT_TRUE (panel.searchBox.isVisible());

    // The next press hides the box and unlatches the button together.
    panel.searchButton.mouseDown (mouseAt (panel.searchButton, { 5, 5 }));
    deliverMessages();
    EXPECT_FALSE (panel.searchVisible);
    EXPECT_FALSE (panel.searchButton.active);
    EXPECT_FALSE (panel.searchBox.isVisible());
}

TEST_F (MainFWCTest, TabsSwitchBetweenListAndTree)
{
    panel.restoreSearchVisible (true);

    panel.favouritesTab.sendChangeMessage();
    deliverMessages();
    EXPECT_EQ (panel.activeTab, 1);
    EXPECT_TRUE (panel.favouritesTab.active);
    EXPECT_FALSE (panel.fontsTab.active);
    EXPECT_FALSE (panel.listBox.isVisible());
    EXPECT_FALSE (panel.searchBox.isVisible());
    EXPECT_TRUE (panel.favouritesTree.isVisible());
    EXPECT_FALSE (panel.searchButton.enabled);
    EXPECT_EQ (panel.tabStrip.gapX, 58);
    EXPECT_EQ (panel.favouritesTree.getBounds(), juce::Rectangle<int> (7, 34, 692, 533));

    // A disabled search button ignores presses.
    panel.searchButton.mouseDown (mouseAt (panel.searchButton, { 5, 5 }));
    deliverMessages();
    EXPECT_TRUE (panel.searchVisible);

    panel.fontsTab.sendChangeMessage();
    deliverMessages();
    EXPECT_EQ (panel.activeTab, 0);
    EXPECT_TRUE (panel.listBox.isVisible());
    EXPECT_FALSE (panel.favouritesTree.isVisible());
    EXPECT_TRUE (panel.searchBox.isVisible());
    EXPECT_TRUE (panel.searchButton.enabled);
    EXPECT_EQ (panel.tabStrip.gapX, 1);
    EXPECT_EQ (panel.listBox.getBounds(), juce::Rectangle<int> (7, 54, 692, 513));
}

//==============================================================================
TEST_F (MainFWCTest, RowsReportTheirFontAndApplyOnlyWhenAsked)
{
    useCatalogue ({ "Arial", "Big Arial", "Bar" });
    auto& model = *panel.listBox.getModel();

    panel.listBox.selectRow (1);
    EXPECT_EQ (messages.received(), 1);
    EXPECT_EQ (panel.currentFont.getTypefaceName(), "Big Arial");
    EXPECT_FALSE (panel.applyRequested);

    model.listBoxItemDoubleClicked (2, mouseAt (panel.listBox, { 10, 10 }));
    EXPECT_EQ (messages.received(), 1);
    EXPECT_EQ (panel.currentFont.getTypefaceName(), "Bar");
    EXPECT_TRUE (panel.applyRequested);

    panel.applyRequested = false;
    model.returnKeyPressed (0);
    EXPECT_EQ (messages.received(), 1);
    EXPECT_EQ (panel.currentFont.getTypefaceName(), "Arial");
    EXPECT_TRUE (panel.applyRequested);

    // "Apply" applies the last chosen font without changing it.
    panel.applyRequested = false;
    panel.applyButton.sendChangeMessage();
    deliverMessages();
    EXPECT_EQ (messages.received(), 1);
    EXPECT_TRUE (panel.applyRequested);
    EXPECT_EQ (panel.currentFont.getTypefaceName(), "Arial");

    // A cleared selection reports a font that names no family (an empty
    // name would be no font JUCE can draw).
    model.selectedRowsChanged (-1);
    EXPECT_EQ (messages.received(), 1);
    EXPECT_EQ (panel.currentFont.getTypefaceName(), juce::Font().getTypefaceName());
    EXPECT_EQ (panel.fontOfRow (3).getTypefaceName(), juce::Font().getTypefaceName());
}

TEST_F (MainFWCTest, AfterARebuildTheSelectionFollowsTheFamily)
{
    useCatalogue ({ "Arial", "Bar", "Big Arial", "Garamond Arial" });
    auto& model = *panel.listBox.getModel();
    const auto none = juce::Font().getTypefaceName();

    // Highlight, preview (currentFont), "Apply" (currentFont) and Return (the
    // last selected row) must name one family, or none at all.
    auto expectOneFamily = [&] (const juce::String& family)
    {
        EXPECT_EQ (panel.currentFont.getTypefaceName(), family.isEmpty() ? none : family);
        const auto selected = panel.listBox.getSelectedRows();
        if (family.isEmpty())
        {
            EXPECT_TRUE (selected.isEmpty());
            return;
        }
        ASSERT_EQ (selected.size(), 1);
        EXPECT_EQ (panel.nameOfRow (selected[0]), family);
        EXPECT_EQ (panel.listBox.getLastRowSelected(), selected[0]);
    };

    panel.listBox.selectRow (1);   // "Bar"
    messages.received();

    struct Step { const char* search; const char* family; int messagesSent; };
    const Step steps[] = {
        { "b",  "Bar", 0 },        // Bar, Big Arial: Bar's row is now the first
        { "ba", "Bar", 0 },
        { "ar", "",    1 },        // Arial, Big Arial: Bar no longer shown, nothing chosen
        { "",   "",    0 },
    };

    for (const auto& step : steps)
    {
        panel.searchBox.editor.setText (step.search, true);
        SCOPED_TRACE (juce::String ("search '") + step.search + "'");
        EXPECT_EQ (messages.received(), step.messagesSent);
        expectOneFamily (step.family);
    }

    // A family chosen in the list follows its row through searches.
    panel.listBox.selectRow (2);   // "Big Arial"
    messages.received();
    for (const char* search : { "big", "b", "ar", "" })
    {
        panel.searchBox.editor.setText (search, true);
        SCOPED_TRACE (juce::String ("search '") + search + "'");
        EXPECT_EQ (messages.received(), 0);
        expectOneFamily ("Big Arial");
    }

    // Return then applies the family shown as selected.
    panel.searchBox.editor.setText ("ar", true);
    messages.received();
    model.returnKeyPressed (panel.listBox.getLastRowSelected());
    EXPECT_TRUE (panel.applyRequested);
    EXPECT_EQ (panel.currentFont.getTypefaceName(), "Big Arial");

    // A family chosen in the favourites gets its row selected once it is shown.
    panel.applyRequested = false;
    panel.listBox.deselectAllRows();
    panel.favouritesTree.selectedFont = CuItem::fontNamed ("Garamond Arial");
    panel.favouritesTree.sendChangeMessage();
    messages.received();
    panel.searchBox.editor.setText ("gar", true);
    EXPECT_EQ (messages.received(), 0);
    expectOneFamily ("Garamond Arial");
}

TEST_F (MainFWCTest, RefreshKeepsTheChosenFamilyOnlyWhileItIsInstalled)
{
    ScriptedPresenter presenter;
    presenter.menuAnswer = OptBtn::refreshFontsId;
    auto refresh = [&] { panel.optionsButton.mouseDown (mouseAt (panel.optionsButton, { 5, 5 })); };

    useCatalogue ({ "Bar" });
    panel.listBox.selectRow (0);
    messages.received();
    refresh();
    messages.received();
    const int bar = panel.shownNames.indexOf ("Bar");
    ASSERT_GT (bar, 0);
    EXPECT_EQ (panel.listBox.getSelectedRows().size(), 1);
    EXPECT_EQ (panel.listBox.getLastRowSelected(), bar);
    EXPECT_EQ (panel.currentFont.getTypefaceName(), "Bar");

    useCatalogue ({ "Removed Family", "Zzz" });
    panel.listBox.selectRow (0);
    messages.received();
    refresh();
    EXPECT_GE (messages.received(), 1);
    EXPECT_EQ (panel.listBox.getNumSelectedRows(), 0);
    EXPECT_EQ (panel.currentFont.getTypefaceName(), juce::Font().getTypefaceName());
}

TEST_F (MainFWCTest, TreeMessagesPassTheFontOnOrResizeItems)
{
    panel.favouritesTree.selectedFont.setTypefaceName ("Garamond Arial");
    panel.favouritesTree.applyRequested = true;
    panel.favouritesTree.sendChangeMessage();
    EXPECT_EQ (messages.received(), 1);
    EXPECT_EQ (panel.currentFont.getTypefaceName(), "Garamond Arial");
    EXPECT_TRUE (panel.applyRequested);
    EXPECT_FALSE (panel.favouritesTree.applyRequested);

    // A plain selection in the tree also withdraws a pending apply.
    panel.favouritesTree.sendChangeMessage();
    EXPECT_EQ (messages.received(), 1);
    EXPECT_FALSE (panel.applyRequested);

    panel.sampleSizeButton.value = 40;
    panel.favouritesTree.treeChanged = true;
    panel.favouritesTree.selectedFont.setTypefaceName ("Bar");
    panel.favouritesTree.sendChangeMessage();
    EXPECT_EQ (messages.received(), 0);
    EXPECT_FALSE (panel.favouritesTree.treeChanged);
    EXPECT_EQ (panel.sampleSize, 40);
    EXPECT_EQ (panel.currentFont.getTypefaceName(), "Garamond Arial");
}

TEST_F (MainFWCTest, OptionsMenuChoicesSetTheirOwnFlagOnly)
{
    ScriptedPresenter presenter;

    presenter.menuAnswer = OptBtn::lightThemeId;
    panel.optionsButton.mouseDown (mouseAt (panel.optionsButton, { 5, 5 }));
    EXPECT_EQ (messages.received(), 1);
    EXPECT_TRUE (panel.themeChanged);
    EXPECT_FALSE (panel.refreshRequested);
    panel.themeChanged = false;

    useCatalogue ({ "Not Installed" });
    panel.searchBox.editor.setText ("b", true);
    deliverMessages();
    presenter.menuAnswer = OptBtn::refreshFontsId;
    panel.optionsButton.mouseDown (mouseAt (panel.optionsButton, { 5, 5 }));
    EXPECT_EQ (messages.received(), 1);
    EXPECT_TRUE (panel.refreshRequested);
    EXPECT_FALSE (panel.themeChanged);
    EXPECT_TRUE (panel.catalogue == FontCatalogue::installedFamilies());
    EXPECT_EQ (panel.previewItems.size(), panel.catalogue.size());
    // The rows show the new catalogue at once, still filtered.
    EXPECT_EQ (panel.shownNames, juce::StringArray ("Bar", "Big Arial"));

    presenter.menuAnswer = OptBtn::aboutId;
    panel.optionsButton.mouseDown (mouseAt (panel.optionsButton, { 5, 5 }));
    messages.received();
    EXPECT_EQ (presenter.dialogsRun, 1);
    EXPECT_EQ (presenter.dialogTitle, "About Glyphary");
}

TEST_F (MainFWCTest, TheAboutBoxOpensAfterTheOptionsMessageAndMayOutliveTheForm)
{
    ScriptedPresenter presenter;

    // The options button's message opens no modal loop while it is handled:
    // the dialog comes from a message of its own.
    panel.optionsButton.choice = OptBtn::aboutId;
    panel.changeListenerCallback (&panel.optionsButton);
    EXPECT_EQ (presenter.dialogsRun, 0);
    deliverMessages();
    EXPECT_EQ (presenter.dialogsRun, 1);

    // A form deleted while its About box is up (panel replaced, host
    // quitting): the broadcaster must have finished with its listeners by
    // then. The button has a listener that comes after the form, so a modal
    // loop inside the callback would go on through the freed button's list
    // (valgrind shows it).
    struct Listener : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
        int calls = 0;
    } otherListener;

    auto form = std::make_unique<MainFWC>();
    juce::Component::SafePointer<MainFWC> watched (form.get());
    form->optionsButton.removeChangeListener (form.get());
    form->optionsButton.addChangeListener (&otherListener);
    form->optionsButton.addChangeListener (form.get());
    presenter.whileDialogOpen = [&form] (juce::Component*) { form.reset(); };
    presenter.menuAnswer = OptBtn::aboutId;
    form->optionsButton.mouseDown (mouseAt (form->optionsButton, { 5, 5 }));
    deliverMessages();
    EXPECT_EQ (presenter.dialogsRun, 2);
    EXPECT_EQ (watched, nullptr);
    EXPECT_EQ (otherListener.calls, 1);

    // A form gone before the posted message arrives opens nothing.
    auto early = std::make_unique<MainFWC>();
    early->optionsButton.choice = OptBtn::aboutId;
    early->changeListenerCallback (&early->optionsButton);
    early.reset();
    deliverMessages();
    EXPECT_EQ (presenter.dialogsRun, 2);
}

//==============================================================================
TEST_F (MainFWCTest, RefreshBuildsOneCaptionRecordPerFamilyAndLeavesTheModel)
{
    useCatalogue ({ "Old Family" });
    panel.refreshFonts();

    const auto installed = FontCatalogue::installedFamilies();
    EXPECT_TRUE (panel.catalogue == installed);
    ASSERT_EQ (panel.previewItems.size(), installed.size());
    for (int i = 0; i < installed.size(); ++i)
    {
        EXPECT_EQ (panel.previewItems[i]->font.getTypefaceName(), installed[i].getTypefaceName());
        EXPECT_EQ (panel.previewItems[i]->boxWidth, 100);
        EXPECT_EQ (panel.previewItems[i]->boxHeight, 20);
    }
    EXPECT_EQ (panel.shownNames, juce::StringArray ("Old Family"));

    panel.makeModel();
    EXPECT_EQ (panel.shownNames, namesOf (installed));
}

TEST_F (MainFWCTest, ClearDropsCatalogueAndFavourites)
{
    panel.refreshFonts();
    panel.makeModel();
    const auto shown = panel.shownNames;
    panel.favouritesTree.getRootItem()->addSubItem (new CuItem (true, "Scripts"));

    panel.clear();
    EXPECT_TRUE (panel.catalogue.isEmpty());
    EXPECT_TRUE (panel.previewItems.isEmpty());
    EXPECT_EQ (panel.favouritesTree.getRootItem()->getNumSubItems(), 0);
    EXPECT_EQ (panel.shownNames, shown);
}

TEST_F (MainFWCTest, TheTreeLoadsTheDocumentsStoredForm)
{
    auto document = juce::parseXML ("<Glyphary><Node type=\"1\" name=\"RootFolder\">"
                                    "<Node type=\"1\" name=\"Scripts\"><Node type=\"0\" name=\"Bar\"/></Node>"
                                    "<Node type=\"0\" name=\"Arial\"/></Node></Glyphary>");
    ASSERT_NE (document, nullptr);

    panel.favouritesTree.loadFrom (*document);
    auto* root = dynamic_cast<CuItem*> (panel.favouritesTree.getRootItem());
    ASSERT_NE (root, nullptr);
    EXPECT_TRUE (root->isFolder);
    ASSERT_EQ (root->getNumSubItems(), 2);
    auto* folder = dynamic_cast<CuItem*> (root->getSubItem (0));
    ASSERT_NE (folder, nullptr);
    EXPECT_TRUE (folder->isFolder);
    EXPECT_EQ (folder->name, "Scripts");
    EXPECT_EQ (dynamic_cast<CuItem*> (folder->getSubItem (0))->name, "Bar");
    EXPECT_FALSE (dynamic_cast<CuItem*> (root->getSubItem (1))->isFolder);

    // A document without a tree gives an empty root.
    panel.favouritesTree.loadFrom (juce::XmlElement ("Glyphary"));
    root = dynamic_cast<CuItem*> (panel.favouritesTree.getRootItem());
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->name, "RootFolder");
    EXPECT_EQ (root->getNumSubItems(), 0);
}

//==============================================================================
TEST_F (MainFWCTest, AddToMenuOffersTopLevelFoldersAndCopiesTheSelectedRows)
{
    useCatalogue ({ "Arial", "Bar", "Big Arial", "Garamond Arial" });
    setSize (30);

    auto* root = panel.favouritesTree.getRootItem();
    root->addSubItem (new CuItem (false, "gamma"));        // a font: not offered
    auto* scripts = new CuItem (true, "Scripts");
    root->addSubItem (scripts);                              // index 1: item 3
    scripts->addSubItem (new CuItem (true, "Nested"));     // nested: not offered

    panel.listBox.selectRow (0);
    panel.listBox.selectRow (3, false, false);
    panel.listBox.selectRow (1, false, false);
    messages.received();

    ScriptedPresenter presenter;
    presenter.menuAnswer = 3;
    auto& model = *panel.listBox.getModel();
    model.listBoxItemClicked (1, mouseAt (panel.listBox, { 10, 10 }, juce::ModifierKeys::rightButtonModifier));

    ASSERT_EQ (presenter.menusShown, 1);
    juce::StringArray texts;
    juce::Array<int> ids;
    for (juce::PopupMenu::MenuItemIterator it (presenter.lastMenu); it.next();)
    {
        auto& item = it.getItem();
        texts.add (item.isSectionHeader ? "[" + item.text + "]" : item.isSeparator ? juce::String ("-") : item.text);
        ids.add (item.itemID);
        if (item.itemID == 3)
            EXPECT_NE (item.image, nullptr);
    }
    EXPECT_EQ (texts, juce::StringArray ("[Add to :]", "-", "<Favorites>", "Scripts"));
    EXPECT_EQ (ids[2], 1);
    EXPECT_EQ (ids[3], 3);

    deliverMessages();
    juce::StringArray copied;
    for (int i = 0; i < scripts->getNumSubItems(); ++i)
        if (auto* item = dynamic_cast<CuItem*> (scripts->getSubItem (i)); ! item->isFolder)
        {
            copied.add (item->name);
            EXPECT_EQ (item->sampleSize, 30) << item->name;
        }
    copied.sort (true);
    EXPECT_EQ (copied, juce::StringArray ("Arial", "Bar", "Garamond Arial"));

    // "<Favorites>" puts them at the top level.
    presenter.menuAnswer = 1;
    model.listBoxItemClicked (1, mouseAt (panel.listBox, { 10, 10 }, juce::ModifierKeys::rightButtonModifier));
    deliverMessages();
    EXPECT_EQ (root->getNumSubItems(), 5);

    // A left click or a dismissed menu copies nothing.
    presenter.menuAnswer = 0;
    model.listBoxItemClicked (1, mouseAt (panel.listBox, { 10, 10 }, juce::ModifierKeys::rightButtonModifier));
    model.listBoxItemClicked (1, mouseAt (panel.listBox, { 10, 10 }));
    deliverMessages();
    EXPECT_EQ (presenter.menusShown, 3);
    EXPECT_EQ (root->getNumSubItems(), 5);
}

TEST_F (MainFWCTest, AddToMenuChoiceIsDroppedWhenTheTreeWasRebuiltMeanwhile)
{
    useCatalogue ({ "Arial", "Bar" });
    panel.favouritesTree.getRootItem()->addSubItem (new CuItem (true, "Scripts"));
    panel.listBox.selectRow (0);

    // The tree is rebuilt while the menu is up (its old root and folders are
    // deleted); the chosen folder belongs to the old tree.
    ScriptedPresenter presenter;
    presenter.menuAnswer = 3;
    presenter.whileMenuOpen = [this]
    {
        auto fresh = CuItem::makeRoot();
        fresh->addSubItem (new CuItem (true, "Other"));
        panel.favouritesTree.setRoot (std::move (fresh));
    };
    panel.listBox.getModel()->listBoxItemClicked (0, mouseAt (panel.listBox, { 10, 10 }, juce::ModifierKeys::rightButtonModifier));
    deliverMessages();

    ASSERT_EQ (presenter.menusShown, 1);
    auto* root = panel.favouritesTree.getRootItem();
    ASSERT_EQ (root->getNumSubItems(), 1);
    EXPECT_EQ (root->getSubItem (0)->getNumSubItems(), 0) << "nothing copied into the new tree";
}

TEST_F (MainFWCTest, TypingALetterScrollsItsFirstFamilyToTheTop)
{
    useCatalogue (hundredNames());
    setSize (20);
    panel.listBox.selectRow (5);
    messages.received();

    auto press = [this] (const juce::KeyPress& key) { return panel.keyPressed (key, &panel.listBox); };

    EXPECT_FALSE (press (juce::KeyPress ('g', {}, 'g')));
    EXPECT_EQ (topRow(), 60);
    EXPECT_FALSE (press (juce::KeyPress ('C', juce::ModifierKeys::shiftModifier, 'C')));
    EXPECT_EQ (topRow(), 20);
    EXPECT_EQ (panel.listBox.getSelectedRow(), 5);

    // A key without a character does not jump; nor does a letter no name starts with.
    EXPECT_FALSE (press (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_EQ (topRow(), 20);
    EXPECT_FALSE (press (juce::KeyPress ('z', {}, 'z')));
    EXPECT_EQ (topRow(), 20);

    // With a search active the row of the shown family is the one scrolled to.
    panel.searchBox.editor.setText ("7", true);
    messages.received();   // the selected family is not shown: no longer chosen
    ASSERT_EQ (panel.getNumRows(), 10);
    setSize (100);
    panel.listBox.getViewport()->setViewPosition (0, 0);
    press (juce::KeyPress ('d', {}, 'd'));
    EXPECT_EQ (topRow(), 3);
    EXPECT_EQ (messages.received(), 0);
}

namespace
{
// Fonts are made through the panel's look-and-feel, as under the main form.
struct PanelFeelAsDefault
{
    PanelFeelAsDefault() { juce::LookAndFeel::setDefaultLookAndFeel (&feel); }
    ~PanelFeelAsDefault() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }
    PanelFeel feel;
};

// Faces of another design than the fixtures' (DejaVu Sans), so that their
// text measures otherwise, arriving as a scan would hand them over.
struct SerifArrivals
{
    const juce::File serif { "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf" };
    juce::TemporaryFile root;

    // A copy of the serif as a file of one face of the family.
    FileRecord recordOf (const juce::String& family, const juce::String& style = "Regular") const
    {
        root.getFile().createDirectory();
        const auto file = root.getFile().getChildFile (family + "-" + style + ".ttf");
        serif.copyFileTo (file);
        FileRecord record;
        record.path = file.getFullPathName();
        record.stamp = FileStamp::of (file);
        record.faces.push_back ({ family.toStdString(), style.toStdString(), 0, false });
        return record;
    }

    // The width of the sample in the serif at 20 pixels.
    float width() const
    {
        juce::MemoryBlock data;
        serif.loadFileAsData (data);
        return measured (juce::Font (juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize())).withHeight (20.0f));
    }

    static float measured (const juce::Font& font) { return font.getStringWidthFloat ("Hamburg 1"); }
    static float measured (const juce::String& family) { return measured (juce::Font (family, 20.0f, juce::Font::plain)); }
};
}

#if JUCE_LINUX
namespace
{
// Four fixture faces and a late arrival copied into the folder, scanned cold.
std::vector<FileRecord> scannedFixtures (const juce::File& folder)
{
    folder.createDirectory();
    for (auto name : { "Arial-Regular.ttf", "Bar-Bold.ttf", "Bar-Light.ttf", "gamma-Regular.ttf" })
        FixtureFonts::folder().getChildFile (name).copyFileTo (folder.getChildFile (name));
    FixtureFonts::lateArrival().copyFileTo (folder.getChildFile ("LateArrival.ttf"));

    FaceScan scan ({ folder.getFullPathName() }, folder.getSiblingFile ("facecache.bin"));
    return scan.waitUntilFinished (60000) ? scan.take() : std::vector<FileRecord>();
}
}

// While a scan's records join the list one file at a time, in an order of
// their own, the panel merges in the families that came: after every file its
// catalogue, captions and rows are what a rebuild from the whole list gives,
// the search text applies to the new families and the selection stays on its
// family. Once families leave the list, it reads everything again.
TEST_F (MainFWCTest, FollowsArrivingFamiliesAsAWholeRebuildWould)
{
    juce::TemporaryFile root;
    const auto folder = root.getFile().getChildFile ("fonts");
    auto records = scannedFixtures (folder);
    ASSERT_EQ (records.size(), 5u);
    std::sort (records.begin(), records.end(), [] (auto& a, auto& b) { return a.path > b.path; });

    panel.refreshFonts();
    panel.filterText = "Ar";
    panel.rebuildRows();
    const int arial = panel.shownNames.indexOf ("Arial");
    ASSERT_GE (arial, 0);
    panel.listBox.selectRow (arial);
    ASSERT_EQ (panel.currentFont.getTypefaceName(), "Arial");

    const auto expectWhole = [this] (const juce::String& when)
    {
        const auto installed = FontCatalogue::installedFamilies();
        EXPECT_TRUE (panel.catalogue == installed) << when;
        ASSERT_EQ (panel.previewItems.size(), installed.size()) << when;
        for (int i = 0; i < installed.size(); ++i)
            EXPECT_EQ (panel.previewItems[i]->font, installed[i]) << when << ", caption " << i;

        juce::StringArray shown;
        for (auto& font : installed)
            if (FamilyFilter::matches (font.getTypefaceName(), "Ar"))
                shown.add (font.getTypefaceName());
        EXPECT_EQ (panel.shownNames, shown) << when;
    };

    for (const auto& record : records)
    {
        JuceFaceList::addRecords ({ record });
        panel.followScan();
        expectWhole ("after " + juce::String (record.path));
        EXPECT_EQ (panel.nameOfRow (panel.listBox.getSelectedRow()), "Arial");
        EXPECT_EQ (panel.currentFont.getTypefaceName(), "Arial");
    }
    EXPECT_TRUE (panel.shownNames.contains ("Late Arrival"));

    folder.deleteRecursively();
    FontCatalogue::findNewFonts();
    panel.followScan();
    expectWhole ("after the files left");
    EXPECT_FALSE (panel.shownNames.contains ("Late Arrival"));
    EXPECT_EQ (panel.nameOfRow (panel.listBox.getSelectedRow()), "Arial");
}

// Many families at once are merged a few at a time: each step reads at most
// the arrivals it is given and says whether more wait; in between, the
// catalogue and the rows hold the families merged so far, in order, with the
// selection on its family; once nothing waits, they are a rebuild's.
TEST_F (MainFWCTest, FollowsArrivalsInBoundedSteps)
{
    juce::TemporaryFile root;
    const auto folder = root.getFile().getChildFile ("fonts");
    auto records = scannedFixtures (folder);
    ASSERT_EQ (records.size(), 5u);

    panel.refreshFonts();
    panel.rebuildRows();
    panel.listBox.selectRow (panel.shownNames.indexOf ("Arial"));
    ASSERT_EQ (panel.currentFont.getTypefaceName(), "Arial");
    const auto before = panel.catalogue.size();

    EXPECT_FALSE (panel.followScan (1));   // nothing came yet
    JuceFaceList::addRecords (records);
    const auto installed = FontCatalogue::installedFamilies();

    int steps = 0;
    for (bool more = true; more; ++steps)
    {
        ASSERT_LT (steps, 20) << "the follow never ends";
        const auto size = panel.catalogue.size();
        more = panel.followScan (1);
        EXPECT_LE (panel.catalogue.size(), size + 1) << "step " << steps;

        // What is merged so far is the installed list without what is still to come.
        int at = 0;
        for (auto& font : panel.catalogue)
        {
            while (at < installed.size() && installed[at] != font)
                ++at;
            ASSERT_LT (at, installed.size()) << font.getTypefaceName() << " out of order at step " << steps;
        }
        EXPECT_EQ (panel.previewItems.size(), panel.catalogue.size());
        EXPECT_EQ (panel.shownNames.size(), panel.catalogue.size());
        EXPECT_EQ (panel.nameOfRow (panel.listBox.getSelectedRow()), "Arial");
    }

    EXPECT_GT (steps, 2);
    EXPECT_GT (panel.catalogue.size(), before);
    EXPECT_TRUE (panel.catalogue == installed);
    for (int i = 0; i < installed.size(); ++i)
        EXPECT_EQ (panel.previewItems[i]->font, installed[i]) << "caption " << i;
    EXPECT_FALSE (panel.followScan (1));

    folder.deleteRecursively();
    FontCatalogue::findNewFonts();
    panel.followScan (1);
    EXPECT_TRUE (panel.catalogue == FontCatalogue::installedFamilies());
}

namespace
{
std::vector<std::pair<juce::String, juce::String>> sortedFaces (std::vector<KnownFace> faces)
{
    std::vector<std::pair<juce::String, juce::String>> pairs;
    for (auto& face : faces)
        pairs.emplace_back (face.family, face.style);
    std::sort (pairs.begin(), pairs.end());
    return pairs;
}
}

// A warm start trusts the face cache for its first rows, then the scan finds
// what changed since: a file removed (its family with it), a file replaced
// by another family's, one added. Taken one record at a time (the take's
// deadline passed at once, the rest given back), the list ends as a cold
// scan of the folder gives it, in JUCE's order, and the panel's rows follow:
// the stale families leave, the new ones come, the selection stays.
TEST_F (MainFWCTest, AStaleFaceCacheIsCorrectedAsAColdScanWould)
{
    juce::TemporaryFile root;
    const auto folder = root.getFile().getChildFile ("fonts");
    const auto cache = root.getFile().getChildFile ("facecache.bin");
    folder.createDirectory();
    for (auto name : { "Arial-Regular.ttf", "Bar-Bold.ttf", "Bar-Light.ttf", "gamma-Regular.ttf" })
        ASSERT_TRUE (FixtureFonts::folder().getChildFile (name).copyFileTo (folder.getChildFile (name)));
    // The cache says the fixture's faces under names of their own: a stale
    // family is then one this process lists nowhere else.
    {
        FaceScan cold ({ folder.getFullPathName() }, cache);
        ASSERT_TRUE (cold.waitUntilFinished (60000));
        auto records = cold.take();
        for (auto& record : records)
            for (auto& face : record.faces)
                face.family = "Stale " + face.family;
        ASSERT_TRUE (FaceCache::write (cache, records));
    }
    const auto baseline = sortedFaces (JuceFaceList::faces());

    // Removed, replaced by another family, added: the stamps no longer match.
    ASSERT_TRUE (folder.getChildFile ("gamma-Regular.ttf").deleteFile());
    ASSERT_TRUE (folder.getChildFile ("Bar-Light.ttf").deleteFile());
    ASSERT_TRUE (FixtureFonts::folder().getChildFile ("Quill-Medium.ttf").copyFileTo (folder.getChildFile ("Bar-Light.ttf")));
    ASSERT_TRUE (FixtureFonts::lateArrival().copyFileTo (folder.getChildFile ("LateArrival.ttf")));
    // An unchanged file whose cached record is kept: its stale names stay
    // (a stamp that matches is believed).
    ASSERT_TRUE (folder.getChildFile ("Bar-Bold.ttf").existsAsFile());

    FaceScan warm ({ folder.getFullPathName() }, cache);
    ASSERT_TRUE (warm.waitUntilFinished (60000));
    auto stream = warm.take();
    EXPECT_EQ (warm.progress().filesRead, 2);
    // Nothing is handed over that the file no longer is: a row drawn from a
    // stale record would make JUCE open a file nobody checked.
    for (auto& record : stream)
        if (! record.isGone())
            EXPECT_EQ (record.stamp, FileStamp::of (juce::File (record.path))) << record.path;

    panel.refreshFonts();
    panel.rebuildRows();
    panel.listBox.selectRow (panel.shownNames.indexOf ("Arial"));
    ASSERT_EQ (panel.currentFont.getTypefaceName(), "Arial");

    bool staleShown = false;
    while (! stream.empty())
    {
        size_t used = 0;
        JuceFaceList::addRecords (stream, 0.0, &used);
        ASSERT_EQ (used, 1u);
        stream.erase (stream.begin());
        panel.followScan();
        staleShown = staleShown || panel.shownNames.contains ("Stale gamma");
        EXPECT_TRUE (panel.catalogue == FontCatalogue::installedFamilies());
        EXPECT_EQ (panel.previewItems.size(), panel.catalogue.size());
        EXPECT_EQ (panel.currentFont.getTypefaceName(), "Arial");
    }
    EXPECT_FALSE (staleShown);

    // What a cold scan of the folder as it is now lists, on top of the rest.
    FaceScan fresh ({ folder.getFullPathName() }, root.getFile().getChildFile ("other.bin"));
    ASSERT_TRUE (fresh.waitUntilFinished (60000));
    auto expected = baseline;
    for (auto& record : fresh.take())
    {
        // The unchanged files keep their cached names.
        const auto unchanged = record.path.endsWith ("Arial-Regular.ttf") || record.path.endsWith ("Bar-Bold.ttf");
        for (auto& face : record.faces)
            expected.emplace_back ((unchanged ? "Stale " : "") + juce::String::fromUTF8 (face.family.c_str()),
                                   juce::String::fromUTF8 (face.style.c_str()));
    }
    std::sort (expected.begin(), expected.end());
    EXPECT_EQ (sortedFaces (JuceFaceList::faces()), expected);

    juce::Array<juce::Font> literal;
    juce::Font::findFonts (literal);
    EXPECT_TRUE (FontCatalogue::installedFamilies() == literal);
    EXPECT_TRUE (panel.catalogue == literal);
    EXPECT_FALSE (panel.shownNames.contains ("Stale gamma"));
    for (auto here : { "Quill", "Late Arrival", "Stale Bar", "Stale Arial" })
        EXPECT_TRUE (panel.shownNames.contains (here)) << here;
    EXPECT_EQ (panel.nameOfRow (panel.listBox.getSelectedRow()), "Arial");

    folder.deleteRecursively();
    FontCatalogue::findNewFonts();
    panel.followScan();
    EXPECT_FALSE (panel.shownNames.contains ("Stale Bar"));
    EXPECT_EQ (sortedFaces (JuceFaceList::faces()), baseline);
}
#endif

// A face that comes while the list follows the scan can become the face its
// family is drawn in (a Regular after a Bold): the row is drawn in it from
// then on, not in the typeface JUCE kept for the family.
TEST_F (MainFWCTest, AFamilyIsDrawnInTheFaceItGainsWhileFollowing)
{
    const PanelFeelAsDefault feel;
    const SerifArrivals arrivals;
    ASSERT_TRUE (arrivals.serif.existsAsFile());

    panel.refreshFonts();
    panel.rebuildRows();
    const auto asBold = SerifArrivals::measured ("Bar");   // Bar has a Bold and a Light face: drawn in the Bold

    JuceFaceList::addRecords ({ arrivals.recordOf ("Bar") });
    panel.followScan();

    const auto bar = panel.catalogue.indexOf (juce::Font ("Bar", "Regular", juce::Font().getHeight()));
    ASSERT_GE (bar, 0);
    EXPECT_NE (arrivals.width(), asBold);
    EXPECT_EQ (SerifArrivals::measured ("Bar"), arrivals.width());

    arrivals.root.getFile().deleteRecursively();
    FontCatalogue::findNewFonts();
    panel.followScan();
    EXPECT_EQ (SerifArrivals::measured ("Bar"), asBold);
}

#if JUCE_LINUX
// JUCE keeps every typeface it made. One made for a family before its faces
// came (a favourite drawn early in a scan), or before the face of the style
// it was asked for (a Regular after a Bold), is made again once they come.
// A family nobody drew gaining faces, or a drawn one gaining a face nothing
// was drawn in, leaves JUCE's typefaces, and the glyphs drawn with them, as
// they are.
TEST_F (MainFWCTest, OnlyTypefacesThatWouldBeMadeFromAnotherFaceAreMadeAgain)
{
    const PanelFeelAsDefault feel;
    const SerifArrivals arrivals;
    ASSERT_TRUE (arrivals.serif.existsAsFile());

    ASSERT_FALSE (FontCatalogue::isInstalled ("Early Quill"));
    ASSERT_NE (SerifArrivals::measured ("Early Quill"), arrivals.width());   // drawn in a stand-in face
    const auto arial = juce::Font ("Arial", 20.0f, juce::Font::plain).getTypefacePtr();

    JuceFaceList::addRecords ({ arrivals.recordOf ("Undrawn Quill") });
    EXPECT_EQ (juce::Font ("Arial", 20.0f, juce::Font::plain).getTypefacePtr(), arial) << "nothing was stale";

    // Past the few clears a second that arrivals may cause.
    juce::Thread::sleep ((int) JuceFaceList::typefaceClearIntervalMs + 50);
    JuceFaceList::addRecords ({ arrivals.recordOf ("Early Quill") });
    EXPECT_EQ (SerifArrivals::measured ("Early Quill"), arrivals.width());
    EXPECT_EQ (SerifArrivals::measured ("Undrawn Quill"), arrivals.width());

    // Past the clear those arrivals caused, the rest one at a time.
    const auto pastAClear = [&] (const FileRecord& record)
    {
        juce::Thread::sleep ((int) JuceFaceList::typefaceClearIntervalMs + 50);
        JuceFaceList::addRecords ({ record });
    };
    const auto arialNow = [] { return juce::Font ("Arial", 20.0f, juce::Font::plain).getTypefacePtr(); };

    pastAClear (arrivals.recordOf ("Settled Quill"));
    pastAClear (arrivals.recordOf ("Bold First Quill", "Bold"));
    EXPECT_EQ (SerifArrivals::measured ("Settled Quill"), arrivals.width());
    EXPECT_EQ (SerifArrivals::measured ("Bold First Quill"), arrivals.width());   // in its Bold, for now
    const auto before = arialNow();

    pastAClear (arrivals.recordOf ("Settled Quill", "Bold"));
    EXPECT_EQ (arialNow(), before) << "a Bold joined a family drawn in its Regular";

    pastAClear (arrivals.recordOf ("Bold First Quill", "Regular"));
    EXPECT_NE (arialNow(), before) << "a Regular joined a family drawn in its Bold";

    arrivals.root.getFile().deleteRecursively();
    FontCatalogue::findNewFonts();
}
#endif
