// macOS: the host knows a face by its PostScript name.

#include <juce_core/juce_core.h>

#import <AppKit/AppKit.h>

juce::String postScriptNameForFamily (const juce::String& family)
{
    JUCE_AUTORELEASEPOOL
    {
        NSFont* font = [NSFont fontWithName: [NSString stringWithUTF8String: family.toRawUTF8()] size: 30.0];
        if (font == nil)
            return {};
        return juce::String::fromUTF8 ([[font fontName] UTF8String]);
    }
}
