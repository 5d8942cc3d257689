// Linux/X11: the host's container is an X11 window. The form's peer becomes
// its child, and a separate Xlib connection watches the container's size.

#include "host/PanelatorUI_Plat.h"
#include "host/mytim.h"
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
        }
    }

    // Applies every size change of the container reported so far.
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
        }
    }

    void fit (int width, int height)
    {
        form.setBounds (0, 0, width, height);
    }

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

    form = std::make_unique<TMainForm> (basic, container, greyLevel, majorVersion, minorVersion);
    form->addToDesktop (0, container);
    form->setVisible (true);
    embedding = std::make_unique<Embedding> ((::Window) (juce::pointer_sized_uint) container, *form);
}

PanelatorUI_Plat::~PanelatorUI_Plat()
{
    embedding.reset();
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

void PanelatorUI_Plat::idle()
{
    // Xlib may already hold queued events that no longer wake the fd callback.
    if (embedding != nullptr)
        embedding->drain();
}
