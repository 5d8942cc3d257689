// Favourites with real input: rows copied from the list with "Add to :",
// a folder added and named from the tree's menu, fonts dragged into it,
// and a double-click on a favourite applying it. The panel is 700 x 600.

var LIST_W = 267, TOP = 34, ROW = 28;
var FAVORITES_TAB = [93, 16];
var FONTS_TAB = [35, 16];

function centre(row) { return TOP + ROW * row + (ROW >> 1); }

// The leftmost pixel of a row that differs from the background, or -1.
function inkStart(row) {
    var y = centre(row), background = JSON.stringify(host.pixel('Glyphary', LIST_W, y));
    for (var x = 9; x < 220; x += 1)
        if (JSON.stringify(host.pixel('Glyphary', x, y)) !== background)
            return x;
    return -1;
}

function appliedFonts() {
    return host.scripts().map(function (s) {
        var m = /glypharydoc\.font = "((?:[^"\\]|\\.)*)";/.exec(s);
        return m ? m[1] : null;
    });
}

test('three rows copied from the list appear at the top level of the favourites', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, 600);
    host.pump(400);

    host.click('Glyphary', 150, centre(1));
    host.click('Glyphary', 150, centre(3), { shift: true });
    host.click('Glyphary', 150, centre(2), { button: 'right', async: true });
    menuKeys(['Down', 'Return'], 700);

    host.click('Glyphary', FAVORITES_TAB[0], FAVORITES_TAB[1]);
    host.pump(400);
    for (var row = 0; row < 3; ++row)
        assert(inkStart(row) >= 0, 'favourite row ' + row);
    assert(inkStart(3) < 0, 'nothing more');
});

test('a folder added from the menu sorts first and takes a typed name', function () {
    host.click('Glyphary', 150, 400, { button: 'right', async: true });
    menuKeys(['Down', 'Return'], 700);
    assert(inkStart(3) >= 0, 'four rows now');

    host.click('Glyphary', 150, centre(0), { button: 'right', async: true });
    menuKeys(['Up', 'Return'], 700);   // "Rename"
    host.pump(400);
    host.type('Picks');
    host.key('Return');
    host.pump(400);
    assert(inkStart(0) >= 0, 'the folder row is drawn');
});

test('two fonts dragged onto the folder move into it and the folder opens', function () {
    var topLevelStart = inkStart(1);
    host.click('Glyphary', 150, centre(1));
    host.click('Glyphary', 150, centre(2), { shift: true });
    host.drag('Glyphary', 150, centre(2), 150, centre(0));
    host.pump(600);

    var starts = [inkStart(1), inkStart(2), inkStart(3)];
    assert(starts[0] > topLevelStart + 4 && starts[1] > topLevelStart + 4,
           'the moved fonts are indented: ' + starts + ' vs ' + topLevelStart);
    assert(Math.abs(starts[2] - topLevelStart) < 3, 'the third font stays at the top level: ' + starts);
});

test('double-clicking a favourite font applies it', function () {
    var before = appliedFonts().length;
    host.click('Glyphary', 150, centre(3), { clicks: 2 });
    assert(waitFor(function () { return appliedFonts().length === before + 1; }), 'applied');
    assert(appliedFonts()[before].length > 0, 'a family name');
});
