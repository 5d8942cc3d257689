// The second half of glyphary_script_fonts.js: a new host whose font folders
// hold the fixture families and three faces without Latin letters. The
// panel's own text looks exactly as with Latin faces only (it is not drawn
// in the Hebrew face JUCE now takes for its default), and the rows of those
// families show their names, then glyphs of their own.

var W = 275, H = 600, LIST_W = W - 8;
// The tab labels, without the search and options buttons at the right end:
// their hover highlight tells where the pointer passed (under Wine a pointer
// that jumps to another window leaves it on).
var TAB_STRIP = { x: 0, y: 0, w: W - 50, h: 32 };
var DETAIL = { x: W + 10, y: 0, w: 700 - W - 10, h: H };
var SEARCH_BUTTON = [7 + LIST_W - 35, 16];
var SEARCH_FIELD = [100, 40];
var FIRST_ROW = { top: 54, h: 28 };

var pictures = host.userDocuments() + '/scenario-pictures';

function glyphary() {
    return host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0];
}

function picture(name, area) {
    host.click('Composition', 900, 120);
    host.pump(600);
    assert(host.shot(pictures + '/' + name + '.png', 'Glyphary', area), 'picture ' + name);
}

function assertSame(now, then) {
    var result = host.compareImages(pictures + '/' + now + '.png', pictures + '/' + then + '.png');
    assert(result.sameSize && result.differing === 0, now + ' against ' + then + ': ' + JSON.stringify(result));
}

function same(a, b) { return a[0] === b[0] && a[1] === b[1] && a[2] === b[2]; }

// The runs of columns of the first row that hold ink: [[first, last], ...].
function inkRuns() {
    var background = host.pixel('Glyphary', LIST_W, FIRST_ROW.top + 2);
    var runs = [];
    for (var x = 8; x < LIST_W - 4; ++x) {
        var ink = false;
        for (var y = FIRST_ROW.top + 2; y < FIRST_ROW.top + FIRST_ROW.h - 2 && !ink; ++y)
            ink = !same(host.pixel('Glyphary', x, y), background);
        if (!ink)
            continue;
        if (runs.length > 0 && runs[runs.length - 1][1] === x - 1)
            runs[runs.length - 1][1] = x;
        else
            runs.push([x, x]);
    }
    return runs;
}

test('the panel labels look exactly as with Latin faces only', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    host.pump(400);
    picture('labels-with-scripts', TAB_STRIP);
    assertSame('labels-with-scripts', 'labels-latin');
    picture('detail-with-scripts', DETAIL);
    assertSame('detail-with-scripts', 'detail-latin');
});

test('rows of faces without Latin letters show the name, a gap, then glyphs of the face', function () {
    host.click('Glyphary', SEARCH_BUTTON[0], SEARCH_BUTTON[1]);
    host.pump(300);
    ['Ellinika', 'Pictos', 'Ivrit'].forEach(function (family) {
        host.click('Glyphary', SEARCH_FIELD[0], SEARCH_FIELD[1]);
        host.key('a', { ctrl: true });
        host.type(family);
        host.pump(500);
        picture('row-' + family, { x: 0, y: FIRST_ROW.top, w: W, h: FIRST_ROW.h });

        // Missing-glyph boxes would be one box per letter, side by side; the
        // name in the panel's face is followed by a two-space gap and the sample.
        var runs = inkRuns();
        var gapAt = -1;
        for (var i = 1; i < runs.length; ++i)
            if (runs[i][0] - runs[i - 1][1] > 10)
                gapAt = i;
        assert(gapAt > 0, family + ': a gap after the name: ' + JSON.stringify(runs));
        assert(runs[runs.length - 1][1] - runs[gapAt][0] > 40, family + ': a sample after it: ' + JSON.stringify(runs));
    });
});

test('the detail preview of a face without Latin letters shows a few lines of its own letters', function () {
    // "Ivrit" is still typed in the search field: its row is the first.
    host.click('Glyphary', 60, FIRST_ROW.top + FIRST_ROW.h / 2);
    host.pump(500);
    picture('detail-hebrew', DETAIL);
    assert(host.compareImages(pictures + '/detail-hebrew.png', pictures + '/detail-latin.png').differing > 0, 'changed');

    // The default text fills a dozen lines of the preview (in boxes, for
    // this face); the face's 27 letters fill three.
    function previewInk(top, bottom) {
        var background = host.pixel('Glyphary', W + 300, H - 100);
        for (var y = top; y < bottom; y += 2)
            for (var x = W + 20; x < 680; x += 2)
                if (!same(host.pixel('Glyphary', x, y), background))
                    return true;
        return false;
    }
    host.click('Composition', 900, 120);
    host.pump(300);
    assert(previewInk(30, 100), 'letters at the top of the preview');
    assert(!previewInk(140, 320), 'nothing where the rest of the default text would be');
});
