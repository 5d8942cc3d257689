/*
 * Tests MySED, a search strip that the fixture sizes to 678 × 18 before each test, for four
 * things: where its editor and clear button are placed, the clear button showing while there is
 * text, focus changes being announced, and the focus frame it paints. Layout tests read bounds
 * straight after construction. Behaviour tests drive the editor and then deliver pending messages.
 * Paint tests render the strip and compare chosen pixels with the theme's field and focus colours.
 */
#include <gtest/gtest.h>

#include "fontlist/searundo.h"
#include "support/ColourFixture.h"
#include "support/MouseTools.h"
#include "support/PixelTools.h"

namespace
{
class MySEDTest : public ColourFixture
{
protected:
    // Sizing in the constructor lays out the children before any test body runs. The 678-pixel
    // width gives an editor spanning x 16 to 656 and a clear button spanning x 658 to 676, which
    // is what PlacesEditorAndClearButton checks.
    MySEDTest() { search.setBounds (0, 0, 678, 18); }

    MySED search;
};
}

TEST_F (MySEDTest, PlacesEditorAndClearButton)
{
    EXPECT_EQ (search.editor.getBounds(), juce::Rectangle<int> (16, 0, 641, 18));
    EXPECT_EQ (search.clearButton.getBounds(), juce::Rectangle<int> (658, 1, 19, 16));
    EXPECT_EQ (search.editor.getLeftIndent(), 4);
    EXPECT_EQ (search.editor.getTopIndent(), 1);
}

TEST_F (MySEDTest, ClearButtonShowsWithTextAndEmptiesTheField)
{
    EXPECT_FALSE (search.clearButton.isVisible());

    search.editor.setText ("g", true);
    // The clear button's visibility is only checked after pending messages are delivered, so the
    // change must be able to arrive as a message.
    deliverMessages();
    EXPECT_TRUE (search.clearButton.isVisible());

    // The test expects the field to be empty and the button hidden after at most two rounds of
    // message delivery.
    search.clearButton.mouseUp (mouseAt (search.clearButton, { 5, 5 }));
    deliverMessages();
    deliverMessages();
    EXPECT_EQ (search.editor.getText(), "");
    EXPECT_FALSE (search.clearButton.isVisible());
}

TEST_F (MySEDTest, FocusChangesAreAnnounced)
{
    ChangeCounter focusMessages (search.editor);

    search.editor.focusGained (juce::Component::focusChangedByMouseClick);
    EXPECT_TRUE (search.editor.hasFocus);
    EXPECT_EQ (focusMessages.received(), 1);

    // The count stays at 1 after focus is lost, so losing focus clears hasFocus without a second
    // counted message.
    search.editor.focusLost (juce::Component::focusChangedByMouseClick);
    EXPECT_FALSE (search.editor.hasFocus);
    EXPECT_EQ (focusMessages.received(), 1);
}

TEST_F (MySEDTest, StripIsOneFieldWithAFocusFrameOnlyWhileFocused)
{
    const auto field = colours.grey ("texteditbgF");
    const auto accent = colours.rgb ("focus");

    auto unfocused = render (search);
    // Strip, icon margin and editor share the field colour; no outline anywhere.
    EXPECT_TRUE (pixelIs (unfocused, 1, 9, field));
    EXPECT_TRUE (pixelIs (unfocused, 300, 0, field));
    EXPECT_TRUE (pixelIs (unfocused, 300, 17, field));
    EXPECT_TRUE (pixelIs (unfocused, 16, 9, field));
    EXPECT_TRUE (pixelIs (unfocused, 656, 9, field));
    // The magnifier is drawn faded near (4, 4).
    EXPECT_FALSE (inkBounds (unfocused, { 0, 0, 16, 18 }, field, 20).isEmpty());

    // Setting the flag directly, without calling focusGained, is enough to make paint draw the
    // frame.
    search.editor.hasFocus = true;
    auto focused = render (search);
    // The frame lines sit on the strip's edges, half a pixel inside.
    for (auto p : { juce::Point<int> (0, 9), juce::Point<int> (300, 0), juce::Point<int> (677, 9) })
        EXPECT_LT (colourDistance (focused.getPixelAt (p.x, p.y), field.interpolatedWith (accent, 0.5f)), 3)
            << p.toString();
    // The middle row at x 300 keeps the plain field colour, so the frame covers only the edges.
    EXPECT_TRUE (pixelIs (focused, 300, 9, field));
}
