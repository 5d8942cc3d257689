// Run by scan_idle.sh in the stand-in host on a generated corpus: how long
// the plug-in holds the host's idle calls while its font scan runs, first
// with no panel open, then with the panel open and following the scan.
// then: scan_idle.then.js
// time limit: 900
// args: --prelude $SCENARIO_DIR/../tests/scenarios/prelude.js

var cache = host.userDocuments() + '/Glyphary/facecache.bin';
function cacheWritten() { return /^GLYFACE/.test(host.readText(cache) || ''); }
function ms(v) { return v.toFixed(2) + ' ms'; }
// The longest idle-hook call: wall time, and the host thread's processor time in it.
function longest() { return ms(host.longestIdleCall()) + ' (cpu ' + ms(host.longestIdleCallCpu()) + ')'; }

test('cold scan: the longest idle-hook call', function () {
    host.resetLongestIdleCall();
    settle(150);
    print('cold, no panel, first 0.15 s of the scan: longest idle-hook call ' + longest());

    host.resetLongestIdleCall();
    // The command itself: the host's UI thread is held while the panel is made.
    var command = Date.now();
    host.choose('Glyphary');
    var made = Date.now() - command;
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, 600);
    settle(100);
    print('cold, opening the panel mid-scan:         longest idle-hook call ' + longest() +
          '; the command that made it ' + made + ' ms');

    host.resetLongestIdleCall();
    var started = Date.now();
    assert(waitFor(function () { return cacheWritten(); }, 800000), 'the scan ends');
    print('cold, panel open, rest of the scan:        longest idle-hook call ' + longest() +
          ' (' + ((Date.now() - started) / 1000).toFixed(1) + ' s to the end of the scan)');
    settle(300);
    print('cold, panel open after the scan:           host resident memory ' + (host.residentBytes() / 1048576).toFixed(1) + ' MiB');
});
