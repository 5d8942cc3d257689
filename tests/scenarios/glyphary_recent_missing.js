// preferences: preferences/recent_missing.dat
// A stored list of recent families naming one no longer installed, with a
// repeat and empty names (preferences/recent_missing.dat): the "Recent" tab
// shows the installed ones and the missing one, marked, which Return leaves
// unapplied; the repeat and the empty names are gone.

// Whether a row of the "Recent" tab shows anything on its middle line.
function rowHasInk(row) {
    var y = 34 + 28 * row + 14, background = JSON.stringify(host.pixel('Glyphary', 260, y));
    for (var x = 9; x < 250; ++x)
        if (JSON.stringify(host.pixel('Glyphary', x, y)) !== background)
            return true;
    return false;
}

test('a missing family stays listed and is never applied', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, 600);
    host.pump(400);
    host.click('Glyphary', 151, 16);
    host.pump(400);
    assert(host.shot(host.userDocuments() + '/scenario-pictures/recent-tab.png', 'Glyphary',
                     { x: 0, y: 0, w: 275, h: 140 }), 'picture');

    assert(rowHasInk(0) && rowHasInk(1) && rowHasInk(2) && !rowHasInk(3), 'three rows');

    var before = host.scriptRuns().length;
    assert(same(recentOrder(3), ['Bar', null, 'Zed Wide']), 'rows ' + JSON.stringify(recentOrder.last));
    assert(host.scriptRuns().length === before + 2, 'two scripts');
});
