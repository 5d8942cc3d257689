#pragma once

#include <optional>
#include <juce_gui_basics/juce_gui_basics.h>

// A mouse event on the component at a local position, pressed at downAt
// (the position itself when not given).
inline juce::MouseEvent mouseAt (juce::Component& component, juce::Point<float> position,
                                 juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier,
                                 std::optional<juce::Point<float>> downAt = {})
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                             juce::MouseInputSource::defaultPressure,
                             juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation,
                             juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY,
                             &component, &component, now, downAt.value_or (position), now, 1,
                             downAt.has_value() && *downAt != position);
}

inline void deliverMessages()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
}

// Counts the change messages a broadcaster sends once they are delivered.
class ChangeCounter : public juce::ChangeListener
{
public:
    explicit ChangeCounter (juce::ChangeBroadcaster& b) : broadcaster (b) { broadcaster.addChangeListener (this); }
    ~ChangeCounter() override { broadcaster.removeChangeListener (this); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }

    // Delivers pending messages and returns how many arrived since the last call.
    int received()
    {
        deliverMessages();
        const int n = count;
        count = 0;
        return n;
    }

private:
    juce::ChangeBroadcaster& broadcaster;
    int count = 0;
};
