/*
 * Tests for a watcher that polls the host application's colour through a fake host. It turns the
 * red channel into a grey level and sends a change message only when that level differs from
 * lastGrey. poll() runs one timer tick and then pumps the message loop briefly, so the
 * asynchronous change messages reach ReportCounter before the counts are checked. The tests also
 * cover the render-queue gate, a missing suite and suite release on destruction.
 */
#include "host/mytim.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

namespace
{
struct ReportCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

struct WatcherFixture : ::testing::Test
{
    void SetUp() override
    {
        watcher = std::make_unique<MyTim> (&host.basic);
        // lastGrey starts at 64, so the first poll against the fake host's starting colour is
        // expected to find no change.
        watcher->lastGrey = 64;
        watcher->addChangeListener (&reports);
    }

    void poll()
    {
        watcher->timerCallback();
        // JUCE delivers change messages asynchronously, so the 20 ms dispatch loop is needed
        // before reports.count can change.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }

    void setRed (int red) { host.appColour.red = (uint16_t) red; }

    FakeHost host;
    ReportCounter reports;
    std::unique_ptr<MyTim> watcher;
};
}

TEST (GreyLevel, IsTheRedChannelDividedBy255)
{
    FakeHost host;
    SuiteHelper<PFAppSuite4> app (&host.basic, kPFAppSuite, kPFAppSuiteVersion6);
    // Integer division by 255: 65535 gives 257, 254 gives 0, 255 gives 1, and 64*257 = 16448 gives
    // 64 with the remainder dropped.
    for (auto [red, grey] : { std::pair { 65535, 257 }, { 0, 0 }, { 254, 0 }, { 255, 1 }, { 64 * 257, 64 } })
    {
        host.appColour.red = (uint16_t) red;
        EXPECT_EQ (MyTim::readGreyLevel (app.get()), grey) << red;
    }
}

TEST_F (WatcherFixture, ReportsOnlyRealChangesOfTheRedChannel)
{
    poll();
    EXPECT_EQ (reports.count, 0) << "unchanged since the panel was built";

    host.appColour.green = 0;
    host.appColour.blue = 0;
    poll();
    EXPECT_EQ (reports.count, 0) << "green and blue are not looked at";

    setRed (90 * 257);
    poll();
    EXPECT_EQ (reports.count, 1);
    EXPECT_EQ (watcher->lastGrey, 90);

    poll();
    EXPECT_EQ (reports.count, 1) << "same level twice";
}

TEST_F (WatcherFixture, WaitsWhileTheRenderQueueIsBusy)
{
    setRed (120 * 257);
    // In both busy states the poll leaves lastGrey and the count unchanged; only the stopped state
    // lets the pending change through.
    for (auto busy : { kHostRenderQueueRendering, kHostRenderQueuePaused })
    {
        host.renderQueueState = busy;
        poll();
        EXPECT_EQ (reports.count, 0);
        EXPECT_EQ (watcher->lastGrey, 64);
    }

    host.renderQueueState = kHostRenderQueueStopped;
    poll();
    EXPECT_EQ (reports.count, 1);
    EXPECT_EQ (watcher->lastGrey, 120);
}

TEST_F (WatcherFixture, SkipsThePollWithoutARenderQueueSuite)
{
    // With the render queue suite withheld, the poll is expected to do nothing rather than throw.
    host.withheld.insert (kAEGPRenderQueueSuite);
    setRed (100 * 257);
    EXPECT_NO_THROW (poll());
    EXPECT_EQ (reports.count, 0);
}

TEST (Watcher, NeedsTheApplicationSuite)
{
    FakeHost host;
    host.withheld.insert (kPFAppSuite);
    try
    {
        MyTim watcher (&host.basic);
        FAIL() << "constructed without the application suite";
    }
    catch (const HostError& e)
    {
        EXPECT_EQ (e.code, kHostErrMissingSuite);
    }
}

TEST (Watcher, ReleasesItsSuitesWhenDeleted)
{
    FakeHost host;
    {
        MyTim watcher (&host.basic);
        watcher.timerCallback();
        // One timer tick is expected to leave two suites acquired; leaving the scope must release
        // both.
        EXPECT_EQ (host.heldTotal(), 2);
    }
    EXPECT_EQ (host.heldTotal(), 0);
}
