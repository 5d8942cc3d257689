#include "hostsim/core/Host.h"
#include "hostsim/docking/InfoPanel.h"
#include "hostsim/core/PluginCallScope.h"
#include "hostsim/docking/ProjectPanel.h"

#if ! JUCE_WINDOWS
 #include <X11/Xlib.h>
#endif

#include <iostream>

Host::Host (const HostOptions& hostOptions)
    : options (hostOptions),
      hooks ([this] (HostPluginId plugin) { return globalRefconOf (plugin); }),
      docking (display, app, [this] (HostPluginId plugin) { return globalRefconOf (plugin); }),
      suites (commands, hooks, docking, app, [this] { return (void*) (juce::pointer_sized_uint) getTopLevelWindow(); }),
      menuModel (commands)
{
    suites.withhold (options.withheldSuites);
    suites.failCalls (options.failingCalls);
    if (options.grey >= 0)
    {
        // Scales 0-255 to the 16-bit channel range: 64 gives 16448 and 255 gives 65535.
        const auto channel = (uint16_t) (options.grey * 257);
        app.setPanelColour ({ channel, channel, channel });
    }
    suites.setScriptRunner ([this] (HostPluginId plugin, const juce::String& script)
    {
        const auto& run = scripts.run (plugin, script);
        // Only one of the two strings is filled: the result when the script ran, the error when it
        // did not.
        return SuiteTables::ScriptOutcome { run.ok ? run.result : juce::String(), run.ok ? juce::String() : run.error };
    });

    quitCommand = commands.newCommand (0);
    commands.insert (quitCommand, "Quit", CommandRegistry::fileMenu, -1);
    projectCommand = commands.newCommand (0);
    // Project and Info go into the Window menu sorted by name. Their ids are kept to recognise
    // them in handleHostCommand and prepareMenu.
    commands.insert (projectCommand, "Project", CommandRegistry::windowMenu, kHostMenuInsertSorted);
    infoCommand = commands.newCommand (0);
    commands.insert (infoCommand, "Info", CommandRegistry::windowMenu, kHostMenuInsertSorted);

    docking.addHostPanel ("Project", std::make_unique<ProjectPanel> (app, project), true);
    docking.addHostPanel ("Info", std::make_unique<InfoPanel> (app), false);

    menuModel.onMenuAboutToShow = [this] { prepareMenu (CommandRegistry::windowMenu); };
    menuModel.onCommandChosen = [this] (HostCommand command) { choose (command); };
}

Host::~Host()
{
    // Runs while the window still exists, so plug-in panels are dropped before their host window
    // goes away. It does nothing if the modules were already unloaded.
    unloadModules();
    window.reset();
}

bool Host::start()
{
    if (! display.isOpen())
    {
        std::cerr << "hostsim: cannot open the X display (is DISPLAY set? run it under Xvfb)" << std::endl;
        return false;
    }

    if (options.projectFile.isNotEmpty())
    {
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (options.projectFile);
        if (const auto loaded = project.load (file); loaded.failed())
        {
            std::cerr << "hostsim: cannot open the project " << file.getFullPathName() << ": "
                      << loaded.getErrorMessage() << std::endl;
            return false;
        }
    }

    XDisplay::installErrorHandler();
   #if ! JUCE_WINDOWS
    if (options.foreignXErrorsFatal)
        display.makeForeignErrorsFatal();
   #endif
    // The window is created only after the display check and the project load have succeeded, so a
    // failed start leaves no window.
    window = std::make_unique<HostWindow> (menuModel, workspace, CompositionPanel::preferredHeight);
    window->onCloseRequested = [this] { if (onQuitRequested != nullptr) onQuitRequested(); };
    window->setVisible (true);
    input = std::make_unique<InputDriver>();
    // Lets the window get mapped before any module's entry point runs and asks for the top-level
    // window.
    pump (100);

    loadModules();
    docking.updateViews();
    // Idle hooks start only after every module has been loaded.
    startTimer (15);
    return true;
}

void Host::loadModules()
{
    // A module's JUCE may install process-wide X error handlers that point
    // into its code; they are put back after the module is gone.
   #if ! JUCE_WINDOWS
    savedErrorHandler = (void*) XSetErrorHandler (nullptr);
    // XSetErrorHandler returns the current handler, so setting null and then putting it straight
    // back just reads it.
    XSetErrorHandler ((XErrorHandler) savedErrorHandler);
    savedIOErrorHandler = (void*) XSetIOErrorHandler (nullptr);
    XSetIOErrorHandler ((XIOErrorHandler) savedIOErrorHandler);
   #endif

    // Ids start at 1 because 0 means "not inside a plug-in call" to PluginCallScope. A refused
    // module keeps its slot and id, so the n-th path always gets id n.
    HostPluginId nextId = 1;
    for (const auto& path : options.modules)
    {
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (path);
        auto module = std::make_unique<PluginModule> (file, nextId++);
        modules.push_back (std::move (module));
        auto& m = *modules.back();

        // Suite calls made by the entry point during load are attributed to this module.
        PluginCallScope scope (m.getId());
        if (! m.load (suites.getBasicSuite(), options.apiMajor, options.apiMinor))
            std::cerr << "hostsim: refused module " << file.getFullPathName() << ": " << m.getError() << std::endl;
        else if (m.getEntryResult() != kHostErrNone)
            std::cerr << "hostsim: module " << file.getFullPathName() << ": " << m.getError() << std::endl;
    }
}

