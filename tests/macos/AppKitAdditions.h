// For the syntax check only: the NSView layout methods that macOS has and
// GNUstep's AppKit headers lack, declared as macOS declares them.
#import <AppKit/AppKit.h>

@interface NSView (GlypharyCheckLayout)
- (void) setTranslatesAutoresizingMaskIntoConstraints: (BOOL) flag;
- (void) addConstraints: (NSArray*) constraints;
@end
