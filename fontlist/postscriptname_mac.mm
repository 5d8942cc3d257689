// macOS: Core Text finds the face by family and style name and reports its
// PostScript name.
#include "fontlist/postscriptname.h"

#import <Foundation/Foundation.h>
#import <CoreText/CoreText.h>

namespace
{
// A Core Foundation string (toll-free bridged to NSString) as text.
juce::String textOf (CFStringRef text)
{
    const char* utf8 = [(NSString*) text UTF8String];
    return utf8 != nullptr ? juce::String::fromUTF8 (utf8) : juce::String();
}
}

namespace PostScriptName
{
juce::String of (const juce::String& family, const juce::String& style)
{
    if (family.isEmpty() || style.isEmpty())
        return {};

    juce::String name;

    JUCE_AUTORELEASEPOOL
    {
        NSDictionary* attributes = @{
            (NSString*) kCTFontFamilyNameAttribute: [NSString stringWithUTF8String: family.toRawUTF8()],
            (NSString*) kCTFontStyleNameAttribute:  [NSString stringWithUTF8String: style.toRawUTF8()]
        };

        CTFontDescriptorRef wanted = CTFontDescriptorCreateWithAttributes ((CFDictionaryRef) attributes);
        CTFontDescriptorRef found = wanted != nullptr
                                  ? CTFontDescriptorCreateMatchingFontDescriptor (wanted, nullptr)
                                  : nullptr;

        if (found != nullptr)
        {
            auto foundFamily = (CFStringRef) CTFontDescriptorCopyAttribute (found, kCTFontFamilyNameAttribute);
            auto foundStyle = (CFStringRef) CTFontDescriptorCopyAttribute (found, kCTFontStyleNameAttribute);
            auto postScript = (CFStringRef) CTFontDescriptorCopyAttribute (found, kCTFontNameAttribute);

            // Core Text falls back to another face for one it lacks: only
            // the face asked for counts.
            if (foundFamily != nullptr && foundStyle != nullptr && postScript != nullptr
                && family.equalsIgnoreCase (textOf (foundFamily))
                && style.equalsIgnoreCase (textOf (foundStyle)))
                name = textOf (postScript);

            for (CFStringRef text : { foundFamily, foundStyle, postScript })
                if (text != nullptr)
                    CFRelease (text);
            CFRelease (found);
        }

        if (wanted != nullptr)
            CFRelease (wanted);
    }

    return isUsable (name) ? name : juce::String();
}
}
