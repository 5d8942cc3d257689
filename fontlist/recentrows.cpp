/*
 * Serves the panel's recent families to the Recent tab's list box. Rows come straight from
 * RecentFonts and are painted by FontRowPainter with the panel's sample text, filter and size.
 * Selections, activations and right clicks go back to the panel through choose and showAddToMenu.
 */
#include "fontlist/recentrows.h"
#include "fontlist/fontcatalogue.h"
#include "fontlist/fontrowpainter.h"
#include "fontlist/mainfwc.h"
#include "ui/jucolors.h"

RecentRows::RecentRows (MainFWC& p) : panel (p) {}

int RecentRows::getNumRows()
{
    return panel.recentFonts.names().size();
}

juce::String RecentRows::nameOfRow (int row) const
{
    // StringArray's index operator gives an empty string out of range, so no bounds check is
    // needed here.
    return panel.recentFonts.names()[row];
}

bool RecentRows::isMissing (int row) const
{
    // Asked again on every call rather than stored, so a row can become missing while the list
    // stays unchanged.
    return ! FontCatalogue::isInstalled (nameOfRow (row));
}

juce::Font RecentRows::fontOfRow (int row) const
{
    // The range is checked first so that isMissing is never asked about a row that does not exist.
    // The height is the default font's.
    if (! juce::isPositiveAndBelow (row, panel.recentFonts.names().size()) || isMissing (row))
        return {};

    return juce::Font (nameOfRow (row), juce::Font().getHeight(), juce::Font::plain);
}

juce::StringArray RecentRows::selectedNames() const
{
    juce::StringArray names;
    const auto selected = panel.recentBox.getSelectedRows();
    // Missing families are left out, so the Add to menu never offers them.
    for (int i = 0; i < selected.size(); ++i)
        if (! isMissing (selected[i]))
            names.add (nameOfRow (selected[i]));
    return names;
}

void RecentRows::paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    FontRowPainter::Row row;
    row.family = nameOfRow (rowNumber);
    row.sampleText = panel.sampleText;
    row.filterText = panel.filterText;
    row.sampleSize = panel.sampleSize;
    row.selected = rowIsSelected;
    row.hovered = panel.recentBox.over && panel.recentBox.hoverRow == rowNumber;
    row.missing = isMissing (rowNumber);
    FontRowPainter::paint (g, row, width, height, *juColors::instance());
}

void RecentRows::selectedRowsChanged (int lastRowSelected)
{
    // Selecting makes the family current without asking to apply it. While quiet is set, the
    // list's own changes choose nothing.
    if (! quiet)
        panel.choose (fontOfRow (lastRowSelected), false);
}

void RecentRows::listBoxItemClicked (int, const juce::MouseEvent& event)
{
    // Takes keyboard focus so that Return reaches this list after a click.
    if (panel.recentBox.isShowing())
        panel.recentBox.grabKeyboardFocus();

    // The menu covers every selected installed family, not just the row that was clicked.
    if (event.mods.isRightButtonDown())
        panel.showAddToMenu (selectedNames());
}

void RecentRows::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    applyRow (row);
}

void RecentRows::returnKeyPressed (int lastRowSelected)
{
    applyRow (lastRowSelected);
}

void RecentRows::applyRow (int row)
{
    // A family no longer installed is never applied.
    if (nameOfRow (row).isNotEmpty() && ! isMissing (row))
        panel.choose (fontOfRow (row), true);
}
