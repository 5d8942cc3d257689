// The font list with real input, on the fixture font set: the search box
// narrows the rows and its clear button brings them back, a click selects
// without applying, double-click, Return and "Apply" apply, the size control
// changes the row height, the tabs switch, and the options menu recolours
// the panel. Geometry: the panel is 700 x 600, so the font list is 275 wide.

var W = 275, H = 600;
var LIST_X = 7, LIST_W = W - 8;
var SEARCH_BUTTON = [LIST_X + LIST_W - 22 - 13, 16];
var OPTIONS_BUTTON = [LIST_X + LIST_W - 11, 16];
var SEARCH_FIELD = [100, 40];
var SEARCH_CLEAR = [14 + (LIST_W - 14) - 10, 40];
var APPLY = [LIST_X + LIST_W - 30, H - 16];
var SIZE_CONTROL = [LIST_X + LIST_W - 120 + 30, H - 16];
var FAVORITES_TAB = [LIST_X + 57 + 29, 16];
var FONTS_TAB = [LIST_X + 28, 16];

var listTop = 34, rowHeight = 28;

function rowCentre(row) { return listTop + rowHeight * row + (rowHeight >> 1); }

// Any pixel along the middle of a row that is not the list background.
function rowHasInk(row) {
    var y = rowCentre(row), background = host.pixel('Glyphary', LIST_W, y);
    for (var x = 14; x < 180; x += 2)
        if (JSON.stringify(host.pixel('Glyphary', x, y)) !== JSON.stringify(background))
            return true;
    return false;
}

function appliedFonts() {
    return host.scripts().map(function (s) {
        var m = /glypharydoc\.font = "((?:[^"\\]|\\.)*)";/.exec(s);
        return m ? m[1] : null;
    });
}

test('the panel opens with every fixture family listed', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    settle();
    for (var row = 0; row < 8; ++row)
        assert(rowHasInk(row), 'row ' + row + ' shows a family');
});

test('typing in the search box narrows the list; the clear button brings all back', function () {
    host.click('Glyphary', SEARCH_BUTTON[0], SEARCH_BUTTON[1]);
    settle();
    listTop = 54;
    host.click('Glyphary', SEARCH_FIELD[0], SEARCH_FIELD[1]);
    host.type('Big');
    settle();
    assert(rowHasInk(0), 'the match is shown');
    assert(!rowHasInk(1) && !rowHasInk(2), 'nothing else is');

    host.click('Glyphary', SEARCH_CLEAR[0], SEARCH_CLEAR[1]);
    settle();
    for (var row = 0; row < 6; ++row)
        assert(rowHasInk(row), 'row ' + row + ' is back');
    assert(appliedFonts().length === 0, 'searching applies nothing');
});

test('a click selects a row without applying; double-click applies it', function () {
    host.click('Glyphary', SEARCH_FIELD[0], SEARCH_FIELD[1]);
    host.type('Big');
    settle();
    host.click('Glyphary', 150, rowCentre(0));
    settle();
    assert(grey(host.pixel('Glyphary', LIST_W - 4, rowCentre(0))) === 154, 'the row shows the selection colour');
    assert(appliedFonts().length === 0, 'a single click applies nothing');

    host.click('Glyphary', 150, rowCentre(0), { clicks: 2 });
    assert(waitFor(function () { return appliedFonts().length === 1; }), 'double-click applied');
    assert(appliedFonts()[0] === 'Big Arial', 'applied ' + appliedFonts()[0]);
});

test('Return and the Apply button apply the chosen family', function () {
    host.key('Return');
    assert(waitFor(function () { return appliedFonts().length === 2; }), 'Return applied');
    host.click('Glyphary', APPLY[0], APPLY[1]);
    assert(waitFor(function () { return appliedFonts().length === 3; }), 'Apply applied');
    assert(appliedFonts()[1] === 'Big Arial' && appliedFonts()[2] === 'Big Arial', JSON.stringify(appliedFonts()));
});

test('dragging the size control makes the rows taller', function () {
    var below = rowCentre(0) + 20;   // inside a 57-pixel row, outside a 28-pixel one
    assert(grey(host.pixel('Glyphary', LIST_W - 4, below)) !== 154, 'not selected there yet');
    host.drag('Glyphary', SIZE_CONTROL[0], SIZE_CONTROL[1], SIZE_CONTROL[0] + 20, SIZE_CONTROL[1]);
    settle();
    assert(grey(host.pixel('Glyphary', LIST_W - 4, below)) === 154, 'the selected row grew');
});

test('the Favorites tab hides the list and fades the search button', function () {
    function brightestSearchPixel() {
        var best = 0;
        for (var y = 9; y < 24; y += 1)
            for (var x = SEARCH_BUTTON[0] - 12; x < SEARCH_BUTTON[0] + 12; x += 1)
                best = Math.max(best, host.pixel('Glyphary', x, y)[0]);
        return best;
    }
    var before = brightestSearchPixel();
    host.click('Glyphary', FAVORITES_TAB[0], FAVORITES_TAB[1]);
    settle();
    var faded = brightestSearchPixel();
    assert(faded < before - 30, 'search button ' + before + ' -> ' + faded);
    assert(grey(host.pixel('Glyphary', LIST_W - 4, 90)) !== 154, 'the selected font row is gone');

    host.click('Glyphary', FONTS_TAB[0], FONTS_TAB[1]);
    settle();
    assert(brightestSearchPixel() >= before - 5, 'back to normal');
});

test('choosing the Light theme in the options menu recolours the panel', function () {
    assert(grey(host.pixel('Glyphary', 150, 520)) === 64, 'default list background');
    host.click('Glyphary', OPTIONS_BUTTON[0], OPTIONS_BUTTON[1], { async: true });
    menuKeys(['Down', 'Down', 'Right', 'Down', 'Down', 'Return']);
    assert(grey(host.pixel('Glyphary', 150, 520)) === 212, 'light list background: ' + host.pixel('Glyphary', 150, 520));
});

test('the About box opens from the options menu and Escape closes it', function () {
    host.click('Glyphary', OPTIONS_BUTTON[0], OPTIONS_BUTTON[1], { async: true });
    host.key('Up', { async: true, delay: 700, menu: true });
    host.key('Return', { async: true, delay: 250 });
    host.key('Escape', { async: true, delay: 1500 });
    host.waitInput();
    settle();
    assert(grey(host.pixel('Glyphary', 150, 520)) === 212, 'the panel is back and responsive');
});
