// Run by tools/failing-calls.sh once with no failure ("none"), then once per
// host suite withheld and once per host call failing (HOST_FAILURE: "suite
// NAME", "call NAME", or "call NAME@N" for its N-th call only, the call
// returning HOST_FAILURE_CODE), never on its own. The plug-in starts, its
// panel is opened, a family applied, the fonts refreshed and the host's
// brightness changed; what each failure must change is in the table, and
// with every failure the host goes on, and nothing stays acquired at unload.
// A failure missing from the table (a call new to the host) gets the
// checks every failure gets.

var failure = host.environment('HOST_FAILURE');
var CODE = parseInt(host.environment('HOST_FAILURE_CODE'), 10);

// start: the entry point's result; open: the panel-creation result;
// toggle: the command hook's result (the command then is not handled);
// enabled, checked: the command in the Window menu with the panel in front;
// scripts, refreshes: the host calls that got through; follows: the panel
// takes on a new host brightness.
var table = {
    'none':                               {},
    'call AcquireSuite':                  { start: 13 },
    'call ReleaseSuite':                  {},
    'call GetUniqueCommand':              { start: CODE },
    'call InsertMenuCommand':             { start: CODE },
    'call RegisterCommandHook':           { start: CODE },
    'call RegisterUpdateMenuHook':        { start: CODE },
    'call RegisterCreatePanelHook':       { start: CODE },
    'call RegisterIdleHook':              { start: CODE },
    'call RegisterDeathHook':             { start: CODE },
    'call ToggleVisibility':              { toggle: CODE },
    'call IsShown':                       { checked: false },
    'call EnableCommand':                 { enabled: false, checked: false },
    'call CheckMarkMenuCommand':          { checked: false },
    'call GetAppColour':                  { follows: false, grey: 0 },
    'call GetRenderQueueState':           {},
    'call ExecuteScript':                 { scripts: 0 },
    'call UpdateFontList':                { refreshes: 0 },
    'call GetMainWindow':                 {},   // asked for on Windows only
    'suite AEGP Workspace Panel Suite':   { start: 13 },
    'suite AEGP Command Suite':           { start: 516 },
    'suite AEGP Register Suite':          { start: 516 },
    'suite PF AE App Suite':              { open: 13 },
    'suite AEGP Render Queue Suite':      { follows: false },
    'suite AEGP Utility Suite':           { scripts: 0, refreshes: 0 }
};
var defaults = { start: 0, open: 0, toggle: 0, enabled: true, checked: true, scripts: 1, refreshes: 1,
                 follows: true };
var known = table.hasOwnProperty(failure);
var expect = {};
Object.keys(defaults).forEach(function (k) {
    expect[k] = known && table[failure].hasOwnProperty(k) ? table[failure][k] : defaults[k];
});
if (!known)
    print('no expectations for "' + failure + '": only the checks every failure gets');

var LIST_W = 267, H = 600;
var OPTIONS_BUTTON = [7 + LIST_W - 11, 16];
var APPLY = [7 + LIST_W - 30, H - 16];
var FIRST_ROW = [150, 34 + 14];
var BACKGROUND = [150, 520];

function glyphary() {
    return host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0];
}
function command() {
    return host.menu().filter(function (i) { return i.name === 'Glyphary'; })[0];
}
function grey(p) { return p[0] === p[1] && p[1] === p[2] ? p[0] : -1; }

var module = host.modules()[0];
var running = false;   // the plug-in started and its panel is open

test(failure + ': the entry point', function () {
    assert(module.loaded, 'loaded');
    if (!known) {
        assert(module.entryResult !== null, 'called');
        return;
    }
    assert(module.entryResult === expect.start, 'result ' + module.entryResult + ', expected ' + expect.start);
    assert(module.hasGlobalRefcon === (expect.start === 0), 'a global reference only after a good start');
    if (expect.start !== 0) {
        var held = host.acquired();
        Object.keys(held).forEach(function (name) { assert(held[name] === 0, name + ' held after the failed start'); });
    }
});

