/*
 * Acquires host suites on first use and keeps them until they are released. Each accessor maps a
 * fixed slot to its suite type through acquire, which asks the basic suite once and caches the
 * table. ReleaseAllSuites, which the destructor also runs, hands each cached table back under the
 * same name and version.
 */
#include "hostapi/SuiteHandler.h"

namespace
{
// The order must match the order of the slots initialiser in the constructor.
enum SlotIndex { panelSlot, commandSlot, registerSlot, appSlot, renderQueueSlot, utilitySlot };
}

AEGP_SuiteHandler::AEGP_SuiteHandler (const SPBasicSuite* basicSuite)
    : basic (basicSuite),
      slots { { kAEGPPanelSuite, kAEGPPanelSuiteVersion1 },
              { kAEGPCommandSuite, kAEGPCommandSuiteVersion1 },
              { kAEGPRegisterSuite, kAEGPRegisterSuiteVersion6 },
              { kPFAppSuite, kPFAppSuiteVersion6 },
              { kAEGPRenderQueueSuite, kAEGPRenderQueueSuiteVersion1 },
              { kAEGPUtilitySuite, kAEGPUtilitySuiteVersion11 } }
{
    if (basic == nullptr)
        throw MissingSuiteError { "basic suite", 0 };
}

AEGP_SuiteHandler::~AEGP_SuiteHandler()
{
    ReleaseAllSuites();
}

const void* AEGP_SuiteHandler::acquire (Slot& slot)
{
    // A failed acquisition leaves suite null and throws, so the next call asks the host again.
    if (slot.suite == nullptr)
    {
        const void* table = nullptr;
        if (basic->AcquireSuite (slot.name, slot.version, &table) != kHostErrNone || table == nullptr)
            throw MissingSuiteError { slot.name, slot.version };
        slot.suite = table;
    }
    return slot.suite;
}

void AEGP_SuiteHandler::ReleaseAllSuites()
{
    for (auto& slot : slots)
    {
        if (slot.suite != nullptr)
        {
            basic->ReleaseSuite (slot.name, slot.version);
            // Clearing the slot keeps a second call, such as the destructor's after an explicit
            // one, from releasing a suite twice.
            slot.suite = nullptr;
        }
    }
}

const AEGP_PanelSuite1& AEGP_SuiteHandler::PanelSuite1()
{
    return *static_cast<const AEGP_PanelSuite1*> (acquire (slots[panelSlot]));
}

const AEGP_CommandSuite1& AEGP_SuiteHandler::CommandSuite1()
{
    return *static_cast<const AEGP_CommandSuite1*> (acquire (slots[commandSlot]));
}

const AEGP_RegisterSuite6& AEGP_SuiteHandler::RegisterSuite6()
{
    return *static_cast<const AEGP_RegisterSuite6*> (acquire (slots[registerSlot]));
}

const PFAppSuite4& AEGP_SuiteHandler::AppSuite6()
{
    return *static_cast<const PFAppSuite4*> (acquire (slots[appSlot]));
}

const AEGP_RenderQueueSuite1& AEGP_SuiteHandler::RenderQueueSuite1()
{
    return *static_cast<const AEGP_RenderQueueSuite1*> (acquire (slots[renderQueueSlot]));
}

const AEGP_UtilitySuite11& AEGP_SuiteHandler::UtilitySuite11()
{
    return *static_cast<const AEGP_UtilitySuite11*> (acquire (slots[utilitySlot]));
}
