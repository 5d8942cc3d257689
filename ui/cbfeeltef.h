#pragma once

#include "ui/cbfeelte.h"

// The look-and-feel of the detail panel's preview editor: the same
// one-pixel outline (none while disabled) and themed context menu as the
// other text editors of the panel.
class CBFeelTEF : public CBFeelTE
{
public:
    CBFeelTEF();
    ~CBFeelTEF() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CBFeelTEF)
};
