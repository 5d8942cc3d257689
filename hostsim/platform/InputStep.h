#pragma once
// One step of real X input, replayed through XTest.

#include <functional>

struct InputStep
{
    enum class Kind
    {
        move,       // pointer to (x, y), screen coordinates
        button,     // press or release a pointer button
        key,        // press or release the key of a keysym
        tap,        // press and release the key of a keysym, with Shift if its symbol needs it
        pause,      // wait ms milliseconds
        call,       // run a function on the input thread (e.g. read the screen while a modal loop runs)
        popup       // wait (at most ms milliseconds) until `popups` popup windows (menus, submenus) are shown
    };

    Kind kind = Kind::pause;
    int x = 0, y = 0;
    int button = 1;
    bool press = false;
    unsigned long keysym = 0;
    int ms = 0;
    int popups = 1;
    std::function<void()> function;

    static InputStep moveTo (int x, int y)                  { InputStep s; s.kind = Kind::move; s.x = x; s.y = y; return s; }
    static InputStep pointer (int button, bool press)       { InputStep s; s.kind = Kind::button; s.button = button; s.press = press; return s; }
    static InputStep keyEvent (unsigned long sym, bool press) { InputStep s; s.kind = Kind::key; s.keysym = sym; s.press = press; return s; }
    static InputStep keyTap (unsigned long sym)             { InputStep s; s.kind = Kind::tap; s.keysym = sym; return s; }
    static InputStep wait (int ms)                          { InputStep s; s.kind = Kind::pause; s.ms = ms; return s; }
    static InputStep untilPopups (int count, int ms)        { InputStep s; s.kind = Kind::popup; s.popups = count; s.ms = ms; return s; }
    static InputStep run (std::function<void()> f)          { InputStep s; s.kind = Kind::call; s.function = std::move (f); return s; }
};
