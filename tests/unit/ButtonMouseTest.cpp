/*
 * Drives five button classes with mouse events built by mouseAt and checks their over, down, on
 * and active flags. It also checks the change messages they send, which ChangeCounter counts. The
 * expectations read received() as the number of messages since the previous call: a toggle's
 * press, release and press give 1, 0, 1. The classes differ on when they send: on press, on
 * release, or on press only while enabled.
 */
#include <gtest/gtest.h>

#include "support/ColourFixture.h"
#include "support/MouseTools.h"
#include "ui/aebutton.h"
#include "ui/sebut.h"
#include "ui/tabbtn.h"
#include "ui/toglbtn.h"
#include "ui/xbut.h"

namespace
{
TEST (AeButtonMouse, PressDragOutsideAndReleaseStillSends)
{
    AeButton button ("Apply");
    button.setSize (60, 20);
    ChangeCounter messages (button);

    button.mouseMove (mouseAt (button, { 10, 10 }));
    EXPECT_TRUE (button.over);
    button.mouseDown (mouseAt (button, { 10, 10 }));
    EXPECT_TRUE (button.down);
    EXPECT_EQ (messages.received(), 0);

    // The exit and the release carry the press point (10,10) and happen far outside the button, as
    // at the end of a drag that left it. The release must still clear down and over and send one
    // message.
    button.mouseExit (mouseAt (button, { 200, 80 }, juce::ModifierKeys::leftButtonModifier, juce::Point<float> (10, 10)));
    button.mouseUp (mouseAt (button, { 200, 80 }, {}, juce::Point<float> (10, 10)));

    EXPECT_FALSE (button.down);
    EXPECT_FALSE (button.over);
    EXPECT_EQ (messages.received(), 1);
}

TEST (TglBtnMouse, EachPressFlipsAndSendsReleaseDoesNothing)
{
    // "nosuchicon" checks that flipping and sending do not depend on the image being found.
    for (const char* name : { "boldicon", "itaicon", "nosuchicon" })
    {
        SCOPED_TRACE (name);
        TglBtn toggle;
        toggle.setImage (name);
        ChangeCounter messages (toggle);

        toggle.mouseDown (mouseAt (toggle, { 5, 5 }));
        EXPECT_TRUE (toggle.on);
        EXPECT_EQ (messages.received(), 1);

        toggle.mouseUp (mouseAt (toggle, { 5, 5 }, {}));
        EXPECT_TRUE (toggle.on);
        EXPECT_EQ (messages.received(), 0);

        toggle.mouseDown (mouseAt (toggle, { 5, 5 }));
        EXPECT_FALSE (toggle.on);
        EXPECT_EQ (messages.received(), 1);
    }
}

TEST (TglBtnMouse, MoveAndExitTrackOver)
{
    TglBtn toggle;
    toggle.mouseMove (mouseAt (toggle, { 5, 5 }, {}));
    EXPECT_TRUE (toggle.over);
    toggle.mouseExit (mouseAt (toggle, { 50, 5 }, {}));
    EXPECT_FALSE (toggle.over);
}

// Each press flips active and sends one message. While active, the button keeps over set even
// after the mouse leaves.
TEST (SeaBtnMouse, EnabledPressSendsAndLatches)
{
    SeaBtn button;
    ChangeCounter messages (button);

    button.mouseMove (mouseAt (button, { 5, 5 }, {}));
    button.mouseDown (mouseAt (button, { 5, 5 }));
    EXPECT_TRUE (button.active);
    EXPECT_EQ (messages.received(), 1);

    // A latched button stays lit when the mouse leaves.
    button.mouseExit (mouseAt (button, { 50, 5 }, {}));
    EXPECT_TRUE (button.over);

    button.mouseDown (mouseAt (button, { 5, 5 }));
    EXPECT_FALSE (button.active);
    EXPECT_EQ (messages.received(), 1);
    button.mouseExit (mouseAt (button, { 50, 5 }, {}));
    EXPECT_FALSE (button.over);
}

// Whether the button starts active or not, a disabled button keeps its state and sends nothing.
TEST (SeaBtnMouse, DisabledIgnoresPresses)
{
    for (bool active : { false, true })
    {
        SeaBtn button;
        button.enabled = false;
        button.active = active;
        ChangeCounter messages (button);

        button.mouseDown (mouseAt (button, { 5, 5 }));
        button.mouseUp (mouseAt (button, { 5, 5 }, {}));

        EXPECT_EQ (button.active, active);
        EXPECT_EQ (messages.received(), 0);
    }
}

// Starting active or not, a press sends one message but leaves active unchanged.
TEST (TabBtnMouse, PressOnlyReportsTheOwnerSwitchesTabs)
{
    for (bool active : { false, true })
    {
        TabBtn tab;
        tab.active = active;
        ChangeCounter messages (tab);

        tab.mouseMove (mouseAt (tab, { 5, 5 }, {}));
        EXPECT_TRUE (tab.over);
        tab.mouseDown (mouseAt (tab, { 5, 5 }));
        tab.mouseUp (mouseAt (tab, { 5, 5 }, {}));

        EXPECT_EQ (tab.active, active);
        EXPECT_EQ (messages.received(), 1);
        tab.mouseExit (mouseAt (tab, { 90, 5 }, {}));
        EXPECT_FALSE (tab.over);
    }
}

// Hovering lights the button without a message, and only the release sends.
TEST (XBtnMouse, SendsOnReleaseOnly)
{
    XBtn button;
    button.setSize (20, 18);
    ChangeCounter messages (button);

    button.mouseMove (mouseAt (button, { 5, 5 }, {}));
    EXPECT_TRUE (button.over);
    EXPECT_EQ (messages.received(), 0);

    button.mouseUp (mouseAt (button, { 5, 5 }, {}));
    EXPECT_EQ (messages.received(), 1);

    button.mouseExit (mouseAt (button, { 50, 5 }, {}));
    EXPECT_FALSE (button.over);
}

// When disabled, a move does not set over, but a release still sends one message.
TEST (XBtnMouse, DisabledDoesNotLightUpButStillReportsRelease)
{
    XBtn button;
    button.enabled = false;
    ChangeCounter messages (button);

    button.mouseMove (mouseAt (button, { 5, 5 }, {}));
    EXPECT_FALSE (button.over);

    button.mouseUp (mouseAt (button, { 5, 5 }, {}));
    EXPECT_EQ (messages.received(), 1);
}
}
