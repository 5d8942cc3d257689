// The second half of preferences_kept.js: a new host with the documents
// folder the first run left behind. The panel comes back exactly as the
// first run's panel rebuilt from its preferences looked, and the saved
// slots load into the editors.

var W = 275, H = 600, LIST_W = W - 8;
var FAVORITES_TAB = [7 + 57 + 29, 16];
var FONTS_TAB = [7 + 28, 16];
var SAMPLE_FIELD = [60, 584];
var REVEAL = [695, 300, 450, 300];
var PREVIEW = [600, 200];
var DETAIL_CLOSE = [682, 16];

var pictures = host.userDocuments() + '/scenario-pictures';
var prefsFile = host.userDocuments() + '/Glyphary/glyphary.dat';

function picture(name) {
    host.click('Composition', 900, 120);
    host.pump(600);
    assert(host.shot(pictures + '/' + name + '.png', 'Glyphary'), 'picture ' + name);
}

// The new picture against the first run's.
function assertSame(now, then) {
    var result = host.compareImages(pictures + '/' + now + '.png', pictures + '/' + then + '.png');
    assert(result.sameSize && result.differing === 0, now + ' against ' + then + ': ' + JSON.stringify(result));
}

function attribute(text, key) {
    var m = new RegExp('\\s' + key + '="([^"]*)"').exec(text || '');
    return m ? m[1] : undefined;
}

// The file as the plug-in keeps writing it after changes.
function waitForAttribute(key, value) {
    return waitFor(function () { return attribute(host.readText(prefsFile), key) === value; }, 5000);
}

test('the panel opens exactly as it was left: list, search bar, theme, sizes, texts, hidden detail', function () {
    assert(host.readText(prefsFile) !== undefined, 'the first run left its preferences');
    // The pointer on another window first: a panel that opens under it draws
    // the button there hovered (under Wine the pointer starts where the
    // first run left it, and the jump to another window sends no leave).
    host.click('Composition', 900, 120);
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    picture('fonts-again');
    assertSame('fonts-again', 'fonts');
    assert(host.compareImages(pictures + '/fonts-again.png', pictures + '/defaults.png').differing > 1000, 'not defaults');
    // The list background (rows hold text or the selection in places).
    var light = false;
    for (var y = 100; y < H - 60 && !light; y += 10)
        light = grey(host.pixel('Glyphary', 600, y)) === 212;
    assert(light, 'the light theme');
});

test('the favourites tree is back', function () {
    host.click('Glyphary', FAVORITES_TAB[0], FAVORITES_TAB[1]);
    picture('favourites-again');
    assertSame('favourites-again', 'favourites');
    host.click('Glyphary', FONTS_TAB[0], FONTS_TAB[1]);
    host.pump(300);
});

test('the detail column comes back with its size and text', function () {
    host.drag('Glyphary', REVEAL[0], REVEAL[1], REVEAL[2], REVEAL[3]);
    picture('detail-again');
    assertSame('detail-again', 'detail');
});

test('the slots load the texts saved into them', function () {
    // With the detail column out, the list is too narrow for the sample field.
    host.click('Glyphary', DETAIL_CLOSE[0], DETAIL_CLOSE[1]);
    host.pump(400);
    host.click('Glyphary', SAMPLE_FIELD[0], SAMPLE_FIELD[1], { button: 'right', async: true });
    menuKeys(['Up', 'Up', 'Right', 'Return']);                           // Load text > slot 1
    assert(waitForAttribute('PBtext', 'Slot one sample'), 'sample text now ' + attribute(host.readText(prefsFile), 'PBtext'));

    host.drag('Glyphary', REVEAL[0], REVEAL[1], REVEAL[2], REVEAL[3]);
    host.pump(400);
    host.click('Glyphary', PREVIEW[0], PREVIEW[1], { button: 'right', async: true });
    menuKeys(['Up', 'Up', 'Up', 'Right', 'Down', 'Return']);             // (past Apply this style) Load text > (default, slot 1 empty) slot 2
    assert(waitForAttribute('lastText', 'Preview for slot two'),
           'preview text now ' + attribute(host.readText(prefsFile), 'lastText'));
});
