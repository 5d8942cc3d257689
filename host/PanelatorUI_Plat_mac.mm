// macOS: the host's container is an NSView. The form's peer view becomes its
// subview, and layout constraints keep it filling the container.

#include "host/PanelatorUI_Plat.h"
#include "host/mytim.h"
#include "mainform/TMainForm.h"

#import <AppKit/AppKit.h>

// Nothing to keep: the constraints follow the container's size by themselves.
struct PanelatorUI_Plat::Embedding {};

namespace
{
void fillContainer (NSView* container, NSView* peer)
{
    [peer setTranslatesAutoresizingMaskIntoConstraints: NO];
    NSDictionary* views = [NSDictionary dictionaryWithObject: peer forKey: @"peer"];
    for (NSString* format in [NSArray arrayWithObjects: @"H:|[peer]|", @"V:|[peer]|", nil])
        [container addConstraints: [NSLayoutConstraint constraintsWithVisualFormat: format
                                                                           options: 0
                                                                           metrics: nil
                                                                             views: views]];
}
}

PanelatorUI_Plat::PanelatorUI_Plat (const SPBasicSuite* basic, HostPanelHandle, void* container,
                                    HostPanelFunctions*, int majorVersion, int minorVersion)
{
    SuiteHelper<PFAppSuite4> appSuite (basic, kPFAppSuite, kPFAppSuiteVersion6);
    const int greyLevel = MyTim::readGreyLevel (appSuite.get());

    form = std::make_unique<TMainForm> (basic, container, greyLevel, majorVersion, minorVersion);
    form->addToDesktop (0, container);
    fillContainer ((NSView*) container, (NSView*) form->getWindowHandle());
}

PanelatorUI_Plat::~PanelatorUI_Plat()
{
    if (form != nullptr)
        form->removeFromDesktop();
    form.reset();
}

void PanelatorUI_Plat::teardown()
{
    if (form != nullptr)
    {
        form->stopWatcher();
        form->clear();
    }
}

void PanelatorUI_Plat::idle() {}
