#pragma once

#include <gtest/gtest.h>

#include "favourites/cuitem.h"
#include "favourites/mytree.h"
#include "support/MouseTools.h"
#include "ui/jucolors.h"

// A laid-out favourites tree built from a short description, with the shared
// preferences document put back afterwards.
class FavouritesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedPrefs = std::make_unique<juce::XmlElement> (*juColors::instance()->prefs);
        tree.setSize (300, 400);
    }

    // Also runs when a derived fixture skipped before this SetUp.
    void TearDown() override
    {
        if (savedPrefs != nullptr)
            *juColors::instance()->prefs = *savedPrefs;
    }

    // Replaces the tree with the stored form given, e.g.
    // "<Node type='1' name='A'><Node type='0' name='x'/></Node><Node type='0' name='y'/>"
    // for the top level, opens the top-level folders and lays it out.
    void build (const juce::String& topLevel)
    {
        auto element = juce::parseXML ("<Node type='1' name='RootFolder'>" + topLevel + "</Node>");
        tree.setRoot (CuItem::fromXml (*element));

        for (int i = 0; i < root().getNumSubItems(); ++i)
            root().getSubItem (i)->setOpen (true);

        layOut();
    }

    void layOut() { deliverMessages(); }

    juce::TreeViewItem& root() { return *tree.getRootItem(); }

    // Gives a row the sample size, as the font list does, and lays it out.
    void setSampleSize (const juce::String& path, int sampleSize)
    {
        item (path).sampleSize = sampleSize;
        item (path).treeHasChanged();
        layOut();
    }

    // The item at a path of names from the top level ("A/x").
    CuItem& item (const juce::String& path)
    {
        juce::TreeViewItem* current = tree.getRootItem();

        for (auto& part : juce::StringArray::fromTokens (path, "/", {}))
        {
            juce::TreeViewItem* next = nullptr;

            for (int i = 0; i < current->getNumSubItems() && next == nullptr; ++i)
                if (current->getSubItem (i)->getUniqueName() == part)
                    next = current->getSubItem (i);

            if (next == nullptr)
                throw std::runtime_error (("no item " + path).toStdString());

            current = next;
        }

        return dynamic_cast<CuItem&> (*current);
    }

    // "A(x y) z": folders with their children in brackets, in child order.
    static juce::String describe (juce::TreeViewItem& parent)
    {
        juce::StringArray parts;

        for (int i = 0; i < parent.getNumSubItems(); ++i)
        {
            auto* child = parent.getSubItem (i);
            auto text = child->getUniqueName();

            if (child->mightContainSubItems())
                text << "(" << describe (*child) << ")";

            parts.add (text);
        }

        return parts.joinIntoString (" ");
    }

    juce::String describeTree() { return describe (root()); }

    // The tree saved in the preferences document, described the same way.
    juce::String describeSaved()
    {
        auto* saved = juColors::instance()->prefs->getChildElement (0);

        if (saved == nullptr)
            return "<nothing saved>";

        auto copy = CuItem::fromXml (*saved);
        return describe (*copy);
    }

    int savedTrees() const
    {
        return juColors::instance()->prefs->getNumChildElements();
    }

    // The top of a row in the tree's coordinates (the middle when asked).
    juce::Point<float> pointIn (const juce::String& path, int x = 40)
    {
        const auto area = item (path).getItemPosition (true);
        return { (float) x, (float) area.getY() + (float) item (path).getItemHeight() / 2.0f };
    }

    MyTree tree;
    std::unique_ptr<juce::XmlElement> savedPrefs;
};
