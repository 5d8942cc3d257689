#include "host/MessagePump.h"

namespace juce
{
// JUCE's own non-blocking dispatch of one message (internal to JUCE 7).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

void pumpPluginMessages()
{
    // Capped, so a flood of messages never starves the host.
    for (int i = 0; i < 200; ++i)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            break;
}
