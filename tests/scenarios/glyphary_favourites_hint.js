// An empty favourites tab explains how to fill it; the line goes away with
// the first favourite, without the tab being switched. The panel is 700 x 600.

var LIST_W = 267, TOP = 34, ROW = 28;
var FAVORITES_TAB = [93, 16];
var FONTS_TAB = [35, 16];

function glyphary() {
    return host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0];
}

function centre(row) { return TOP + ROW * row + (ROW >> 1); }

function rowHasInk(row) {
    var y = centre(row), background = JSON.stringify(host.pixel('Glyphary', LIST_W - 4, 500));
    for (var x = 9; x < 220; x += 1)
        if (JSON.stringify(host.pixel('Glyphary', x, y)) !== background)
            return true;
    return false;
}

// Pixels in the middle band of the tree that stand out from its background.
function inkInMiddle() {
    var background = host.pixel('Glyphary', LIST_W - 4, 500), n = 0;
    for (var y = 250; y < 350; y += 2)
        for (var x = 12; x < LIST_W - 6; x += 2) {
            var p = host.pixel('Glyphary', x, y);
            if (Math.abs(p[0] - background[0]) > 60) ++n;
        }
    return n;
}

test('the empty favourites tab shows its hint', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, 600);
    host.pump(400);

    host.click('Glyphary', FAVORITES_TAB[0], FAVORITES_TAB[1]);
    host.pump(400);
    assert(inkInMiddle() > 20, 'text in the middle of the empty tree: ' + inkInMiddle());
    assert(!rowHasInk(0), 'no rows at the top');
});

test('the first favourite, a folder added from the tree\'s menu, takes the hint away at once', function () {
    host.click('Glyphary', 150, 450, { button: 'right', async: true });
    host.key('Down', { async: true, delay: 700, menu: true });
    host.key('Return', { async: true, delay: 250 });
    host.waitInput();
    host.pump(400);
    assert(rowHasInk(0), 'the folder is listed');
    assert(inkInMiddle() === 0, 'the middle is empty now: ' + inkInMiddle());
});
