// Helpers every scenario gets: hostsim runs this file before each scenario
// (prelude.js beside it, or the file given with --prelude). A scenario may
// define a function of the same name to use its own.

// A panel of host.panels() by name; glyphary() is the panel under test.
function panel(name) {
    return host.panels().filter(function (p) { return p.name === name; })[0];
}

function glyphary() { return panel('Glyphary'); }

function same(a, b) { return JSON.stringify(a) === JSON.stringify(b); }

// The grey level of a pixel, -1 when it is not grey.
function grey(p) { return p[0] === p[1] && p[1] === p[2] ? p[0] : -1; }

// Clicks the editor of the Glyphary panel at x, y and selects its whole text
// with Ctrl+A; true once the selection is seen on screen where the text
// begins (start: the first line's left end; null for an empty editor, which
// has nothing to select). The pause lets the click's focus and caret land
// before Ctrl+A: under Wine a Ctrl+A right after the click was lost, and on
// a loaded machine now and then later too (or the click, right after a
// menu), so click and Ctrl+A are sent again, three times at most.
function selectWholeText(x, y, start) {
    for (var attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            print('Click and Ctrl+A again: the text of the editor at ' + x + ',' + y + ' was not selected');
        host.click('Glyphary', x, y);
        host.pump(300);
        host.key('a', { ctrl: true });
        if (start === null || waitFor(function () { return selectionShownAt(start); }, 1500))
            return true;
    }
    return false;
}

// Whether the selection colour (the system's, never a grey) shows between
// the first glyphs of an editor's text.
function selectionShownAt(start) {
    for (var dx = 0; dx < 40; dx += 2)
        if (grey(host.pixel('Glyphary', start[0] + dx, start[1])) < 0)
            return true;
    return false;
}

// Lets repaints and posted messages run.
function settle(ms) { host.pump(ms === undefined ? 400 : ms); }

// Keys for a plug-in menu that the input just queued opens: each key waits
// until its menu is up, the first until the menu itself, a key after 'Right'
// until the submenu that 'Right' opened (a loaded machine opens menus late,
// and a key sent before would be lost). Queue the click that opens the menu
// with async: true first.
function menuKeys(keys, firstDelay) {
    var depth = 1;
    keys.forEach(function (key, i) {
        host.key(key, { async: true, delay: i === 0 ? (firstDelay || 700) : 250, menu: depth });
        if (key === 'Right')
            ++depth;
        else if (key === 'Left' && depth > 1)
            --depth;
    });
    host.waitInput();
    settle();
}

// The families of the first `count` rows of the "Recent" tab of a panel with
// the font list 267 wide, read by applying each row in turn (Return on it) and
// reading the font of the layer "Title": applying row k moves it to the front
// and leaves the rows after it in place, so row k + 1 is read as it was. The
// rows end up in reverse order. null for a row that applied nothing.
function recentOrder(count) {
    host.click('Glyphary', 151, 16);
    host.pump(400);
    var names = [];
    for (var row = 0; row < count; ++row) {
        var runs = host.scriptRuns().length;
        host.click('Glyphary', 150, 34 + 28 * row + 14);
        host.pump(200);
        host.key('Return');
        host.pump(600);
        var now = host.scriptRuns();
        names.push(now.length === runs ? null : app.project.item(1).layer('Title')
            .property('ADBE Text Properties').property('ADBE Text Document').value.font);
    }
    recentOrder.last = names;
    return names;
}
