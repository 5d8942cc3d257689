// The module's one exported symbol.
#include "host/Panelator.h"

#if defined (_WIN32)
 // Windows exports only what is marked dllexport; elsewhere default visibility keeps the symbol
 // exported.
 #define GLYPHARY_EXPORT __declspec (dllexport)
#else
 #define GLYPHARY_EXPORT __attribute__ ((visibility ("default")))
#endif

// Unmangled, so it is found under exactly this name.
extern "C" GLYPHARY_EXPORT HostErr EntryPointFunc (SPBasicSuite* basic, int32_t majorVersion, int32_t minorVersion,
                                                   HostPluginId pluginId, HostRefcon* outGlobalRefcon)
{
    return glypharyEntryPoint (basic, majorVersion, minorVersion, pluginId, outGlobalRefcon);
}
