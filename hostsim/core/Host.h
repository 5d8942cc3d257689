#pragma once
// The stand-in host: its state, its window, the loaded plug-in modules and
// the idle calls. Everything runs on the JUCE message thread, which is the
// host's UI thread.

#include "hostsim/core/AppState.h"
#include "hostsim/core/CommandRegistry.h"
#include "hostsim/project/CompositionPanel.h"
#include "hostsim/docking/DockingArea.h"
#include "hostsim/core/HookRegistry.h"
#include "hostsim/docking/HostMenuModel.h"
#include "hostsim/core/HostOptions.h"
#include "hostsim/docking/HostWindow.h"
#include "hostsim/docking/HostWorkspace.h"
#include "hostsim/platform/InputDriver.h"
#include "hostsim/core/PluginModule.h"
#include "hostsim/project/ProjectDocument.h"
#include "hostsim/script/ScriptEngine.h"
#include "hostsim/core/SuiteTables.h"
#include "hostsim/platform/XDisplay.h"
#if JUCE_WINDOWS
 #include "hostsim/platform/win/WineRepaintPump.h"
#endif

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <stdexcept>
#include <vector>

// A request the host cannot carry out (unknown panel, no display...).
struct HostRequestError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

class Host : private juce::Timer
{
public:
    explicit Host (const HostOptions&);
    ~Host() override;

    // Shows the window and loads the modules. False (with a message on
    // stderr) when there is no X display.
    bool start();

    // Death hooks, then the panels' containers, then dlclose. Runs once.
    void unloadModules();
    bool areModulesUnloaded() const noexcept   { return modulesUnloaded; }

    std::function<void()> onQuitRequested;

    // Menus and commands.
    const std::vector<MenuCommand>& prepareMenu (int32_t menu);
    CommandOutcome choose (HostCommand command);
    CommandOutcome choose (const juce::String& windowMenuItem);
    const CommandOutcome& getLastChoice() const noexcept   { return lastChoice; }

    // Chooses the Window-menu command named like the first plug-in panel
    // (or toggles that panel when no command has its name).
    void openPluginPanel();

    void pump (int milliseconds);

    // Geometry, input and pixels. A target is a panel name (which must be
    // front-most), "Composition" for the composition band or "" for the
    // whole host window.
    juce::Rectangle<int> screenAreaOf (const juce::String& target) const;
    void resizePanel (const juce::String& name, int contentWidth, int contentHeight);
    void sendInput (std::vector<InputStep> steps, bool waitUntilDone);
    void waitForInput();
    juce::Colour pixelAt (const juce::String& target, int x, int y) const;
    juce::Image captureWindow() const;
    bool writeScreenshot (const juce::File& png) const;
    // A PNG of part of a target (all of it when area is empty).
    bool writeScreenshot (const juce::File& png, const juce::String& target, juce::Rectangle<int> area) const;

    XID getTopLevelWindow() const;

    AppState& getApp() noexcept                        { return app; }
    DockingArea& getDocking() noexcept                 { return docking; }
    ProjectDocument& getProject() noexcept             { return project; }
    ScriptEngine& getScriptEngine() noexcept           { return scripts; }
    const CompositionPanel& getComposition() const noexcept   { return composition; }
    const SuiteTables& getSuites() const noexcept      { return suites; }
    const HookRegistry& getHooks() const noexcept      { return hooks; }
    const XDisplay& getDisplay() const noexcept        { return display; }
    const std::vector<std::unique_ptr<PluginModule>>& getModules() const noexcept   { return modules; }

private:
    void timerCallback() override;
    void loadModules();
    bool handleHostCommand (HostCommand command);
    HostRefcon globalRefconOf (HostPluginId plugin) const;

    HostOptions options;
    XDisplay display;
    AppState app;
    ProjectDocument project;
    ScriptEngine scripts { project };
    CommandRegistry commands;
    HookRegistry hooks;
    DockingArea docking;
    CompositionPanel composition { project, app };
    HostWorkspace workspace { composition, CompositionPanel::preferredHeight, docking };
    SuiteTables suites;
    HostMenuModel menuModel;
    std::unique_ptr<HostWindow> window;
    std::unique_ptr<InputDriver> input;
    std::vector<std::unique_ptr<PluginModule>> modules;

    HostCommand quitCommand = 0, infoCommand = 0, projectCommand = 0;
    CommandOutcome lastChoice;
    bool modulesUnloaded = false;
    void* savedErrorHandler = nullptr;
    void* savedIOErrorHandler = nullptr;
   #if JUCE_WINDOWS
    WineRepaintPump repaintPump;
   #endif

    JUCE_DECLARE_NON_COPYABLE (Host)
};
