// Windows: real input through SendInput, from the driver's own thread. Keys
// are named by X keysyms, as on X11, and turned into virtual keys here;
// characters without a key of their own are typed as Unicode input.

#include "hostsim/platform/InputDriver.h"
#include "hostsim/platform/win/Win32.h"

#include <map>

namespace
{
// The X keysyms the scenarios name, with their virtual keys.
const std::map<juce::String, unsigned long>& keysymsByName()
{
    // Built once, on the first call, and shared by every later lookup. Prior and Page_Up, and Next
    // and Page_Down, name the same keysym. "space" has no entry in virtualKeyForKeysym's table, so
    // a tap of it is typed through characterOf and the keyboard layout.
    static const std::map<juce::String, unsigned long> names {
        { "Return", 0xff0d }, { "KP_Enter", 0xff8d }, { "Escape", 0xff1b }, { "Tab", 0xff09 },
        { "BackSpace", 0xff08 }, { "Delete", 0xffff }, { "Insert", 0xff63 }, { "Home", 0xff50 },
        { "End", 0xff57 }, { "Left", 0xff51 }, { "Up", 0xff52 }, { "Right", 0xff53 }, { "Down", 0xff54 },
        { "Page_Up", 0xff55 }, { "Prior", 0xff55 }, { "Page_Down", 0xff56 }, { "Next", 0xff56 },
        { "Shift_L", 0xffe1 }, { "Shift_R", 0xffe2 }, { "Control_L", 0xffe3 }, { "Control_R", 0xffe4 },
        { "Alt_L", 0xffe9 }, { "Alt_R", 0xffea }, { "space", 0x20 },
        { "F1", 0xffbe }, { "F2", 0xffbf }, { "F3", 0xffc0 }, { "F4", 0xffc1 }, { "F5", 0xffc2 }, { "F6", 0xffc3 },
        { "F7", 0xffc4 }, { "F8", 0xffc5 }, { "F9", 0xffc6 }, { "F10", 0xffc7 }, { "F11", 0xffc8 }, { "F12", 0xffc9 }
    };
    return names;
}

// Returns 0 when the keysym has no virtual key of its own. tap then falls back to typing it as a
// character, and a key step sends nothing.
WORD virtualKeyForKeysym (unsigned long keysym)
{
    static const std::map<unsigned long, WORD> keys {
        { 0xff0d, VK_RETURN }, { 0xff8d, VK_RETURN }, { 0xff1b, VK_ESCAPE }, { 0xff09, VK_TAB },
        { 0xff08, VK_BACK }, { 0xffff, VK_DELETE }, { 0xff63, VK_INSERT }, { 0xff50, VK_HOME }, { 0xff57, VK_END },
        { 0xff51, VK_LEFT }, { 0xff52, VK_UP }, { 0xff53, VK_RIGHT }, { 0xff54, VK_DOWN },
        { 0xff55, VK_PRIOR }, { 0xff56, VK_NEXT }, { 0xffe1, VK_SHIFT }, { 0xffe2, VK_SHIFT },
        { 0xffe3, VK_CONTROL }, { 0xffe4, VK_CONTROL }, { 0xffe9, VK_MENU }, { 0xffea, VK_MENU }
    };
    if (const auto it = keys.find (keysym); it != keys.end())
        return it->second;
    // F1 to F12 run consecutively in both numberings, so the offset carries over: keysym 0xffc0 is
    // 2 past 0xffbe and gives VK_F1 + 2, which is VK_F3.
    if (keysym >= 0xffbe && keysym <= 0xffc9)
        return (WORD) (VK_F1 + (keysym - 0xffbe));
    return 0;
}

// These navigation keys need the extended flag, or they are read as the numeric-keypad keys that
// share their scan codes.
bool isExtendedKey (WORD vk)
{
    switch (vk)
    {
        case VK_INSERT: case VK_DELETE: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
        case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
            return true;
        default:
            return false;
    }
}

juce::juce_wchar characterOf (unsigned long keysym)
{
    // Printable ASCII and Latin-1 keysyms equal their code points. Keysyms with 0x01 in the top
    // byte carry a code point in their low 24 bits, so 0x010020ac gives 0x20ac. Anything else,
    // including 0, gives 0, meaning no character.
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff))
        return (juce::juce_wchar) keysym;
    if ((keysym & 0xff000000ul) == 0x01000000ul)
        return (juce::juce_wchar) (keysym & 0x00ffffff);
    return 0;
}

