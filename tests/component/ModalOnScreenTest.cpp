#include "support/ColourFixture.h"
#include "support/X11Window.h"
#include "support/MouseTools.h"
#include "ui/about.h"
#include "ui/aebutton.h"
#include "ui/optbtn.h"

// The real modal paths: a dialog and a menu on a display. Without a display
// these tests are skipped; run the test program under Xvfb to include them.
namespace
{
class ModalOnScreen : public ColourFixture
{
protected:
    void SetUp() override
    {
        if (! testDisplayAvailable())
            GTEST_SKIP() << "needs a display";
    }

    static juce::DialogWindow* findAboutDialog()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* dialog = dynamic_cast<juce::DialogWindow*> (desktop.getComponent (i)))
                if (dialog->getName() == "About Glyphary" && dialog->isVisible())
                    return dialog;
        return nullptr;
    }

    // Opens the About dialog and, once it is up, closes it the given way.
    // Returns the dialog's result, or -1 when the dialog did not appear.
    int openAndClose (std::function<void (juce::DialogWindow&)> close)
    {
        // Polls for the dialog and closes it once it is up; after 3 s it
        // closes it anyway, so a failing close cannot hang the test program.
        // A timer of this function's own: nothing of it outlives the call.
        struct Closer : juce::Timer
        {
            void timerCallback() override
            {
                if (auto* dialog = findAboutDialog())
                {
                    if (++ticks > 150)
                    {
                        stopTimer();
                        dialog->exitModalState (-2);
                        return;
                    }
                    if (! seen)
                    {
                        seen = true;
                        contentBounds = dialog->getContentComponent()->getBounds();
                        close (*dialog);
                    }
                }
                else if (seen)
                {
                    stopTimer();
                }
            }

            std::function<void (juce::DialogWindow&)> close;
            bool seen = false;
            int ticks = 0;
            juce::Rectangle<int> contentBounds;
        } closer;
        closer.close = std::move (close);
        closer.startTimer (20);

        const int result = About::openDialog();
        deliverMessages();

        EXPECT_EQ (findAboutDialog(), nullptr);
        // Without a window manager the window can come out a little larger
        // than asked; the whole box must still be inside it.
        EXPECT_GE (closer.contentBounds.getWidth(), 422);
        EXPECT_GE (closer.contentBounds.getHeight(), 129);
        return closer.seen ? result : -1;
    }
};

TEST_F (ModalOnScreen, AboutClosesWithOkEscapeAndTheWindowsCloseButton)
{
    auto pressOk = [] (juce::DialogWindow& dialog)
    {
        auto* about = dynamic_cast<About*> (dialog.getContentComponent());
        ASSERT_NE (about, nullptr);
        about->okButton->mouseDown (mouseAt (*about->okButton, { 10, 10 }));
        about->okButton->mouseUp (mouseAt (*about->okButton, { 10, 10 }, {}));
    };
    auto pressEscape = [] (juce::DialogWindow& dialog)
    {
        dialog.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey));
    };
    auto closeWindow = [] (juce::DialogWindow& dialog)
    {
        dialog.getPeer()->handleUserClosingWindow();
    };

    EXPECT_EQ (openAndClose (pressOk), 0);
    EXPECT_EQ (openAndClose (pressEscape), 0);
    EXPECT_EQ (openAndClose (closeWindow), 0);
}

TEST_F (ModalOnScreen, DismissedMenuSendsNothingAndLeavesTheButtonUnlit)
{
    juce::Component window;
    window.setBounds (100, 100, 200, 100);
    OptBtn button;
    window.addAndMakeVisible (button);
    button.setTopLeftPosition (10, 40);
    window.addToDesktop (0);
    window.setVisible (true);

    // JUCE dismisses the menus of a process that has no focused window: the
    // window takes the focus first, as a host's panel has it when clicked
    // (this test may be the first of its program to show a window).
    window.toFront (true);
    for (int i = 0; i < 100 && ! juce::Process::isForegroundProcess(); ++i)
        deliverMessages();
    ASSERT_TRUE (juce::Process::isForegroundProcess());

    ChangeCounter messages (button);
    bool menuWasShowing = false;
    juce::Timer::callAfterDelay (200, [&]
    {
        menuWasShowing = juce::PopupMenu::dismissAllActiveMenus();
    });

    button.mouseMove (mouseAt (button, { 5, 5 }, {}));
    button.mouseDown (mouseAt (button, { 5, 5 }));

    EXPECT_TRUE (menuWasShowing);
    EXPECT_EQ (messages.received(), 0);
    EXPECT_FALSE (button.over);
    EXPECT_FALSE (button.menuOpen);
    EXPECT_EQ (colours.theme, juColors::standard);
}
}
