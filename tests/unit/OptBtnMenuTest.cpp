/*
 * Exercises OptBtn's popup menu through ScriptedPresenter, which counts the menus the button
 * shows, keeps the last one with its screen area, answers with a chosen item and can run code
 * while the menu is open. SetUp places the button at (30, 40) inside a parent at (100, 50), and
 * press sends a mouse-down inside it. The tests then check the items, the ticks, the menu colours
 * and placement, change messages, and the theme stored in the colour preferences. ColourFixture
 * supplies the colour table and theme state, which EachChoiceAndItsEffects restores before each
 * case.
 */
#include <gtest/gtest.h>

#include "support/ColourFixture.h"
#include "support/MouseTools.h"
#include "support/ScriptedPresenter.h"
#include "ui/optbtn.h"

namespace
{
struct ShownItem
{
    int id;
    juce::String text;
    bool enabled, ticked, hasSubMenu;
};

// Walks only the top level of the menu; a submenu appears as one item with hasSubMenu set and is
// read through themeSubMenu.
std::vector<ShownItem> itemsOf (const juce::PopupMenu& menu)
{
    std::vector<ShownItem> items;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        items.push_back ({ item.itemID, item.text, item.isEnabled, item.isTicked, item.subMenu != nullptr });
    }
    return items;
}

// Finds the theme submenu by its label and returns nullptr when no item carries that text.
const juce::PopupMenu* themeSubMenu (const juce::PopupMenu& menu)
{
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        if (it.getItem().text == "Color theme")
            return it.getItem().subMenu.get();
    return nullptr;
}

class OptBtnMenu : public ColourFixture
{
protected:
    juce::Component parent;
    OptBtn button;
    ScriptedPresenter presenter;

    void SetUp() override
    {
        parent.setBounds (100, 50, 300, 200);
        parent.addAndMakeVisible (button);
        button.setTopLeftPosition (30, 40);
    }

    void press() { button.mouseDown (mouseAt (button, { 8, 8 })); }
};

TEST_F (OptBtnMenu, ItemsIdsAndOrder)
{
    press();
    ASSERT_EQ (presenter.menusShown, 1);

    const auto items = itemsOf (presenter.lastMenu);
    ASSERT_EQ (items.size(), 3u);
    EXPECT_EQ (items[0].id, 1);
    EXPECT_EQ (items[0].text, "Refresh fonts");
    EXPECT_TRUE (items[1].hasSubMenu);
    EXPECT_EQ (items[1].text, "Color theme");
    EXPECT_EQ (items[2].id, 3);
    EXPECT_EQ (items[2].text, "About");
    for (const auto& item : items)
    {
        EXPECT_TRUE (item.enabled) << item.text;
        EXPECT_FALSE (item.ticked) << item.text;
    }

    const auto* themes = themeSubMenu (presenter.lastMenu);
    ASSERT_NE (themes, nullptr);
    const auto themeItems = itemsOf (*themes);
    ASSERT_EQ (themeItems.size(), 4u);
    const std::pair<int, const char*> expected[] = { { 4, "Dark" }, { 5, "Default" }, { 6, "Light" }, { 7, "Automatic" } };
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ (themeItems[i].id, expected[i].first);
        EXPECT_EQ (themeItems[i].text, expected[i].second);
        EXPECT_TRUE (themeItems[i].enabled);
    }
}

TEST_F (OptBtnMenu, TickFollowsTheCurrentThemeAtEveryPress)
{
    // Themes are chosen out of order so that a tick left over from the previous press would be
    // caught.
    for (int theme : { 2, 0, 3, 1 })
    {
        SCOPED_TRACE (theme);
        colours.chooseTheme (theme);
        // Automatic keeps its tick whichever theme's values it has put in the table.
        colours.mainColor (200);
        press();

        const auto themeItems = itemsOf (*themeSubMenu (presenter.lastMenu));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ (themeItems[(size_t) i].ticked, i == theme) << themeItems[(size_t) i].text;

        EXPECT_EQ (button.darkTick, theme == 0);
        EXPECT_EQ (button.defaultTick, theme == 1);
        EXPECT_EQ (button.lightTick, theme == 2);
        EXPECT_EQ (button.automaticTick, theme == 3);
    }
}

