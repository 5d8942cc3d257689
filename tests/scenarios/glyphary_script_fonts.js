// then: glyphary_script_fonts.then.js
// Faces without Latin letters in the user's library. This run shows the
// panel with the fixture families only and keeps pictures of its tab strip
// and detail column, then installs three such faces (Hebrew letters only,
// whose name says "Sans"; Greek letters only; icons in the private use
// area) for the follow-up run, whose host finds them at start: JUCE's own
// default sans face is then the Hebrew one (glyphary_script_fonts.then.js),
// and the detail preview of that face shows its letters.

var W = 275, H = 600, LIST_W = W - 8;
// The tab labels, without the search and options buttons at the right end:
// their hover highlight tells where the pointer passed (under Wine a pointer
// that jumps to another window leaves it on).
var TAB_STRIP = { x: 0, y: 0, w: W - 50, h: 32 };
var DETAIL = { x: W + 10, y: 0, w: 700 - W - 10, h: H };

var pictures = host.userDocuments() + '/scenario-pictures';

function glyphary() {
    return host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0];
}

// The pointer parked over nothing of the panel, the panel settled.
function picture(name, area) {
    host.click('Composition', 900, 120);
    host.pump(600);
    assert(host.shot(pictures + '/' + name + '.png', 'Glyphary', area), 'picture ' + name);
}

function openPanel() {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    host.pump(400);
}

test('with Latin faces only, the panel labels are drawn in a Latin face', function () {
    openPanel();
    picture('labels-latin', TAB_STRIP);
    picture('detail-latin', DETAIL);
});

test('three faces without Latin letters are installed for the next run', function () {
    var fixtures = host.environment('JUCE_FONT_PATH').split(';')[0];
    ['IvritSans-Regular.ttf', 'Ellinika-Regular.ttf', 'Pictos-Regular.ttf'].forEach(function (file) {
        assert(host.installFont(fixtures + '/../scriptfonts/' + file, file), 'installed ' + file);
    });
});
