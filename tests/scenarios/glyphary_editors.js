// The sample-text field and the detail column with real input: a typed
// sample text redraws the rows, the preview editor's slots save and load a
// text, the detail size control enlarges the preview, and the close button
// hides the column until the resizer bar is dragged. The panel is 700 x 600:
// font list 0..275, resizer bar 275..285, detail column 285..700.

var SAMPLE_FIELD = [60, 584];
var PREVIEW = [450, 200];
var DETAIL_SIZE = [330, 553];
var DETAIL_CLOSE = [682, 16];

// Pixels over an area, as one comparable text.
function signature(x0, y0, x1, y1, step) {
    var parts = [];
    for (var y = y0; y < y1; y += step)
        for (var x = x0; x < x1; x += step)
            parts.push(host.pixel('Glyphary', x, y).join(','));
    return parts.join(';');
}

function previewSignature() { return signature(295, 40, 690, 200, 7); }

// The share of samples in which two signatures differ. The same text drawn
// again can differ in a few anti-aliased glyph pixels (under Wine the glyph
// rasterisation depends on what was drawn before); another text differs in
// far more.
function differingShare(a, b) {
    var x = a.split(';'), y = b.split(';'), differing = 0;
    for (var i = 0; i < x.length; ++i)
        if (x[i] !== y[i])
            ++differing;
    return differing / x.length;
}

test('a typed sample text redraws every row', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, 600);
    host.pump(400);

    var rows = [0, 1, 2].map(function (r) { return signature(10, 34 + 28 * r + 4, 260, 34 + 28 * r + 24, 3); });
    host.click('Glyphary', SAMPLE_FIELD[0], SAMPLE_FIELD[1]);
    host.type('Qwz');
    host.pump(400);
    [0, 1, 2].forEach(function (r) {
        assert(signature(10, 34 + 28 * r + 4, 260, 34 + 28 * r + 24, 3) !== rows[r], 'row ' + r + ' changed');
    });
});

test('a preview text saved into slot 2 comes back from slot 2', function () {
    var original = previewSignature();
    host.click('Glyphary', PREVIEW[0], PREVIEW[1], { button: 'right', async: true });
    menuKeys(['Up', 'Up', 'Right', 'Down', 'Return']);     // (past Apply this style) Save text > slot 2

    host.click('Glyphary', PREVIEW[0], PREVIEW[1]);
    host.key('a', { ctrl: true });
    host.type('Something else entirely');
    host.pump(300);
    var changed = previewSignature();
    assert(differingShare(changed, original) > 0.1, 'the text changed');

    host.click('Glyphary', PREVIEW[0], PREVIEW[1], { button: 'right', async: true });
    menuKeys(['Up', 'Up', 'Up', 'Right', 'Down', 'Return']); // (past Apply this style) Load text > (default, slot 1 empty) slot 2
    var restored = previewSignature();
    assert(differingShare(restored, original) < 0.02, 'slot 2 brought the text back: ' + differingShare(restored, original));
    assert(differingShare(restored, changed) > 0.1, 'not the changed text');
});

test('dragging the detail size control enlarges the preview', function () {
    var before = previewSignature();
    host.drag('Glyphary', DETAIL_SIZE[0], DETAIL_SIZE[1], DETAIL_SIZE[0] + 30, DETAIL_SIZE[1]);
    host.pump(400);
    assert(previewSignature() !== before, 'the preview was redrawn larger');
});

test('the close button hides the detail column; dragging the bar brings it back', function () {
    host.click('Glyphary', DETAIL_CLOSE[0], DETAIL_CLOSE[1]);
    host.pump(400);
    var hidden = previewSignature();
    assert(hidden === signature(295, 40, 690, 200, 7) && hidden.indexOf('198,198,198') < 0, 'no preview text');

    host.drag('Glyphary', 695, 300, 450, 300);
    host.pump(600);
    assert(previewSignature() !== hidden, 'the detail column is back');
});