void send (INPUT input)
{
    SendInput (1, &input, sizeof (INPUT));
}

void sendVirtualKey (WORD vk, bool press)
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    // The scan code is filled in as well, for receivers that read it rather than the virtual key.
    input.ki.wScan = (WORD) MapVirtualKeyW (vk, MAPVK_VK_TO_VSC);
    input.ki.dwFlags = (press ? 0 : KEYEVENTF_KEYUP) | (isExtendedKey (vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    send (input);
}

void sendUnicode (juce::juce_wchar c, bool press)
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    // With KEYEVENTF_UNICODE the virtual key stays 0 and wScan carries the UTF-16 unit itself,
    // which the system turns into the character message for c.
    input.ki.wScan = (WORD) c;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (press ? 0 : KEYEVENTF_KEYUP);
    send (input);
}

// Absolute coordinates run from 0 to 65535 over the primary screen.
LONG normalised (int value, int extent)
{
    // Scales pixels to the absolute range, rounding up. On a 1920-pixel screen, x = 960 gives (960
    // * 65536 + 1919) / 1920 = 32768, and x = 0 stays 0.
    return (LONG) (((juce::int64) value * 65536 + extent - 1) / extent);
}
}

InputDriver::InputDriver() : juce::Thread ("hostsim input")
{
    startThread();
}

InputDriver::~InputDriver()
{
    signalThreadShouldExit();
    // Wakes the loop from its 50 ms wait so it sees the exit flag at once. stopThread then waits
    // up to 5 seconds for it to return.
    wake.signal();
    stopThread (5000);
}

juce::uint64 InputDriver::submit (std::vector<InputStep> steps)
{
    const juce::ScopedLock sl (lock);
    // Each ticket is one more than the last and is assigned under the lock, so no two submissions
    // share one. run relies on a real ticket being nonzero.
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

        // The pair is value-initialised, so its ticket stays 0 when the queue was empty. The
        // thread then sleeps until submit signals or 50 ms pass.
        if (job.first == 0)
        {
            wake.wait (50);
            continue;
        }

        // Once exit is requested, the remaining steps are skipped, but the ticket is still
        // recorded as finished.
        for (const auto& step : job.second)
            if (! threadShouldExit())
                perform (step);

        // Set only after every step of the job has returned, so finished never runs ahead of input
        // still being sent.
        finished = job.first;
    }
}

void InputDriver::perform (const InputStep& step)
{
    INPUT input {};
    input.type = INPUT_MOUSE;

    switch (step.kind)
    {
        case InputStep::Kind::move:
            // Pixel coordinates of the primary screen, as GetSystemMetrics reports its size,
            // scaled for MOUSEEVENTF_ABSOLUTE.
            input.mi.dx = normalised (step.x, GetSystemMetrics (SM_CXSCREEN));
            input.mi.dy = normalised (step.y, GetSystemMetrics (SM_CYSCREEN));
            input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
            send (input);
            break;

        case InputStep::Kind::button:
            if (step.button == 4 || step.button == 5)
            {
                // X's wheel buttons: 4 up, 5 down; one notch per press.
                if (step.press)
                {
                    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
                    // mouseData is unsigned, so the negative notch is cast to DWORD. The system
                    // reads it back as signed, with negative meaning down.
                    input.mi.mouseData = (DWORD) (step.button == 4 ? WHEEL_DELTA : -WHEEL_DELTA);
                    send (input);
                }
                break;
            }
            switch (step.button)
            {
                case 2:  input.mi.dwFlags = step.press ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP; break;
                case 3:  input.mi.dwFlags = step.press ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP; break;
                // Button 1, and any number other than 2 to 5, acts on the left button.
                default: input.mi.dwFlags = step.press ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP; break;
            }
            send (input);
            break;

        case InputStep::Kind::key:
            if (const auto vk = virtualKeyForKeysym (step.keysym))
                sendKey (vk, step.press);
            break;

        case InputStep::Kind::tap:
            tap (step.keysym);
            break;

        case InputStep::Kind::pause:
            juce::Thread::sleep (step.ms);
            break;

        case InputStep::Kind::call:
            if (step.function != nullptr)
                step.function();
            break;

        case InputStep::Kind::popup:
            // Polls every 20 ms until step.popups popups are shown or step.ms runs out. With ms
            // 500 that is at most 25 checks; with ms 0 there are none.
            for (int waited = 0; waited < step.ms && popupsShown() < step.popups; waited += 20)
                juce::Thread::sleep (20);
            break;
    }
}

