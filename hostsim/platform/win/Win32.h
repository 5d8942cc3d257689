#pragma once
// <windows.h> for hostsim's Windows files, without the macros that clash
// with JUCE or the standard library.

#ifndef WIN32_LEAN_AND_MEAN
 #define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
 #define NOMINMAX
#endif
#include <windows.h>

typedef unsigned long XID;

// Window ids are kept as XID, like X11 window ids: 32-bit window handles,
// which Windows guarantees to be meaningful in their low 32 bits.
inline HWND toHwnd (XID id)        { return (HWND) (uintptr_t) id; }
inline XID toXid (HWND window)     { return (XID) (uintptr_t) window; }
