/*
 * Checks the plug-in's entry point and host hooks against FakeHost, which loads the module,
 * records the menu commands and hooks it registers, counts the suites it holds, and can withhold a
 * suite or make a named call fail with a chosen code. The host's global reference points at the
 * Panelator, and MyClass::exists tells whether its singleton is around. The early tests cover
 * loading, cleanup after failures, the command, menu-update and death hooks, and hooks called
 * after a failed start or after death. The panel tests need an X display and create real panels
 * inside X11Window containers, driving them with idle calls and message-loop pumping.
 */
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

// Runs the message loop for ms milliseconds so that queued messages such as change broadcasts get
// delivered.
void pump (int ms = 30)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
}

Panelator& panelatorOf (FakeHost& host)
{
    // The global reference the host keeps is the Panelator itself, so it can be cast back to reach
    // the current panel.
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
    // The command is inserted sorted into the host's window menu, under the same name the panel is
    // matched by.
    EXPECT_EQ (command->menu, kHostMenuWindow);
    EXPECT_EQ (command->position, kHostMenuInsertSorted);

    // Exactly one command hook is expected, for this command only, at priority 1 and with the
    // Panelator as its refcon.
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
    // Withholding the panel suite gives kHostErrMissingSuite, withholding the command or register
    // suite gives kHostErrSuiteCacheMissing, and a failing host call passes its own code, such as
    // 7 or 9, straight back.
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

        // After any failure the global reference stays null, every suite counted as held has been
        // released and the MyClass singleton is gone.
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

    // The first choice shows the panel and the second hides it, and each is reported as handled.
    for (bool expectShown : { true, false })
    {
        int32_t handled = 0;
        EXPECT_EQ (host.choose (ours, handled), kHostErrNone);
        EXPECT_EQ (handled, 1);
        EXPECT_EQ (host.panelShown, expectShown);
    }

    int32_t handled = 0;
    // A command id that is not the plug-in's is left unhandled and causes no toggle, so the count
    // stays at the two from the loop.
    EXPECT_EQ (S_CommandHook (host.globalRefcon, nullptr, ours + 50, 1, 0, &handled), kHostErrNone);
    EXPECT_EQ (handled, 0);
    EXPECT_EQ (host.toggles, 2);

    // When the host's ToggleVisibility call fails, its code 21 comes back and the command is not
    // marked handled.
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
    // The command stays enabled in every state but is checked only when the panel is both shown
    // and frontmost.
    for (auto c : { Case { false, false, false }, Case { true, false, false }, Case { true, true, true } })
    {
        host.panelShown = c.shown;
        host.panelFrontmost = c.frontmost;
        EXPECT_EQ (host.updateMenu(), kHostErrNone);
        auto* command = host.findCommand ("Glyphary");
        EXPECT_TRUE (command->enabled);
        EXPECT_EQ (command->checked, c.checked) << c.shown << c.frontmost;
    }

    // A failing IsShown query makes the hook return that query's code.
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

// Calls every hook the host holds with the given global reference, as a host
// that keeps them would; each must do nothing and report no error.
static void expectHooksDoNothing (FakeHost& host, HostRefcon globalRefcon)
{
    // The hooks receive whatever reference the host passes, here a null one after a failed load or
    // one already freed by the death hook.
    host.globalRefcon = globalRefcon;
    const auto menuBefore = host.menu.size();
    const int togglesBefore = host.toggles;

    for (auto& entry : host.commandHooks)
    {
        int32_t handled = 0;
        EXPECT_EQ (entry.hook (globalRefcon, entry.refcon, entry.command, entry.priority, 0, &handled), kHostErrNone);
        EXPECT_EQ (handled, 0);
    }
    if (host.updateMenuHook != nullptr)
        EXPECT_EQ (host.updateMenu(), kHostErrNone);
    if (host.idleHook != nullptr)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ (host.idle(), kHostErrNone);
    if (host.createPanelHook != nullptr)
    {
        HostRefcon panel = nullptr;
        // A null container must yield no panel and no error.
        EXPECT_EQ (host.createPanel (nullptr, panel), kHostErrNone);
        EXPECT_EQ (panel, nullptr);
    }
    if (host.deathHook != nullptr)
        EXPECT_EQ (host.death(), kHostErrNone);

    EXPECT_EQ (host.toggles, togglesBefore);
    EXPECT_EQ (host.menu.size(), menuBefore);
    // No late hook may enable or check any command.
    for (auto& command : host.menu)
        EXPECT_FALSE (command.enabled || command.checked) << command.name;
    EXPECT_FALSE (MyClass::exists()) << "no plug-in state was made again";
    EXPECT_EQ (host.heldTotal(), 0);
    host.globalRefcon = nullptr;
}

TEST (Hooks, AfterAFailedStartTheKeptHooksDoNothing)
{
    // Each registration that can fail after others have succeeded.
    for (const char* failing : { "RegisterUpdateMenuHook", "RegisterCreatePanelHook", "RegisterIdleHook",
                                 "RegisterDeathHook" })
    {
        SCOPED_TRACE (failing);
        FakeHost host;
        host.failing[failing] = 9;
        ASSERT_EQ (host.load(), 9);
        ASSERT_FALSE (host.commandHooks.empty()) << "the host kept the hooks registered before the failure";
        // The hooks get a null global reference, since the failed load left none.
        expectHooksDoNothing (host, nullptr);
    }
}

TEST (Hooks, LateCallsAfterTheDeathHookDoNothing)
{
    FakeHost host;
    ASSERT_EQ (host.load(), kHostErrNone);
    const auto freed = host.globalRefcon;
    ASSERT_EQ (host.death(), kHostErrNone);

    // The reference the death hook freed, handed back once more to every hook.
    for (auto& command : host.menu)
        command.enabled = command.checked = false;
    expectHooksDoNothing (host, freed);

    // The plug-in starts again normally afterwards.
    ASSERT_EQ (host.load(), kHostErrNone);
    int32_t handled = 0;
    // Choosing the most recently inserted command is handled again after the reload.
    EXPECT_EQ (host.choose (host.menu.back().id, handled), kHostErrNone);
    EXPECT_EQ (handled, 1);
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

    // Idle calls made before any panel exists must not send the change message.
    for (int i = 0; i < 5; ++i)
        host.idle();
    pump();
    EXPECT_EQ (counter.count, 0);

    HostRefcon panel = nullptr;
    ASSERT_EQ (host.createPanel (container.handle(), panel), kHostErrNone);
    ASSERT_NE (panel, nullptr);

    // Five more idle calls after the first panel produce exactly one message, not one per call.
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
    // Taken before any panel exists, so replacing the first panel must give back that panel's hold
    // and leave a single extra one.
    const int heldBefore = host.held[kPFAppSuite];

    HostRefcon panel = nullptr;
    ASSERT_EQ (host.createPanel (first.handle(), panel), kHostErrNone);
    ASSERT_EQ (host.createPanel (second.handle(), panel), kHostErrNone);

    // Only the live watcher keeps the application suite.
    EXPECT_EQ (host.held[kPFAppSuite], heldBefore + 1);
    auto* current = panelatorOf (host).currentPanel;
    ASSERT_EQ ((HostRefcon) current, panel);
    // The replacing panel's form keeps its own watcher, and that watcher's timer is running.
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
    // The new size is picked up through idle calls and message delivery, retried at most 20 times
    // about 10 ms apart until the width follows.
    for (int i = 0; i < 20 && form->getWidth() != 730; ++i)
    {
        host.idle();
        pump (10);
    }
    EXPECT_EQ (form->getBounds(), juce::Rectangle<int> (0, 0, 730, 520));
}

TEST (Panels, AContainerDestroyedFirstSendsNoXErrorToTheHost)
{
    auto container = std::make_unique<X11Window> (500, 400);
    if (! container->available())
        GTEST_SKIP() << "needs an X display";

    FakeHost host;
    // Counts every X error that reaches the host's handler from here on.
    host.countXErrors();
    ASSERT_EQ (host.load(), kHostErrNone);
    HostRefcon panel = nullptr;
    ASSERT_EQ (host.createPanel (container->handle(), panel), kHostErrNone);
    auto* form = panelatorOf (host).currentPanel->mainForm();
    for (int i = 0; i < 5; ++i)
        host.idle();

    // The host tears its window down first and tells the plug-in later; in
    // between, the panel keeps getting idle calls and repaints. Only the
    // host's calls run the module's code here.
    container.reset();
    for (int i = 0; i < 10; ++i)
    {
        form->repaint();
        host.idle();
        juce::Thread::sleep (5);
    }
    EXPECT_EQ (host.death(), kHostErrNone);
    EXPECT_EQ (FakeHost::xErrors, 0) << "X errors of the module's connections reached the host's handler";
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
    // Without the application suite, creation fails with kHostErrMissingSuite and leaves no panel,
    // neither returned nor current.
    EXPECT_EQ (host.createPanel (container.handle(), panel), kHostErrMissingSuite);
    EXPECT_EQ (panel, nullptr);
    EXPECT_EQ (panelatorOf (host).currentPanel, nullptr);
}
