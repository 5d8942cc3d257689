#include "host/MessagePump.h"

// On macOS JUCE's messages are run by the host's own run loop.
void pumpPluginMessages() {}
