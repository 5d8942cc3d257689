/*
 * Builds the table of named handlers that scenario scripts call as host.<name>(...). Each handler
 * turns JSON-like arguments into calls on Host and its parts, and answers with a JSON-like value.
 * The constructor registers every group once, in a fixed order, and the bridge later finds each
 * entry by its position in the functions vector. Helpers in the anonymous namespace check and
 * convert arguments, throwing HostRequestError on bad input. They also build pointer and key
 * actions as lists of InputStep, which are handed to Host::sendInput.
 */
#include "hostsim/scenario/ScenarioApi.h"
#include "hostsim/core/Host.h"
#include "hostsim/project/ProjectJson.h"
#include "hostsim/docking/ProjectPanel.h"

namespace
{
// Reads args[index] as text. An absent argument reads as a void var, because juce::Array's
// operator[] yields a default value past the end, so a missing argument fails the same way as a
// non-string one, with what naming it in the message.
juce::String stringArg (const juce::Array<juce::var>& args, int index, const char* what)
{
    if (! args[index].isString())
        throw HostRequestError (std::string (what) + " must be a string");
    return args[index].toString();
}

// Accepts any numeric var, including doubles, and rounds to the nearest int, so 2.6 gives 3.
// Strings such as "3" are refused rather than converted.
int intArg (const juce::Array<juce::var>& args, int index, const char* what)
{
    const auto& v = args[index];
    if (! (v.isInt() || v.isInt64() || v.isDouble()))
        throw HostRequestError (std::string (what) + " must be a number");
    return juce::roundToInt ((double) v);
}

// Looks up name in an options object. When options is not an object (for example an omitted
// argument) or lacks the property, fallback is returned, so every option has a default.
juce::var option (const juce::var& options, const char* name, const juce::var& fallback)
{
    if (auto* object = options.getDynamicObject())
        if (object->hasProperty (name))
            return object->getProperty (name);
    return fallback;
}

// The new DynamicObject is handed to a var, whose reference count owns it from then on.
juce::var makeObject (std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto* object = new juce::DynamicObject();
    for (const auto& [name, value] : properties)
        object->setProperty (name, value);
    return juce::var (object);
}

// Alpha is dropped: colours reach scripts as [r, g, b] arrays of 0..255.
juce::var rgb (juce::Colour c)
{
    return juce::Array<juce::var> { (int) c.getRed(), (int) c.getGreen(), (int) c.getBlue() };
}

juce::var rectangle (juce::Rectangle<int> r)
{
    return makeObject ({ { "x", r.getX() }, { "y", r.getY() }, { "w", r.getWidth() }, { "h", r.getHeight() } });
}

// Maps a button name to a pointer button number. Any other text, including what a non-string value
// converts to, throws.
int buttonNumber (const juce::var& name)
{
    const auto text = name.toString();
    if (text == "left")   return 1;
    if (text == "middle") return 2;
    if (text == "right")  return 3;
    throw HostRequestError ("button must be 'left', 'middle' or 'right', not '" + text.toStdString() + "'");
}

// Modifier keys held around a pointer or key action.
std::vector<unsigned long> modifierKeys (const juce::var& options)
{
    // Keys are collected in the order ctrl, shift, alt, and addModifiers both presses and releases
    // them in this same order.
    std::vector<unsigned long> keys;
    if ((bool) option (options, "ctrl", false))  keys.push_back (InputDriver::keysymForName ("Control_L"));
    if ((bool) option (options, "shift", false)) keys.push_back (InputDriver::keysymForName ("Shift_L"));
    if ((bool) option (options, "alt", false))   keys.push_back (InputDriver::keysymForName ("Alt_L"));
    return keys;
}

// Each press or release is followed by a wait of 20, so two modifiers add 80 in total across
// pressing and releasing.
void addModifiers (std::vector<InputStep>& steps, const std::vector<unsigned long>& keys, bool press)
{
    for (auto key : keys)
    {
        steps.push_back (InputStep::keyEvent (key, press));
        steps.push_back (InputStep::wait (20));
    }
}

// Builds the steps that precede any action: an optional wait of delay, then an optional wait for
// popups.
std::vector<InputStep> startSteps (const juce::var& options)
{
    std::vector<InputStep> steps;
    if (const int delay = (int) option (options, "delay", 0); delay > 0)
        steps.push_back (InputStep::wait (delay));
    // A key meant for a menu that a click just asked for waits until it is up,
    // however long the plug-in takes to open it; "menu: 2" waits for a
    // submenu as well (two popups), and so on.
    const auto menu = option (options, "menu", false);
    // menu: true counts as one popup, false as none, and a number as that many. The wait is given
    // 5000 as its limit.
    if (const int popups = menu.isBool() ? ((bool) menu ? 1 : 0) : (int) menu; popups > 0)
        steps.push_back (InputStep::untilPopups (popups, 5000));
    return steps;
}
}

