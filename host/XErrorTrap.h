#pragma once

// Linux/X11: keeps the X protocol errors of the module's own connections
// (JUCE's and the container watchers') away from the host's error handler,
// which may end the process (Xlib's default handler exits). Every call into
// the module runs inside one: the outermost trap waits for the replies of
// those connections before the host's handler is put back, so no error of
// theirs can arrive later. Errors of other connections still go to the
// host's handler.
class XErrorTrap
{
public:
    XErrorTrap();
    ~XErrorTrap();

    // A connection the module opened itself, from opening to closing.
    static void addConnection (void* display);
    static void removeConnection (void* display);

    // Errors of the module's connections kept from the host so far.
    static int errorsKept() noexcept;

    XErrorTrap (const XErrorTrap&) = delete;
    XErrorTrap& operator= (const XErrorTrap&) = delete;
};
