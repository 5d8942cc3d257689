#pragma once

#include "hostapi/SuiteHandler.h"

#include <juce_core/juce_core.h>

// Taking the sample text from the host: a fixed ExtendScript program returns
// the source text of the first selected text layer of the active
// composition, and its result, which the host hands back as bytes we do not
// control, becomes at most one clean line.
namespace LayerTextScript
{
// The program. Nothing is ever spliced into it. Its completion value is
// "text:" followed by the layer's text, or "none" without a selected text layer.
extern const char* const script;

struct Outcome
{
    enum Kind { line, noTextLayer, emptyLayer, failed };
    Kind kind = failed;
    juce::String text;   // the line, for kind line
};

// Reads a host result: at most maxBytes bytes up to the first NUL, decoded
// as UTF-8 with malformed sequences dropped.
juce::String decode (const char* bytes, size_t maxBytes);

// The first line of text: cut at the first line terminator, other control
// characters dropped (tabs become spaces), surrounding spaces trimmed, at
// most maxLength code points.
juce::String firstLine (const juce::String& text, int maxLength);

// What a run of the program handed back: result and error as the host gave
// them (either may be null).
Outcome interpret (const char* result, const char* error, int maxLength);

// Runs the program through the host's script runner. failed when the
// utility suite is missing or the host reports an error.
Outcome fetch (AEGP_SuiteHandler& suites, int maxLength);

// The most a host result is read of.
constexpr size_t maxResultBytes = 64 * 1024;
}
