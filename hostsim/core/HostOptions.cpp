/*
 * Turns hostsim's command-line arguments into a HostOptions, stopping at the first error, which is
 * left in options.error. Arguments that take a value read the next argument through valueAfter,
 * which advances the index past it. Anything not starting with "-" is a module path, and the
 * default module is used only when no path is given. usage is the help text, and callList prints
 * the suite names and then the call names that --fail-call accepts.
 */
#include "hostsim/core/HostOptions.h"
#include "hostsim/core/SuiteTables.h"

HostOptions HostOptions::parse (const juce::StringArray& arguments, const juce::String& defaultModule)
{
    HostOptions options;

    // Takes the argument after index i and moves i onto it, so the loop's ++i skips the value. At
    // the end of the list it records "needs a value" and returns an empty string.
    auto valueAfter = [&] (int& i) -> juce::String
    {
        if (i + 1 >= arguments.size())
        {
            options.error = arguments[i] + " needs a value";
            return {};
        }
        return arguments[++i];
    };

    // The loop ends as soon as any option sets an error, so later arguments are not parsed.
    for (int i = 0; i < arguments.size() && options.error.isEmpty(); ++i)
    {
        const auto& arg = arguments[i];

        if (arg == "--help" || arg == "-h")
            options.showHelp = true;
        else if (arg == "--api-version")
        {
            const auto version = valueAfter (i);
            if (! version.containsOnly ("0123456789.") || ! version.containsChar ('.'))
                options.error = "--api-version takes MAJOR.MINOR, not \"" + version + "\"";
            // Example: "114.0" gives major 114 and minor 0.
            options.apiMajor = version.upToFirstOccurrenceOf (".", false, false).getIntValue();
            options.apiMinor = version.fromFirstOccurrenceOf (".", false, false).getIntValue();
        }
        else if (arg == "--withhold")
            options.withheldSuites.add (valueAfter (i));
        else if (arg == "--fail-call")
        {
            const auto call = valueAfter (i);
            // Example: "RegisterDeathHook=5@2" splits into name "RegisterDeathHook", code "5@2"
            // and number "2".
            const auto code = call.fromFirstOccurrenceOf ("=", false, false);
            const auto name = call.upToFirstOccurrenceOf ("=", false, false);
            const auto number = code.fromFirstOccurrenceOf ("@", false, false);
            const bool numbered = code.containsChar ('@');
            // Valid forms are NAME=CODE and NAME=CODE@N, with CODE all digits and N at least 1. So
            // "X=@3", "X=5@0", "X=5@" and "X" are rejected.
            if (! call.containsChar ('=') || code.isEmpty() || code.startsWithChar ('@')
                || ! code.upToFirstOccurrenceOf ("@", false, false).containsOnly ("0123456789")
                || (numbered && (! number.containsOnly ("0123456789") || number.getIntValue() < 1)))
                options.error = "--fail-call takes NAME=CODE or NAME=CODE@N, not \"" + call + "\"";
            else if (! SuiteTables::callNames().contains (name))
                options.error = "--fail-call: no host call named \"" + name + "\" (see --list-calls)";
            // The code string is stored with its "@N" suffix for the suite tables to interpret.
            options.failingCalls.set (name, code);
        }
        else if (arg == "--list-calls")
            options.listCalls = true;
        else if (arg == "--x-errors-fatal")
            options.foreignXErrorsFatal = true;
        else if (arg == "--scenario")
            options.scenarioFile = valueAfter (i);
        else if (arg == "--prelude")
        {
            options.preludeFile = valueAfter (i);
            // The path is resolved against the working directory and checked while parsing.
            if (! juce::File::getCurrentWorkingDirectory().getChildFile (options.preludeFile).existsAsFile())
                options.error = "--prelude: no file " + options.preludeFile;
        }
        else if (arg == "--screenshot")
            options.screenshotFile = valueAfter (i);
        else if (arg == "--project")
            options.projectFile = valueAfter (i);
        else if (arg == "--open")
            options.openPanel = true;
        else if (arg == "--grey")
        {
            const auto level = valueAfter (i);
            options.grey = level.getIntValue();
            // Negative levels fail the digits-only check, so the range is 0-255. Example: "300" is
            // rejected and "64" gives 64. A value like "-1" never reaches the unknown-option
            // branch because valueAfter consumed it.
            if (level.isEmpty() || ! level.containsOnly ("0123456789") || options.grey > 255)
                options.error = "--grey takes a grey level 0-255, not \"" + level + "\"";
        }
        else if (arg.startsWith ("-"))
            options.error = "unknown option " + arg;
        else
            options.modules.add (arg);
    }

    // A default module is added only when no module path was given and a default exists.
    if (options.modules.isEmpty() && defaultModule.isNotEmpty())
        options.modules.add (defaultModule);

    return options;
}

juce::String HostOptions::usage()
{
    return "usage: hostsim [options] [MODULE...]\n"
           "  Loads each plug-in MODULE (default: the built Glyphary module) and shows the host window.\n"
           "  --open                  open the plug-in panel at start\n"
           "  --grey LEVEL            the host's panel brightness at start, 0-255 (default 64)\n"
           "  --project FILE.json     open that project instead of the built-in demo project\n"
           "  --screenshot FILE.png   open the plug-in panel, let it settle, write a PNG of the window, quit\n"
           "  --scenario FILE.js      run a scenario script, exit 0 when all its tests passed\n"
           "  --prelude FILE.js       helpers every scenario gets, run before it (default: prelude.js beside it)\n"
           "  --api-version MAJOR.MINOR  version handed to the entry points (default 114.0)\n"
           "  --withhold \"SUITE NAME\"  make acquiring that suite fail (repeatable)\n"
           "  --fail-call NAME=CODE   make that suite function (e.g. RegisterDeathHook) return CODE (repeatable);\n"
           "                          NAME=CODE@N: only its N-th call\n"
           "  --list-calls            print the suites (\"suite NAME\") and the calls --fail-call takes (\"call NAME\"), exit\n"
           "  --x-errors-fatal        an X error on a connection not the host's ends the process, as Xlib's default handler does\n";
}

juce::String HostOptions::callList()
{
    juce::String list;
    // Suites are listed before calls, each line prefixed with its kind.
    for (const auto& name : SuiteTables::suiteNames())
        list << "suite " << name << "\n";
    for (const auto& name : SuiteTables::callNames())
        list << "call " << name << "\n";
    return list;
}
