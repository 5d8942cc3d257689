/*
 * Runs one script per call in its own duktape heap, against a copy of the project. execute copies
 * the project state, binds the object model to that copy with no change callback, and adds alert
 * and $.writeln for logging. It then evaluates the script and destroys the heap. The copy replaces
 * the project only when the script succeeded. run records each outcome in runs and writes one log
 * line for it.
 */
#include "hostsim/script/ScriptEngine.h"
#include "hostsim/script/DukBridge.h"
#include "hostsim/script/ProjectBinding.h"
#include "hostsim/project/ProjectDocument.h"

#include <duktape.h>

#include <iostream>

namespace
{
// duktape calls this for errors it cannot recover from; the process ends here.
void fatalError (void*, const char* message)
{
    std::cerr << "hostsim: fatal script engine error: " << (message != nullptr ? message : "") << std::endl;
    std::abort();
}

// alert() and $.writeln() write to the host's log.
duk_ret_t writeLine (duk_context* ctx)
{
    // Every argument, whatever its type, is turned to text and joined with single spaces.
    juce::StringArray parts;
    for (duk_idx_t i = 0; i < duk_get_top (ctx); ++i)
        parts.add (DukBridge::toString (ctx, i));
    std::cout << "hostsim: script says: " << parts.joinIntoString (" ") << std::endl;
    return 0;
}

// alert and $.writeln share one C function; the pushes and puts leave the stack as it was.
void putLogFunctions (duk_context* ctx)
{
    duk_push_global_object (ctx);
    duk_push_c_function (ctx, writeLine, DUK_VARARGS);
    duk_put_prop_string (ctx, -2, "alert");
    duk_push_object (ctx);
    duk_push_c_function (ctx, writeLine, DUK_VARARGS);
    duk_put_prop_string (ctx, -2, "writeln");
    duk_put_prop_string (ctx, -2, "$");
    duk_pop (ctx);
}

juce::String oneLine (const juce::String& text, int length)
{
    const auto flat = text.replace ("\r", " ").replace ("\n", " ");
    // Line breaks become spaces so a log entry stays on one line; for example, text of 200
    // characters with a length of 160 keeps 160 and adds "...".
    return flat.length() > length ? flat.substring (0, length) + "..." : flat;
}
}

ScriptEngine::ScriptEngine (ProjectDocument& document) : project (document) {}

const ScriptEngine::Run& ScriptEngine::run (HostPluginId plugin, const juce::String& script)
{
    // The returned reference points into runs, so a later run may invalidate it when the vector
    // grows.
    runs.push_back (execute (plugin, script));
    const auto& outcome = runs.back();

    if (outcome.ok)
        std::cout << "hostsim: script from plug-in " << plugin << " ran: " << oneLine (script, 160) << std::endl;
    else
        std::cout << "hostsim: script from plug-in " << plugin << " failed and changed nothing: "
                  << oneLine (outcome.error, 300) << "\n  script: " << oneLine (script, 160) << std::endl;
    return outcome;
}

ScriptEngine::Run ScriptEngine::execute (HostPluginId plugin, const juce::String& script)
{
    Run outcome { plugin, script, false, {}, {} };

    ProjectState workingCopy = project.getState();
    // No change callback: changes go to the copy, which is published as a whole below.
    ProjectBinding binding (workingCopy, nullptr);

    auto* ctx = duk_create_heap (nullptr, nullptr, nullptr, nullptr, fatalError);
    if (ctx == nullptr)
    {
        outcome.error = "the script engine could not start";
        return outcome;
    }

    putLogFunctions (ctx);
    if (! binding.install (ctx, outcome.error))
        outcome.error = "the object model did not start: " + outcome.error;
    else if (DukBridge::evaluate (ctx, script, "script", outcome.error))
    {
        outcome.ok = true;
        outcome.result = duk_is_undefined (ctx, -1) ? juce::String() : DukBridge::toString (ctx, -1);
    }
    // The heap is destroyed before the project is replaced, on every path past heap creation.
    duk_destroy_heap (ctx);

    if (outcome.ok)
        project.replace (std::move (workingCopy));
    return outcome;
}
