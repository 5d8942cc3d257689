// then: preferences_kept.then.js
// Everything set up in the panel survives a restart of the host. This run
// sets a theme, the sample and preview texts and a slot of each, both size
// controls, a favourites folder with fonts, the search bar and a hidden
// detail column, all with real input; it keeps pictures of a panel rebuilt
// from the preferences and quits. The follow-up run starts a new host with
// the same documents folder and must show the same pictures
// (preferences_kept.then.js); this file's helpers serve both. The panel is 700 x 600: font list 0..275,
// resizer bar 275..285, detail column 285..700.

var W = 275, H = 600, LIST_W = W - 8;
var SEARCH_BUTTON = [7 + LIST_W - 35, 16];
var OPTIONS_BUTTON = [7 + LIST_W - 11, 16];
var FAVORITES_TAB = [7 + 57 + 29, 16];
var FONTS_TAB = [7 + 28, 16];
var SIZE_CONTROL = [7 + LIST_W - 120 + 30, H - 16];
var SAMPLE_FIELD = [60, 584];
var PREVIEW = [450, 200];
var SAMPLE_TEXT_START = [14, 584], PREVIEW_TEXT_START = [292, 38];   // where their first line begins
var PREVIEW_EMPTY = [450, 420];   // below the preview's one line of text
var DETAIL_SIZE = [330, 553];
var DETAIL_CLOSE = [682, 16];
var REVEAL = [695, 300, 450, 300];   // a drag of the resizer bar from the right edge
var TOP = 34, ROW = 28;

var pictures = host.userDocuments() + '/scenario-pictures';
var prefsFile = host.userDocuments() + '/Glyphary/glyphary.dat';

function rightClickMenu(x, y, keys) {
    host.click('Glyphary', x, y, { button: 'right', async: true });
    menuKeys(keys);
}

// Selects the whole text of the editor clicked at x, y (see
// selectWholeText) and types over it.
function replaceText(x, y, start, text) {
    assert(selectWholeText(x, y, start), 'the text of the editor at ' + x + ',' + y + ' is selected');
    host.type(text);
    host.pump(300);
}

// The pointer parked where it hovers over nothing of the panel, the panel
// settled: the state every picture is taken in, in both runs.
function picture(name) {
    host.click('Composition', 900, 120);
    host.pump(600);
    assert(host.shot(pictures + '/' + name + '.png', 'Glyphary'), 'picture ' + name);
}

// A preference attribute from the file.
function attribute(text, key) {
    var m = new RegExp('\\s' + key + '="([^"]*)"').exec(text);
    return m ? m[1] : undefined;
}

test('a new host starts with no preferences file; the panel opens with defaults', function () {
    assert(host.readText(prefsFile) === undefined, 'no file yet');
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    picture('defaults');
    assert(grey(host.pixel('Glyphary', 150, 520)) === 64, 'the default theme');
});

test('texts and their slots', function () {
    replaceText(SAMPLE_FIELD[0], SAMPLE_FIELD[1], null, 'Slot one sample');                // the field starts empty
    rightClickMenu(SAMPLE_FIELD[0], SAMPLE_FIELD[1], ['Up', 'Right', 'Return']);          // Save text > slot 1
    replaceText(SAMPLE_FIELD[0], SAMPLE_FIELD[1], SAMPLE_TEXT_START, 'Final sample');

    replaceText(PREVIEW[0], PREVIEW[1], PREVIEW_TEXT_START, 'Preview for slot two');
    rightClickMenu(PREVIEW[0], PREVIEW[1], ['Up', 'Up', 'Right', 'Down', 'Return']);      // (past Apply this style) Save text > slot 2
    replaceText(PREVIEW[0], PREVIEW[1], PREVIEW_TEXT_START, 'The final preview');
});

