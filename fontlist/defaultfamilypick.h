#pragma once

#include <juce_core/juce_core.h>

#include <initializer_list>

// How JUCE picks its default sans, serif and monospaced family on Linux from
// the families of each kind (its pickBestFont), made in time linear in the
// names: a choice named exactly (case aside), else the first name starting
// with a choice, else the first containing one, else the first name.
class DefaultFamilyPick
{
public:
    static juce::String asJuceDoes (const juce::StringArray& names, std::initializer_list<const char*> choices);
};
