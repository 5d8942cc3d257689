#pragma once
// Suite access for the plug-in: a lazily filled suite cache (AEGP_SuiteHandler)
// and a holder for one suite acquired directly (SuiteHelper). Failures are
// thrown and turned back into host error codes at each hook's boundary.

#include "hostapi/HostApi.h"

#include <new>

// A host call that failed; carries the host's error code.
struct HostError
{
    HostErr code;
};

// A suite the cache could not acquire (error 516).
struct MissingSuiteError
{
    const char* name;
    int32_t version;
};

// Throws a non-zero host error code.
inline void throwIfHostError (HostErr err)
{
    if (err != kHostErrNone)
        throw HostError { err };
}

// Runs body and turns whatever it throws into the code a hook returns.
template <typename Body>
HostErr runAtHostBoundary (Body&& body) noexcept
{
    try
    {
        body();
        return kHostErrNone;
    }
    catch (const HostError& e)          { return e.code; }
    catch (const MissingSuiteError&)    { return kHostErrSuiteCacheMissing; }
    catch (const std::bad_alloc&)       { return kHostErrOutOfMemory; }
    catch (...)                         { return kHostErrGeneric; }
}

class AEGP_SuiteHandler
{
public:
    // A null basic suite throws MissingSuiteError (516).
    explicit AEGP_SuiteHandler (const SPBasicSuite* basic);
    ~AEGP_SuiteHandler();

    const AEGP_PanelSuite1& PanelSuite1();
    const AEGP_CommandSuite1& CommandSuite1();
    const AEGP_RegisterSuite6& RegisterSuite6();
    const PFAppSuite4& AppSuite6();
    const AEGP_RenderQueueSuite1& RenderQueueSuite1();
    const AEGP_UtilitySuite11& UtilitySuite11();

    const SPBasicSuite* basicSuite() const noexcept { return basic; }

    // Releases every suite held, by the name and version it was acquired with.
    void ReleaseAllSuites();

private:
    struct Slot
    {
        const char* name;
        int32_t version;
        const void* suite = nullptr;
    };

    const void* acquire (Slot& slot);

    const SPBasicSuite* basic;
    Slot slots[6];

    AEGP_SuiteHandler (const AEGP_SuiteHandler&) = delete;
    AEGP_SuiteHandler& operator= (const AEGP_SuiteHandler&) = delete;
};

// One suite acquired directly through the basic suite; failure, or a null
// table, throws HostError 13. Released by the destructor.
template <typename Suite>
class SuiteHelper
{
public:
    SuiteHelper (const SPBasicSuite* basicSuite, const char* suiteName, int32_t suiteVersion)
        : basic (basicSuite), name (suiteName), version (suiteVersion)
    {
        const void* table = nullptr;
        if (basic == nullptr || basic->AcquireSuite (name, version, &table) != kHostErrNone || table == nullptr)
            throw HostError { kHostErrMissingSuite };
        suite = static_cast<const Suite*> (table);
    }

    ~SuiteHelper() { basic->ReleaseSuite (name, version); }

    const Suite* operator->() const noexcept { return suite; }
    const Suite& get() const noexcept { return *suite; }

private:
    const SPBasicSuite* basic;
    const char* name;
    int32_t version;
    const Suite* suite = nullptr;

    SuiteHelper (const SuiteHelper&) = delete;
    SuiteHelper& operator= (const SuiteHelper&) = delete;
};
