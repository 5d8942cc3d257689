#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// The preferences file "glyphary.dat" in the folder "Glyphary" of the user's
// documents folder: plain UTF-8 XML of the in-memory preferences document.
struct PreferencesFile
{
    static juce::File folder();
    static juce::File file();

    // Makes sure the folder exists; true when it does afterwards.
    static bool ensureFolder();

    // The document as it is written: XML declaration, UTF-8, no DTD.
    static juce::String toText (const juce::XmlElement& document);

    // Writes the text to the file in one step: a temporary file in the same
    // folder is written and flushed, then renamed over the old file, so an
    // interrupted write never leaves half a file behind.
    static bool writeText (const juce::String& text);
    static bool write (const juce::XmlElement& document);

    // Reads the file when it holds a "Glyphary" document. A file that exists
    // but cannot be read as one is moved aside to "glyphary.dat.bad" (never
    // overwritten) and nothing is returned.
    static std::unique_ptr<juce::XmlElement> read();

    // Test seam: called after the temporary file is complete and before it
    // replaces the file; returning false abandons the write there.
    static std::function<bool()> beforeReplace;
};