// Popup menus are this process's visible topmost windows; a submenu is one more.
int InputDriver::popupsShown()
{
    int shown = 0;
    // EnumWindows visits top-level windows only. The lambda captures nothing, so it converts to
    // the callback pointer type, and the counter travels through the LPARAM. Returning TRUE keeps
    // the enumeration going over every window.
    EnumWindows ([] (HWND window, LPARAM found) -> BOOL
    {
        DWORD process = 0;
        GetWindowThreadProcessId (window, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible (window)
             && (GetWindowLongPtrW (window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0)
            ++*reinterpret_cast<int*> (found);
        return TRUE;
    }, reinterpret_cast<LPARAM> (&shown));
    return shown;
}

void InputDriver::sendKey (unsigned int keycode, bool press)
{
    sendVirtualKey ((WORD) keycode, press);
    // Each press is followed by 20 ms and each release by 10 ms. This gives the receiving window
    // time to handle one event before the next arrives.
    juce::Thread::sleep (press ? 20 : 10);
}

void InputDriver::tap (unsigned long keysym)
{
    if (const auto vk = virtualKeyForKeysym (keysym))
    {
        sendKey (vk, true);
        sendKey (vk, false);
        return;
    }

    const auto c = characterOf (keysym);
    if (c == 0)
        return;

    // A character on the keyboard: its key, with Shift where the layout needs it.
    const SHORT scan = c < 0x10000 ? VkKeyScanW ((WCHAR) c) : (SHORT) -1;
    // The high byte of VkKeyScanW's result holds the modifiers, with bit 0 for Shift. Any other
    // modifier, such as Ctrl or Alt, sends the character as Unicode input instead of a key
    // combination.
    const int modifiers = (scan >> 8) & 0xff;
    if (scan != -1 && (modifiers & ~1) == 0)
    {
        const bool shifted = (modifiers & 1) != 0;
        if (shifted)
            sendKey (VK_SHIFT, true);
        sendKey ((unsigned int) (scan & 0xff), true);
        sendKey ((unsigned int) (scan & 0xff), false);
        if (shifted)
            sendKey (VK_SHIFT, false);
        return;
    }

    // Also reached when the layout has no key for c, which VkKeyScanW reports as -1.
    sendUnicode (c, true);
    juce::Thread::sleep (20);
    sendUnicode (c, false);
    juce::Thread::sleep (10);
}

int InputDriver::spareKeycode()
{
    return 0;   // not needed: Unicode input types any character
}

unsigned long InputDriver::keysymForName (const juce::String& name)
{
    // A one-character name such as "a" or "@" goes through keysymForCharacter. Longer names need
    // an entry in keysymsByName and give 0 when there is none, which tap and key steps treat as
    // nothing to send.
    if (name.length() == 1)
        return keysymForCharacter (name[0]);
    const auto& names = keysymsByName();
    const auto it = names.find (name);
    return it != names.end() ? it->second : 0;
}

unsigned long InputDriver::keysymForCharacter (juce::juce_wchar c)
{
    switch (c)
    {
        // Control characters map to the keysyms of their keys, so "\n" is typed with Return rather
        // than as a Unicode character.
        case '\n': case '\r': return 0xff0d;
        case '\t':            return 0xff09;
        case '\b':            return 0xff08;
        case 27:              return 0xff1b;
        default: break;
    }

    if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff))
        return (unsigned long) c;   // Latin-1 keysyms equal their code points
    // Every other character gets the Unicode keysym form. U+20AC becomes 0x010020ac, which
    // characterOf turns back into U+20AC.
    return 0x01000000ul | (unsigned long) c;
}
