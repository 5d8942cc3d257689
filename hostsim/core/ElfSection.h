#pragma once
// Reads one named section of an ELF64 little-endian file (a plug-in module)
// without loading it.

#include <juce_core/juce_core.h>

#include <vector>

struct ElfSection
{
    bool found = false;
    juce::String error;                  // why the section could not be read
    std::vector<unsigned char> bytes;

    static ElfSection read (const juce::File& file, const char* sectionName);
    static ElfSection find (const unsigned char* bytes, size_t size, const char* sectionName);
};
