// not on windows: the background font scan and its face cache are Linux only (Windows lists the system's fonts as before)
// The font scan runs on a thread of the plug-in's own from the host's first
// idle call: once it ends, the panel lists every fixture family (the list
// follows the scan while it runs) and the face cache is written for the next
// start, which the follow-up reads. The longest single idle-hook call is
// printed (the goal is one frame; the benchmark measures it at 10,000 files).
// fonts: damaged_fonts/FlatMetrics-Regular.ttf
// then: glyphary_background_scan.then.js

var cache = host.userDocuments() + '/Glyphary/facecache.bin';
var W = 275, LIST_W = W - 8, listTop = 34, rowHeight = 28;

function rowHasInk(row) {
    var y = listTop + rowHeight * row + (rowHeight >> 1), background = host.pixel('Glyphary', LIST_W, y);
    for (var x = 14; x < 180; x += 2)
        if (!same(host.pixel('Glyphary', x, y), background))
            return true;
    return false;
}

test('the scan fills the list and writes the face cache', function () {
    host.resetLongestIdleCall();
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, 600);
    assert(waitFor(function () { return /^GLYFACE/.test(host.readText(cache) || ''); }, 20000), 'the face cache is written');
    settle();
    for (var row = 0; row < 8; ++row)
        assert(rowHasInk(row), 'row ' + row + ' shows a family');
    print('longest idle-hook call (cold scan of the fixture fonts): ' + host.longestIdleCall().toFixed(2) + ' ms');
});
