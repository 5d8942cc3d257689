#include "mainform/PreferencesFile.h"
#include "mainform/PreferenceKeys.h"
#include "mainform/XmlReader.h"

#if JUCE_WINDOWS
 #ifndef WIN32_LEAN_AND_MEAN
  #define WIN32_LEAN_AND_MEAN
 #endif
 #ifndef NOMINMAX
  #define NOMINMAX
 #endif
 #include <windows.h>
#endif

namespace
{
// One rename over the old file (moveFileTo would delete it first, and a crash
// between the two would leave no file at all). On Windows, ReplaceFile (what
// replaceFileIn calls) may first move the old file to a backup of its own
// beside it, which a crash before the end leaves behind; a rename that
// replaces is one step.
bool renameOver (const juce::File& from, const juce::File& to)
{
   #if JUCE_WINDOWS
    return MoveFileExW (from.getFullPathName().toWideCharPointer(), to.getFullPathName().toWideCharPointer(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
   #else
    return from.replaceFileIn (to);
   #endif
}
}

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

    if (! renameOver (temporary, target))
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

std::unique_ptr<juce::XmlElement> PreferencesFile::parse (const void* data, size_t size)
{
    auto document = XmlReader::parse (data, size);
    if (document != nullptr && document->hasTagName (PreferenceKeys::documentTag))
        return document;
    return {};
}

juce::File PreferencesFile::nextAsideFile()
{
    const auto source = file();
    for (int n = 1; n <= maxAsideFiles; ++n)
    {
        const auto name = source.getFileName() + ".bad" + (n == 1 ? juce::String() : "-" + juce::String (n));
        const auto candidate = source.getSiblingFile (name);
        if (! candidate.exists() || n == maxAsideFiles)
            return candidate;
    }
    return {};
}

std::unique_ptr<juce::XmlElement> PreferencesFile::read()
{
    const auto source = file();
    if (! source.existsAsFile())
        return {};

    // Never more than the reader accepts is loaded into memory.
    juce::MemoryBlock bytes;
    if (source.getSize() <= (juce::int64) XmlReader::maxBytes && source.loadFileAsData (bytes))
        if (auto document = parse (bytes.getData(), bytes.getSize()))
            return document;

    // Keep what we could not read for the user, next to the ones kept
    // before; start from defaults.
    const auto aside = nextAsideFile();
    aside.deleteFile();
    source.moveFileTo (aside);
    return {};
}
