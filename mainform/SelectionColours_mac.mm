// macOS: the system's selected-text colours in the calibrated RGB space.

#include "mainform/SelectionColours.h"

#include <juce_core/juce_core.h>

#import <AppKit/AppKit.h>

namespace
{
std::optional<SelectionColours::Rgb> calibrated (NSColor* colour)
{
    JUCE_AUTORELEASEPOOL
    {
        NSColor* rgb = [colour colorUsingColorSpace: [NSColorSpace genericRGBColorSpace]];
        if (rgb == nil)
            return std::nullopt;
        return SelectionColours::Rgb { SelectionColours::channelFromComponent ([rgb redComponent]),
                                       SelectionColours::channelFromComponent ([rgb greenComponent]),
                                       SelectionColours::channelFromComponent ([rgb blueComponent]) };
    }
}
}

namespace SelectionColours
{
std::optional<Rgb> systemBackground()   { return calibrated ([NSColor selectedTextBackgroundColor]); }
std::optional<Rgb> systemText()         { return calibrated ([NSColor selectedTextColor]); }
}
