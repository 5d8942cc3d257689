/*
 * Tests List's hover tracking on a five-row model with 20-pixel rows in a 120 by 200 list: it
 * feeds events built by mouseAt straight to List::mouseMove and mouseExit and reads hoverRow and
 * over.
 */
#include <gtest/gtest.h>

#include "support/MouseTools.h"
#include "ui/list.h"

namespace
{
struct RowsModel : juce::ListBoxModel
{
    int rows = 5;
    int getNumRows() override { return rows; }
    void paintListBoxItem (int, juce::Graphics&, int, int, bool) override {}
};

class ListHover : public ::testing::Test
{
protected:
    RowsModel model;
    List list;

    void SetUp() override
    {
        list.setModel (&model);
        list.setRowHeight (20);
        list.setBounds (0, 0, 120, 200);
        list.updateContent();
    }

    // Builds the event relative to target but always delivers it to the list, so a move over a
    // child row component can be simulated.
    void moveTo (juce::Component& target, juce::Point<float> local)
    {
        list.mouseMove (mouseAt (target, local, {}));
    }
};

TEST_F (ListHover, StartsWithNoRowAndMultipleSelection)
{
    List fresh;
    EXPECT_EQ (fresh.hoverRow, -1);
    EXPECT_FALSE (fresh.over);
    EXPECT_EQ (fresh.getModel(), nullptr);

    // Passing false for deselecting others adds row 3 beside row 1, showing that multiple
    // selection is on.
    list.selectRow (1);
    list.selectRow (3, false, false);
    EXPECT_EQ (list.getNumSelectedRows(), 2);
}

TEST_F (ListHover, RowUnderThePointerTable)
{
    struct Case { float x, y; int row; };
    // Row is y / 20: y 19 is row 0 and y 20 row 1; y 100 and beyond, or x outside 0 to 119, gives
    // -1 while over stays true.
    const Case cases[] = {
        { 10,  0,  0 }, { 10, 19,  0 }, { 10, 20,  1 }, { 60, 99, 4 },
        { 10, 100, -1 },    // below the last row
        { 10, 190, -1 },
        { 120, 30, -1 },    // right of the list
        { -1,  30, -1 },    // left of it
    };

    for (const auto& c : cases)
    {
        moveTo (list, { c.x, c.y });
        EXPECT_EQ (list.hoverRow, c.row) << c.x << ", " << c.y;
        EXPECT_TRUE (list.over);
    }
}

TEST_F (ListHover, MovesOverARowComponentAreMeasuredInTheListAndFollowScrolling)
{
    model.rows = 40;
    list.updateContent();

    // The list's own row component for row 2, inside the viewport's content.
    juce::Component* rowComponent = nullptr;
    // Row 2 sits at y 40 with 20-pixel rows.
    for (auto* child : list.getViewport()->getViewedComponent()->getChildren())
        if (child->getY() == 40)
            rowComponent = child;
    ASSERT_NE (rowComponent, nullptr);
    moveTo (*rowComponent, { 5, 5 });
    EXPECT_EQ (list.hoverRow, 2);

    // Scrolling 60 pixels shifts rows by three, so y 10 in the list lands in row 3.
    list.getViewport()->setViewPosition (0, 60);
    moveTo (list, { 10, 10 });
    EXPECT_EQ (list.hoverRow, 3);
}

TEST_F (ListHover, ExitClearsOver)
{
    moveTo (list, { 10, 10 });
    list.mouseExit (mouseAt (list, { 10, 300 }, {}));
    EXPECT_FALSE (list.over);
}
}
