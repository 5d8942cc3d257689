/*
 * Builds the damaged-font corpus once per test program by running a Python script that writes into
 * a temporary path, then reads the MANIFEST the script leaves there to map each file name to its
 * kind of damage. Tests call corpus() and should check error before they use folder or kindOf.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <map>

// The damaged font files of tests/fixtures/make_damaged_fonts.py, made once
// per test program into a temporary folder, with the kind of damage of each
// file (its MANIFEST).
namespace DamagedFonts
{
struct Corpus
{
    ~Corpus() { folder.deleteRecursively(); }

    juce::File folder;
    std::map<juce::String, juce::String> kindOf;   // file name -> kind
    juce::String error;
};

inline const Corpus& corpus()
{
    // A function-local static, so the script runs only on the first call and every later call
    // returns the same Corpus.
    static const Corpus made = []
    {
        Corpus c;
        c.folder = juce::File::createTempFile ("damaged-fonts");
        juce::ChildProcess script;
        const juce::StringArray command { "/usr/bin/python3",
                                          GLYPHARY_SOURCE_DIR "/tests/fixtures/make_damaged_fonts.py",
                                          c.folder.getFullPathName() };
        if (! script.start (command))
        {
            c.error = "cannot start " + command.joinIntoString (" ");
            return c;
        }
        const auto output = script.readAllProcessOutput();
        if (! script.waitForProcessToFinish (120000) || script.getExitCode() != 0)
        {
            c.error = "make_damaged_fonts.py failed: " + output;
            return c;
        }

        juce::StringArray lines;
        lines.addLines (c.folder.getChildFile ("MANIFEST").loadFileAsString());
        // Each MANIFEST line is split at its first tab into file name and kind; lines without a
        // tab are skipped.
        for (auto& line : lines)
            if (line.contains ("\t"))
                c.kindOf[line.upToFirstOccurrenceOf ("\t", false, false)] = line.fromFirstOccurrenceOf ("\t", false, false);
        return c;
    }();
    return made;
}
}
