// Follow-up of scan_idle.js in the same home: a warm start from the face cache.
// args: --prelude $SCENARIO_DIR/../tests/scenarios/prelude.js

function ms(v) { return v.toFixed(2) + ' ms'; }
// The longest idle-hook call: wall time, and the host thread's processor time in it.
function longest() { return ms(host.longestIdleCall()) + ' (cpu ' + ms(host.longestIdleCallCpu()) + ')'; }

test('warm start: the longest idle-hook call', function () {
    host.resetLongestIdleCall();
    settle(300);
    print('warm, no panel, first 0.3 s:               longest idle-hook call ' + longest());

    host.resetLongestIdleCall();
    var command = Date.now();
    host.choose('Glyphary');
    var made = Date.now() - command;
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, 600);
    settle(100);
    print('warm, opening the panel:                   longest idle-hook call ' + longest() +
          '; the command that made it ' + made + ' ms');
    host.resetLongestIdleCall();
    settle(2000);
    print('warm, panel open, next 2 s:                longest idle-hook call ' + longest());
    print('warm, panel open:                          host resident memory ' + (host.residentBytes() / 1048576).toFixed(1) + ' MiB');
});
