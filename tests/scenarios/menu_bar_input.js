// modules: other
// The real menu bar driven by real X input: opening the Window menu runs the
// update-menu hooks, and clicking an item runs the command hooks.

var menuBarWindow = { x: 93, y: 39 };      // "Window" in the menu bar
var firstItem = { x: 110, y: 65 }, itemHeight = 22;

test('clicking Window, then Other Tool, shows the plug-in panel', function () {
    host.click('', menuBarWindow.x, menuBarWindow.y);
    host.pump(300);
    var index = host.menu().map(function (i) { return i.name; }).indexOf('Other Tool');
    host.click('', firstItem.x, firstItem.y + index * itemHeight);
    assert(waitFor(function () {
        return host.panels().some(function (p) { return p.name === 'Other Panel' && p.frontmost; });
    }), 'Other Panel is front-most');
    assert(host.lastChoice().calls[0].handled, 'the plug-in handled it');
});

test('clicking a tab brings its panel to the front', function () {
    // The "Project" tab, first in the tab strip right above the content area.
    var content = host.panels().filter(function (p) { return p.frontmost; })[0].bounds;
    host.click('', content.x + 25, content.y - 15);
    assert(waitFor(function () {
        return host.panels().some(function (p) { return p.name === 'Project' && p.frontmost; });
    }), 'Project front-most');
    var other = host.panels().filter(function (p) { return p.name === 'Other Panel'; })[0];
    assert(other.shown && !other.frontmost, 'the plug-in panel stays shown behind');
});

test('keyboard: Down and Return in the open Window menu choose an item', function () {
    host.choose('Other Tool');   // hide the panel again
    assert(!host.panels().some(function (p) { return p.name === 'Other Panel' && p.shown; }), 'hidden');
    host.click('', menuBarWindow.x, menuBarWindow.y);
    host.pump(300);
    var index = host.menu().map(function (i) { return i.name; }).indexOf('Other Tool');
    for (var i = 0; i <= index; ++i)
        host.key('Down');
    host.key('Return');
    assert(waitFor(function () {
        return host.panels().some(function (p) { return p.name === 'Other Panel' && p.frontmost; });
    }), 'Other Panel shown by keyboard');
});
