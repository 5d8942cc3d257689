#pragma once

#include <gtest/gtest.h>
#include "support/MouseTools.h"
#include "ui/jucolors.h"

// Base for tests that write into the shared preferences document: each test
// starts without the keys it names and leaves the document as it found it,
// after the messages its components still had pending were delivered.
class PrefsSnapshot : public ::testing::Test
{
protected:
    explicit PrefsSnapshot (juce::StringArray keysToRemove = {})
        : keys (std::move (keysToRemove)) {}

    void SetUp() override
    {
        for (auto& key : keys)
            prefs.removeAttribute (key);
    }

    void TearDown() override
    {
        deliverMessages();
        prefs = saved;
    }

    juce::String pref (const juce::String& key) const { return prefs.getStringAttribute (key, "<missing>"); }

    juce::XmlElement& prefs = *juColors::instance()->prefs;

private:
    juce::StringArray keys;
    const juce::XmlElement saved { prefs };
};
