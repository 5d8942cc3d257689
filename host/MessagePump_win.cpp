#include "host/MessagePump.h"

// On Windows JUCE is driven by the host thread's own message loop.
void pumpPluginMessages() {}
