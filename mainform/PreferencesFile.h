#pragma once

#include <juce_core/juce_core.h>

// The preferences file "glyphary.dat" in the folder "Glyphary" of the user's
// documents folder.
struct PreferencesFile
{
    static juce::File folder();
    static juce::File file();

    // Makes sure the folder exists; true when it does afterwards.
    static bool ensureFolder();

    // Writes the document as plain UTF-8 XML (declaration first). The file is
    // replaced in one step, so an interrupted write never leaves half a file.
    static bool write (const juce::XmlElement& document);
};
