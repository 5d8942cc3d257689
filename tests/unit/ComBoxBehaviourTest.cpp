/*
 * Checks that ComBox keeps its hover state in its own look-and-feel member feel. It also checks
 * that a Value attached to the selected id does not change the text that is shown.
 */
#include <gtest/gtest.h>

#include "support/MouseTools.h"
#include "ui/combobb.h"

namespace
{
TEST (ComBoxBehaviour, MoveAndExitSetTheFeelsOverFlag)
{
    ComBox box;
    box.setSize (172, 18);
    // The box draws with its own feel member, which is where the over flag lives.
    EXPECT_EQ (&box.getLookAndFeel(), &box.feel);

    box.mouseMove (mouseAt (box, { 20, 9 }, {}));
    EXPECT_TRUE (box.feel.over);
    box.mouseExit (mouseAt (box, { 20, 40 }, {}));
    EXPECT_FALSE (box.feel.over);
}

TEST (ComBoxBehaviour, AnAttachedValueDoesNotChangeTheShownSelection)
{
    ComBox box;
    box.addItem ("Regular", 1);
    box.addItem ("Bold", 2);
    box.setSelectedId (1, juce::dontSendNotification);

    juce::Value external (1);
    box.getSelectedIdAsValue().referTo (external);
    external = 2;
    // Value changes reach listeners asynchronously, so pending messages are delivered before the
    // shown text is checked.
    deliverMessages();

    EXPECT_EQ (box.getText(), "Regular");
}
}
