#pragma once
// What the host's own window procedure of each panel container saw (Windows):
// the messages that reached it, and, when a container was destroyed, whether
// a plug-in had given the container back (the host's procedure in place and
// no window property "Glyphary" left) by the container's last message.

#include <juce_core/juce_core.h>

#include <map>
#include <vector>

typedef unsigned long XID;

class ContainerLog
{
public:
    struct Messages
    {
        int keyDown = 0, keyUp = 0, size = 0, character = 0;
    };

    struct Release
    {
        bool hostProcedure;    // the host's window procedure was the container's again
        bool propertyLeft;     // the window property "Glyphary" was still set
    };

    static void message (XID container, unsigned int message);
    static void destroyed (XID container, bool hostProcedure, bool propertyLeft);

    static Messages messagesOf (XID container);
    static const std::vector<Release>& releases();

private:
    static std::map<XID, Messages>& counts();
    static std::vector<Release>& releaseList();
};
