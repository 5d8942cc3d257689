// Applying the face the detail panel shows: the style picked in its list with
// Ctrl+Return, and the one the bold and italic toggles select with "Apply this
// style" in the preview's menu. The host's text documents then hold the face's
// PostScript name, and the band draws the layer in that face. The panel is
// 700 x 600: font list 0..275, detail column 285..700, style row at y 584.

var W = 275, H = 600, LIST_W = W - 8;
var SEARCH_BUTTON = [7 + LIST_W - 35, 16];
var SEARCH_FIELD = [100, 40];
var FIRST_ROW = [150, 54 + 14];
var PREVIEW = [450, 200];
var STYLES = [370, 584], BOLD = [487, 584], ITALIC = [522, 584];

var comp = app.project.item(1);

function textDocument(layerName) {
    return comp.layer(layerName).property('ADBE Text Properties').property('ADBE Text Document');
}

function fontOf(layerName) { return textDocument(layerName).value.font; }

function setFont(layerName, font) {
    var property = textDocument(layerName);
    var doc = property.value;
    doc.font = font;
    property.setValue(doc);
    host.pump(200);
}

// Picks a style in the detail panel's list by moving from the current one.
function moveStyle(keys) {
    host.click('Glyphary', STYLES[0], STYLES[1], { async: true });
    menuKeys(keys.concat(['Return']));
}

function scriptsSince(count) { return host.scriptRuns().slice(count); }

// The title as the band draws it, as one comparable text.
function titleSignature() {
    var v = host.composition().viewer;
    var parts = [];
    for (var y = v.y + v.h * 0.1; y < v.y + v.h * 0.4; y += 2)
        for (var x = v.x + v.w * 0.2; x < v.x + v.w * 0.8; x += 2)
            parts.push(host.pixel('Composition', Math.round(x), Math.round(y)).join(','));
    return parts.join(';');
}

test('the band draws a PostScript name in its face, a family name as before', function () {
    setFont('Title', 'Zed Slim');
    var family = titleSignature();
    setFont('Title', 'ZedSlim-Regular');
    assert(titleSignature() === family, 'the regular face by its PostScript name draws as the family');
    assert(fontOf('Title') === 'ZedSlim-Regular', 'and reads back as set: ' + fontOf('Title'));
    setFont('Title', 'ZedSlim-BoldItalic');
    assert(titleSignature() !== family, 'the bold italic face draws differently');
});

test('Ctrl+Return applies the style picked in the list by its PostScript name', function () {
    setFont('Title', 'Reset');
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    settle();
    host.click('Glyphary', SEARCH_BUTTON[0], SEARCH_BUTTON[1]);
    host.click('Glyphary', SEARCH_FIELD[0], SEARCH_FIELD[1]);
    host.type('Slim');
    settle();
    host.click('Glyphary', FIRST_ROW[0], FIRST_ROW[1]);
    settle();

    // The list is in the order JUCE gives (Regular, Bold, Bold Italic,
    // Italic on Linux; the system's own on Windows), the first selected.
    var styles = host.fontStyles('Zed Slim');
    var keys = [];
    for (var i = 0; i < styles.indexOf('Bold Italic'); ++i)
        keys.push('Down');
    assert(keys.length > 0, 'Bold Italic is not the first style: ' + styles);
    moveStyle(keys);
    var runs = host.scriptRuns().length;
    host.click('Glyphary', PREVIEW[0], PREVIEW[1]);
    host.key('Return', { ctrl: true });
    assert(waitFor(function () { return scriptsSince(runs).length === 1; }), 'one script: ' + JSON.stringify(scriptsSince(runs)));
    settle();
    assert(scriptsSince(runs)[0].ok, 'it ran: ' + scriptsSince(runs)[0].error);
    assert(fontOf('Title') === 'ZedSlim-BoldItalic', 'Title: ' + fontOf('Title'));
    assert(fontOf('Subtitle') === 'ZedSlim-BoldItalic', 'Subtitle: ' + fontOf('Subtitle'));
    assert(fontOf('Credits') !== 'ZedSlim-BoldItalic', 'not the unselected layer');
});

test('"Apply this style" applies the face the bold and italic toggles select', function () {
    moveStyle(['Up', 'Up']);       // back to Regular
    setFont('Title', 'Reset');
    host.click('Glyphary', BOLD[0], BOLD[1]);
    host.click('Glyphary', ITALIC[0], ITALIC[1]);
    settle();

    var runs = host.scriptRuns().length;
    host.click('Glyphary', PREVIEW[0], PREVIEW[1], { button: 'right', async: true });
    menuKeys(['Up', 'Return']);    // the last item
    assert(waitFor(function () { return scriptsSince(runs).length === 1; }), 'one script: ' + JSON.stringify(scriptsSince(runs)));
    settle();
    assert(fontOf('Title') === 'ZedSlim-BoldItalic', 'Title: ' + fontOf('Title'));

    // Plain Return in the preview is a line break, not an apply.
    host.click('Glyphary', PREVIEW[0], PREVIEW[1]);
    host.key('Return');
    settle();
    assert(scriptsSince(runs).length === 1, 'no further script');
});
