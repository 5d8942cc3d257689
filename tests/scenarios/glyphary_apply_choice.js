// What "Apply", Return and the detail preview name, with real input: nothing
// before a family is chosen, never a favourites folder, and after a search
// rebuilt the list always the family whose row is highlighted. The panel is
// 700 x 600: font list 0..275, resizer bar 275..285, detail column 285..700.

var W = 275, H = 600, LIST_W = W - 8;
var SEARCH_BUTTON = [7 + LIST_W - 35, 16];
var SEARCH_FIELD = [100, 40];
var SEARCH_CLEAR = [14 + (LIST_W - 14) - 10, 40];
var APPLY = [7 + LIST_W - 30, H - 16];
var FAVORITES_TAB = [93, 16];
var FONTS_TAB = [35, 16];
var PREVIEW_AREA = { x: 287, y: 30, w: 400, h: 565 };   // preview text and style list
var ROW = 28, TREE_TOP = 34, SEARCH_TOP = 54;
var SELECTED_GREY = 154;   // the Default theme's selection at grey level 64

var pictures = host.userDocuments() + '/scenario-pictures';

function fontOf(layerName) {
    return app.project.item(1).layer(layerName).property('ADBE Text Properties').property('ADBE Text Document').value.font;
}

function listRow(row) { return SEARCH_TOP + ROW * row + (ROW >> 1); }
function treeRow(row) { return TREE_TOP + ROW * row + (ROW >> 1); }

function search(text) {
    host.click('Glyphary', SEARCH_CLEAR[0], SEARCH_CLEAR[1]);
    host.click('Glyphary', SEARCH_FIELD[0], SEARCH_FIELD[1]);
    if (text.length > 0)
        host.type(text);
    host.pump(400);
}

// The list rows drawn in the selection colour, among the first `count`.
function highlightedRows(count) {
    var rows = [];
    for (var row = 0; row < count; ++row)
        if (grey(host.pixel('Glyphary', LIST_W - 4, listRow(row))) === SELECTED_GREY)
            rows.push(row);
    return rows;
}

function previewPicture(name) {
    host.pump(300);
    assert(host.shot(pictures + '/' + name + '.png', 'Glyphary', PREVIEW_AREA), 'picture ' + name);
}

// Two pictures show the same, allowing for the anti-aliasing of text drawn
// again, which under Wine can differ by a level or so in a few pixels.
// Other text, another face or another style name differ far more.
var SAME_TOLERANCE = 8;

function samePicture(a, b) {
    var result = host.compareImages(pictures + '/' + a + '.png', pictures + '/' + b + '.png', SAME_TOLERANCE);
    print(a + ' vs ' + b + ': ' + JSON.stringify(result));
    return result.sameSize && result.differing === 0;
}

// Presses "Apply" and returns the font the script set, or null when no script ran.
function pressApply() {
    var runs = host.scriptRuns().length;
    host.click('Glyphary', APPLY[0], APPLY[1]);
    host.pump(600);
    var now = host.scriptRuns();
    assert(now.length <= runs + 1, 'one script at most');
    if (now.length === runs)
        return null;
    assert(now[runs].ok, 'the script ran: ' + now[runs].error);
    return fontOf('Title');
}

function resetFonts() {
    ['Title', 'Subtitle'].forEach(function (name) {
        var property = app.project.item(1).layer(name).property('ADBE Text Properties').property('ADBE Text Document');
        var doc = property.value;
        doc.font = 'Reset';
        property.setValue(doc);
    });
}

test('before any family is chosen, "Apply" sends nothing and the layers stay as they are', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    host.pump(400);
    host.click('Glyphary', SEARCH_BUTTON[0], SEARCH_BUTTON[1]);
    host.pump(400);
    previewPicture('nothing-chosen');

    resetFonts();
    var before = JSON.stringify(host.project());
    assert(pressApply() === null, 'no script');
    assert(JSON.stringify(host.project()) === before, 'the project is unchanged');
});

