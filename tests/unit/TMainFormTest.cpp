/*
 * Builds TMainForm against a FakeHost's basic suite, as (suite, nullptr, 64, host major, host
 * minor), and checks the form's controls together with the juColors singleton the form fills in.
 * The checks cover accents chosen by host version, repainting when the brightness watcher reports,
 * restoring preferences within the controls' ranges, the favourites tree, the apply script, and
 * dragging out a hidden detail column. juColors is process-wide, so each test calls
 * juColors::shut, destroying its form first, so that the next form starts from a fresh instance.
 */
#include "favourites/cuitem.h"
#include "mainform/ApplyScript.h"
#include "mainform/TMainForm.h"
#include "support/FixtureFonts.h"
#include "support/FakeHost.h"
#include "support/MouseTools.h"
#include "ui/jucolors.h"

#include <gtest/gtest.h>

TEST (TMainForm, AccentAndControlPointsFollowTheHostVersion)
{
    struct Case { int major, minor, accent; juce::Array<int> points; };
    // Hosts 113.0 and 112.5 give accent 0, while 113.1 and 114.0 give 1. Only 114 changes the
    // control points, and the style version stays 111.1 in every case.
    const Case cases[] = {
        { 113, 0, 0, { 38, 64, 89 } },
        { 113, 1, 1, { 38, 64, 89 } },
        { 112, 5, 0, { 38, 64, 89 } },
        { 114, 0, 1, { 35, 64, 75 } },
    };

    for (const auto& c : cases)
    {
        // Clears the colours the previous iteration's form left, so each version is judged on its
        // own.
        juColors::shut();
        FakeHost host;
        TMainForm form (&host.basic, nullptr, 64, c.major, c.minor);
        // Labels failures with the version as one number, so 113.1 appears as 1131.
        SCOPED_TRACE (c.major * 10 + c.minor);
        auto* colours = juColors::instance();
        EXPECT_EQ (colours->valueI ("aeversion"), c.accent) << c.major << "." << c.minor;
        EXPECT_EQ (colours->controlPoints, c.points) << c.major << "." << c.minor;
        EXPECT_EQ (colours->styleVersion, 111);
        EXPECT_EQ (colours->styleMinor, 1);
    }
    juColors::shut();
}

TEST (TMainForm, ANullBasicSuiteIs516)
{
    // A null basic suite makes construction throw MissingSuiteError instead of building a form.
    EXPECT_THROW (TMainForm (nullptr, nullptr, 64, 114, 0), MissingSuiteError);
}

TEST (TMainForm, RepaintsInTheNewBrightnessWhenTheWatcherReports)
{
    {
        FakeHost host;
        TMainForm form (&host.basic, nullptr, 64, 114, 0);
        // Host colour channels are 16-bit: 90 x 257 = 23130, which is 90 in 8 bits.
        host.appColour.red = 90 * 257;
        // The watcher's tick is called directly. The dispatch loop then runs for 30 ms so that the
        // messages it posts are delivered before the checks.
        form.watcher->timerCallback();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (30);

        EXPECT_EQ (juColors::instance()->valueI ("chrome"), 90);
        // The snapshot shows the new chrome value reached the painted pixels, not just the colour
        // table.
        const auto image = form.createComponentSnapshot ({ 0, 0, 10, 10 });
        EXPECT_EQ (image.getPixelAt (5, 5).getRed(), 90);
    }
    juColors::shut();
}

namespace
{
// A form built from a preferences document, as when the file was read at start.
struct RestoredForm
{
    explicit RestoredForm (const juce::String& documentText)
    {
        // The preferences are placed on a fresh singleton and marked ready before the form is
        // constructed, since the restored values are checked straight after construction.
        juColors::shut();
        auto* colours = juColors::instance();
        colours->prefs = juce::parseXML (documentText);
        colours->prefsReady = 1;
        form = std::make_unique<TMainForm> (&host.basic, nullptr, 64, 114, 0);
    }

    ~RestoredForm()
    {
        // The form is destroyed before the singleton it uses is shut.
        form.reset();
        juColors::shut();
    }

    juce::String topLevel() const
    {
        juce::StringArray names;
        // Joins the names of the root's direct children with spaces; the result is empty when
        // there is no root or it has no children.
        auto* root = form->fontList.favouritesTree.getRootItem();
        for (int i = 0; root != nullptr && i < root->getNumSubItems(); ++i)
            names.add (root->getSubItem (i)->getUniqueName());
        return names.joinIntoString (" ");
    }

    FakeHost host;
    std::unique_ptr<TMainForm> form;
};
}

