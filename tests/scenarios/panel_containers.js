// modules: other
// A plug-in panel's native container: created when the panel first needs a
// view, mapped only while its tab is front-most, kept while hidden, replaced
// on request, and resized with the host's docking area. The fixture draws
// nothing, so its container shows the host's container colour.

function panel(name) {
    return host.panels().filter(function (p) { return p.name === name; })[0];
}

function creations() {
    return host.scripts().filter(function (s) { return s.indexOf('other: panel ') === 0; });
}

var containerColour = host.containerColour();

test('the first show creates one container and hands it to the plug-in', function () {
    assert(panel('Other Panel').container === 0 && creations().length === 0, 'no view before it is shown');
    host.choose('Other Tool');
    host.pump(100);
    var p = panel('Other Panel');
    assert(p.createCalls === 1 && p.createResult === 0, JSON.stringify(p));
    assert(p.container !== 0, 'has a container');
    var expected = 'in window ' + p.container + ' of ' + host.mainWindow() + ',';
    assert(creations()[0].indexOf(expected) > 0, 'the plug-in got that window and the main window: ' + creations()[0]);
    assert(p.container !== host.mainWindow(), 'the container is a window of its own');
    assert(p.bounds.w > 500 && p.bounds.h > 400, 'fills the docking area: ' + JSON.stringify(p.bounds));
    assert(same(host.pixel('Other Panel', 10, 10), containerColour), 'container visible');
});

test('another tab in front unmaps the container; front again maps the same one', function () {
    var container = panel('Other Panel').container;
    host.choose('Info');
    host.pump(150);
    var p = panel('Other Panel');
    assert(p.shown && !p.frontmost, 'shown behind Info');
    assert(!same(host.pixel('Info', 10, 10), containerColour), 'the host panel is visible, not the container');

    host.front('Other Panel');
    host.pump(150);
    assert(panel('Other Panel').container === container && panel('Other Panel').createCalls === 1, 'reused');
    assert(same(host.pixel('Other Panel', 10, 10), containerColour), 'mapped again');
    host.choose('Info');
});

test('hiding keeps the container for the next show', function () {
    var container = panel('Other Panel').container;
    host.choose('Other Tool');
    assert(!panel('Other Panel').shown, 'hidden');
    host.choose('Other Tool');
    host.pump(100);
    assert(panel('Other Panel').container === container && panel('Other Panel').createCalls === 1, 'no new view');
});

test('recreating the view gives the plug-in a new container and drops the old one', function () {
    var old = panel('Other Panel').container;
    assert(host.recreatePanel('Other Panel'), 'recreated');
    host.pump(100);
    var p = panel('Other Panel');
    assert(p.createCalls === 2 && p.container !== old, JSON.stringify(p));
    assert(creations()[1].indexOf('other: panel 2 in window ' + p.container + ' of ') === 0, creations()[1]);
    assert(same(host.pixel('Other Panel', 10, 10), containerColour), 'the new container is mapped');
});

test('resizing the host resizes the container to the requested content size', function () {
    host.resize('Other Panel', 640, 420);
    var b = panel('Other Panel').bounds;
    assert(b.w === 640 && b.h === 420, JSON.stringify(b));
    assert(same(host.pixel('Other Panel', 639, 419), containerColour), 'bottom-right corner is the container');
    host.resize('Other Panel', 900, 600);
    b = panel('Other Panel').bounds;
    assert(b.w === 900 && b.h === 600, JSON.stringify(b));
});

test('dragging the host window\'s corner resizes the container with it', function () {
    var before = panel('Other Panel').bounds;
    // The window's resizable border (4 px) starts 2 px outside the content area.
    var corner = { x: before.x + before.w + 4, y: before.y + before.h + 4 };
    host.drag('', corner.x, corner.y, corner.x - 120, corner.y - 80);
    assert(waitFor(function () {
        var b = panel('Other Panel').bounds;
        return b.w === before.w - 120 && b.h === before.h - 80;
    }, 3000), JSON.stringify(before) + ' -> ' + JSON.stringify(panel('Other Panel').bounds));
});
