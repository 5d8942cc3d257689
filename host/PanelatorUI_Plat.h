#pragma once

#include "hostapi/HostApi.h"

#include <memory>

class TMainForm;

// The platform panel object: reads the host's grey level, builds the main
// form and makes the form's native view a child that always fills the host's
// container.
class PanelatorUI_Plat
{
public:
    // Throws HostError 13 when the application suite is missing.
    PanelatorUI_Plat (const SPBasicSuite* basic, HostPanelHandle panel, void* container,
                      HostPanelFunctions* panelFunctions, int majorVersion, int minorVersion);
    ~PanelatorUI_Plat();

    TMainForm* mainForm() const noexcept { return form.get(); }

    // Stops and deletes the form's watcher and clears its font list.
    void teardown();

    // Work the platform needs on every idle call of the host.
    void idle();

private:
    struct Embedding;

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<Embedding> embedding;
};
