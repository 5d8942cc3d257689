#include "mainform/TMainForm.h"
#include "support/FakeHost.h"
#include "ui/jucolors.h"

#include <gtest/gtest.h>

TEST (TMainForm, AccentAndControlPointsFollowTheHostVersion)
{
    struct Case { int major, minor, accent; juce::Array<int> points; };
    const Case cases[] = {
        { 113, 0, 0, { 38, 64, 89 } },
        { 113, 1, 1, { 38, 64, 89 } },
        { 112, 5, 0, { 38, 64, 89 } },
        { 114, 0, 1, { 35, 64, 75 } },
    };

    for (const auto& c : cases)
    {
        juColors::shut();
        FakeHost host;
        TMainForm form (&host.basic, nullptr, 64, c.major, c.minor);
        SCOPED_TRACE (c.major * 10 + c.minor);
        auto* colours = juColors::instance();
        EXPECT_EQ (colours->valueI ("aeversion"), c.accent) << c.major << "." << c.minor;
        EXPECT_EQ (colours->controlPoints, c.points) << c.major << "." << c.minor;
        EXPECT_EQ (colours->styleVersion, 111);
        EXPECT_EQ (colours->styleMinor, 1);
    }
    juColors::shut();
}

TEST (TMainForm, ANullBasicSuiteIs516)
{
    EXPECT_THROW (TMainForm (nullptr, nullptr, 64, 114, 0), MissingSuiteError);
}

TEST (TMainForm, RepaintsInTheNewBrightnessWhenTheWatcherReports)
{
    {
        FakeHost host;
        TMainForm form (&host.basic, nullptr, 64, 114, 0);
        host.appColour.red = 90 * 257;
        form.watcher->timerCallback();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (30);

        EXPECT_EQ (juColors::instance()->valueI ("chrome"), 90);
        const auto image = form.createComponentSnapshot ({ 0, 0, 10, 10 });
        EXPECT_EQ (image.getPixelAt (5, 5).getRed(), 90);
    }
    juColors::shut();
}
