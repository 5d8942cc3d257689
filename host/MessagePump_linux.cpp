#include "host/MessagePump.h"

#include <juce_events/juce_events.h>

#include <vector>

#include <juce_events/native/juce_linux_EventLoopInternal.h>

namespace juce
{
// JUCE's own non-blocking dispatch of one message (internal to JUCE 7).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

void pumpPluginMessages()
{
    // Xlib may already hold events it read from a connection (exposures,
    // shared-memory completions); those no longer make the descriptor
    // readable, so every registered callback gets a turn to read what is
    // queued. Last registered first: the display connections come after
    // JUCE's message queue, so the window's new size and exposures are known
    // before the queued messages paint it, once.
    const auto fds = juce::LinuxEventLoopInternal::getRegisteredFds();
    for (auto fd = fds.rbegin(); fd != fds.rend(); ++fd)
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (*fd);

    // Capped, so a flood of messages never starves the host.
    for (int i = 0; i < 200; ++i)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            break;
}
