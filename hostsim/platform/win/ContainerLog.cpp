/*
 * Keeps records for the whole process in function-local statics: message counts per container,
 * which message raises and destroyed erases, and a list that gains one release entry for each call
 * to destroyed.
 */
#include "hostsim/platform/win/ContainerLog.h"
#include "hostsim/platform/win/Win32.h"

std::map<XID, ContainerLog::Messages>& ContainerLog::counts()
{
    static std::map<XID, Messages> all;
    return all;
}

std::vector<ContainerLog::Release>& ContainerLog::releaseList()
{
    static std::vector<Release> all;
    return all;
}

void ContainerLog::message (XID container, unsigned int message)
{
    // operator[] creates a zeroed record at a container's first message, even for a message that
    // no counter counts.
    auto& m = counts()[container];
    switch (message)
    {
        case WM_KEYDOWN: ++m.keyDown; break;
        case WM_KEYUP:   ++m.keyUp; break;
        case WM_CHAR:    ++m.character; break;
        case WM_SIZE:    ++m.size; break;
        default: break;
    }
}

void ContainerLog::destroyed (XID container, bool hostProcedure, bool propertyLeft)
{
    counts().erase (container);
    releaseList().push_back ({ hostProcedure, propertyLeft });
}

ContainerLog::Messages ContainerLog::messagesOf (XID container)
{
    const auto it = counts().find (container);
    // A container that is unknown or already destroyed reads as all zeros.
    return it != counts().end() ? it->second : Messages {};
}

const std::vector<ContainerLog::Release>& ContainerLog::releases()
{
    return releaseList();
}