// Registration order fixes each function's index, which DukBridge::putObject stores as the native
// function's magic number. Entries added after the table is installed would not reach scripts. The
// handlers capture this and hold Host by reference, so both must outlive the script heap.
ScenarioApi::ScenarioApi (Host& h) : host (h)
{
    addMenuAndPanelFunctions();
    addInputFunctions();
    addStateFunctions();
    addProjectFunctions();
   #if JUCE_WINDOWS
    addWindowsFunctions();
   #endif
}

//==============================================================================
void ScenarioApi::addMenuAndPanelFunctions()
{
    // Lists the items host.prepareMenu returns for kHostMenuWindow, each with its enabled and
    // checked flags.
    functions.push_back ({ "menu", [this] (const auto&)
    {
        juce::Array<juce::var> items;
        for (const auto& item : host.prepareMenu (kHostMenuWindow))
            items.add (makeObject ({ { "name", item.name }, { "enabled", item.enabled }, { "checked", item.checked } }));
        return juce::var (items);
    } });

    functions.push_back ({ "choose", [this] (const auto& args)
    {
        // Returns only whether a plug-in handled the choice; lastChoice gives the full outcome
        // with every plug-in call.
        return juce::var (host.choose (stringArg (args, 0, "the menu item")).pluginHandled);
    } });

    functions.push_back ({ "lastChoice", [this] (const auto&)
    {
        const auto& outcome = host.getLastChoice();
        juce::Array<juce::var> calls;
        for (const auto& call : outcome.calls)
            calls.add (makeObject ({ { "plugin", call.plugin }, { "result", call.result }, { "handled", call.handled } }));
        return makeObject ({ { "pluginHandled", outcome.pluginHandled }, { "hostHandled", outcome.hostHandled },
                             { "calls", calls } });
    } });

    // container, like mainWindow's result, is converted to a 64-bit integer so scripts can compare
    // the two.
    functions.push_back ({ "panels", [this] (const auto&)
    {
        juce::Array<juce::var> panels;
        for (const auto& p : host.getDocking().getPanelStates())
            panels.add (makeObject ({ { "name", p.name }, { "plugin", p.plugin }, { "shown", p.shown },
                                      { "frontmost", p.frontmost }, { "bounds", rectangle (p.bounds) },
                                      { "container", (juce::int64) p.container }, { "createCalls", p.createCalls },
                                      { "createResult", p.createResult } }));
        return juce::var (panels);
    } });

    functions.push_back ({ "openPluginPanel", [this] (const auto&)
    {
        host.openPluginPanel();
        return juce::var();
    } });

    functions.push_back ({ "front", [this] (const auto& args)
    {
        return juce::var (host.getDocking().bringToFront (stringArg (args, 0, "the panel name")));
    } });

    functions.push_back ({ "recreatePanel", [this] (const auto& args)
    {
        // The optional second argument keepOld counts as false when absent.
        const bool keepOld = args.size() > 1 && (bool) args[1];
        return juce::var (host.getDocking().recreateView (stringArg (args, 0, "the panel name"), keepOld));
    } });

    functions.push_back ({ "destroyContainer", [this] (const auto& args)
    {
        return juce::var (host.getDocking().destroyContainer (stringArg (args, 0, "the panel name")));
    } });

    functions.push_back ({ "resize", [this] (const auto& args)
    {
        host.resizePanel (stringArg (args, 0, "the panel name"), intArg (args, 1, "the width"),
                          intArg (args, 2, "the height"));
        // Pumps the host loop for 150 after resizing, so events from the resize are processed
        // before the call returns.
        host.pump (150);
        return juce::var();
    } });

    functions.push_back ({ "embedded", [this] (const auto& args)
    {
        const auto name = stringArg (args, 0, "the panel name");
        const auto* panel = host.getDocking().findPanel (name);
        // Refuses a missing panel or one without a container. Otherwise it lists the display's
        // children of that container, each with its bounds and mapped flag.
        if (panel == nullptr || panel->container == nullptr)
            throw HostRequestError ("the panel \"" + name.toStdString() + "\" has no container");

        juce::Array<juce::var> children;
        for (const auto& child : host.getDisplay().childrenOf (panel->container->getId()))
        {
            auto item = rectangle (child.bounds);
            item.getDynamicObject()->setProperty ("mapped", child.mapped);
            children.add (item);
        }
        return juce::var (children);
    } });

    functions.push_back ({ "projectSearchText", [this] (const auto&)
    {
        const auto* panel = host.getDocking().findPanel ("Project");
        const auto* project = panel != nullptr ? dynamic_cast<const ProjectPanel*> (panel->hostContent.get()) : nullptr;
        // Yields void, undefined to the script, when no "Project" panel exists or its content is
        // not a ProjectPanel.
        return project != nullptr ? juce::var (project->getSearchText()) : juce::var();
    } });

    functions.push_back ({ "mainWindow", [this] (const auto&) { return juce::var ((juce::int64) host.getTopLevelWindow()); } });

    functions.push_back ({ "containerColour", [] (const auto&) { return rgb (DockingArea::containerColour()); } });
}

