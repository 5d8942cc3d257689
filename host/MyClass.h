#pragma once

#include <juce_events/juce_events.h>

class juColors;

// The application-wide broadcaster. It outlives every panel and holds the
// final write of the preferences document.
class MyClass : public juce::ChangeBroadcaster
{
public:
    static MyClass* getInstance();
    static bool exists() noexcept { return m_instance != nullptr; }

    // Sends the broadcaster's change message (asynchronously).
    static void callback();
    // Sets the colour table's host-text flag.
    static void callbackA (bool ready);
    // Final write of the preferences document, then frees it and the colour table.
    static void callbackE();
    // Deletes the broadcaster itself (plug-in unload).
    static void destroy();

    void emitSignal();
    void emitSignalE();

private:
    MyClass();
    ~MyClass() override;

    juColors* colours;

    static MyClass* m_instance;
};
