#pragma once
// One plug-in module: its PiPL is read from the file first, and only a module
// with a valid general plug-in PiPL is loaded and its entry point called.

#include "hostapi/HostApi.h"
#include "hostapi/Pipl.h"

#include <juce_core/juce_core.h>

class PluginModule
{
public:
    PluginModule (const juce::File& file, HostPluginId id);
    ~PluginModule();

    // Reads the PiPL, loads the module and calls its entry point. Returns
    // false (with a message in getError()) when the module is refused or
    // cannot be loaded; then nothing of it stays loaded.
    bool load (SPBasicSuite* basicSuite, int32_t apiMajor, int32_t apiMinor);

    // dlclose; the module's death hook must have run before.
    void unload();

    const juce::File& getFile() const noexcept           { return file; }
    HostPluginId getId() const noexcept                  { return id; }
    bool isLoaded() const noexcept                       { return handle != nullptr; }
    bool wasEntryCalled() const noexcept                 { return entryCalled; }
    HostErr getEntryResult() const noexcept              { return entryResult; }
    HostRefcon getGlobalRefcon() const noexcept          { return globalRefcon; }
    const PiplInfo& getPipl() const noexcept             { return pipl; }
    const juce::String& getError() const noexcept        { return error; }

    static constexpr const char* piplSectionName = ".glyphary.pipl";

private:
    juce::File file;
    HostPluginId id;
    PiplInfo pipl;
    void* handle = nullptr;
    bool entryCalled = false;
    HostErr entryResult = kHostErrNone;
    HostRefcon globalRefcon = nullptr;
    juce::String error;

    JUCE_DECLARE_NON_COPYABLE (PluginModule)
};
