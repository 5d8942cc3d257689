#pragma once
// The host interface: the basic suite, the named suites the plug-in acquires
// through it, and the hooks the host calls. Plain C types so that a host and a
// plug-in built separately (and each with its own JUCE) agree on them.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t HostErr;

enum
{
    kHostErrNone = 0,
    kHostErrOutOfMemory = 4,
    kHostErrGeneric = 1,
    kHostErrBadParameter = 2,
    kHostErrMissingSuite = 13,         // a suite acquired directly is missing
    kHostErrSuiteCacheMissing = 516    // a suite missing from the suite cache
};

typedef int32_t HostPluginId;
typedef int32_t HostCommand;
typedef void* HostRefcon;
typedef void* HostPanelHandle;

enum
{
    kHostMenuWindow = 7,               // the host's Window menu
    kHostMenuInsertSorted = -2,        // insert in name order
    kHostAppColourPanelBackground = 1000,
    kHostRenderQueueStopped = 0,
    kHostRenderQueuePaused = 1,
    kHostRenderQueueRendering = 2
};

/* The suite acquisition table the host hands to the entry point. */
typedef struct SPBasicSuite
{
    HostErr (*AcquireSuite) (const char* name, int32_t version, const void** suite);
    HostErr (*ReleaseSuite) (const char* name, int32_t version);
} SPBasicSuite;

/* Hooks. */
typedef HostErr (*HostCommandHook) (HostRefcon globalRefcon, HostRefcon commandRefcon, HostCommand command,
                                    int32_t hookPriority, int32_t alreadyHandled, int32_t* handled);
typedef HostErr (*HostUpdateMenuHook) (HostRefcon globalRefcon, HostRefcon menuRefcon, int32_t activeWindowType);
typedef HostErr (*HostIdleHook) (HostRefcon globalRefcon, HostRefcon idleRefcon, int32_t* maxSleep);
typedef HostErr (*HostDeathHook) (HostRefcon globalRefcon, HostRefcon deathRefcon);

/* The host's per-panel function table (flyout menu, snap sizes). Glyphary
   leaves it untouched; the host calls an entry only when it is non-null. */
typedef struct HostPanelFunctions
{
    HostErr (*GetSnapSizes) (HostRefcon panelRefcon, int32_t* sizes, int32_t* count);
    HostErr (*PopulateFlyout) (HostRefcon panelRefcon, void* menu);
    HostErr (*DoFlyoutCommand) (HostRefcon panelRefcon, HostCommand command);
} HostPanelFunctions;

/* containerView: NSView* on macOS, HWND on Windows, an X11 Window id on Linux. */
typedef HostErr (*HostCreatePanelHook) (HostRefcon globalRefcon, HostRefcon createRefcon, void* containerView,
                                        HostPanelHandle panel, HostPanelFunctions* panelFunctions,
                                        HostRefcon* outPanelRefcon);

/* The plug-in's exported entry point. */
typedef HostErr (*HostEntryPoint) (SPBasicSuite* basic, int32_t majorVersion, int32_t minorVersion,
                                   HostPluginId pluginId, HostRefcon* outGlobalRefcon);

/* "AEGP Workspace Panel Suite" 1 */
#define kAEGPPanelSuite "AEGP Workspace Panel Suite"
#define kAEGPPanelSuiteVersion1 1
typedef struct AEGP_PanelSuite1
{
    HostErr (*RegisterCreatePanelHook) (HostPluginId plugin, const char* matchName, HostCreatePanelHook hook,
                                        HostRefcon refcon, int32_t providesBaseView);
    HostErr (*ToggleVisibility) (const char* matchName);
    HostErr (*IsShown) (const char* matchName, int32_t* shown, int32_t* frontmost);
} AEGP_PanelSuite1;

/* "AEGP Command Suite" 1 */
#define kAEGPCommandSuite "AEGP Command Suite"
#define kAEGPCommandSuiteVersion1 1
typedef struct AEGP_CommandSuite1
{
    HostErr (*GetUniqueCommand) (HostCommand* command);
    HostErr (*InsertMenuCommand) (HostCommand command, const char* name, int32_t menu, int32_t position);
    HostErr (*EnableCommand) (HostCommand command);
    HostErr (*CheckMarkMenuCommand) (HostCommand command, int32_t checked);
} AEGP_CommandSuite1;

/* "AEGP Register Suite" 6 */
#define kAEGPRegisterSuite "AEGP Register Suite"
#define kAEGPRegisterSuiteVersion6 6
typedef struct AEGP_RegisterSuite6
{
    HostErr (*RegisterCommandHook) (HostPluginId plugin, int32_t priority, HostCommand command,
                                    HostCommandHook hook, HostRefcon refcon);
    HostErr (*RegisterUpdateMenuHook) (HostPluginId plugin, HostUpdateMenuHook hook, HostRefcon refcon);
    HostErr (*RegisterIdleHook) (HostPluginId plugin, HostIdleHook hook, HostRefcon refcon);
    HostErr (*RegisterDeathHook) (HostPluginId plugin, HostDeathHook hook, HostRefcon refcon);
} AEGP_RegisterSuite6;

/* "PF AE App Suite" 6 */
#define kPFAppSuite "PF AE App Suite"
#define kPFAppSuiteVersion6 6
typedef struct HostAppColour
{
    uint16_t red, green, blue;
} HostAppColour;
typedef struct PFAppSuite4
{
    HostErr (*GetAppColour) (int32_t colourType, HostAppColour* colour);
} PFAppSuite4;

/* "AEGP Render Queue Suite" 1 */
#define kAEGPRenderQueueSuite "AEGP Render Queue Suite"
#define kAEGPRenderQueueSuiteVersion1 1
typedef struct AEGP_RenderQueueSuite1
{
    HostErr (*GetRenderQueueState) (int32_t* state);
} AEGP_RenderQueueSuite1;

/* "AEGP Utility Suite" 11 */
#define kAEGPUtilitySuite "AEGP Utility Suite"
#define kAEGPUtilitySuiteVersion11 11
typedef struct AEGP_UtilitySuite11
{
    /* Runs an ExtendScript program. result and errorText may be null; when
       given, each receives a NUL-terminated UTF-8 text owned by the host, or
       null: result the program's completion value as text (empty when it
       failed), errorText why it failed (empty when it did not). Both stay
       valid until the same plug-in's next ExecuteScript call. */
    HostErr (*ExecuteScript) (HostPluginId plugin, const char* script, int32_t platformEncoding,
                              void** result, void** errorText);
    HostErr (*UpdateFontList) (void);
    HostErr (*GetMainWindow) (void** window);   /* Windows hosts only */
} AEGP_UtilitySuite11;

#ifdef __cplusplus
}
#endif
