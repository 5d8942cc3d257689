/*
 * Plays queued batches of XTest input on a thread of its own, over a connection of its own. submit
 * adds a batch under the lock and wakes the thread. run takes the batches one at a time in order,
 * performs their steps and syncs, then stores the batch's ticket in finished, which isDone and
 * isIdle read. For a symbol the keyboard map lacks, the key press briefly borrows an empty
 * keycode.
 */
#include "hostsim/platform/InputDriver.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

InputDriver::InputDriver() : juce::Thread ("hostsim input")
{
    display = XOpenDisplay (nullptr);

    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // Without XTEST the connection is closed and the thread never starts, so isReady reports
    // false.
    if (display != nullptr && ! XTestQueryExtension (display, &eventBase, &errorBase, &major, &minor))
    {
        XCloseDisplay (display);
        display = nullptr;
    }

    if (display != nullptr)
        startThread();
}

InputDriver::~InputDriver()
{
    // Signalling wake ends the idle 50 ms wait early, so stopThread does not have to wait it out.
    signalThreadShouldExit();
    wake.signal();
    stopThread (5000);

    if (display != nullptr)
        XCloseDisplay (display);
}

juce::uint64 InputDriver::submit (std::vector<InputStep> steps)
{
    const juce::ScopedLock sl (lock);
    // Tickets start at 1 and rise by one on each call, so batches finish in ticket order, and a
    // ticket of 0 in run means no job.
    const auto ticket = submitted.load() + 1;
    queue.emplace_back (ticket, std::move (steps));
    submitted = ticket;
    wake.signal();
    return ticket;
}

void InputDriver::run()
{
    while (! threadShouldExit())
    {
        std::pair<juce::uint64, std::vector<InputStep>> job;
        {
            const juce::ScopedLock sl (lock);
            if (! queue.empty())
            {
                job = std::move (queue.front());
                queue.pop_front();
            }
        }

        // When the queue is empty, job's ticket stays 0, and the thread sleeps for up to 50 ms or
        // until submit signals.
        if (job.first == 0)
        {
            wake.wait (50);
            continue;
        }

        for (const auto& step : job.second)
            if (! threadShouldExit())
                perform (step);

        // XSync makes the server handle every faked event before the ticket counts as finished.
        XSync (display, False);
        finished = job.first;
    }
}

void InputDriver::perform (const InputStep& step)
{
    switch (step.kind)
    {
        case InputStep::Kind::move:
            XTestFakeMotionEvent (display, -1, step.x, step.y, CurrentTime);
            break;
        case InputStep::Kind::button:
            XTestFakeButtonEvent (display, (unsigned int) step.button, step.press ? True : False, CurrentTime);
            break;
        case InputStep::Kind::key:
            // For a key step, a keysym with no keycode in the current map is skipped; only tap
            // borrows a spare key.
            if (const auto code = XKeysymToKeycode (display, step.keysym))
                sendKey (code, step.press);
            break;
        case InputStep::Kind::tap:
            tap (step.keysym);
            break;
        case InputStep::Kind::pause:
            XFlush (display);
            juce::Thread::sleep (step.ms);
            break;

        case InputStep::Kind::call:
            XFlush (display);
            if (step.function != nullptr)
                step.function();
            break;

        case InputStep::Kind::popup:
            // Polls every 20 ms, so ms 500 allows 25 polls; the step ends early once the count is
            // reached, and it ends without notice on timeout.
            for (int waited = 0; waited < step.ms && popupsShown() < step.popups; waited += 20)
                juce::Thread::sleep (20);
            break;
    }
    XFlush (display);
}

// Popup menus are the only top-level windows that bypass the window manager
// (override-redirect); the host's own windows never do. A submenu is one more.
int InputDriver::popupsShown()
{
    XSync (display, False);
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &count) == 0)
        return 0;

    int shown = 0;
    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes {};
        if (XGetWindowAttributes (display, children[i], &attributes) != 0
             && attributes.override_redirect && attributes.map_state == IsViewable)
            ++shown;
    }

    if (children != nullptr)
        XFree (children);
    return shown;
}

