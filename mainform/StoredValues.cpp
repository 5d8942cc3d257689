/*
 * Reads integers back from a preferences document: a missing key gives the fallback, and a present
 * value is clamped or rejected, so no stored value leaves the range its control allows.
 */
#include "mainform/StoredValues.h"
#include "mainform/PreferenceKeys.h"
#include "ui/jucolors.h"
#include "ui/textnumber.h"

int StoredValues::readInt (const juce::XmlElement& prefs, const juce::String& key,
                           int fallback, int minimum, int maximum)
{
    if (! prefs.hasAttribute (key))
        return fallback;

    // The leading number is clamped, not rejected; "300" for a key limited to 10..100 reads as
    // 100.
    return juce::jlimit (minimum, maximum, TextNumber::leading (prefs.getStringAttribute (key)));
}

int StoredValues::readTheme (const juce::XmlElement& prefs)
{
    if (! prefs.hasAttribute (PreferenceKeys::colourTheme))
        return juColors::standard;

    const int theme = TextNumber::leading (prefs.getStringAttribute (PreferenceKeys::colourTheme));
    // An out-of-range theme is not clamped: 7 reads as Default, not Automatic.
    return theme >= juColors::dark && theme <= juColors::automatic ? theme : juColors::standard;
}
