// The second half of preferences_hostile_values.js: a host started with the hostile
// preferences file. The panel keeps every value within what its controls can
// produce (the list's text size at most 100, so rows at most 142 pixels high),
// reads the stored favourites tree behind the foreign element, drops the
// nameless font nodes and keeps the rest of the file as it was.

var W = 275, H = 600, LIST_W = W - 8, TOP = 34;
var FAVORITES_TAB = [93, 16];
var prefsFile = host.userDocuments() + '/Glyphary/glyphary.dat';

// Whether any pixel of the rows y0..y1 (panel coordinates) differs from the
// list background at the right edge of the list.
function inkBetween(y0, y1) {
    for (var y = y0; y < y1; y += 2) {
        var background = JSON.stringify(host.pixel('Glyphary', LIST_W - 2, y));
        for (var x = 9; x < 230; x += 2)
            if (JSON.stringify(host.pixel('Glyphary', x, y)) !== background)
                return true;
    }
    return false;
}

test('the panel opens with the list drawn in rows of the largest size', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    host.pump(600);

    assert(grey(host.pixel('Glyphary', LIST_W - 4, 300)) === 64, 'the Default theme: ' + host.pixel('Glyphary', LIST_W - 4, 300));
    assert(inkBetween(TOP, TOP + 142), 'the first row is drawn');
    assert(inkBetween(TOP + 142, TOP + 284), 'and the second one below it');
});

test('the favourites are the stored tree, without the foreign element or nameless fonts', function () {
    host.click('Glyphary', FAVORITES_TAB[0], FAVORITES_TAB[1]);
    host.pump(400);
    // "Kept" (a folder row, 28 high, closed), then "Big Arial" (142 high), then nothing.
    assert(inkBetween(TOP, TOP + 28), 'the folder row');
    assert(inkBetween(TOP + 28, TOP + 28 + 142), 'the font row');
    assert(!inkBetween(TOP + 28 + 142, TOP + 28 + 142 + 60), 'nothing more');

    // A double-click opens a folder (a font would be applied).
    var scripts = host.scripts().length;
    host.click('Glyphary', 150, TOP + 14, { clicks: 2 });
    host.pump(600);
    assert(host.scripts().length === scripts, 'the first row is a folder');
    assert(inkBetween(TOP + 28, TOP + 28 + 142), 'the font inside');
    assert(inkBetween(TOP + 28 + 142, TOP + 28 + 284), 'and the top-level font below it');
    assert(!inkBetween(TOP + 28 + 284 + 4, TOP + 28 + 284 + 80), 'and nothing more');
});

test('the file keeps what it held', function () {
    host.quit();
    var text = host.readText(prefsFile);
    assert(text !== undefined, 'still there');
    assert(/lastText="Hostile preview"/.test(text), 'the text');
    assert(/<Evil type="1" name="Foreign">/.test(text), 'the foreign element');
    assert(/<Node type="1" name="Kept">/.test(text), 'the tree');
});