//==============================================================================
juce::var ScenarioApi::pointerInput (const juce::Array<juce::var>& args, bool drag)
{
    // Coordinates are relative to the named panel's screen area: for an area at (200, 100), x 10
    // and y 5 put the pointer at (210, 105).
    const auto area = host.screenAreaOf (stringArg (args, 0, "the panel name"));
    const int x1 = area.getX() + intArg (args, 1, "x"), y1 = area.getY() + intArg (args, 2, "y");
    // Options follow the coordinates. They are at index 3 for a click (panel, x, y, options) and
    // at index 5 for a drag (panel, x, y, x2, y2, options).
    const auto& options = args[drag ? 5 : 3];
    const int button = buttonNumber (option (options, "button", "left"));
    const auto modifiers = modifierKeys (options);

    auto steps = startSteps (options);
    steps.push_back (InputStep::moveTo (x1, y1));
    steps.push_back (InputStep::wait (40));
    // Modifiers go down after the pointer has moved and before any button press, and come up only
    // after the last release.
    addModifiers (steps, modifiers, true);

    if (drag)
    {
        const int x2 = area.getX() + intArg (args, 3, "x2"), y2 = area.getY() + intArg (args, 4, "y2");
        steps.push_back (InputStep::pointer (button, true));
        steps.push_back (InputStep::wait (100));
        // The drag moves in ten equal steps, and the integer arithmetic ends exactly on the
        // target: from x1 100 to x2 150 the moves go 105, 110, and so on up to 150.
        const int moves = 10;
        for (int i = 1; i <= moves; ++i)
        {
            steps.push_back (InputStep::moveTo (x1 + (x2 - x1) * i / moves, y1 + (y2 - y1) * i / moves));
            steps.push_back (InputStep::wait (25));
        }
        steps.push_back (InputStep::wait (100));
        steps.push_back (InputStep::pointer (button, false));
    }
    else
    {
        // Held for a while: zero-length clicks misbehave in menus.
        const int clicks = juce::jmax (1, (int) option (options, "clicks", 1));
        // A single click is held for 100. With several clicks each one is held for 40, with 40
        // between clicks. A clicks option below 1 becomes 1.
        const int hold = clicks == 1 ? 100 : 40;
        for (int i = 0; i < clicks; ++i)
        {
            steps.push_back (InputStep::pointer (button, true));
            steps.push_back (InputStep::wait (hold));
            steps.push_back (InputStep::pointer (button, false));
            if (i + 1 < clicks)
                steps.push_back (InputStep::wait (40));
        }
    }

    addModifiers (steps, modifiers, false);
    // sendInput gets true unless the async option is set. The wheel, type and key functions follow
    // the same convention.
    host.sendInput (std::move (steps), ! (bool) option (options, "async", false));
    return {};
}

