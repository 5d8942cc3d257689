// Follow-up of glyphary_background_scan.js, in the same home: the start takes
// the faces from the face cache (a damaged cache would be rebuilt), and the
// panel lists every family as before.

var cache = host.userDocuments() + '/Glyphary/facecache.bin';
var W = 275, LIST_W = W - 8, listTop = 34, rowHeight = 28;

function rowHasInk(row) {
    var y = listTop + rowHeight * row + (rowHeight >> 1), background = host.pixel('Glyphary', LIST_W, y);
    for (var x = 14; x < 180; x += 2)
        if (!same(host.pixel('Glyphary', x, y), background))
            return true;
    return false;
}

test('a warm start lists every family from the cache', function () {
    assert(/^GLYFACE/.test(host.readText(cache) || ''), 'the cache of the first run is there');
    host.resetLongestIdleCall();
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, 600);
    settle(1000);
    for (var row = 0; row < 8; ++row)
        assert(rowHasInk(row), 'row ' + row + ' shows a family');
    print('longest idle-hook call (warm start): ' + host.longestIdleCall().toFixed(2) + ' ms');
});
