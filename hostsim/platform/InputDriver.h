#pragma once
// Sends real pointer and keyboard input through XTest from a thread of its
// own. The host's UI thread keeps running its loop meanwhile, so input also
// reaches a plug-in that is running a modal loop of its own (a popup menu),
// which freezes the host's loop until the menu closes.

#include "hostsim/platform/InputStep.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <deque>
#include <vector>

typedef struct _XDisplay Display;

class InputDriver : private juce::Thread
{
public:
    InputDriver();
    ~InputDriver() override;

    // False without a display or without the XTEST extension (X11).
   #if defined (_WIN32)
    bool isReady() const noexcept    { return true; }
   #else
    bool isReady() const noexcept    { return display != nullptr; }
   #endif

    // Queues steps behind those already queued; returns a ticket.
    juce::uint64 submit (std::vector<InputStep> steps);
    bool isDone (juce::uint64 ticket) const noexcept   { return finished.load() >= ticket; }
    bool isIdle() const noexcept                       { return finished.load() >= submitted.load(); }

    // A keysym for a key name ("Return", "a", "F2") or 0.
    static unsigned long keysymForName (const juce::String& name);
    // The keysym that types one character.
    static unsigned long keysymForCharacter (juce::juce_wchar c);

private:
    void run() override;
    void perform (const InputStep& step);
    void tap (unsigned long keysym);
    int popupsShown();
    void sendKey (unsigned int keycode, bool press);
    int spareKeycode();

    ::Display* display = nullptr;
    juce::CriticalSection lock;
    std::deque<std::pair<juce::uint64, std::vector<InputStep>>> queue;
    juce::WaitableEvent wake;
    std::atomic<juce::uint64> submitted { 0 }, finished { 0 };

    JUCE_DECLARE_NON_COPYABLE (InputDriver)
};