void ScenarioApi::addInputFunctions()
{
    functions.push_back ({ "click", [this] (const auto& args) { return pointerInput (args, false); } });
    functions.push_back ({ "drag", [this] (const auto& args) { return pointerInput (args, true); } });

    functions.push_back ({ "wheel", [this] (const auto& args)
    {
        const auto area = host.screenAreaOf (stringArg (args, 0, "the panel name"));
        // Options sit at args[4] here, after panel, x, y and the step count.
        const int steps = intArg (args, 3, "the number of wheel steps");
        auto input = startSteps (args[4]);
        input.push_back (InputStep::moveTo (area.getX() + intArg (args, 1, "x"), area.getY() + intArg (args, 2, "y")));
        input.push_back (InputStep::wait (40));
        // Each wheel step is a press and release of button 5 for positive counts or button 4 for
        // negative ones. steps -3 gives three taps of button 4, and 0 sends only the move.
        for (int i = 0; i < std::abs (steps); ++i)
        {
            input.push_back (InputStep::pointer (steps > 0 ? 5 : 4, true));
            input.push_back (InputStep::pointer (steps > 0 ? 5 : 4, false));
            input.push_back (InputStep::wait (30));
        }
        host.sendInput (std::move (input), ! (bool) option (args[4], "async", false));
        return juce::var();
    } });

    functions.push_back ({ "type", [this] (const auto& args)
    {
        const auto text = stringArg (args, 0, "the text");
        auto steps = startSteps (args[1]);
        // Each character becomes one key tap through its keysym. Modifier options are not applied
        // here, though delay, menu and async are.
        for (auto c : text)
            steps.push_back (InputStep::keyTap (InputDriver::keysymForCharacter (c)));
        host.sendInput (std::move (steps), ! (bool) option (args[1], "async", false));
        return juce::var();
    } });

    functions.push_back ({ "key", [this] (const auto& args)
    {
        const auto name = stringArg (args, 0, "the key name");
        const auto keysym = InputDriver::keysymForName (name);
        // keysymForName yields 0 for a name it does not know, and such a name is refused here.
        if (keysym == 0)
            throw HostRequestError ("unknown key \"" + name.toStdString() + "\" (use X keysym names: Return, Escape, Down...)");

        // Both the modifier options and the start-step options are read from args[1].
        const auto modifiers = modifierKeys (args[1]);
        auto steps = startSteps (args[1]);
        addModifiers (steps, modifiers, true);
        steps.push_back (InputStep::keyTap (keysym));
        addModifiers (steps, modifiers, false);
        host.sendInput (std::move (steps), ! (bool) option (args[1], "async", false));
        return juce::var();
    } });

    functions.push_back ({ "waitInput", [this] (const auto&) { host.waitForInput(); return juce::var(); } });

    functions.push_back ({ "pump", [this] (const auto& args)
    {
        host.pump (intArg (args, 0, "the time in milliseconds"));
        return juce::var();
    } });

    functions.push_back ({ "pixel", [this] (const auto& args)
    {
        return rgb (host.pixelAt (stringArg (args, 0, "the panel name"), intArg (args, 1, "x"), intArg (args, 2, "y")));
    } });

    functions.push_back ({ "shot", [this] (const auto& args)
    {
        // Relative paths resolve against the working directory, as in the other file functions.
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (stringArg (args, 0, "the PNG path"));
        const auto target = args.size() > 1 ? stringArg (args, 1, "the target") : juce::String();
        // Without a third argument the area stays empty. A missing x, y, w or h defaults to 0.
        juce::Rectangle<int> area;
        if (args.size() > 2)
            area = { (int) option (args[2], "x", 0), (int) option (args[2], "y", 0), (int) option (args[2], "w", 0),
                     (int) option (args[2], "h", 0) };
        return juce::var (host.writeScreenshot (file, target, area));
    } });

    functions.push_back ({ "compareImages", [] (const auto& args)
    {
        juce::Image images[2];
        for (int i = 0; i < 2; ++i)
        {
            const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (stringArg (args, i, "an image path"));
            images[i] = juce::ImageFileFormat::loadFrom (file);
            if (! images[i].isValid())
                throw HostRequestError ("cannot read the image " + file.getFullPathName().toStdString());
        }
        // Channels that differ by no more than the tolerance count as the same.
        const int tolerance = args.size() > 2 ? juce::jmax (0, intArg (args, 2, "the tolerance")) : 0;
        const auto differs = [tolerance] (juce::Colour a, juce::Colour b)
        {
            return std::abs ((int) a.getRed() - (int) b.getRed()) > tolerance
                || std::abs ((int) a.getGreen() - (int) b.getGreen()) > tolerance
                || std::abs ((int) a.getBlue() - (int) b.getBlue()) > tolerance
                || std::abs ((int) a.getAlpha() - (int) b.getAlpha()) > tolerance;
        };
        // Pixels are compared only when both images have the same bounds. Otherwise differing is
        // -1 and box stays empty.
        const bool sameSize = images[0].getBounds() == images[1].getBounds();
        int differing = 0;
        juce::Rectangle<int> box;
        if (sameSize)
            for (int y = 0; y < images[0].getHeight(); ++y)
                for (int x = 0; x < images[0].getWidth(); ++x)
                    if (differs (images[0].getPixelAt (x, y), images[1].getPixelAt (x, y)))
                    {
                        // The first differing pixel starts the box and later ones grow it by
                        // union: differences at (2, 3) and (5, 1) give x 2, y 1, w 4, h 3.
                        box = differing++ == 0 ? juce::Rectangle<int> (x, y, 1, 1)
                                               : box.getUnion ({ x, y, 1, 1 });
                    }
        return makeObject ({ { "sameSize", sameSize }, { "differing", sameSize ? differing : -1 },
                             { "box", rectangle (box) } });
    } });
}

