#include "host/MyClass.h"
#include "host/Panelator.h"
#include "host/PanelatorUI_Plat.h"
#include "mainform/TMainForm.h"
#include "support/FakeHost.h"
#include "support/X11Window.h"

#include <gtest/gtest.h>

namespace
{
struct MessageCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

void pump (int ms = 30)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
}

Panelator& panelatorOf (FakeHost& host)
{
    return *static_cast<Panelator*> (host.globalRefcon);
}
}

TEST (EntryPoint, InsertsTheCommandAndRegistersEveryHook)
{
    FakeHost host;
    ASSERT_EQ (host.load(), kHostErrNone);
    ASSERT_NE (host.globalRefcon, nullptr);

    auto* command = host.findCommand ("Glyphary");
    ASSERT_NE (command, nullptr);
    EXPECT_EQ (command->menu, kHostMenuWindow);
    EXPECT_EQ (command->position, kHostMenuInsertSorted);

    ASSERT_EQ (host.commandHooks.size(), 1u);
    EXPECT_EQ (host.commandHooks[0].priority, 1);
    EXPECT_EQ (host.commandHooks[0].command, command->id);
    EXPECT_EQ (host.commandHooks[0].refcon, host.globalRefcon);
    EXPECT_EQ (host.panelMatchName, "Glyphary");
    EXPECT_EQ (host.providesBaseView, 1);
    EXPECT_EQ (host.createPanelRefcon, host.globalRefcon);
    EXPECT_NE (host.updateMenuHook, nullptr);
    EXPECT_NE (host.idleHook, nullptr);
    EXPECT_NE (host.deathHook, nullptr);
}

TEST (EntryPoint, FailuresReturnTheirCodeAndLeaveNothingBehind)
{
    struct Case { const char* withheld; const char* failing; HostErr expected; };
    const Case cases[] = {
        { kAEGPPanelSuite, nullptr, kHostErrMissingSuite },
        { kAEGPCommandSuite, nullptr, kHostErrSuiteCacheMissing },
        { kAEGPRegisterSuite, nullptr, kHostErrSuiteCacheMissing },
        { nullptr, "InsertMenuCommand", 7 },
        { nullptr, "RegisterIdleHook", 9 },
        { nullptr, "RegisterDeathHook", kHostErrOutOfMemory },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.withheld != nullptr ? c.withheld : c.failing);
        FakeHost host;
        if (c.withheld != nullptr)
            host.withheld.insert (c.withheld);
        if (c.failing != nullptr)
            host.failing[c.failing] = c.expected;

        EXPECT_EQ (host.load(), c.expected);
        EXPECT_EQ (host.globalRefcon, nullptr);
        EXPECT_EQ (host.heldTotal(), 0) << "every acquired suite is released";
        EXPECT_FALSE (MyClass::exists());
    }
}

TEST (CommandHook, TogglesThePanelAndReportsOnlyItsOwnCommand)
{
    FakeHost host;
    ASSERT_EQ (host.load(), kHostErrNone);
    const auto ours = host.findCommand ("Glyphary")->id;

    for (bool expectShown : { true, false })
    {
        int32_t handled = 0;
        EXPECT_EQ (host.choose (ours, handled), kHostErrNone);
        EXPECT_EQ (handled, 1);
        EXPECT_EQ (host.panelShown, expectShown);
    }

    int32_t handled = 0;
    EXPECT_EQ (S_CommandHook (host.globalRefcon, nullptr, ours + 50, 1, 0, &handled), kHostErrNone);
    EXPECT_EQ (handled, 0);
    EXPECT_EQ (host.toggles, 2);

    host.failing["ToggleVisibility"] = 21;
    handled = 0;
    EXPECT_EQ (host.choose (ours, handled), 21);
    EXPECT_EQ (handled, 0);
}

