// A font folder holding damaged files (tests/scenarios/damaged_fonts/, made
// by tests/fixtures/make_damaged_fonts.py --scenario) and a collection: the
// panel opens and paints its rows without crashing the host, the damaged
// faces have no row, both faces of the collection have one, and a damaged
// file replaced by a good one under the same name is listed after
// "Refresh fonts". The files are in the run's font folder before the host
// starts, so the panel's first font scan meets them.
// On Windows the face without a character map (BrokenMap-Regular.ttf) is
// GDI's to list: Wine's GDI faults on any glyph question about it, so the
// panel must leave it out before anything measures it.
// fonts: damaged_fonts/BrokenMap-Regular.ttf damaged_fonts/FlatMetrics-Regular.ttf damaged_fonts/CutShort-Regular.ttf damaged_fonts/NotAFont.otf damaged_fonts/Pair.ttc

var W = 275, H = 600;
var LIST_X = 7, LIST_W = W - 8;
var SEARCH_BUTTON = [LIST_X + LIST_W - 22 - 13, 16];
var OPTIONS_BUTTON = [LIST_X + LIST_W - 11, 16];
var SEARCH_FIELD = [100, 40];
var SEARCH_CLEAR = [14 + (LIST_W - 14) - 10, 40];

var listTop = 34, rowHeight = 28;

var fixtureFonts = host.environment('JUCE_FONT_PATH').split(';').filter(function (p) {
    return /fixtures\/fonts\/?$/.test(p);
})[0];
var damaged = fixtureFonts.replace(/fixtures\/fonts\/?$/, 'scenarios/damaged_fonts');

function glyphary() {
    return host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0];
}

function rowCentre(row) { return listTop + rowHeight * row + (rowHeight >> 1); }

function rowHasInk(row) {
    var y = rowCentre(row), background = JSON.stringify(host.pixel('Glyphary', LIST_W, y));
    for (var x = 14; x < 180; x += 2)
        if (JSON.stringify(host.pixel('Glyphary', x, y)) !== background)
            return true;
    return false;
}

function settle() { host.pump(400); }

function search(text) {
    host.click('Glyphary', SEARCH_CLEAR[0], SEARCH_CLEAR[1]);
    settle();
    host.click('Glyphary', SEARCH_FIELD[0], SEARCH_FIELD[1]);
    host.type(text);
    settle();
}

test('the panel opens over a font folder with damaged files and paints its rows', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    settle();
    for (var row = 0; row < 8; ++row)
        assert(rowHasInk(row), 'row ' + row + ' shows a family');

    host.click('Glyphary', SEARCH_BUTTON[0], SEARCH_BUTTON[1]);
    settle();
    listTop = 54;
});

test('both faces of the collection are listed; the damaged faces are not', function () {
    search('Pair');
    assert(rowHasInk(0) && rowHasInk(1), 'Pair First and Pair Second');
    assert(!rowHasInk(2), 'nothing else');

    search('Broken');
    if (host.platform() === 'windows')
        assert(host.fontFamilies().indexOf('Broken Map') >= 0, 'GDI lists the face without a character map');
    assert(!rowHasInk(0), 'the face without a character map has no row');
    search('Flat');
    if (host.platform() === 'windows') {
        // The face check is JUCE's FreeType side's: on Windows the system
        // decides at installation, and a face GDI took is drawn by GDI.
        var listed = host.fontFamilies().indexOf('Flat Metrics') >= 0;
        assert(rowHasInk(0) === listed && !rowHasInk(1), 'the face with flat metrics has a row as GDI lists it: ' + listed);
    } else {
        assert(!rowHasInk(0), 'the face with flat metrics has no row');
    }
});

test('a damaged file replaced by a good one is listed after "Refresh fonts"', function () {
    search('Broken');
    assert(host.installFont(damaged + '/BrokenMap-Regular.fixed', 'BrokenMap-Regular.ttf'), 'replaced');
    settle();
    assert(!rowHasInk(0), 'nothing changes before the refresh');

    host.click('Glyphary', OPTIONS_BUTTON[0], OPTIONS_BUTTON[1], { async: true });
    host.key('Down', { async: true, delay: 700, menu: true });
    host.key('Return', { async: true, delay: 250 });
    host.waitInput();
    host.pump(600);

    assert(rowHasInk(0), 'the repaired family is listed');
    assert(!rowHasInk(1), 'once');
});
