// The preferences file as the plug-in reads it at start: the bytes are
// restored from glyphary.dat (PreferencesFile::read through
// PreferencesKeeper::restore), a panel is built from the restored document
// (TMainForm: theme, favourites tree, text slots, sizes, flags) and the
// document is saved again as at shutdown. Properties: no crash, hang or
// sanitizer report; an unreadable file is kept aside and nothing is
// restored; a document that was accepted saves to a document that, loaded
// again the same way, saves to the same text.
#include "host/MyClass.h"
#include "mainform/PreferencesFile.h"
#include "mainform/PreferencesKeeper.h"
#include "mainform/TMainForm.h"
#include "support/FakeHost.h"
#include "ui/jucolors.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace
{
struct Environment
{
    Environment()
    {
        // A private documents folder (fuzz/smoke.sh sets HOME as well).
        if (juce::SystemStats::getEnvironmentVariable ("HOME", {}).isEmpty())
            setenv ("HOME", juce::File::createTempFile ("fuzz-home").getFullPathName().toRawUTF8(), 1);
        juce::Logger::setCurrentLogger (&quiet);
    }

    // JUCE's assertions log through the current logger: kept out of the output.
    struct Quiet : juce::Logger
    {
        void logMessage (const juce::String&) override {}
    } quiet;

    juce::ScopedJuceInitialiser_GUI juce;
    FakeHost host;
};

// Start with these bytes as the preferences file; returns the document saved
// at the end, or nothing when the file was refused.
std::optional<juce::String> startAndSave (const void* data, size_t size, Environment& env)
{
    juColors::shut();
    PreferencesFile::folder().deleteRecursively();
    PreferencesFile::ensureFolder();
    if (! PreferencesFile::file().replaceWithData (data, size) && size > 0)
        std::abort();
    if (size == 0)
        PreferencesFile::file().create();

    auto* colours = juColors::instance();
    if (! PreferencesKeeper::restore (*colours))
    {
        // Refused: the file is kept aside, and the panel starts from defaults.
        if (PreferencesFile::file().exists() || ! PreferencesFile::nextAsideFile().getFileName().endsWith (".bad-2"))
        {
            std::fprintf (stderr, "a refused file was not kept aside\n");
            std::abort();
        }
        return std::nullopt;
    }

    juce::String saved;
    {
        TMainForm form (&env.host.basic, nullptr, 64, 114, 0);
        form.fontList.favouritesTree.saveTree();
        saved = PreferencesFile::toText (*colours->prefs);
    }
    return saved;
}
}

extern "C" int LLVMFuzzerTestOneInput (const unsigned char* data, size_t size)
{
    // Never destroyed: at exit JUCE's own statics may already be gone.
    static auto& env = *new Environment();

    const auto first = startAndSave (data, size, env);
    if (! first.has_value())
        return 0;

    const auto utf8 = first->toStdString();
    const auto second = startAndSave (utf8.data(), utf8.size(), env);
    if (! second.has_value() || *second != *first)
    {
        std::fprintf (stderr, "saved document does not load to the same state:\n--- first\n%s\n--- second\n%s\n",
                      first->toRawUTF8(), second.has_value() ? second->toRawUTF8() : "(refused)");
        std::abort();
    }
    return 0;
}
