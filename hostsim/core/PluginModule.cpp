/*
 * Loads one plug-in module in a fixed order. Its PiPL section is read from the file and parsed;
 * only if both succeed is the library opened and the PiPL-named entry point looked up and called.
 */
#include "hostsim/core/PluginModule.h"
#include "hostsim/core/ElfSection.h"

#include <dlfcn.h>

PluginModule::PluginModule (const juce::File& moduleFile, HostPluginId pluginId)
    : file (moduleFile), id (pluginId)
{
}

PluginModule::~PluginModule()
{
    unload();
}

bool PluginModule::load (SPBasicSuite* basicSuite, int32_t apiMajor, int32_t apiMinor)
{
    const auto section = ElfSection::read (file, piplSectionName);
    if (! section.found)
    {
        error = "no PiPL: " + section.error;
        return false;
    }

    pipl = parsePipl (section.bytes.data(), section.bytes.size());
    if (! pipl.valid)
    {
        error = "bad PiPL: " + juce::String (pipl.error);
        return false;
    }

    // RTLD_NOW resolves all symbols at open, so a module with unresolved imports fails here
    // instead of mid-call.
    handle = dlopen (file.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
    {
        error = "dlopen failed: " + juce::String (dlerror());
        return false;
    }

    auto entryPoint = reinterpret_cast<HostEntryPoint> (dlsym (handle, pipl.entryPoint.c_str()));
    if (entryPoint == nullptr)
    {
        error = "the entry point \"" + juce::String (pipl.entryPoint) + "\" named by its PiPL is not exported";
        unload();
        return false;
    }

    // From here load returns true even when the entry point reports an error; the module stays
    // loaded, and the code is kept in entryResult.
    entryCalled = true;
    entryResult = entryPoint (basicSuite, apiMajor, apiMinor, id, &globalRefcon);
    if (entryResult != kHostErrNone)
        error = "the entry point returned error " + juce::String (entryResult);
    return true;
}

void PluginModule::unload()
{
    if (handle != nullptr)
        dlclose (handle);
    handle = nullptr;
}
