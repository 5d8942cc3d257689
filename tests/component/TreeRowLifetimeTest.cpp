#include "favourites/cucomp.h"
#include "support/X11Window.h"
#include "support/FavouritesFixture.h"

// Row components come and go while the pointer rests in the tree: whatever
// takes a row out of view (keys, scrolling, a folder closing, a rebuild, a
// smaller tree), the next mouse move must not reach the freed component.
// Use-after-free does not always crash: run these under valgrind (the test
// "memcheck_tree_rows" does) to see a fault.
namespace
{
class TreeRowLifetime : public FavouritesFixture
{
protected:
    void SetUp() override
    {
        if (! testDisplayAvailable())
            GTEST_SKIP() << "needs a display for real mouse events";

        FavouritesFixture::SetUp();

        // Three folders of fifteen fonts (one nested folder in "A"): far more
        // rows than the 400 pixels show.
        juce::String xml;
        for (auto* folder : { "A", "B", "C" })
        {
            xml << "<Node type='1' name='" << folder << "'>";
            if (juce::String (folder) == "A")
                xml << "<Node type='1' name='Inner'><Node type='0' name='deep'/></Node>";
            for (int i = 0; i < 15; ++i)
                xml << "<Node type='0' name='" << folder << i << "'/>";
            xml << "</Node>";
        }
        treeXml = xml;
        tree.addToDesktop (0);
        tree.setVisible (true);
        layOut();
    }

    // The mouse as the window gets it: through the peer, so that the view and
    // the tree's own listener both see it, in JUCE's order.
    void moveMouseTo (juce::Point<float> p, juce::ModifierKeys buttons = {})
    {
        tree.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, p, buttons,
                                          juce::MouseInputSource::defaultPressure,
                                          juce::MouseInputSource::defaultOrientation,
                                          juce::Time::currentTimeMillis());
        deliverMessages();
    }

    // The middle of a folder's open/close button, in the tree's coordinates.
    juce::Point<float> triangleOf (const juce::String& path)
    {
        // (The area of an item spans its open sub-items too.)
        const auto area = item (path).getItemPosition (true);
        return { (float) (area.getX() - tree.getIndentSize() / 2),
                 (float) area.getY() + (float) item (path).getItemHeight() / 2.0f };
    }

    juce::Component* rowOf (const juce::String& path) { return tree.getItemComponent (&item (path)); }

    juce::String treeXml;
};

TEST_F (TreeRowLifetime, ARowLeavingTheViewUnderThePointerLeavesTheTreeWorking)
{
    struct Case
    {
        const char* name;
        const char* folder;
        std::function<void (MyTree&)> takeRowAway;
    };

    const Case cases[] = {
        { "End", "A", [] (MyTree& t) { t.keyPressed (juce::KeyPress (juce::KeyPress::endKey)); } },
        { "Page Down", "A", [] (MyTree& t)
          {
              for (int i = 0; i < 3; ++i)
                  t.keyPressed (juce::KeyPress (juce::KeyPress::pageDownKey));
          } },
        { "scrolling", "A", [] (MyTree& t) { t.getViewport()->setViewPosition (0, 600); } },
        { "parent closed", "A/Inner", [] (MyTree& t) { t.getRootItem()->getSubItem (0)->setOpen (false); } },
        { "smaller tree", "B", [] (MyTree& t) { t.setSize (300, 60); } },
        { "rebuild", "A", [] (MyTree& t)
          {
              auto copy = CuItem::fromXml (*CuItem::toXml (*t.getRootItem()));
              t.setRoot (std::move (copy));
          } },
        { "rename elsewhere", "A", [] (MyTree& t)
          {
              if (auto* folder = dynamic_cast<CuItem*> (t.getRootItem()->getSubItem (2)))
                  folder->openEditor();
          } },
        { "parent deleted", "A/Inner", [] (MyTree& t)
          {
              t.getRootItem()->getSubItem (0)->setSelected (true, true);
              t.deleteSelectedItems();
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        tree.setSize (300, 400);
        build (treeXml);
        item ("A/Inner").setOpen (true);
        tree.getViewport()->setViewPosition (0, 0);
        item ("A").setSelected (true, true);
        layOut();

        // "B" sits below the first fifteen rows: bring it near the bottom.
        if (juce::String (c.folder) == "B")
        {
            tree.getViewport()->setViewPosition (0, item ("B").getItemPosition (false).getY() - 320);
            layOut();
        }

        juce::Component::SafePointer<juce::Component> row (rowOf (c.folder));
        ASSERT_NE (row, nullptr);
        // The pointer comes to rest on the triangle, clicks it twice (closed
        // and open again) and stays.
        const auto pointer = triangleOf (c.folder);
        moveMouseTo (pointer.translated (0, 2));
        moveMouseTo (pointer);
        for (int i = 0; i < 2; ++i)
        {
            moveMouseTo (pointer, juce::ModifierKeys::leftButtonModifier);
            moveMouseTo (pointer);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (400);   // no double-click
        }
        ASSERT_TRUE (item (c.folder).isOpen());

        c.takeRowAway (tree);
        layOut();
        ASSERT_EQ (row, nullptr) << "the row component under the pointer must be gone for this case: "
                                 << tree.getViewport()->getViewPositionY();

        // The next moves reach whatever rows are there now.
        moveMouseTo (pointer.translated (30, 3));
        moveMouseTo ({ 150.0f, 14.0f });
        EXPECT_EQ (tree.hovering, 1);
        EXPECT_EQ (tree.noHoverRow, 0);
        EXPECT_LE (tree.hoverY, 14);
        EXPECT_GT (tree.hoverY + tree.hoverHeight, 14);

        // And the tree still takes a rename.
        tree.finishRenaming();
        auto& folder = item ("C");
        folder.openEditor();
        tree.scrollToKeepItemVisible (&folder);
        layOut();
        auto* editor = folder.getRenameEditor();
        ASSERT_NE (editor, nullptr);
        folder.closeEditor (*editor);
        EXPECT_FALSE (tree.editing);
    }
}
} // namespace
