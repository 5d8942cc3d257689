// time limit: 600
// The panel opened, used, hidden, re-docked and closed over and over, the
// way a day in the host goes: each cycle shows the panel, types into the
// search box and clears it, scrolls the list, changes the host's brightness
// (which the watcher picks up as it polls), puts another tab in front and
// back, re-docks the panel (a new view) and closes it; every tenth cycle also
// picks a colour theme in the options menu. GLYPHARY_SOAK_CYCLES sets the
// number of cycles (default 60; tools/soak.sh runs 1,000). At the end exactly
// one watcher polls the host, the host's resident memory after the last
// cycle is within 10 % of what it was after the first tenth of the run (at
// least cycle 20: the first cycles still fill the host's and JUCE's caches),
// and (in the sanitizer build) the run ends without a leak report. A short run
// of a small host may also grow by 4 MB: on a loaded machine the allocator
// alone moves it that much, while a leak of 120 kB per cycle still fails the
// default 60 cycles and a smaller one fails the long run.

var cycles = parseInt(host.environment('GLYPHARY_SOAK_CYCLES'), 10) || 60;
var checkpoint = Math.max(20, Math.floor(cycles / 10));

var W = 275, H = 600;
var LIST_X = 7, LIST_W = W - 8;
var SEARCH_BUTTON = [LIST_X + LIST_W - 22 - 13, 16];
var OPTIONS_BUTTON = [LIST_X + LIST_W - 11, 16];
var SEARCH_FIELD = [100, 40];
var SEARCH_CLEAR = [14 + (LIST_W - 14) - 10, 40];

function residentKilobytes() {
    var m = /VmRSS:\s*(\d+) kB/.exec(host.readText('/proc/self/status') || '');
    return m ? parseInt(m[1], 10) : -1;
}

function open() {
    if (!glyphary().shown)
        host.choose('Glyphary');
    host.front('Glyphary');
    assert(waitFor(function () { return glyphary().frontmost && glyphary().container !== 0; }), 'the panel is shown');
    host.pump(100);
}

function chooseTheme(downs) {
    host.click('Glyphary', OPTIONS_BUTTON[0], OPTIONS_BUTTON[1], { async: true });
    var keys = ['Down', 'Down', 'Right'];
    for (var i = 0; i < downs; ++i)
        keys.push('Down');
    keys.push('Return');
    var depth = 1;
    keys.forEach(function (key, i) {
        host.key(key, { async: true, delay: i === 0 ? 700 : 250, menu: depth });
        if (key === 'Right')
            ++depth;
    });
    // A key lost on a loaded machine would leave the menu open and the run
    // hung in it: two late Escapes close whatever is still open (with the
    // menu gone they reach the panel, where they change nothing that counts).
    host.key('Escape', { async: true, delay: 1500 });
    host.key('Escape', { async: true, delay: 300 });
    host.waitInput();
    settle();
}

function oneCycle(n) {
    open();
    host.click('Glyphary', SEARCH_FIELD[0], SEARCH_FIELD[1]);
    host.type(n % 2 ? 'Bi' : 'o');
    host.pump(50);
    host.click('Glyphary', SEARCH_CLEAR[0], SEARCH_CLEAR[1]);
    host.wheel('Glyphary', 150, 300, n % 3 + 1);
    host.wheel('Glyphary', 150, 300, -(n % 3 + 1));

    var level = n % 2 ? 200 : 64;
    host.setPanelColour(level * 257, level * 257, level * 257);

    if (n % 10 === 5)
        chooseTheme(n % 20 === 5 ? 2 : 1);   // Light, then Default again

    host.choose('Info');
    host.pump(30);
    host.front('Glyphary');
    host.pump(30);
    assert(host.recreatePanel('Glyphary'), 'cycle ' + n + ': re-docked');
    host.pump(50);
    host.choose('Glyphary');   // closes the shown panel
    host.pump(30);
    assert(!glyphary().shown, 'cycle ' + n + ': closed');
}

var atCheckpoint = -1, atEnd = -1;

test('the panel survives ' + cycles + ' cycles of use', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    host.click('Glyphary', SEARCH_BUTTON[0], SEARCH_BUTTON[1]);   // the search box stays open
    host.pump(200);
    host.choose('Glyphary');

    for (var n = 1; n <= cycles; ++n) {
        oneCycle(n);
        if (n === checkpoint)
            atCheckpoint = residentKilobytes();
    }
    atEnd = residentKilobytes();
    print('soak: ' + cycles + ' cycles; resident ' + atCheckpoint + ' kB after cycle ' + checkpoint
                + ', ' + atEnd + ' kB after cycle ' + cycles);
});

test('afterwards the panel still works and one watcher polls the host', function () {
    open();
    host.setPanelColour(64 * 257, 64 * 257, 64 * 257);
    var before = host.calls().GetRenderQueueState || 0;
    host.pump(9000);
    // One watcher polls every 3 s: 3 polls in 9 s (2 or 4 when the window
    // meets a late or early poll); a second watcher would double that.
    var polls = (host.calls().GetRenderQueueState || 0) - before;
    assert(polls >= 2 && polls <= 4, 'polls in 9 s: ' + polls);
});

test('resident memory after the last cycle is within 10 % of the first tenth', function () {
    assert(atCheckpoint > 0 && atEnd > 0, 'read /proc/self/status');
    var allowed = Math.max(atCheckpoint * 0.10, cycles < 200 ? 4096 : 0);
    assert(atEnd <= atCheckpoint + allowed, atCheckpoint + ' kB -> ' + atEnd + ' kB');
});
