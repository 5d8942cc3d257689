#include "fontlist/scanwatch.h"

ScanWatch::ScanWatch() = default;

ScanWatch::~ScanWatch()
{
    stopTimer();
}

bool ScanWatch::start()
{
    generation = FontCatalogue::generation();
    const auto progress = FontCatalogue::scanProgress();
    text = progress.running ? FontCatalogue::progressText (progress) : juce::String();
    if (progress.running)
        startTimer (intervalMs);
    return progress.running;
}

void ScanWatch::timerCallback()
{
    FontCatalogue::takeScanned();
    const auto progress = FontCatalogue::scanProgress();

    // Rows are rebuilt from the whole catalogue: a few times a second at most.
    const auto now = juce::Time::getMillisecondCounter();
    if (const auto current = FontCatalogue::generation();
        current != generation && (! progress.running || now - lastFamilies >= familiesIntervalMs))
    {
        generation = current;
        lastFamilies = now;
        if (onFamilies != nullptr)
            onFamilies();
    }

    auto newText = progress.running ? FontCatalogue::progressText (progress) : juce::String();
    if (! progress.running)
        stopTimer();
    if (newText != text)
    {
        text = std::move (newText);
        if (onProgress != nullptr)
            onProgress();
    }
}