//==============================================================================
void ScenarioApi::addStateFunctions()
{
    functions.push_back ({ "setPanelColour", [this] (const auto& args)
    {
        // Channels are clamped to 0..65535 before narrowing, so 70000 becomes 65535 and -5 becomes
        // 0.
        auto channel = [&] (int i) { return (uint16_t) juce::jlimit (0, 65535, intArg (args, i, "a colour channel")); };
        host.getApp().setPanelColour ({ channel (0), channel (1), channel (2) });
        return juce::var();
    } });

    functions.push_back ({ "panelColour", [this] (const auto&)
    {
        const auto c = host.getApp().getPanelColour();
        return juce::var (juce::Array<juce::var> { (int) c.red, (int) c.green, (int) c.blue });
    } });

    functions.push_back ({ "setRenderQueue", [this] (const auto& args)
    {
        host.getApp().setRenderQueueState (intArg (args, 0, "the render-queue state"));
        return juce::var();
    } });

    functions.push_back ({ "scripts", [this] (const auto&)
    {
        juce::Array<juce::var> scripts;
        for (const auto& s : host.getApp().getScripts())
            scripts.add (s);
        return juce::var (scripts);
    } });

    functions.push_back ({ "fontListUpdates", [this] (const auto&) { return juce::var (host.getApp().getFontListUpdates()); } });

    functions.push_back ({ "fontFamilies", [] (const auto&)
    {
        juce::Array<juce::var> families;
        for (const auto& name : juce::Font::findAllTypefaceNames())
            families.add (name);
        return juce::var (families);
    } });

    functions.push_back ({ "fontStyles", [] (const auto& args)
    {
        juce::Array<juce::var> styles;
        for (const auto& name : juce::Font::findAllTypefaceStyles (stringArg (args, 0, "the family")))
            styles.add (name);
        return juce::var (styles);
    } });

    functions.push_back ({ "modules", [this] (const auto&)
    {
        juce::Array<juce::var> modules;
        for (const auto& m : host.getModules())
            modules.add (makeObject ({ { "path", m->getFile().getFullPathName() }, { "id", m->getId() },
                                       { "loaded", m->isLoaded() },
                                       { "entryResult", m->wasEntryCalled() ? juce::var (m->getEntryResult()) : juce::var() },
                                       { "hasGlobalRefcon", m->getGlobalRefcon() != nullptr },
                                       { "error", m->getError() } }));
        return juce::var (modules);
    } });

    functions.push_back ({ "acquired", [this] (const auto&)
    {
        // Builds one property per suite count, named after the suite and holding its held value.
        auto* held = new juce::DynamicObject();
        for (const auto& count : host.getSuites().getCounts())
            held->setProperty (count.name, count.held);
        return juce::var (held);
    } });

    functions.push_back ({ "calls", [this] (const auto&)
    {
        auto* calls = new juce::DynamicObject();
        // Builds one property per name, holding that name's call count.
        for (const auto& [name, count] : host.getSuites().getCallCounts())
            calls->setProperty (name, count);
        return juce::var (calls);
    } });

    functions.push_back ({ "badReleases", [this] (const auto&) { return juce::var (host.getSuites().getBadReleases()); } });
    functions.push_back ({ "idleRounds", [this] (const auto&) { return juce::var (host.getHooks().getIdleRounds()); } });
    functions.push_back ({ "longestIdleCall", [this] (const auto&) { return juce::var (host.getHooks().getLongestIdleCallMs()); } });
    functions.push_back ({ "longestIdleCallCpu", [this] (const auto&) { return juce::var (host.getHooks().getLongestIdleCallCpuMs()); } });
    functions.push_back ({ "residentBytes", [] (const auto&)
    {
        // VmRSS of /proc/self/status (Linux); 0 where there is none.
        juce::StringArray lines;
        // A missing or unreadable file loads as empty text, so no line matches and the result is
        // 0.
        lines.addLines (juce::File ("/proc/self/status").loadFileAsString());
        for (auto& line : lines)
            if (line.startsWith ("VmRSS:"))
                return juce::var ((double) line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue() * 1024.0);
        return juce::var (0.0);
    } });
    functions.push_back ({ "resetLongestIdleCall", [this] (const auto&)
    {
        host.getHooks().resetLongestIdleCall();
        return juce::var();
    } });

    functions.push_back ({ "userDocuments", [] (const auto&)
    {
        return juce::var (juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getFullPathName());
    } });

    functions.push_back ({ "readText", [] (const auto& args)
    {
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (stringArg (args, 0, "the file path"));
        // Yields void when the path is not an existing file.
        return file.existsAsFile() ? juce::var (file.loadFileAsString()) : juce::var();
    } });

    functions.push_back ({ "copyFile", [] (const auto& args)
    {
        const auto cwd = juce::File::getCurrentWorkingDirectory();
        const auto from = cwd.getChildFile (stringArg (args, 0, "the source path"));
        const auto to = cwd.getChildFile (stringArg (args, 1, "the destination path"));
        // The destination's folder is created first. && skips the copy if that fails, so true
        // means both steps succeeded.
        return juce::var (to.getParentDirectory().createDirectory().wasOk() && from.copyFileTo (to));
    } });

   #if ! JUCE_WINDOWS
    functions.push_back ({ "installFont", [] (const auto& args)
    {
        // The run's own font folder, which run-scenario.sh adds to
        // JUCE_FONT_PATH (win/ScenarioApi_win.cpp installs into Windows').
        const auto from = juce::File::getCurrentWorkingDirectory().getChildFile (stringArg (args, 0, "the font file"));
        // JUCE expands ~ to the home folder, so the font is copied to ~/fonts/<name>.
        const auto to = juce::File ("~/fonts").getChildFile (stringArg (args, 1, "the installed file's name"));
        return juce::var (to.getParentDirectory().createDirectory().wasOk() && from.copyFileTo (to));
    } });
   #endif

    functions.push_back ({ "platform", [] (const auto&)
    {
       #if JUCE_WINDOWS
        return juce::var ("windows");
       #else
        return juce::var ("linux");
       #endif
    } });

    functions.push_back ({ "environment", [] (const auto& args)
    {
        // An unset variable gives an empty string.
        return juce::var (juce::SystemStats::getEnvironmentVariable (stringArg (args, 0, "the variable name"), {}));
    } });

    functions.push_back ({ "quit", [this] (const auto&)
    {
        // Only unloads the modules and returns normally, so the script carries on after it.
        host.unloadModules();
        return juce::var();
    } });
}

