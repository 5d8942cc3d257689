// Second run of glyphary_tree_rows.js: the favourites tree holds the folders
// "Alpha" (open or closed) and "Beta" over forty fonts "Font 00" ... "Font 39".
// The panel is 700 x 600; tree rows are 28 pixels high from y = 34.

var LIST_W = 267, TOP = 34, ROW = 28;
var FAVORITES_TAB = [93, 16];
var OPTIONS_BUTTON = [7 + LIST_W - 11, 16];
var prefsFile = host.userDocuments() + '/Glyphary/glyphary.dat';

function centre(row) { return TOP + ROW * row + (ROW >> 1); }

// The leftmost pixel of a row that differs from the background, or -1.
function inkStart(row) {
    var y = centre(row), background = JSON.stringify(host.pixel('Glyphary', LIST_W, y));
    for (var x = 9; x < 220; x += 1)
        if (JSON.stringify(host.pixel('Glyphary', x, y)) !== background)
            return x;
    return -1;
}

// The stored tree as saved at the latest (the file is written every second).
function saved() {
    host.pump(1300);
    return host.readText(prefsFile) || '';
}

function applied() { return host.scripts().length; }

var triangle;   // where the first folder's open/close triangle is drawn

test('the seeded favourites show, the first folder with its triangle', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, 600);
    host.pump(400);
    host.click('Glyphary', FAVORITES_TAB[0], FAVORITES_TAB[1]);
    host.pump(400);

    // The triangle is the first ink of a folder row; the folder icon follows.
    triangle = [inkStart(0) + 3, centre(0) + 1];
    assert(triangle[0] > 8 && triangle[0] < 40, 'triangle at ' + triangle);
    assert(/name="Font 39"/.test(saved()), 'the seed was read and kept');
});

// A freed row written to need not crash: CTest's memcheck_scenario_glyphary_tree_rows
// runs this file under valgrind, which fails on it.
test('End and Page Down move the row under a resting pointer out of view; the next moves are safe', function () {
    var before = applied();
    host.click('Glyphary', 150, centre(4));          // selects a font, the tree has the keys
    host.click('Glyphary', triangle[0], triangle[1]); // the pointer now rests on the triangle
    host.pump(300);
    host.key('End');
    host.pump(300);
    host.click('Glyphary', 150, centre(10));         // a move over rows that replaced it
    host.pump(300);

    host.key('Home');
    host.pump(300);
    host.click('Glyphary', triangle[0], triangle[1]);
    host.pump(300);
    host.key('Next');
    host.key('Next');
    host.pump(300);
    host.wheel('Glyphary', 150, centre(6), 2);
    host.click('Glyphary', 150, centre(7));
    host.pump(300);
    assert(applied() === before, 'nothing applied by these keys and clicks');
});

test('afterwards the menu still opens and a rename takes the typed name', function () {
    host.key('Home');
    host.pump(300);
    host.click('Glyphary', 150, centre(0), { button: 'right', async: true });   // folders sort first
    menuKeys(['Up', 'Return']);   // "Rename"
    host.pump(300);
    host.type('Picks');
    host.key('Return');
    var text = saved();
    assert(/name="Picks"/.test(text), 'renamed: ' + text.substring(0, 300));
});

test('a rename whose row is wheeled out of view ends keeping the typed text', function () {
    var before = applied();
    host.key('Home');
    host.pump(300);
    host.click('Glyphary', 150, centre(0), { button: 'right', async: true });
    menuKeys(['Up', 'Return']);   // "Rename"
    host.pump(300);
    host.type('Tenor');
    host.wheel('Glyphary', 150, centre(8), 8);       // the row with the editor leaves the view
    host.pump(400);
    host.click('Glyphary', 150, centre(12));         // another row selected
    host.pump(300);
    assert(/name="Tenor"/.test(saved()), 'the typed name is kept');

    // The tree's own use goes on: its menu opens ("Add Folder" on a font row)
    // and the keys meant for it apply nothing.
    host.click('Glyphary', 150, centre(12), { button: 'right', async: true });
    menuKeys(['Down', 'Return']);
    assert(/name="New Folder"/.test(saved()), 'a folder added from the menu');
    assert(applied() === before, 'no font applied');
});

// While the plug-in's dialog runs its modal loop the host's loop (and this
// script) stand still, so nothing here can replace the panel during it; the
// form deleted under the dialog is a unit test (MainFWCTest).
test('the About box opened from the options menu, then the panel rebuilt and the host quitting', function () {
    host.click('Glyphary', OPTIONS_BUTTON[0], OPTIONS_BUTTON[1], { async: true });
    host.key('Up', { async: true, delay: 700, menu: true });
    host.key('Return', { async: true, delay: 250 });
    host.key('Escape', { async: true, delay: 1500 });
    host.waitInput();
    host.pump(400);
    assert(host.recreatePanel('Glyphary') !== false, 'rebuilt');
    host.pump(600);
    assert(glyphary().container !== 0, 'a new container');
    host.quit();
    assert(/name="Tenor"/.test(host.readText(prefsFile)), 'the favourites were saved on quitting');
});
