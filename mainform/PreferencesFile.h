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

    // Reads the file when it holds a "Glyphary" document (XmlReader: no byte
    // sequence can hang or crash it). A file that exists but cannot be read
    // as one is moved aside and nothing is returned: to "glyphary.dat.bad",
    // or, when that is taken, "glyphary.dat.bad-2", "glyphary.dat.bad-3" ...
    // Earlier ones are never overwritten, except the last of maxAsideFiles.
    static std::unique_ptr<juce::XmlElement> read();

    // The document in these bytes, when they hold a "Glyphary" document.
    static std::unique_ptr<juce::XmlElement> parse (const void* data, size_t size);

    // Where the next unreadable file goes.
    static juce::File nextAsideFile();
    static constexpr int maxAsideFiles = 1000;

    // Test seam: called after the temporary file is complete and before it
    // replaces the file; returning false abandons the write there.
    static std::function<bool()> beforeReplace;
};
