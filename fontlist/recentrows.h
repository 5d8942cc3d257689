#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MainFWC;

// The rows of the "Recent" tab: the panel's recently applied families,
// newest first, drawn and handled as the font list's rows are. A family no
// longer installed shows its name marked as missing and cannot be chosen.
class RecentRows : public juce::ListBoxModel
{
public:
    explicit RecentRows (MainFWC& panel);

    int getNumRows() override;
    void paintListBoxItem (int rowNumber, juce::Graphics&, int width, int height, bool rowIsSelected) override;
    void selectedRowsChanged (int lastRowSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;
    void returnKeyPressed (int lastRowSelected) override;

    // The family name of a row; empty for a row that does not exist.
    juce::String nameOfRow (int row) const;
    // Whether the row names a family that is no longer installed.
    bool isMissing (int row) const;
    // A default font named after the row's family; a default font (no
    // family) for a missing family or a row that does not exist.
    juce::Font fontOfRow (int row) const;
    // The installed families of the selected rows.
    juce::StringArray selectedNames() const;

    // Set while the list changes under the selection: those changes are not the user's.
    bool quiet = false;

private:
    void applyRow (int row);

    MainFWC& panel;
};