// The fixture faces share DejaVu Sans outlines: what tells the two families
// apart is the style list, which must be the family's own (Bar has only a
// Bold and a Light face; Zed Wide has Regular, Italic, Bold and Bold Italic).
test('preview pictures of two families', function () {
    search('Wide');
    host.click('Glyphary', 150, listRow(0));
    previewPicture('zed-wide');
    search('Bar');
    host.click('Glyphary', 150, listRow(0));
    previewPicture('bar');
    assert(!samePicture('bar', 'zed-wide') && !samePicture('bar', 'nothing-chosen'), 'the families look different');
});

test('a search that hides the chosen family leaves no row highlighted, no preview and nothing to apply', function () {
    search('Zed');   // Zed Duo, Zed Slim, Zed Wide
    assert(highlightedRows(3).length === 0, 'highlighted rows: ' + highlightedRows(3));
    previewPicture('after-zed');
    assert(!samePicture('after-zed', 'bar'), 'the preview no longer shows Bar');
    assert(samePicture('after-zed', 'nothing-chosen'), 'the preview shows what it shows with nothing chosen');

    resetFonts();
    assert(pressApply() === null, 'no script');
    assert(fontOf('Title') === 'Reset' && fontOf('Subtitle') === 'Reset', 'the layers are unchanged');
});

test('a search that keeps the chosen family moves the highlight to its new row', function () {
    host.click('Glyphary', 150, listRow(2));   // Zed Wide
    host.pump(300);
    assert(highlightedRows(3).join() === '2', 'highlighted: ' + highlightedRows(3));

    search('Wide');   // Zed Wide only, now the first row
    assert(highlightedRows(3).join() === '0', 'highlighted: ' + highlightedRows(3));
    previewPicture('after-wide');
    assert(samePicture('after-wide', 'zed-wide'), 'the preview shows Zed Wide');

    resetFonts();
    assert(pressApply() === 'Zed Wide', 'applied ' + fontOf('Title'));
    assert(fontOf('Subtitle') === 'Zed Wide', 'both text layers');
});

test('two folders and a favourite font inside the first', function () {
    host.click('Glyphary', FAVORITES_TAB[0], FAVORITES_TAB[1]);
    host.pump(400);
    host.click('Glyphary', 150, 400, { button: 'right', async: true });
    menuKeys(['Down', 'Return']);                                  // Add Folder: "New Folder"
    host.click('Glyphary', 150, 400, { button: 'right', async: true });
    menuKeys(['Down', 'Return']);                                  // Add Folder: New Folder(1)

    host.click('Glyphary', FONTS_TAB[0], FONTS_TAB[1]);
    host.pump(400);
    search('Bar');
    host.click('Glyphary', 150, listRow(0));
    host.click('Glyphary', 150, listRow(0), { button: 'right', async: true });
    menuKeys(['Down', 'Down', 'Return']);                          // Add to : New Folder

    host.click('Glyphary', FAVORITES_TAB[0], FAVORITES_TAB[1]);
    host.pump(400);
});

test('a folder selected in the favourites is neither applied nor previewed', function () {
    host.click('Glyphary', 150, treeRow(2));   // New Folder(1)
    host.pump(300);
    previewPicture('folder');
    assert(samePicture('folder', 'nothing-chosen'), 'the preview shows what it shows with nothing chosen');

    resetFonts();
    var before = JSON.stringify(host.project());
    assert(pressApply() === null, 'no script');
    assert(JSON.stringify(host.project()) === before, 'the project is unchanged');
});

test('Return with a font and a folder after it selected applies the font', function () {
    host.click('Glyphary', 150, treeRow(1));                   // Bar, inside New Folder
    host.click('Glyphary', 150, treeRow(2), { ctrl: true });   // and New Folder(1), last in tree order
    host.pump(300);
    previewPicture('font-and-folder');
    assert(samePicture('font-and-folder', 'bar'), 'the preview shows Bar');

    resetFonts();
    var runs = host.scriptRuns().length;
    host.key('Return');
    assert(waitFor(function () { return host.scriptRuns().length === runs + 1; }), 'one script');
    assert(fontOf('Title') === 'Bar' && fontOf('Subtitle') === 'Bar', 'applied ' + fontOf('Title'));

    resetFonts();
    assert(pressApply() === 'Bar', '"Apply" names the same family');
});
