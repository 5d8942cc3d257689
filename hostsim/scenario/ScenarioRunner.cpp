/*
 * Runs one scenario file in a fresh Duktape heap. It installs print and the host functions, then
 * evaluates a built-in prelude that defines test, assert and waitFor and keeps the pass and fail
 * counts. Next it attaches the live project binding, then the optional shared prelude, and finally
 * the script. Setup failures return 2, while an error escaping the script counts as one failure.
 * The counts are then read back through __hostsimSummary to decide the exit code.
 */
#include "hostsim/scenario/ScenarioRunner.h"
#include "hostsim/script/DukBridge.h"
#include "hostsim/core/Host.h"

#include <duktape.h>

#include <cstring>
#include <iostream>

namespace
{
// test(), assert() and waitFor(), written in the scenario language itself.
const char* const prelude = R"JS(
(function (global) {
    var passed = 0, failed = 0, current = null;

    function AssertionFailed(message) { this.message = message; }
    AssertionFailed.prototype = Object.create(Error.prototype);
    AssertionFailed.prototype.name = 'AssertionFailed';

    // The error and the scenario line it came from.
    function describe(e) {
        var text = (e instanceof AssertionFailed) ? 'assertion failed: ' + e.message : String(e);
        var where = String((e && e.stack) || '').match(/\(([^()]*\.js:\d+)\)/);
        return where ? text + ' (' + where[1] + ')' : text;
    }

    global.assert = function (condition, message) {
        message = message === undefined ? '(no message)' : String(message);
        if (current !== null) {
            if (!condition) throw new AssertionFailed(message);
            return;
        }
        if (condition) { passed++; } else { failed++; print('FAIL - assert: ' + message); }
    };

    global.test = function (name, fn) {
        if (current !== null) throw new Error('test() cannot be nested');
        current = name;
        try { fn(); passed++; print('ok - ' + name); }
        catch (e) { failed++; print('FAIL - ' + name + ': ' + describe(e)); }
        finally { current = null; }
    };

    // Pumps the host loop until condition() holds; false after timeoutMs.
    global.waitFor = function (condition, timeoutMs) {
        var end = Date.now() + (timeoutMs === undefined ? 5000 : timeoutMs);
        while (!condition()) {
            if (Date.now() > end) return false;
            host.pump(20);
        }
        return true;
    };

    global.__hostsimFailure = function (what) { failed++; print('FAIL - ' + what); };
    global.__hostsimSummary = function () { return [passed, failed]; };
})(this);
)JS";
}

// api is built before liveProject, as declared. liveProject edits the project's state in place,
// and its callback tells the project it changed.
ScenarioRunner::ScenarioRunner (Host& host)
    : api (host),
      liveProject (host.getProject().getStateForEditing(), [&host] { host.getProject().changed(); })
{
}

ScenarioRunner::~ScenarioRunner()
{
    // The heap exists only once run has been called.
    if (ctx != nullptr)
        duk_destroy_heap (ctx);
}

// Native print for scripts: arguments are converted with DukBridge::toString and joined by single
// spaces. Returning 0 gives the script undefined.
int ScenarioRunner::print (duk_context* ctx)
{
    const auto count = duk_get_top (ctx);
    for (duk_idx_t i = 0; i < count; ++i)
        std::cout << (i > 0 ? " " : "") << DukBridge::toString (ctx, i);
    std::cout << std::endl;
    return 0;
}

// Needs ctx to exist and leaves the stack as it found it. The prefix flag makes handler errors
// read "host.name: message".
void ScenarioRunner::install()
{
    duk_push_global_object (ctx);

    duk_push_c_function (ctx, print, DUK_VARARGS);
    duk_put_prop_string (ctx, -2, "print");

    DukBridge::putObject (ctx, "host", api.getFunctions(), true);
    duk_pop (ctx);
}

bool ScenarioRunner::evaluate (const juce::String& source, const juce::String& fileName)
{
    juce::String error;
    const bool ok = DukBridge::evaluate (ctx, source, fileName, error);
    // DukBridge::evaluate leaves exactly one value, the result or the error. Popping it here keeps
    // the stack balanced between evaluations.
    duk_pop (ctx);
    if (! ok)
        std::cout << "FAIL - " << fileName << " stopped: " << error << std::endl;
    return ok;
}

void ScenarioRunner::countFailure()
{
    duk_push_global_object (ctx);
    duk_get_prop_string (ctx, -1, "__hostsimFailure");
    duk_push_string (ctx, "the scenario did not run to its end");
    // Goes through the prelude's __hostsimFailure so the failure is counted. pop_2 then removes
    // the call's result and the global object.
    duk_pcall (ctx, 1);
    duk_pop_2 (ctx);
}

int ScenarioRunner::run (const juce::File& script, const juce::File& scenarioPrelude)
{
    if (! script.existsAsFile())
    {
        std::cerr << "hostsim: no scenario file " << script.getFullPathName() << std::endl;
        return 2;
    }

    ctx = duk_create_heap_default();
    install();
    if (! evaluate (prelude, "prelude"))
        return 2;

    // app: the host's object model on the live project, as scripts see it.
    if (juce::String error; ! liveProject.install (ctx, error))
    {
        std::cout << "FAIL - the object model stopped: " << error << std::endl;
        return 2;
    }

    // The helpers every scenario shares.
    if (scenarioPrelude != script && scenarioPrelude.existsAsFile())
        if (! evaluate (scenarioPrelude.loadFileAsString(), scenarioPrelude.getFileName()))
            return 2;

    // An error that escapes the script, such as one thrown outside test(), is counted as a single
    // failure.
    if (! evaluate (script.loadFileAsString(), script.getFileName()))
        countFailure();

    duk_eval_string (ctx, "__hostsimSummary()");
    // The summary is [passed, failed]; each element is read and popped, and pop_2 finally removes
    // the last value and the array.
    duk_get_prop_index (ctx, -1, 0);
    const int passed = duk_get_int (ctx, -1);
    duk_pop (ctx);
    duk_get_prop_index (ctx, -1, 1);
    const int failed = duk_get_int (ctx, -1);
    duk_pop_2 (ctx);

    if (passed + failed == 0)
        std::cout << "FAIL - the scenario checked nothing" << std::endl;
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    // Exit 0 needs at least one pass and no failures: 3 passed and 0 failed gives 0, while 0
    // passed and 0 failed gives 1.
    return failed == 0 && passed > 0 ? 0 : 1;
}