test('sizes, theme, search bar', function () {
    host.drag('Glyphary', SIZE_CONTROL[0], SIZE_CONTROL[1], SIZE_CONTROL[0] + 12, SIZE_CONTROL[1]);
    host.drag('Glyphary', DETAIL_SIZE[0], DETAIL_SIZE[1], DETAIL_SIZE[0] + 25, DETAIL_SIZE[1]);
    host.pump(300);

    host.click('Glyphary', OPTIONS_BUTTON[0], OPTIONS_BUTTON[1], { async: true });
    menuKeys(['Down', 'Down', 'Right', 'Down', 'Down', 'Return']);                          // Light
    // Read where no glyph can fall: the list's rows, 45 high at this sample
    // size, cover the list down to its bottom, and whether a descender inks a
    // given pixel there depends on the face and the rasteriser (under Wine the
    // "p" of Zed Duo's row did). The preview holds one line at its top.
    assert(waitFor(function () { return grey(host.pixel('Glyphary', PREVIEW_EMPTY[0], PREVIEW_EMPTY[1])) === 212; }),
           'the light theme: ' + host.pixel('Glyphary', PREVIEW_EMPTY[0], PREVIEW_EMPTY[1]));

    host.click('Glyphary', SEARCH_BUTTON[0], SEARCH_BUTTON[1]);
    host.pump(400);
});

test('a favourites folder and fonts', function () {
    var top = TOP + 20;   // the search bar takes room above the rows
    host.click('Glyphary', 150, top + ROW + 14);
    host.click('Glyphary', 150, top + 2 * ROW + 14, { shift: true });
    rightClickMenu(150, top + 2 * ROW + 14, ['Down', 'Return']);                          // Add to : (top level)

    host.click('Glyphary', FAVORITES_TAB[0], FAVORITES_TAB[1]);
    host.pump(400);
    rightClickMenu(150, 400, ['Down', 'Return']);                                         // a new folder
    rightClickMenu(150, TOP + 14, ['Up', 'Return']);                                      // Rename
    host.type('Picks');
    host.key('Return');
    host.pump(400);
    host.click('Glyphary', 150, TOP + 2 * ROW + 14);
    host.drag('Glyphary', 150, TOP + 2 * ROW + 14, 150, TOP + 14);                          // the last font into it
    host.pump(600);
    host.click('Glyphary', FONTS_TAB[0], FONTS_TAB[1]);
    host.pump(400);
});

test('the detail column hidden; a panel rebuilt from the preferences is kept as pictures', function () {
    host.click('Glyphary', DETAIL_CLOSE[0], DETAIL_CLOSE[1]);
    host.pump(400);

    // The pointer away first: with the detail column hidden the options
    // button comes to lie under the close button just clicked, and a panel
    // rebuilt under the pointer may or may not draw it hovered (under Wine
    // the jump to another window sends no leave), unlike the follow-up's.
    host.click('Composition', 900, 120);
    host.pump(300);
    host.recreatePanel('Glyphary');
    assert(waitFor(function () { return host.embedded('Glyphary').some(function (c) { return c.mapped; }); }), 'rebuilt');
    picture('fonts');
    host.click('Glyphary', FAVORITES_TAB[0], FAVORITES_TAB[1]);
    picture('favourites');
    host.click('Glyphary', FONTS_TAB[0], FONTS_TAB[1]);

    // The detail column as it comes back when the resizer bar is dragged out;
    // then hidden again.
    host.drag('Glyphary', REVEAL[0], REVEAL[1], REVEAL[2], REVEAL[3]);
    picture('detail');
    host.click('Glyphary', DETAIL_CLOSE[0], DETAIL_CLOSE[1]);
    host.pump(400);

    var differing = host.compareImages(pictures + '/defaults.png', pictures + '/fonts.png').differing;
    assert(differing > 1000, 'the set-up panel looks different from the default one: ' + differing + ' pixels');
});

test('after quitting, the preferences file holds everything set', function () {
    host.quit();
    var text = host.readText(prefsFile);
    assert(text !== undefined, 'written');
    var expected = { colortheme: '2', ustr1: 'Slot one sample', PBtext: 'Final sample', fstr2: 'Preview for slot two',
                     lastText: 'The final preview', vdB: '1', seV: '1' };
    Object.keys(expected).forEach(function (key) {
        assert(attribute(text, key) === expected[key], key + ' = ' + attribute(text, key));
    });
    assert(Number(attribute(text, 'mTh')) > 20 && Number(attribute(text, 'fTh')) > 20,
           'sizes ' + attribute(text, 'mTh') + ', ' + attribute(text, 'fTh'));
    assert(/<Node type="1" name="Picks"/.test(text), 'the folder');
});
