// Windows: the PiPL is the module's resource "PiPL" 16000 (US English), read
// with the module mapped as data only; then LoadLibrary and the entry point
// the PiPL names.

#include "hostsim/core/PluginModule.h"
#include "hostsim/platform/win/Win32.h"

#include <vector>

namespace
{
constexpr int piplResourceId = 16000;

struct PiplResource
{
    bool found = false;
    juce::String error;
    std::vector<unsigned char> bytes;
};

PiplResource readPiplResource (const juce::File& file)
{
    PiplResource result;
    // Loaded as a data file and image resource, the module's code does not run and its imports are
    // not resolved; only its resources are read.
    const auto data = LoadLibraryExW (file.getFullPathName().toWideCharPointer(), nullptr,
                                      LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (data == nullptr)
    {
        result.error = "not a Windows module (error " + juce::String ((int) GetLastError()) + ")";
        return result;
    }

    // Only the US English entry is searched, so a PiPL stored under another language counts as
    // missing.
    const auto resource = FindResourceExA (data, "PiPL", MAKEINTRESOURCEA (piplResourceId),
                                           MAKELANGID (LANG_ENGLISH, SUBLANG_ENGLISH_US));
    if (resource == nullptr)
        result.error = "no resource PiPL " + juce::String (piplResourceId);
    else if (const auto loaded = LoadResource (data, resource))
    {
        const auto* bytes = static_cast<const unsigned char*> (LockResource (loaded));
        const auto size = SizeofResource (data, resource);
        // If LoadResource or LockResource yields null, found stays false and the error text stays
        // empty.
        if (bytes != nullptr)
        {
            // The bytes are copied before FreeLibrary below, because the resource memory goes away
            // with the mapping.
            result.bytes.assign (bytes, bytes + size);
            result.found = true;
        }
    }

    FreeLibrary (data);
    return result;
}
}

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
    // The PiPL is parsed before the module is loaded for real, so a module without a valid one
    // never has its code run.
    const auto resource = readPiplResource (file);
    if (! resource.found)
    {
        error = "no PiPL: " + resource.error;
        return false;
    }

    pipl = parsePipl (resource.bytes.data(), resource.bytes.size());
    if (! pipl.valid)
    {
        error = "bad PiPL: " + juce::String (pipl.error);
        return false;
    }

    const auto module = LoadLibraryW (file.getFullPathName().toWideCharPointer());
    if (module == nullptr)
    {
        error = "LoadLibrary failed (error " + juce::String ((int) GetLastError()) + ")";
        return false;
    }
    handle = module;

    auto entryPoint = reinterpret_cast<HostEntryPoint> (
        reinterpret_cast<void*> (GetProcAddress (module, pipl.entryPoint.c_str())));
    if (entryPoint == nullptr)
    {
        error = "the entry point \"" + juce::String (pipl.entryPoint) + "\" named by its PiPL is not exported";
        // handle was set before this check, so unload frees the library here too.
        unload();
        return false;
    }

    entryCalled = true;
    // An error from the entry point is kept in error and entryResult, but load still returns true.
    // The module stays loaded, and entryCalled records that the entry ran.
    entryResult = entryPoint (basicSuite, apiMajor, apiMinor, id, &globalRefcon);
    if (entryResult != kHostErrNone)
        error = "the entry point returned error " + juce::String (entryResult);
    return true;
}

void PluginModule::unload()
{
    // Resetting handle makes a second unload, such as the destructor's, do nothing.
    if (handle != nullptr)
        FreeLibrary (static_cast<HMODULE> (handle));
    handle = nullptr;
}
