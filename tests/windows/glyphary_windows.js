// The Windows embedding, in the Windows stand-in host under Wine: the panel
// takes over the host's container window (window procedure and property
// "Glyphary"), its form is the container's one child window, key-down
// messages stop at the panel, the list shows this machine's families and a
// double-click applies one through the host's script runner, the menu command
// hides the panel, and every container is given back before it goes.
// Geometry: the panel is 700 x 600, so the font list is 275 wide.

var W = 700, H = 600;
var LIST_W = 275 - 8;
var listTop = 34, rowHeight = 28;
var SEARCH_BUTTON = [7 + LIST_W - 35, 16];
var SEARCH_FIELD = [100, 40];
var CHILD_STYLE = 0x56000000;   // WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN

function glyphary() {
    return host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0];
}

function same(a, b) { return JSON.stringify(a) === JSON.stringify(b); }

function rowCentre(row) { return listTop + rowHeight * row + (rowHeight >> 1); }

// Any pixel along the middle of a row that is not the list's background.
function rowHasInk(row) {
    var y = rowCentre(row), background = host.pixel('Glyphary', LIST_W, y);
    for (var x = 14; x < 200; x += 2)
        if (!same(host.pixel('Glyphary', x, y), background))
            return true;
    return false;
}

function appliedFonts() {
    return host.scripts().map(function (s) {
        var m = /glypharydoc\.font = "((?:[^"\\]|\\.)*)";/.exec(s);
        return m ? JSON.parse('"' + m[1] + '"') : null;
    });
}

function layerFont(name) {
    var layers = host.project().items[0].layers.filter(function (l) { return l.name === name; });
    return layers[0].sourceText.font;
}

test('the plug-in registers no idle hook on Windows', function () {
    assert(host.modules()[0].loaded && host.modules()[0].entryResult === 0, JSON.stringify(host.modules()[0]));
    assert(host.idleHooks() === 0, host.idleHooks() + ' idle hooks');
});

test('the panel takes over its container and its form is the one child window, filling it', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().frontmost && glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', W, H);
    host.pump(400);

    var state = host.containerState('Glyphary');
    assert(state.property, 'the container carries the window property "Glyphary"');
    assert(!state.hostProcedure, 'the container runs the panel\'s window procedure');
    assert(state.children.length === 1 && state.children[0].style === CHILD_STYLE && state.children[0].visible,
           'one visible child window with style 0x56000000: ' + JSON.stringify(state.children));
    assert(same(host.embedded('Glyphary'), [{ x: 0, y: 0, w: W, h: H, mapped: true }]),
           'at (0, 0), the container\'s size: ' + JSON.stringify(host.embedded('Glyphary')));
    var empty = host.containerColour();
    [[0, 0], [W - 1, 0], [0, H - 1], [W - 1, H - 1], [W >> 1, H >> 1]].forEach(function (p) {
        assert(!same(host.pixel('Glyphary', p[0], p[1]), empty), 'the panel draws at ' + p);
    });
});

test('size changes reach the host\'s own procedure too; key-down messages never do', function () {
    var before = host.containerState('Glyphary').messages;
    host.resize('Glyphary', W + 40, H + 30);
    assert(same(host.embedded('Glyphary'), [{ x: 0, y: 0, w: W + 40, h: H + 30, mapped: true }]),
           'the form followed: ' + JSON.stringify(host.embedded('Glyphary')));
    host.resize('Glyphary', W, H);
    host.pump(300);

    host.sendToContainer('Glyphary', 'keydown');
    host.sendToContainer('Glyphary', 'keyup');
    host.sendToContainer('Glyphary', 'char');
    host.sendToContainer('Glyphary', 'keydown');
    var after = host.containerState('Glyphary').messages;
    assert(after.size >= before.size + 2, 'sizes passed on: ' + JSON.stringify([before, after]));
    assert(after.keyDown === 0, 'key-down messages stop at the panel: ' + after.keyDown);
    assert(after.keyUp === before.keyUp + 1 && after.char === before.char + 1,
           'key-up and character messages pass on: ' + JSON.stringify(after));
});

test('the list shows this machine\'s families, one a row', function () {
    var families = host.fontFamilies();
    var visibleRows = Math.floor((H - listTop - 40) / rowHeight);
    assert(families.length > 0, 'the machine has fonts');
    var shown = Math.min(families.length, visibleRows);
    for (var row = 0; row < shown; ++row)
        assert(rowHasInk(row), 'row ' + row + ' shows a family');
    if (families.length < visibleRows)
        assert(!rowHasInk(families.length), 'no row after the last family');
});

