// then: glyphary_recent.then.js
// The "Recent" tab: three families applied from the font list, with real
// input, show there newest first, and stay in that order after a restart
// (the follow-up run). The panel is 700 x 600; the list is 267 wide.

var W = 275, H = 600, LIST_W = W - 8;
var SEARCH_BUTTON = [7 + LIST_W - 35, 16];
var SEARCH_FIELD = [100, 40];
var SEARCH_CLEAR = [14 + (LIST_W - 14) - 10, 40];
var FONTS_TAB = [35, 16];
var ROW = 28, SEARCH_TOP = 54;

function fontOf(layerName) {
    return app.project.item(1).layer(layerName).property('ADBE Text Properties').property('ADBE Text Document').value.font;
}

function search(text) {
    host.click('Glyphary', SEARCH_CLEAR[0], SEARCH_CLEAR[1]);
    host.click('Glyphary', SEARCH_FIELD[0], SEARCH_FIELD[1]);
    host.type(text);
    host.pump(400);
}

// Clicks a row and presses Return; the font the script set, or null without a script.
function applyAt(y) {
    var runs = host.scriptRuns().length;
    host.click('Glyphary', 150, y);
    host.pump(200);
    host.key('Return');
    host.pump(600);
    var now = host.scriptRuns();
    if (now.length === runs)
        return null;
    assert(now[now.length - 1].ok, 'the script ran: ' + now[now.length - 1].error);
    return fontOf('Title');
}

test('three families applied from the font list', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    host.pump(400);
    host.click('Glyphary', SEARCH_BUTTON[0], SEARCH_BUTTON[1]);
    host.pump(400);

    ['Zed Wide', 'Bar', 'Quote"Mark'].forEach(function (family) {
        search(family.substring(0, 5));
        assert(applyAt(SEARCH_TOP + (ROW >> 1)) === family, 'applied ' + fontOf('Title') + ', not ' + family);
    });
    host.click('Glyphary', FONTS_TAB[0], FONTS_TAB[1]);
    host.pump(300);
});

test('"Recent" lists them newest first, and is kept after the favourites tree', function () {
    assert(same(recentOrder(3), ['Quote"Mark', 'Bar', 'Zed Wide']), 'order ' + JSON.stringify(recentOrder.last));
    // Each row was applied in turn: Zed Wide is the newest now, Quote"Mark the oldest.
    host.pump(1300);
    var saved = host.readText(host.userDocuments() + '/Glyphary/glyphary.dat') || '';
    assert(/<Recent>/.test(saved), 'kept in the preferences file');
    assert(saved.indexOf('<Node') < saved.indexOf('<Recent>'), 'after the favourites tree');
});