TEST_F (OptBtnMenu, OpensBesideTheRightEdgeInTheThemeColoursWithTheButtonLit)
{
    useTheme (juColors::light, 90, 1);
    bool litWhileOpen = false, overKeptOnExit = false;
    juce::Colour highlight, background;

    // Runs while the presenter holds the menu open, so it sees the button's state during the menu
    // rather than after it.
    presenter.whileMenuOpen = [&]
    {
        litWhileOpen = button.menuOpen;
        button.mouseExit (mouseAt (button, { 60, 60 }, {}));
        overKeptOnExit = button.over;
        highlight = button.getLookAndFeel().findColour (juce::PopupMenu::highlightedBackgroundColourId);
        background = button.getLookAndFeel().findColour (juce::PopupMenu::backgroundColourId);
    };

    button.mouseMove (mouseAt (button, { 8, 8 }, {}));
    press();

    const auto topLeft = button.getScreenPosition();
    // With the parent not on the desktop, the button's screen position is (130, 90), so the
    // expected area is 22 by 20 at (152, 70).
    EXPECT_EQ (presenter.lastMenuArea, juce::Rectangle<int> (topLeft.x + 22, topLeft.y - 20, 22, 20));
    EXPECT_TRUE (litWhileOpen);
    EXPECT_TRUE (overKeptOnExit);
    EXPECT_EQ (highlight, rgb ("combosel"));
    EXPECT_EQ (background, grey ("popbg"));
}

TEST_F (OptBtnMenu, EachChoiceAndItsEffects)
{
    struct Case { int answer; bool sends; int theme; const char* stored; };
    const Case cases[] = {
        { 0, false, 1, nullptr },   // dismissed
        { 1, true,  1, nullptr },
        { 3, true,  1, nullptr },
        { 4, true,  0, "0" },
        { 5, true,  1, "1" },       // the theme already ticked still counts
        { 6, true,  2, "2" },
        { 7, true,  3, "3" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.answer);
        restoreColourTable();
        // Reset so that a dismissed menu's -1 cannot be mistaken for an earlier case's answer.
        button.choice = -1;
        const auto listbgBefore = colours.valueI ("listbg");
        ChangeCounter messages (button);

        presenter.menuAnswer = c.answer;
        button.mouseMove (mouseAt (button, { 8, 8 }, {}));
        press();

        // Answer 0 sends nothing; answers 1 and 3 send one change message but leave theme 1;
        // answers 4 to 7 pick theme answer minus 4, so 6 gives theme 2, stored as "2".
        EXPECT_EQ (messages.received(), c.sends ? 1 : 0);
        EXPECT_EQ (button.choice, c.sends ? c.answer : -1);
        EXPECT_EQ (colours.themeChoice(), c.theme);
        if (c.stored != nullptr)
            EXPECT_EQ (colours.prefs->getStringAttribute ("colortheme"), c.stored);
        else
            EXPECT_FALSE (colours.prefs->hasAttribute ("colortheme"));

        // Colours change only when someone runs mainColor.
        EXPECT_EQ (colours.valueI ("listbg"), listbgBefore);

        // The button ends unlit whatever happened.
        EXPECT_FALSE (button.over);
        EXPECT_FALSE (button.menuOpen);

        if (c.stored != nullptr)
        {
            EXPECT_EQ (button.darkTick, c.theme == 0);
            EXPECT_EQ (button.defaultTick, c.theme == 1);
            EXPECT_EQ (button.lightTick, c.theme == 2);
            EXPECT_EQ (button.automaticTick, c.theme == 3);
        }
    }
}

TEST_F (OptBtnMenu, MouseMoveAndExitTrackOverWhileNoMenuIsOpen)
{
    button.mouseMove (mouseAt (button, { 8, 8 }, {}));
    // With no menu open, a move sets over and an exit clears it, unlike the exit made while the
    // menu was open above.
    EXPECT_TRUE (button.over);
    button.mouseExit (mouseAt (button, { 60, 8 }, {}));
    EXPECT_FALSE (button.over);
}
}
