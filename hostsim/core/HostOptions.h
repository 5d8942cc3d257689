#pragma once
// hostsim's command line.

#include <juce_core/juce_core.h>

struct HostOptions
{
    juce::StringArray modules;           // module paths, in loading order
    int apiMajor = 114;
    int apiMinor = 0;
    juce::StringArray withheldSuites;    // suites whose acquisition fails
    juce::StringPairArray failingCalls;  // --fail-call NAME=CODE: suite function name -> error it returns
    bool foreignXErrorsFatal = false;    // --x-errors-fatal: X errors of plug-in connections end the process
    juce::String scenarioFile;           // --scenario: run it, exit with its result
    juce::String preludeFile;            // --prelude: scenario code run first (default: prelude.js beside the scenario)
    juce::String screenshotFile;         // --screenshot: open the panel, write a PNG, exit
    juce::String projectFile;            // --project: the project to open instead of the demo project
    bool openPanel = false;              // --open: open the plug-in panel at start
    int grey = -1;                       // --grey: the host's panel brightness (0-255) at start
    bool showHelp = false;
    bool listCalls = false;              // --list-calls: print the suites and the calls that can fail, exit
    juce::String error;                  // non-empty when the command line is wrong

    static HostOptions parse (const juce::StringArray& arguments, const juce::String& defaultModule);
    static juce::String usage();
    static juce::String callList();      // "suite NAME" and "call NAME" lines
};
