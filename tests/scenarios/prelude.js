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
