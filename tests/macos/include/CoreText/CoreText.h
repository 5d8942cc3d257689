// For the syntax check only: the few Core Foundation and Core Text
// declarations the plug-in uses, as macOS declares them (GNUstep has neither).
#pragma once

typedef const void* CFTypeRef;
typedef const struct __CFString* CFStringRef;
typedef const struct __CFDictionary* CFDictionaryRef;
typedef const struct __CTFontDescriptor* CTFontDescriptorRef;
typedef const struct __CFSet* CFSetRef;

extern "C"
{
    void CFRelease (CFTypeRef);

    extern const CFStringRef kCTFontNameAttribute;
    extern const CFStringRef kCTFontFamilyNameAttribute;
    extern const CFStringRef kCTFontStyleNameAttribute;

    CTFontDescriptorRef CTFontDescriptorCreateWithAttributes (CFDictionaryRef attributes);
    CTFontDescriptorRef CTFontDescriptorCreateMatchingFontDescriptor (CTFontDescriptorRef descriptor, CFSetRef mandatoryAttributes);
    CFTypeRef CTFontDescriptorCopyAttribute (CTFontDescriptorRef descriptor, CFStringRef attribute);
}
