// Linux/X11: the host's container is an X11 window. The form's peer becomes
// its child, and a separate Xlib connection watches the container's size and
// its end. The host may destroy the container before it disposes of the panel:
// the form then leaves the desktop, so that JUCE sends nothing more to the
// window that went with it. Every call into the module runs inside an
// XErrorTrap, so errors on the way there never reach the host.

#include "host/PanelatorUI_Plat.h"
#include "host/XErrorTrap.h"
#include "host/mytim.h"
#include "fontlist/fontcatalogue.h"
#include "mainform/TMainForm.h"


#include <X11/Xlib.h>

struct PanelatorUI_Plat::Embedding
{
    Embedding (::Window containerWindow, juce::Component& formToFit)
        : container (containerWindow), form (formToFit)
    {
        display = XOpenDisplay (nullptr);
        if (display == nullptr)
            return;

        XErrorTrap::addConnection (display);
        XSelectInput (display, container, StructureNotifyMask);
        XWindowAttributes attributes {};
        if (XGetWindowAttributes (display, container, &attributes))
            fit (attributes.width, attributes.height);

        XFlush (display);
        juce::LinuxEventLoop::registerFdCallback (ConnectionNumber (display), [this] (int) { drain(); });
    }

    ~Embedding()
    {
        if (display != nullptr)
        {
            juce::LinuxEventLoop::unregisterFdCallback (ConnectionNumber (display));
            XCloseDisplay (display);
            XErrorTrap::removeConnection (display);
        }
    }

    // Applies every size change of the container reported so far, and its end.
    void drain()
    {
        if (display == nullptr)
            return;

        while (XPending (display) > 0)
        {
            XEvent event;
            XNextEvent (display, &event);
            if (event.type == ConfigureNotify && event.xconfigure.window == container)
                fit (event.xconfigure.width, event.xconfigure.height);
            else if (event.type == DestroyNotify && event.xdestroywindow.window == container)
                containerGone();
        }
    }

    void fit (int width, int height)
    {
        if (! gone)
            form.setBounds (0, 0, width, height);
    }

    // The form's window went with the container: JUCE's peer is dropped
    // (its requests on the dead window fail inside the trap) and the form
    // stays off the desktop until the panel is disposed.
    void containerGone()
    {
        gone = true;
        form.removeFromDesktop();
    }

    bool gone = false;

    ::Window container;
    juce::Component& form;
    ::Display* display = nullptr;
};

PanelatorUI_Plat::PanelatorUI_Plat (const SPBasicSuite* basic, HostPanelHandle, void* container,
                                    HostPanelFunctions*, int majorVersion, int minorVersion)
{
    int greyLevel = 0;
    {
        SuiteHelper<PFAppSuite4> appSuite (basic, kPFAppSuite, kPFAppSuiteVersion6);
        greyLevel = MyTim::readGreyLevel (appSuite.get());
    }

    // Before the form measures its first text: no damaged font may reach JUCE.
    FontCatalogue::checkFaces();
    form = std::make_unique<TMainForm> (basic, container, greyLevel, majorVersion, minorVersion);

    // Sized to the container and visible before it gets its window: JUCE
    // paints a new window at once, so the whole panel is drawn here, in the
    // call that makes it. The idle calls after it then draw into a window
    // image that is already big enough, with the rows' faces open and their
    // glyphs cached.
    embedding = std::make_unique<Embedding> ((::Window) (juce::pointer_sized_uint) container, *form);
    form->setVisible (true);
    form->addToDesktop (0, container);
}

PanelatorUI_Plat::~PanelatorUI_Plat()
{
    embedding.reset();
    if (form != nullptr && form->isOnDesktop())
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

void PanelatorUI_Plat::idle()
{
    // Xlib may already hold queued events that no longer wake the fd callback.
    if (embedding != nullptr)
        embedding->drain();
}
