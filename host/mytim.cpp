/*
 * Polls the host on each timer tick and broadcasts a change when the panel grey level differs from
 * the last one seen. Ticks are skipped while the render queue is not stopped, or when its suite
 * cannot be acquired.
 */
#include "host/mytim.h"

MyTim::MyTim (const SPBasicSuite* basic)
    : appSuite (basic, kPFAppSuite, kPFAppSuiteVersion6),
      suites (basic)
{
}

MyTim::~MyTim()
{
    stopTimer();
}

int MyTim::readGreyLevel (const PFAppSuite4& app)
{
    HostAppColour colour { 0, 0, 0 };
    app.GetAppColour (kHostAppColourPanelBackground, &colour);
    return colour.red / 255;
}

void MyTim::timerCallback()
{
    // The state stays stopped if the host call leaves it unwritten.
    int32_t state = kHostRenderQueueStopped;
    try
    {
        suites.RenderQueueSuite1().GetRenderQueueState (&state);
    }
    catch (const MissingSuiteError&)
    {
        return;   // no render-queue suite: skip this poll rather than guess
    }

    if (state != kHostRenderQueueStopped)
        return;

    const int grey = readGreyLevel (appSuite.get());
    if (grey != lastGrey)
    {
        lastGrey = grey;
        sendChangeMessage();
    }
}