TEST (TMainForm, RestoredValuesStayWithinWhatTheControlsCanProduce)
{
    struct Case { const char* attributes; int listSize, rowHeight, size, tracking, heightScale, widthScale, theme; };
    // Out-of-range numbers are clamped, not wrapped: list size 10 to 100, size 10 to 200, tracking
    // -500 to 1000, and both scales 0 to 500. Text is read for its leading number, so 'abc' gives
    // 0 and then 10, and '12%' gives 12. Themes 0 to 3 are kept and any other value becomes 1.
    // Absent attributes give 20, 20, 0, 100, 100 and theme 1. Row height follows list size: 10,
    // 20, 55 and 100 give 14, 28, 78 and 142.
    const Case cases[] = {
        { "mTh='55' fTh='120' fsK='-20' fsH='300' fsW='50' colortheme='2'", 55, 78, 120, -20, 300, 50, 2 },
        { "mTh='200000000' fTh='300' fsK='-900' fsH='-1' fsW='99999999999' colortheme='7'", 100, 142, 200, -500, 0, 500, 1 },
        { "mTh='-40' fTh='0' fsK='5000' fsH='501' fsW='-99999999999' colortheme='-1'", 10, 14, 10, 1000, 500, 0, 1 },
        { "mTh='abc' fTh='' fsK='x' fsH='12%' fsW='+70' colortheme='Light'", 10, 14, 10, 0, 12, 70, 0 },
        { "", 20, 28, 20, 0, 100, 100, 1 },
        { "colortheme='3'", 20, 28, 20, 0, 100, 100, 3 },
        { "colortheme='4'", 20, 28, 20, 0, 100, 100, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.attributes);
        RestoredForm restored (juce::String ("<Glyphary ") + c.attributes + "><Node type='1' name='RootFolder'/></Glyphary>");
        auto& form = *restored.form;

        EXPECT_EQ (form.fontList.sampleSizeButton.value, c.listSize);
        EXPECT_EQ (form.fontList.sampleSize, c.listSize);
        EXPECT_EQ (form.fontList.listBox.getRowHeight(), c.rowHeight);
        EXPECT_EQ (form.detailView.sizeButton.value, c.size);
        EXPECT_EQ (form.detailView.kerningButton.value, c.tracking);
        EXPECT_EQ (form.detailView.heightScaleButton.value, c.heightScale);
        EXPECT_EQ (form.detailView.widthScaleButton.value, c.widthScale);
        EXPECT_EQ (juColors::instance()->themeChoice(), c.theme);
    }
}

TEST (TMainForm, AutomaticSwitchesAsTheWatcherReportsAndIsSavedAsThree)
{
    // Theme 3 is the automatic choice: the shown theme follows host brightness at each watcher
    // report, while the choice itself stays automatic.
    RestoredForm restored ("<Glyphary colortheme='3'><Node type='1' name='RootFolder'/></Glyphary>");
    auto& form = *restored.form;
    auto* colours = juColors::instance();
    auto previewText = [&] { return form.detailView.previewEditor.findColour (juce::TextEditor::textColourId); };

    // Greys 64 and 70 give the Default list background and light grey text, while grey 200 gives
    // Light's 212 and black text.
    const struct { int grey, listbg; juce::Colour text; } steps[] = {
        { 64, 64, juce::Colour (198, 198, 198) },    // Default's values where they are readable
        { 200, 212, juce::Colour (0, 0, 0) },        // Light's on a bright host
        { 70, 70, juce::Colour (198, 198, 198) },
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.grey);
        // The grey is scaled to 16 bits, as the host reports it.
        restored.host.appColour.red = step.grey * 257;
        form.watcher->timerCallback();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (30);

        EXPECT_EQ (colours->valueI ("listbg"), step.listbg);
        EXPECT_EQ (previewText(), step.text);
        EXPECT_EQ (colours->themeChoice(), juColors::automatic);
    }

    // Saving writes the choice, 3, not the theme last shown.
    form.saveXML();
    EXPECT_EQ (colours->prefs->getStringAttribute ("colortheme"), "3");
}

TEST (TMainForm, OnlyAStoredFolderTreeBecomesTheFavourites)
{
    struct Case { const char* children; const char* topLevel; };
    const Case cases[] = {
        { "<Node type='1' name='RootFolder'><Node type='0' name='Arial'/></Node>", "Arial" },
        // A foreign first element is passed over; the stored tree behind it is read.
        { "<Foreign type='1' name='Evil'><Node type='0' name='x'/></Foreign>"
          "<Node type='1' name='RootFolder'><Node type='0' name='Arial'/></Node>", "Arial" },
        { "<Foreign type='1' name='Evil'><Node type='0' name='x'/></Foreign>", "" },
        // A font where the root folder belongs is no tree.
        { "<Node type='0' name='Arial'><Node type='0' name='x'/></Node>", "" },
        { "<Node name='RootFolder' type='1'><Node type='0' name='x'/></Node>", "" },
        { "", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.children);
        RestoredForm restored (juce::String ("<Glyphary>") + c.children + "</Glyphary>");
        auto* root = restored.form->fontList.favouritesTree.getRootItem();
        // Even when nothing is read, the form still has a root that can hold items.
        ASSERT_NE (root, nullptr);
        EXPECT_TRUE (root->mightContainSubItems());
        EXPECT_EQ (restored.topLevel(), c.topLevel);
        // The document keeps what it held.
        EXPECT_EQ (juce::String (c.children).isEmpty(), juColors::instance()->prefs->getNumChildElements() == 0);
    }
}

