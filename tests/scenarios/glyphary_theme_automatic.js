// The Automatic colour theme with real input. On a bright host (grey 200)
// the Default theme draws the rows' text (198) on a background of 200;
// Automatic keeps Default's look where its text is readable and takes
// Light's where it is not, following the host's brightness as the panel's
// watcher reports it. The panel is 700 x 600, so the font list is 275 wide.

var W = 275, H = 600;
var LIST_X = 7, LIST_W = W - 8;
var OPTIONS_BUTTON = [LIST_X + LIST_W - 11, 16];
var LIST_POINT = [150, 520];   // list background below the last row
var listTop = 34, rowHeight = 28;
var pollPeriod = 3000;

function glyphary() {
    return host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0];
}

// The panel's grey level is the red channel / 255.
function setHostGrey(level) { host.setPanelColour(level * 255, level * 255, level * 255); }

function luminance(p) {
    function linear(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4); }
    return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
}

function contrast(a, b) {
    var la = luminance(a), lb = luminance(b);
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// The strongest contrast between a text pixel of the row and the row's
// background (taken right of the text, where rows are empty).
function rowContrast(row) {
    var y0 = listTop + rowHeight * row, background = host.pixel('Glyphary', LIST_W - 4, y0 + (rowHeight >> 1));
    var best = 1;
    for (var y = y0 + 6; y < y0 + rowHeight - 6; y += 2)
        for (var x = 12; x < 180; x += 2)
            best = Math.max(best, contrast(host.pixel('Glyphary', x, y), background));
    return best;
}

// The detail panel's preview: the largest run of the list background right of
// the font list, and the strongest contrast of anything drawn inside it.
function previewContrast() {
    var background = host.pixel('Glyphary', LIST_POINT[0], LIST_POINT[1]), key = JSON.stringify(background);
    var box = null;
    for (var y = 40; y < H - 40; y += 4)
        for (var x = W + 20; x < 690; x += 4)
            if (JSON.stringify(host.pixel('Glyphary', x, y)) === key)
                box = box ? { l: Math.min(box.l, x), t: Math.min(box.t, y), r: Math.max(box.r, x), b: Math.max(box.b, y) }
                          : { l: x, t: y, r: x, b: y };
    assert(box !== null, 'the preview shows the list background ' + key);
    var best = 1;
    for (var y = box.t; y <= box.b; y += 2)
        for (var x = box.l; x <= box.r; x += 2)
            best = Math.max(best, contrast(host.pixel('Glyphary', x, y), background));
    return best;
}

function listBackground() { return host.pixel('Glyphary', LIST_POINT[0], LIST_POINT[1])[0]; }

function chooseTheme(downs) {
    host.click('Glyphary', OPTIONS_BUTTON[0], OPTIONS_BUTTON[1], { async: true });
    var keys = ['Down', 'Down', 'Right'];
    for (var i = 0; i < downs; ++i) keys.push('Down');
    keys.push('Return');
    keys.forEach(function (key, i) { host.key(key, { async: true, delay: i === 0 ? 700 : 250, menu: i === 0 }); });
    host.waitInput();
    host.pump(400);
}

test('on a bright host the Default theme leaves the rows unreadable', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    host.pump(400);
    assert(listBackground() === 64, 'Default at the host grey 64');

    setHostGrey(200);
    assert(waitFor(function () { return listBackground() === 200; }, pollPeriod + 2000), 'followed the host: ' + listBackground());
    var c = rowContrast(0);
    assert(c < 1.2, 'Default text on 200 is next to invisible: ' + c.toFixed(2));
});

test('choosing Automatic makes rows and preview readable at once', function () {
    chooseTheme(3);
    assert(listBackground() === 212, 'Light values on the bright host: ' + listBackground());
    for (var row = 0; row < 4; ++row) {
        var c = rowContrast(row);
        assert(c >= 4.5, 'row ' + row + ' contrast ' + c.toFixed(2));
    }
    var p = previewContrast();
    assert(p >= 4.5, 'preview contrast ' + p.toFixed(2));
});

test('Automatic goes back to the Default look when the host darkens, and is stored as 3', function () {
    setHostGrey(64);
    assert(waitFor(function () { return listBackground() === 64; }, pollPeriod + 2000), 'Default values at 64: ' + listBackground());
    assert(rowContrast(0) >= 4.5, 'rows readable: ' + rowContrast(0).toFixed(2));

    setHostGrey(200);
    assert(waitFor(function () { return listBackground() === 212; }, pollPeriod + 2000), 'Light values at 200 again');

    var file = host.userDocuments() + '/Glyphary/glyphary.dat';
    assert(waitFor(function () { return /colortheme="3"/.test(host.readText(file) || ''); }, 3000),
           'the choice is kept in the preferences file');
});