void InputDriver::sendKey (unsigned int keycode, bool press)
{
    XTestFakeKeyEvent (display, keycode, press ? True : False, CurrentTime);
    XFlush (display);
    juce::Thread::sleep (press ? 20 : 10);
}

void InputDriver::tap (unsigned long keysym)
{
    auto code = XKeysymToKeycode (display, keysym);
    bool shifted = false;

    // Level 0 is the unshifted symbol. If the keysym sits on level 1 instead, Shift is held around
    // the tap: XK_A maps to the a key, whose level 0 is XK_a and whose level 1 is XK_A.
    if (code != 0 && XkbKeycodeToKeysym (display, code, 0, 0) != keysym)
    {
        shifted = XkbKeycodeToKeysym (display, code, 0, 1) == keysym;
        if (! shifted)
            code = 0;   // on a level this driver does not reach (AltGr): map it to a spare key
    }

    int borrowed = 0;
    if (code == 0)
    {
        // A symbol the keyboard map lacks: put it on a spare key for this one tap.
        borrowed = spareKeycode();
        if (borrowed == 0)
            return;
        KeySym symbols[2] = { keysym, keysym };
        // Both levels get the keysym, so the key types it with or without Shift.
        XChangeKeyboardMapping (display, borrowed, 2, symbols, 1);
        XSync (display, False);
        juce::Thread::sleep (40);
        code = (KeyCode) borrowed;
    }

    const auto shift = XKeysymToKeycode (display, XK_Shift_L);
    if (shifted)
        sendKey (shift, true);
    sendKey (code, true);
    sendKey (code, false);
    if (shifted)
        sendKey (shift, false);

    if (borrowed != 0)
    {
        XSync (display, False);
        juce::Thread::sleep (40);
        // Emptying both levels again lets spareKeycode find this keycode for the next missing
        // symbol.
        KeySym none[2] = { NoSymbol, NoSymbol };
        XChangeKeyboardMapping (display, borrowed, 2, none, 1);
        XSync (display, False);
    }
}

int InputDriver::spareKeycode()
{
    int minCode = 0, maxCode = 0, perCode = 0;
    XDisplayKeycodes (display, &minCode, &maxCode);
    KeySym* map = XGetKeyboardMapping (display, (KeyCode) minCode, maxCode - minCode + 1, &perCode);
    if (map == nullptr)
        return 0;

    int spare = 0;
    // Searches from the highest keycode down and takes the first one whose symbols are all
    // NoSymbol; a result of 0 means no keycode is free.
    for (int code = maxCode; code >= minCode && spare == 0; --code)
    {
        bool empty = true;
        for (int i = 0; i < perCode; ++i)
            empty = empty && map[(code - minCode) * perCode + i] == NoSymbol;
        if (empty)
            spare = code;
    }

    XFree (map);
    return spare;
}

unsigned long InputDriver::keysymForName (const juce::String& name)
{
    // "a" goes through keysymForCharacter; longer names use Xlib's name table, which gives 0 for
    // unknown names.
    if (name.length() == 1)
        return keysymForCharacter (name[0]);
    return XStringToKeysym (name.toRawUTF8());
}

unsigned long InputDriver::keysymForCharacter (juce::juce_wchar c)
{
    switch (c)
    {
        case '\n': case '\r': return XK_Return;
        case '\t':            return XK_Tab;
        case '\b':            return XK_BackSpace;
        case 27:              return XK_Escape;
        default: break;
    }

    if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff))
        return (unsigned long) c;   // Latin-1 keysyms equal their code points
    // Any other character gets a Unicode keysym: U+20AC gives 0x010020AC.
    return 0x01000000ul | (unsigned long) c;
}
