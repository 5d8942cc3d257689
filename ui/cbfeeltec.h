#pragma once

#include "ui/cbfeelte.h"

// The look-and-feel of a favourites folder's rename editor: the same
// one-pixel outline (none while disabled) and themed context menu as the
// other text editors of the panel.
class CBFeelTEC : public CBFeelTE
{
public:
    CBFeelTEC();
    ~CBFeelTEC() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CBFeelTEC)
};
