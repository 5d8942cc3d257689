#include "mainform/PreferencesKeeper.h"
#include "mainform/PreferencesFile.h"
#include "mainform/StoredValues.h"
#include "ui/jucolors.h"

PreferencesKeeper::PreferencesKeeper()
{
    startTimer (1000);
}

PreferencesKeeper::~PreferencesKeeper()
{
    stopTimer();
}

bool PreferencesKeeper::restore (juColors& colours)
{
    auto document = PreferencesFile::read();
    if (document == nullptr)
        return false;

    // Readers take the first child element as the favourites tree.
    if (document->getFirstChildElement() == nullptr)
    {
        auto* root = new juce::XmlElement ("Node");
        root->setAttribute ("type", 1);
        root->setAttribute ("name", "RootFolder");
        document->prependChildElement (root);
    }

    // As after an earlier panel of the same process, the table already
    // carries the stored theme when the first panel is built.
    colours.chooseTheme (StoredValues::readTheme (*document));
    colours.mainColor (colours.valueI ("chrome"));

    colours.prefs = std::move (document);
    colours.prefsReady = 1;
    colours.saveOnShutdown = 1;
    return true;
}

void PreferencesKeeper::flush()
{
    auto* colours = juColors::instance();
    if (colours->saveOnShutdown != 1 || colours->prefs == nullptr)
        return;

    const auto text = PreferencesFile::toText (*colours->prefs);
    if (text != lastWritten && PreferencesFile::writeText (text))
        lastWritten = text;
}

void PreferencesKeeper::timerCallback()
{
    flush();
}