//==============================================================================
void ScenarioApi::addProjectFunctions()
{
    functions.push_back ({ "project", [this] (const auto&) { return ProjectJson::toVar (host.getProject().getState()); } });

    functions.push_back ({ "loadProject", [this] (const auto& args)
    {
        ProjectState loaded;
        // The text is parsed into a fresh ProjectState, which replaces the project only when
        // parsing succeeds. A bad document leaves the current project untouched.
        if (const auto result = ProjectJson::parse (stringArg (args, 0, "the project JSON"), loaded); result.failed())
            throw HostRequestError (result.getErrorMessage().toStdString());
        host.getProject().replace (std::move (loaded));
        return juce::var();
    } });

    functions.push_back ({ "runScript", [this] (const auto& args)
    {
        // Runs with 0 as run's first argument and reports ok, result and error as fields rather
        // than throwing.
        const auto& run = host.getScriptEngine().run (0, stringArg (args, 0, "the script"));
        return makeObject ({ { "ok", run.ok }, { "result", run.result }, { "error", run.error } });
    } });

    functions.push_back ({ "scriptRuns", [this] (const auto&)
    {
        juce::Array<juce::var> runs;
        for (const auto& run : host.getScriptEngine().getRuns())
            runs.add (makeObject ({ { "plugin", run.plugin }, { "script", run.script }, { "ok", run.ok },
                                    { "result", run.result }, { "error", run.error } }));
        return juce::var (runs);
    } });

    functions.push_back ({ "composition", [this] (const auto&)
    {
        // Pixels relative to the "Composition" target.
        const auto& band = host.getComposition();
        const auto* peer = band.getPeer();
        // Without a peer the scale is 1, so bounds pass through unchanged.
        const double scale = peer != nullptr ? peer->getPlatformScaleFactor() : 1.0;
        // Converts logical bounds to physical pixels: with scale 1.5, a row at (0, 20, 100, 24)
        // becomes (0, 30, 150, 36).
        auto pixels = [scale] (juce::Rectangle<int> r) { return rectangle ((r.toDouble() * scale).toNearestInt()); };

        juce::Array<juce::var> rows;
        // Rows are asked for by layer number, from 1 to the active item's layer count. With no
        // active item, rows is empty.
        if (const auto* item = host.getProject().getState().getActiveItem())
            for (int i = 1; i <= (int) item->layers.size(); ++i)
                rows.add (pixels (band.getLayerRowBounds (i)));
        // The Composition area is offset by the origin that screenAreaOf gives for an empty name.
        const auto inWindow = host.screenAreaOf ("Composition") - host.screenAreaOf ("").getPosition();
        return makeObject ({ { "bounds", rectangle (inWindow) }, { "viewer", pixels (band.getViewerBounds()) },
                             { "rows", rows } });
    } });
}
