#include "fontlist/scanwatch.h"

#include <algorithm>

ScanWatch::ScanWatch() = default;

ScanWatch::~ScanWatch()
{
    follow (false);
}

void ScanWatch::follow (bool shouldFollow)
{
    if (shouldFollow == followingNow)
        return;
    followingNow = shouldFollow;
    if (shouldFollow)
    {
        followers.push_back (this);
        startTimer (intervalMs);
    }
    else
    {
        followers.erase (std::remove (followers.begin(), followers.end(), this), followers.end());
        stopTimer();
    }
}

bool ScanWatch::start()
{
    generation = FontCatalogue::generation();
    const auto progress = FontCatalogue::scanProgress();
    text = progress.running ? FontCatalogue::progressText (progress) : juce::String();
    follow (progress.running);
    return progress.running;
}

void ScanWatch::idle (double msLeft)
{
    const auto now = juce::Time::getMillisecondCounterHiRes();
    lastIdle = now;

    // A step may end a watch's following. A watch whose calls never leave
    // it the time (a slow machine) steps anyway now and then.
    const auto watches = followers;
    for (auto* watch : watches)
        if (std::find (followers.begin(), followers.end(), watch) != followers.end() && watch->due (now)
            && (msLeft >= stepMs || now - watch->lastStep >= starvedMs))
            watch->step();
}

bool ScanWatch::due (double now) const noexcept
{
    return now - lastStep >= (behind ? catchUpIntervalMs : intervalMs);
}

void ScanWatch::timerCallback()
{
    // Standing in for idle calls that stopped coming (or never came).
    if (juce::Time::getMillisecondCounterHiRes() - lastIdle >= 2 * intervalMs)
        step();
}

void ScanWatch::step()
{
    lastStep = juce::Time::getMillisecondCounterHiRes();

    // One take per step: within the host, its idle calls take (each within
    // its budget) and the panel only follows; without them, the panel takes.
    if (! FontCatalogue::takenWithin (intervalMs))
        FontCatalogue::takeScanned (FontCatalogue::takeMsWhileFollowed);
    const auto progress = FontCatalogue::scanProgress();

    // The panel merges in some of what came at every step, until it has it all.
    if (const auto current = FontCatalogue::generation(); current != generation || behind)
    {
        generation = current;
        behind = onFamilies != nullptr && onFamilies();
    }

    auto newText = progress.running ? FontCatalogue::progressText (progress) : juce::String();
    if (! progress.running && ! behind)
        follow (false);
    else if (const int interval = behind ? catchUpIntervalMs : intervalMs; getTimerInterval() != interval)
        startTimer (interval);
    if (newText != text)
    {
        text = std::move (newText);
        if (onProgress != nullptr)
            onProgress();
    }
}
