#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The shared colour table: named theme entries computed from the chosen theme,
// the host's panel grey level and the accent ("aeversion"), plus the in-memory
// preferences document and a few values shared by the main form and the
// plug-in shell. One instance lives while the plug-in is loaded.
class juColors
{
public:
    // automatic is a choice, never the theme in effect: it puts Default's or
    // Light's values into the table, whichever keeps the main text readable.
    enum Theme { dark = 0, standard = 1, light = 2, automatic = 3 };

    static juColors* instance();
    static void shut();

    int valueI (const juce::String& name) const;
    void addValue (const juce::String& name, int value);

    // Recomputes every theme-dependent entry for grey level g (0..255).
    // Under the automatic choice it first settles `theme` for g.
    void mainColor (int g);

    // The user's theme choice, 0..3: `theme`, or automatic.
    int themeChoice() const;
    // Records a choice (out-of-range values give Default); the table changes
    // at the next mainColor.
    void chooseTheme (int choice);
    // Control points (35, 64, 75) for mode 1, else (38, 64, 89); no recompute.
    void mainCC (int mode);
    // The ramp through series at the control points, evaluated at grey level x.
    int findX (int x, const juce::Array<int>& series) const;

    // Opaque colour of a grey entry, of an "-r"/"-g"/"-b" triple, or of a
    // triple with the alpha taken from another entry. Channels use the low 8 bits.
    juce::Colour grey (const juce::String& name) const;
    juce::Colour rgb (const juce::String& prefix) const;
    juce::Colour rgba (const juce::String& prefix, const juce::String& alphaName) const;

    juce::HashMap<juce::String, int> values;
    int styleVersion = 0;
    int styleMinor = 0;
    int theme = standard;          // the theme whose values the table holds
    bool automaticTheme = false;   // `theme` follows the grey level
    int saveOnShutdown = 0;
    std::unique_ptr<juce::XmlElement> prefs;
    int prefsReady = 0;
    juce::String hostText;
    bool hostTextReady = false;
    juce::Array<int> controlPoints;

private:
    juColors();
    ~juColors();

    void computeEntries (int g);
    int ramp (const juce::Array<int>& series) const;
    void setTriple (const juce::String& prefix, int r, int g, int b);

    juce::Array<int> maintextRamp, editRamp, outlineRamp, frameRamp, blackRamp, accentRedRamp, accentGreenRamp;

    static juColors* g_instance;

    JUCE_DECLARE_NON_COPYABLE (juColors)
};