void Host::unloadModules()
{
    if (modulesUnloaded)
        return;
    modulesUnloaded = true;

    // The timer is stopped first so that no idle hook runs during teardown.
    stopTimer();
    hooks.runDeathHooks();
    // Death hooks run while the modules are still loaded. All registrations are then dropped, so
    // no hook is called after its code is gone.
    hooks.clear();
    docking.dropPluginPanels();
    commands.removePluginCommands();

    // Unloaded in reverse order of loading.
    for (auto it = modules.rbegin(); it != modules.rend(); ++it)
        (*it)->unload();

    // Every acquisition must have been released by now.
    for (const auto& count : suites.getCounts())
        if (count.held != 0)
            std::cerr << "hostsim: at unload \"" << count.name << "\" version " << count.version
                      << " is still acquired " << count.held << " time(s)" << std::endl;

   #if ! JUCE_WINDOWS
    if (display.isOpen())
    {
        // Only restored while the display is open, putting back the handlers read before the first
        // module loaded.
        XSetErrorHandler ((XErrorHandler) savedErrorHandler);
        XSetIOErrorHandler ((XIOErrorHandler) savedIOErrorHandler);
    }
   #endif
}

HostRefcon Host::globalRefconOf (HostPluginId plugin) const
{
    for (const auto& m : modules)
        if (m->getId() == plugin)
            return m->getGlobalRefcon();
    // nullptr for an id that no module has, including 0.
    return nullptr;
}

void Host::timerCallback()
{
    hooks.runIdleHooks();
}

//==============================================================================
const std::vector<MenuCommand>& Host::prepareMenu (int32_t menu)
{
    // Plug-in commands are disabled before the update-menu hooks run, so each menu showing starts
    // from disabled plug-in items.
    commands.disablePluginCommands();
    hooks.runUpdateMenuHooks();

    for (const auto& [command, panel] : { std::pair { infoCommand, "Info" }, std::pair { projectCommand, "Project" } })
    {
        bool shown = false, front = false;
        docking.isShown (panel, shown, front);
        // A panel's item is checked only when the panel is both shown and front-most.
        commands.setChecked (command, shown && front);
    }
    return commands.itemsOf (menu);
}

CommandOutcome Host::choose (HostCommand command)
{
    CommandOutcome outcome;
    outcome.command = command;

    hooks.runCommandHooks (HookRegistry::beforeHost, outcome);
    // The host acts only when no before-host hook handled the command. After-host hooks always
    // run.
    if (! outcome.pluginHandled)
        outcome.hostHandled = handleHostCommand (command);
    hooks.runCommandHooks (HookRegistry::afterHost, outcome);

    // Kept so scenarios can inspect the last choice through getLastChoice.
    lastChoice = outcome;
    docking.updateViews();
    return outcome;
}

CommandOutcome Host::choose (const juce::String& windowMenuItem)
{
    const auto* item = commands.findByName (CommandRegistry::windowMenu, windowMenuItem);
    if (item == nullptr)
        throw HostRequestError ("the Window menu has no item \"" + windowMenuItem.toStdString() + "\"");
    return choose (item->id);
}

bool Host::handleHostCommand (HostCommand command)
{
    if (command == infoCommand || command == projectCommand)
    {
        docking.toggleVisibility (command == infoCommand ? "Info" : "Project");
        return true;
    }
    if (command == quitCommand)
    {
        if (onQuitRequested != nullptr)
            onQuitRequested();
        // Quit counts as handled even when no onQuitRequested callback is set.
        return true;
    }
    return false;
}

void Host::openPluginPanel()
{
    const auto names = docking.getPluginPanelNames();
    if (names.isEmpty())
        return;

    bool shown = false, front = false;
    docking.isShown (names[0], shown, front);
    // An already shown panel is only raised, never toggled, so this call never hides it.
    if (shown)
    {
        docking.bringToFront (names[0]);
        return;
    }

    // Going through the menu command lets the plug-in's command hooks see the choice. Toggling
    // directly is the fallback when no command has the panel's name.
    if (commands.findByName (CommandRegistry::windowMenu, names[0]) != nullptr)
        choose (names[0]);
    else
        docking.toggleVisibility (names[0]);
    docking.updateViews();
}

void Host::pump (int milliseconds)
{
    // Negative durations are run as 0.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (juce::jmax (0, milliseconds));
}

//==============================================================================
XID Host::getTopLevelWindow() const
{
    if (window != nullptr)
        if (auto* peer = window->getPeer())
            return (XID) (juce::pointer_sized_uint) peer->getNativeHandle();
    // 0 when there is no window yet or it has no native peer.
    return 0;
}

