#include "mainform/PreferencesFile.h"

std::function<bool()> PreferencesFile::beforeReplace;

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

juce::String PreferencesFile::toText (const juce::XmlElement& document)
{
    juce::XmlElement::TextFormat format;
    format.dtd = {};
    format.customEncoding = "UTF-8";
    format.lineWrapLength = 60;
    return document.toString (format);
}

bool PreferencesFile::writeText (const juce::String& text)
{
    if (! ensureFolder())
        return false;

    const auto target = file();
    const auto temporary = target.getSiblingFile (target.getFileName() + ".tmp");
    {
        juce::FileOutputStream out (temporary);
        if (! out.openedOk() || ! out.setPosition (0) || out.truncate().failed())
            return false;
        if (! out.writeText (text, false, false, nullptr))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }

    if (beforeReplace != nullptr && ! beforeReplace())
        return false;

    // One rename over the old file (moveFileTo would delete it first, and a
    // crash between the two would leave no file at all).
    if (! temporary.replaceFileIn (target))
    {
        temporary.deleteFile();
        return false;
    }
    return true;
}

bool PreferencesFile::write (const juce::XmlElement& document)
{
    return writeText (toText (document));
}

std::unique_ptr<juce::XmlElement> PreferencesFile::read()
{
    const auto source = file();
    if (! source.existsAsFile())
        return {};

    // A document cut short is as unreadable as one that is not XML at all.
    juce::XmlDocument parser (source);
    auto document = parser.getDocumentElement();
    const bool complete = parser.getLastParseError().isEmpty()
                            && source.loadFileAsString().trimEnd().endsWith (">");
    if (document != nullptr && complete && document->hasTagName ("Glyphary"))
        return document;

    // Keep what we could not read for the user; start from defaults.
    const auto aside = source.getSiblingFile (source.getFileName() + ".bad");
    aside.deleteFile();
    source.moveFileTo (aside);
    return {};
}
