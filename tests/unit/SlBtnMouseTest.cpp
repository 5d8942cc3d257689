/*
 * Drives SlBtn by calling its mouse handlers directly with events built by mouseAt, then reads its
 * public fields. setImageWord sets the icon, the unit, the starting and default value, and the
 * range. A left drag then changes the value by one per pixel moved since the previous drag event,
 * clamped to the range. A right press on the number restores the default only when that default is
 * 0 or 100. Change messages are checked through ChangeCounter, or through a listener after
 * delivery.
 */
#include <gtest/gtest.h>

#include "support/MouseTools.h"
#include "ui/slbtn.h"

namespace
{
// Drags from a press at x 40 through the given x positions.
void dragThrough (SlBtn& control, std::initializer_list<float> xs)
{
    // Every drag event is given this press point as its starting point, so the control sees one
    // continuous gesture.
    const juce::Point<float> pressedAt (40, 9);
    control.mouseDown (mouseAt (control, pressedAt));
    for (auto x : xs)
        control.mouseDrag (mouseAt (control, { x, 9 }, juce::ModifierKeys::leftButtonModifier, pressedAt));
}

// Releases at the press point with no buttons; the tests expect this to clear dragging and
// lastDelta.
void release (SlBtn& control)
{
    control.mouseUp (mouseAt (control, { 40, 9 }, {}, juce::Point<float> (40, 9)));
}

TEST (SlBtnDrag, MovesOnePerPixelRelativeToTheLastDragPosition)
{
    SlBtn control;
    control.setImageWord ("tTicon", " pt", 195, 10, 200);
    ChangeCounter messages (control);

    // 40 to 60 is 20 pixels, and 195 + 20 = 215 is held at the maximum of 200, while lastDelta
    // still records the full 20.
    dragThrough (control, { 60 });          // 20 right: clamped
    EXPECT_EQ (control.value, 200);
    EXPECT_TRUE (control.dragging);
    EXPECT_EQ (control.lastDelta, 20);

    // Measured from the previous event at 60, not from the press at 40: 60 to 57 is -3, so 200
    // becomes 197. Measuring from the press would give 195 + 17, clamped to 200.
    control.mouseDrag (mouseAt (control, { 57, 9 }, juce::ModifierKeys::leftButtonModifier, juce::Point<float> (40, 9)));
    EXPECT_EQ (control.value, 197);         // 3 back from the last position

    EXPECT_GE (messages.received(), 1);
    release (control);
    EXPECT_FALSE (control.dragging);
    EXPECT_EQ (control.lastDelta, 0);
}

TEST (SlBtnDrag, ValueTable)
{
    struct Case { int start, min, max; std::vector<float> xs; int expected; };
    // Each drag begins with a press at x 40. In the row after the clamp, motion after clamping
    // counts from the last x, so 0 to 10 adds 10 to 6. The last row goes +10, -5 and -10 to end at
    // -5.
    const Case cases[] = {
        { 20,  6, 200, { 45.0f },              25 },    // plain move right
        { 20,  6, 200, { 30.0f },               10 },   // left
        { 20,  6, 200, { 0.0f },                 6 },   // clamped at the minimum
        { 20,  6, 200, { 0.0f, 10.0f },         16 },   // back from the clamp by 10
        { 0, -50,  50, { 41.4f },                1 },   // rounded to the nearest pixel
        { 0, -50,  50, { 41.6f },                2 },
        { 0, -50,  50, { 50.0f, 45.0f, 35.0f }, -5 },   // wandering ends where the pointer is
    };

    for (const auto& c : cases)
    {
        SlBtn control;
        control.setImageWord ("kericon", "", c.start, c.min, c.max);
        // An empty list sends only the press; the loop below supplies the drags.
        dragThrough (control, std::initializer_list<float> {});
        for (auto x : c.xs)
            control.mouseDrag (mouseAt (control, { x, 9 }, juce::ModifierKeys::leftButtonModifier, juce::Point<float> (40, 9)));
        EXPECT_EQ (control.value, c.expected) << "start " << c.start << ", last x " << c.xs.back();
    }
}

TEST (SlBtnDrag, ANewDragStartsFromTheReleasedValue)
{
    SlBtn control;
    control.setImageWord ("shicon", " %", 100, 0, 1000);

    dragThrough (control, { 50 });
    release (control);
    EXPECT_EQ (control.value, 110);

    // The first drag added 10 and was released at 110; this press at 40 and drag to 45 adds 5 to
    // 110, not to the default of 100.
    dragThrough (control, { 45 });
    EXPECT_EQ (control.value, 115);
}

TEST (SlBtnDrag, LastChangeMessageCarriesTheLatestValue)
{
    SlBtn control;
    control.setImageWord ("swicon", " %", 100, 0, 1000);

    // Records value when each change callback runs. Delivery happens only after all four drags, so
    // the last record must already be 104, the value after the final step.
    struct Reader : juce::ChangeListener
    {
        SlBtn& source;
        std::vector<int> seen;
        explicit Reader (SlBtn& s) : source (s) { source.addChangeListener (this); }
        ~Reader() override { source.removeChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override { seen.push_back (source.value); }
    } reader (control);

    dragThrough (control, { 41, 42, 43, 44 });
    deliverMessages();
    ASSERT_FALSE (reader.seen.empty());
    EXPECT_EQ (reader.seen.back(), 104);
}

TEST (SlBtnReset, RightPressOnTheNumberRestoresADefaultOfZeroOrHundredOnly)
{
    struct Case { int defaultValue; float x; juce::ModifierKeys mods; bool resets; };
    const auto right = juce::ModifierKeys::rightButtonModifier;
    const auto left = juce::ModifierKeys::leftButtonModifier;
    // x 22 is still the icon and 23 is the first point of the number. Only defaults of 0 or 100
    // are restored, and a reset sends exactly one change message.
    const Case cases[] = {
        { 100, 23.0f, right, true },
        { 100, 60.0f, right, true },
        {   0, 30.0f, right, true },
        { 100, 22.0f, right, false },   // on the icon
        { 100, 30.0f, left,  false },
        {  20, 30.0f, right, false },   // point size default
        {  50, 30.0f, right, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.defaultValue) + " at x " + juce::String (c.x));
        SlBtn control;
        control.setImageWord ("tTicon", " %", c.defaultValue, -100, 300);
        // Moved away from every default so that a reset is visible.
        control.value = 77;
        ChangeCounter messages (control);

        control.mouseDown (mouseAt (control, { c.x, 9 }, c.mods));

        EXPECT_EQ (control.value, c.resets ? c.defaultValue : 77);
        EXPECT_EQ (messages.received(), c.resets ? 1 : 0);
    }
}

TEST (SlBtnSetup, SetImageWordStoresRangeDefaultAndKeepsIconForUnknownNames)
{
    SlBtn control;
    // A fresh control has no icon and already shows the left-right resize cursor.
    EXPECT_FALSE (control.icon.isValid());
    EXPECT_EQ (control.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::LeftRightResizeCursor));

    control.setImageWord ("tTicon18", " px", 36, 6, 200);
    EXPECT_TRUE (control.icon.isValid());
    EXPECT_EQ (control.value, 36);
    EXPECT_EQ (control.defaultValue, 36);
    EXPECT_EQ (control.minValue, 6);
    EXPECT_EQ (control.maxValue, 200);
    EXPECT_EQ (control.unit, " px");

    const auto icon = control.icon;
    // An unknown image name leaves the previous icon in place, while the unit is still replaced.
    control.setImageWord ("nosuchicon", "", 1, 0, 2);
    EXPECT_EQ (control.icon, icon);
    EXPECT_EQ (control.unit, "");
}
}