TEST (UpdateMenuHook, ChecksTheCommandOnlyWhenShownAndFrontmost)
{
    FakeHost host;
    ASSERT_EQ (host.load(), kHostErrNone);

    struct Case { bool shown, frontmost, checked; };
    for (auto c : { Case { false, false, false }, Case { true, false, false }, Case { true, true, true } })
    {
        host.panelShown = c.shown;
        host.panelFrontmost = c.frontmost;
        EXPECT_EQ (host.updateMenu(), kHostErrNone);
        auto* command = host.findCommand ("Glyphary");
        EXPECT_TRUE (command->enabled);
        EXPECT_EQ (command->checked, c.checked) << c.shown << c.frontmost;
    }

    host.failing["IsShown"] = 30;
    EXPECT_EQ (host.updateMenu(), 30);
}

TEST (DeathHook, ReleasesEverySuite)
{
    FakeHost host;
    ASSERT_EQ (host.load(), kHostErrNone);
    EXPECT_GT (host.heldTotal(), 0);
    EXPECT_EQ (host.death(), kHostErrNone);
    EXPECT_EQ (host.heldTotal(), 0);
    EXPECT_FALSE (MyClass::exists());
}

TEST (Panels, IdleMessageGoesOutOnceAndOnlyAfterTheFirstPanel)
{
    X11Window container (500, 400);
    if (! container.available())
        GTEST_SKIP() << "needs an X display";

    FakeHost host;
    ASSERT_EQ (host.load(), kHostErrNone);
    MessageCounter counter;
    MyClass::getInstance()->addChangeListener (&counter);

    for (int i = 0; i < 5; ++i)
        host.idle();
    pump();
    EXPECT_EQ (counter.count, 0);

    HostRefcon panel = nullptr;
    ASSERT_EQ (host.createPanel (container.handle(), panel), kHostErrNone);
    ASSERT_NE (panel, nullptr);

    for (int i = 0; i < 5; ++i)
        host.idle();
    pump();
    EXPECT_EQ (counter.count, 1);

    MyClass::getInstance()->removeChangeListener (&counter);
}

TEST (Panels, ANewPanelReplacesTheOldOneAndItsWatcher)
{
    X11Window first (500, 400), second (640, 480);
    if (! first.available())
        GTEST_SKIP() << "needs an X display";

    FakeHost host;
    ASSERT_EQ (host.load(), kHostErrNone);
    const int heldBefore = host.held[kPFAppSuite];

    HostRefcon panel = nullptr;
    ASSERT_EQ (host.createPanel (first.handle(), panel), kHostErrNone);
    ASSERT_EQ (host.createPanel (second.handle(), panel), kHostErrNone);

    // Only the live watcher keeps the application suite.
    EXPECT_EQ (host.held[kPFAppSuite], heldBefore + 1);
    auto* current = panelatorOf (host).currentPanel;
    ASSERT_EQ ((HostRefcon) current, panel);
    ASSERT_NE (current->mainForm()->watcher, nullptr);
    EXPECT_TRUE (current->mainForm()->watcher->isTimerRunning());
}

TEST (Panels, TheFormAlwaysFillsItsContainer)
{
    X11Window container (500, 400);
    if (! container.available())
        GTEST_SKIP() << "needs an X display";

    FakeHost host;
    ASSERT_EQ (host.load(), kHostErrNone);
    HostRefcon panel = nullptr;
    ASSERT_EQ (host.createPanel (container.handle(), panel), kHostErrNone);
    auto* form = panelatorOf (host).currentPanel->mainForm();
    EXPECT_EQ (form->getBounds(), juce::Rectangle<int> (0, 0, 500, 400));

    container.resize (730, 520);
    for (int i = 0; i < 20 && form->getWidth() != 730; ++i)
    {
        host.idle();
        pump (10);
    }
    EXPECT_EQ (form->getBounds(), juce::Rectangle<int> (0, 0, 730, 520));
}

TEST (Panels, MissingApplicationSuiteFailsTheCreationWith13)
{
    X11Window container (300, 200);
    if (! container.available())
        GTEST_SKIP() << "needs an X display";

    FakeHost host;
    ASSERT_EQ (host.load(), kHostErrNone);
    host.withheld.insert (kPFAppSuite);
    HostRefcon panel = nullptr;
    EXPECT_EQ (host.createPanel (container.handle(), panel), kHostErrMissingSuite);
    EXPECT_EQ (panel, nullptr);
    EXPECT_EQ (panelatorOf (host).currentPanel, nullptr);
}
