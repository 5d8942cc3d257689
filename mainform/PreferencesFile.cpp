#include "mainform/PreferencesFile.h"

juce::File PreferencesFile::folder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile ("Glyphary");
}

juce::File PreferencesFile::file()
{
    return folder().getChildFile ("glyphary.dat");
}

bool PreferencesFile::ensureFolder()
{
    const auto dir = folder();
    return dir.isDirectory() || dir.createDirectory().wasOk();
}

bool PreferencesFile::write (const juce::XmlElement& document)
{
    if (! ensureFolder())
        return false;

    juce::XmlElement::TextFormat format;
    format.dtd = {};
    format.customEncoding = "UTF-8";
    format.lineWrapLength = 60;
    return document.writeTo (file(), format);
}
