#include "fontlist/scanwatch.h"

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
    following += shouldFollow ? 1 : -1;
    if (shouldFollow)
        startTimer (intervalMs);
    else
        stopTimer();
}

bool ScanWatch::start()
{
    generation = FontCatalogue::generation();
    const auto progress = FontCatalogue::scanProgress();
    text = progress.running ? FontCatalogue::progressText (progress) : juce::String();
    follow (progress.running);
    return progress.running;
}

void ScanWatch::timerCallback()
{
    // One take per step: within the host, its idle calls take (each within
    // its budget) and the panel only follows; without them, the panel takes.
    if (! FontCatalogue::takenWithin (intervalMs))
        FontCatalogue::takeScanned (FontCatalogue::takeMsWhileFollowed);
    const auto progress = FontCatalogue::scanProgress();

    // The panel merges in what came: at every tick, its cost follows the batch.
    if (const auto current = FontCatalogue::generation(); current != generation)
    {
        generation = current;
        if (onFamilies != nullptr)
            onFamilies();
    }

    auto newText = progress.running ? FontCatalogue::progressText (progress) : juce::String();
    if (! progress.running)
        follow (false);
    if (newText != text)
    {
        text = std::move (newText);
        if (onProgress != nullptr)
            onProgress();
    }
}