TEST (TMainForm, ApplyingSendsAScriptOnlyForAnInstalledFamilyChosenNow)
{
    // Makes sure the fixture fonts, Arial among them, are installed so that the list can show
    // them.
    FixtureFonts::ensureInstalled();
    {
        FakeHost host;
        TMainForm form (&host.basic, nullptr, 64, 114, 0);
        auto& list = form.fontList;
        auto settle = [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (30); };
        // Sends the apply button's change message and waits. Each press must leave applyRequested
        // cleared, so every later press is judged on its own.
        auto pressApply = [&]
        {
            list.applyButton.sendChangeMessage();
            settle();
            EXPECT_FALSE (list.applyRequested);
        };

        pressApply();   // nothing chosen yet
        EXPECT_TRUE (host.scripts.empty());

        const int arial = list.shownNames.indexOf ("Arial");
        ASSERT_GE (arial, 0);
        list.listBox.selectRow (arial);
        pressApply();
        // Exactly one script for the one selected family, byte for byte what ApplyScript builds
        // for Arial.
        ASSERT_EQ (host.scripts.size(), 1u);
        EXPECT_EQ (juce::String::fromUTF8 (host.scripts[0].c_str()), ApplyScript::build ("Arial"));

        list.listBox.deselectAllRows();   // the choice cleared
        pressApply();
        // With no row selected, the press adds nothing; the earlier script stays.
        EXPECT_EQ (host.scripts.size(), 1u);

        // A favourites folder selected alone: previewed and applied as nothing.
        auto root = std::make_unique<CuItem> (true, "RootFolder");
        root->addSubItem (new CuItem (true, "New Folder"));
        // Replaces the favourites with a root holding one empty folder.
        list.favouritesTree.setRoot (std::move (root));
        list.listBox.selectRow (arial);
        settle();
        // Selects the folder, deselecting other items first; the preview then falls back to JUCE's
        // default typeface.
        list.favouritesTree.getRootItem()->getSubItem (0)->setSelected (true, true);
        settle();
        EXPECT_EQ (form.detailView.previewFont.getTypefaceName(), juce::Font().getTypefaceName());
        pressApply();
        EXPECT_EQ (host.scripts.size(), 1u);
    }
    juColors::shut();
}

// Dragging the bar of a hidden detail column out: the column follows the
// pointer whether the bar's change message (which shows the column) arrives
// after the first step of the drag or only after all of it, as on a loaded
// machine.
TEST (TMainForm, AHiddenDetailColumnDraggedOutFollowsThePointerWhenItsMessageComesLate)
{
    struct Case { const char* name; bool messagesAfterFirstStep; };
    const Case cases[] = { { "message after the first step", true }, { "message after the whole drag", false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A stored vdB of 1 starts the form with the detail column hidden; at width 700 its bar
        // sits at x 690.
        RestoredForm restored ("<Glyphary vdB=\"1\"/>");
        auto& form = *restored.form;
        form.setBounds (0, 0, 700, 600);
        ASSERT_TRUE (form.detailHidden);
        ASSERT_EQ (form.resizerBar.getX(), 690);

        const juce::Point<float> down (5.0f, 300.0f);
        // Ten steps of 24.5 pixels take the pointer 245 pixels left of the press. Each event's
        // position and starting point are given relative to the press point.
        form.resizerBar.mouseDown (mouseAt (form.resizerBar, down));
        for (int step = 1; step <= 10; ++step)
        {
            form.resizerBar.mouseDrag (mouseAt (form.resizerBar, down.translated (-24.5f * (float) step, 0.0f),
                                                juce::ModifierKeys::leftButtonModifier, down));
            // Delivering here lets the show message land between steps; the other case holds it
            // until after the release.
            if (step == 1 && c.messagesAfterFirstStep)
                deliverMessages();
        }
        form.resizerBar.mouseUp (mouseAt (form.resizerBar, down.translated (-245.0f, 0.0f), {}, down));
        deliverMessages();

        EXPECT_FALSE (form.detailHidden);
        EXPECT_TRUE (form.detailView.isVisible());
        // From the bar's place (689 in the layout, item 2 keeping its one
        // pixel) 245 pixels to the left.
        EXPECT_NEAR (form.resizerBar.getX(), 444, 1);
        // The detail column must begin exactly at the bar's right edge.
        EXPECT_EQ (form.detailView.getX(), form.resizerBar.getRight());
    }
}