test('a double-click applies the family of its row through the host\'s script runner', function () {
    var families = host.fontFamilies();
    var rows = Math.min(families.length, 2);
    for (var row = 0; row < rows; ++row) {
        var count = host.scripts().length;
        host.click('Glyphary', 150, rowCentre(row), { clicks: 2 });
        assert(waitFor(function () { return host.scripts().length === count + 1; }), 'one script for row ' + row);
        var font = appliedFonts()[count];
        assert(families.indexOf(font) >= 0, 'row ' + row + ' applied a family of this machine: ' + font);
        assert(layerFont('Title') === font && layerFont('Subtitle') === font,
               'the selected text layers have it: ' + JSON.stringify([layerFont('Title'), layerFont('Subtitle')]));
    }
    if (rows === 2)
        assert(appliedFonts()[appliedFonts().length - 1] !== appliedFonts()[appliedFonts().length - 2],
               'each row applies its own family');
});

test('the panel keeps repainting: a clicked row turns selected on screen', function () {
    // Under Wine only the panel's own repaint timer brings later frames to the screen.
    var y = rowCentre(0);
    host.click('Glyphary', 150, rowCentre(1));
    host.pump(300);
    var before = host.pixel('Glyphary', LIST_W - 4, y);
    host.click('Glyphary', 150, y);
    assert(waitFor(function () { return !same(host.pixel('Glyphary', LIST_W - 4, y), before); }, 3000),
           'row 0 changed colour after the click: ' + before);
});

test('typed text narrows the list: the last family alone, applied with Return', function () {
    var families = host.fontFamilies().slice().sort(function (a, b) {
        return a.toLowerCase() < b.toLowerCase() ? -1 : a.toLowerCase() > b.toLowerCase() ? 1 : 0;
    });
    var last = families[families.length - 1];
    host.click('Glyphary', SEARCH_BUTTON[0], SEARCH_BUTTON[1]);
    host.pump(300);
    listTop = 54;
    host.click('Glyphary', SEARCH_FIELD[0], SEARCH_FIELD[1]);
    host.type(last);
    host.pump(400);
    assert(rowHasInk(0) && !rowHasInk(1), 'one row left for "' + last + '"');

    var count = host.scripts().length;
    host.click('Glyphary', 150, rowCentre(0));
    host.key('Return');
    assert(waitFor(function () { return host.scripts().length === count + 1; }), 'applied');
    assert(appliedFonts()[count] === last, 'applied "' + appliedFonts()[count] + '", typed "' + last + '"');
});

test('choosing the command hides the panel; choosing it again shows the same view', function () {
    var container = glyphary().container;
    assert(host.choose('Glyphary') === true, 'handled');
    host.pump(200);
    assert(!glyphary().shown, 'hidden');
    assert(!host.containerState('Glyphary').visible, 'its container is hidden');

    assert(host.choose('Glyphary') === true, 'handled');
    assert(waitFor(function () { return glyphary().frontmost; }), 'shown again');
    host.pump(300);
    assert(glyphary().container === container && glyphary().createCalls === 1, JSON.stringify(glyphary()));
    assert(host.containerState('Glyphary').visible, 'the container is shown');
});

test('a new view: the old container is given back before it goes', function () {
    assert(host.recreatePanel('Glyphary'), 'recreated');
    assert(waitFor(function () { return host.embedded('Glyphary').some(function (c) { return c.mapped; }); }), 'new view');
    var released = host.releasedContainers();
    assert(same(released, [{ hostProcedure: true, propertyLeft: false }]),
           'the old container had its own procedure back and no property: ' + JSON.stringify(released));
    var state = host.containerState('Glyphary');
    assert(state.property && !state.hostProcedure && state.children.length === 1, 'the new one is taken over');
});

test('quitting gives every container back and unloads the module', function () {
    host.quit();
    var m = host.modules()[0];
    assert(!m.loaded, 'unloaded');
    assert(same(host.releasedContainers(), [{ hostProcedure: true, propertyLeft: false },
                                             { hostProcedure: true, propertyLeft: false }]),
           JSON.stringify(host.releasedContainers()));
    var held = host.acquired();
    Object.keys(held).forEach(function (name) { assert(held[name] === 0, name + ' still held ' + held[name]); });
    assert(host.badReleases() === 0, 'no release of a suite not held');
    host.pump(500);   // the host runs on with the module gone
});