juce::Rectangle<int> Host::screenAreaOf (const juce::String& target) const
{
    const auto windowArea = display.screenBoundsOf (getTopLevelWindow());
    if (target.isEmpty() || target == "hostsim")
        return windowArea;

    if (target == "Composition")
    {
        auto* peer = window != nullptr ? window->getPeer() : nullptr;
        if (peer == nullptr)
            throw HostRequestError ("the host window is not shown");
        const auto inTop = peer->getComponent().getLocalArea (&composition, composition.getLocalBounds());
        // The area is in logical units inside the top-level component and is scaled to physical
        // pixels. Example: 10,20 100x50 at scale 2 gives 20,40 200x100, then shifted by the
        // window's screen origin.
        return (inTop.toDouble() * peer->getPlatformScaleFactor()).toNearestInt() + windowArea.getPosition();
    }

    const auto* panel = docking.findPanel (target);
    if (panel == nullptr)
        throw HostRequestError ("no panel \"" + target.toStdString() + "\"");

    bool shown = false, front = false;
    docking.isShown (target, shown, front);
    if (! front)
        throw HostRequestError ("the panel \"" + target.toStdString() + "\" is not front-most");

    // A panel in its own container window is measured from that X window. Otherwise it fills the
    // docking content area.
    if (panel->container != nullptr)
        return display.screenBoundsOf (panel->container->getId());
    return docking.getContentAreaInWindow() + windowArea.getPosition();
}

void Host::resizePanel (const juce::String& name, int contentWidth, int contentHeight)
{
    const auto current = screenAreaOf (name);
    auto* peer = window->getPeer();
    const double scale = peer != nullptr ? peer->getPlatformScaleFactor() : 1.0;
    // Sizes are in physical pixels but window bounds are logical. Example: current width 400,
    // wanted 600, scale 2 gives dw = 100.
    const int dw = juce::roundToInt ((contentWidth - current.getWidth()) / scale);
    const int dh = juce::roundToInt ((contentHeight - current.getHeight()) / scale);

    // Moved up or left as far as needed to stay on the screen, as a window
    // manager would.
    auto bounds = window->getBounds().withSize (window->getWidth() + dw, window->getHeight() + dh);
    if (const auto* screen = juce::Desktop::getInstance().getDisplays().getDisplayForRect (window->getBounds()))
    {
        const auto area = screen->totalArea;
        // Example: screen 0-1920 wide, new x 1500 and width 600 gives min(1500, 1320) = 1320, then
        // max with 0 keeps 1320.
        bounds.setPosition (juce::jmax (area.getX(), juce::jmin (bounds.getX(), area.getRight() - bounds.getWidth())),
                            juce::jmax (area.getY(), juce::jmin (bounds.getY(), area.getBottom() - bounds.getHeight())));
    }
    window->setBounds (bounds);
}

void Host::sendInput (std::vector<InputStep> steps, bool waitUntilDone)
{
    if (input == nullptr || ! input->isReady())
        throw HostRequestError ("no XTest input on this display");

    input->submit (std::move (steps));
    if (waitUntilDone)
        waitForInput();
}

void Host::waitForInput()
{
    if (input == nullptr)
        return;

    // Gives up with a HostRequestError after 60 s, pumping the message loop in 5 ms steps
    // meanwhile.
    const auto deadline = juce::Time::getMillisecondCounter() + 60000;
    while (! input->isIdle())
    {
        if (juce::Time::getMillisecondCounter() > deadline)
            throw HostRequestError ("input did not finish within 60 s");
        pump (5);
    }
    // Let the receivers (the host and the plug-ins' idle-driven loops) handle it.
    pump (100);
}

juce::Colour Host::pixelAt (const juce::String& target, int x, int y) const
{
    const auto area = screenAreaOf (target);
    // x and y are relative to the target's top-left. A 1x1 capture outside the screen comes back
    // invalid.
    const auto image = display.capture ({ area.getX() + x, area.getY() + y, 1, 1 });
    if (! image.isValid())
        throw HostRequestError ("the point " + std::to_string (x) + "," + std::to_string (y) + " is off the screen");
    return image.getPixelAt (0, 0);
}

juce::Image Host::captureWindow() const
{
    return display.capture (display.screenBoundsOf (getTopLevelWindow()));
}

bool Host::writeScreenshot (const juce::File& png) const
{
    return writeScreenshot (png, {}, {});
}

bool Host::writeScreenshot (const juce::File& png, const juce::String& target, juce::Rectangle<int> area) const
{
    const auto targetArea = screenAreaOf (target);
    // A non-empty area is taken relative to the target's top-left.
    const auto image = display.capture (area.isEmpty() ? targetArea : area + targetArea.getPosition());
    if (! image.isValid())
        return false;

    png.getParentDirectory().createDirectory();
    // Deleted first because JUCE's FileOutputStream appends to an existing file.
    png.deleteFile();
    juce::FileOutputStream out (png);
    juce::PNGImageFormat format;
    return out.openedOk() && format.writeImageToStream (image, out);
}