// The host keeps what was registered before a step failed: the command
// does not show the panel, and were it shown, its hook would build nothing.
if (module.entryResult !== 0 && glyphary()) {
    test(failure + ': the panel of a failed start stays empty', function () {
        host.openPluginPanel();
        host.pump(500);
        var panel = glyphary();
        assert(panel.container === 0 || host.embedded('Glyphary').length === 0, JSON.stringify(panel));
    });
}

if (module.entryResult === 0) {
    test(failure + ': opening the panel', function () {
        var handled = host.choose('Glyphary');
        var call = host.lastChoice().calls.filter(function (c) { return c.plugin === 1; })[0];
        if (known && expect.toggle !== 0) {
            assert(!handled && call && call.result === expect.toggle, JSON.stringify(host.lastChoice()));
            host.pump(300);
            assert(!glyphary().shown, 'not shown');
            return;
        }
        assert(handled, 'handled');
        assert(waitFor(function () { return glyphary().createCalls > 0; }), 'the panel-creation hook was called');
        if (known)
            assert(glyphary().createResult === expect.open, 'created with ' + glyphary().createResult);
        if (glyphary().createResult !== 0) {
            // A new view, as after re-docking: a failure that is over leaves
            // nothing behind that stops the panel from being built now.
            host.recreatePanel('Glyphary', false);
            host.pump(500);
            if (!known)
                print('the panel is built on a second try: ' + (glyphary().createResult === 0));
        }
        running = glyphary().createResult === 0;
        if (running) {
            host.resize('Glyphary', 700, H);
            assert(waitFor(function () { return host.embedded('Glyphary').length > 0; }), 'the panel is in its container');
        }
    });
}

if (running) {
    test(failure + ': the command in the menu', function () {
        if (!known)
            return;
        var item = command();
        assert(item && item.enabled === expect.enabled && item.checked === expect.checked, JSON.stringify(item));
    });

    test(failure + ': applying a family and refreshing the fonts', function () {
        host.click('Glyphary', FIRST_ROW[0], FIRST_ROW[1]);
        host.click('Glyphary', APPLY[0], APPLY[1]);
        host.pump(300);
        assert(!known || host.scripts().length === expect.scripts, host.scripts().length + ' scripts');

        host.click('Glyphary', OPTIONS_BUTTON[0], OPTIONS_BUTTON[1], { async: true });
        host.key('Down', { async: true, delay: 700 });
        host.key('Return', { async: true, delay: 250 });
        host.waitInput();
        host.pump(300);
        assert(!known || host.fontListUpdates() === expect.refreshes, host.fontListUpdates() + ' font list updates');
    });

    test(failure + ': the host gets brighter', function () {
        var before = host.pixel('Glyphary', BACKGROUND[0], BACKGROUND[1]);
        if (known && expect.grey !== undefined)
            assert(grey(before) === expect.grey, 'built at grey ' + JSON.stringify(before));
        host.setPanelColour(200 * 257, 200 * 257, 200 * 257);
        var changed = waitFor(function () {
            return JSON.stringify(host.pixel('Glyphary', BACKGROUND[0], BACKGROUND[1])) !== JSON.stringify(before);
        }, 3600);
        assert(!known || changed === expect.follows, changed ? 'followed' : 'did not follow');
    });
}

test(failure + ': the host unloads the plug-in with no suite held', function () {
    host.quit();
    // Where releasing fails the host keeps the suite: then exactly the
    // failed releases stay held, neither skipped nor retried.
    var held = host.acquired(), total = 0;
    Object.keys(held).forEach(function (name) { total += held[name]; });
    var failedReleases = /^call ReleaseSuite@/.test(failure) ? 1
                       : failure === 'call ReleaseSuite' ? host.calls().ReleaseSuite : 0;
    assert(total === failedReleases, JSON.stringify(held) + ' held, ' + failedReleases + ' releases failed');
    assert(host.badReleases() === 0, host.badReleases() + ' releases of suites not held');
});

print('calls ' + JSON.stringify(host.calls()));
