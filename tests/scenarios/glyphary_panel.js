// The Glyphary panel embedded in the host's container: its form fills the
// container and follows it when the host resizes, and a new view replaces
// the old one without leaving anything of the old panel holding host suites.

// The plug-in's form window inside the container covers it exactly.
function assertFills(size) {
    var b = glyphary().bounds;
    assert(b.w === size.w && b.h === size.h, 'container ' + JSON.stringify(b) + ' wanted ' + JSON.stringify(size));
    assert(waitFor(function () {
        var mapped = host.embedded('Glyphary').filter(function (c) { return c.mapped; });
        return mapped.length === 1 && same(mapped[0], { x: 0, y: 0, w: b.w, h: b.h, mapped: true });
    }), 'one form window at (0, 0) of the container\'s size: ' + JSON.stringify(host.embedded('Glyphary')));
    host.pump(300);
    var empty = host.containerColour();
    [[b.w - 1, b.h - 1], [b.w - 1, 0], [0, b.h - 1], [b.w >> 1, b.h - 1], [b.w - 1, b.h >> 1]].forEach(function (p) {
        assert(!same(host.pixel('Glyphary', p[0], p[1]), empty), 'the panel draws at ' + p);
    });
}

test('the panel opens in front and its form fills the container', function () {
    var rounds = host.idleRounds();
    host.choose('Glyphary');
    // Drawn whole by the call that made it: no idle call has run since, and
    // the container's colour shows nowhere.
    assert(host.idleRounds() === rounds && glyphary().container !== 0, 'made by the command alone');
    var b = glyphary().bounds, empty = host.containerColour();
    [[0, 0], [b.w - 1, 0], [0, b.h - 1], [b.w - 1, b.h - 1], [b.w >> 1, b.h >> 1], [b.w >> 2, b.h >> 2]].forEach(function (p) {
        assert(!same(host.pixel('Glyphary', p[0], p[1]), empty), 'drawn at ' + p + ' before any idle call');
    });
    assert(waitFor(function () { return glyphary().frontmost && glyphary().container !== 0; }), 'opened');
    assertFills({ w: glyphary().bounds.w, h: glyphary().bounds.h });
});

[{ w: 640, h: 420 }, { w: 1100, h: 760 }, { w: 500, h: 350 }].forEach(function (size) {
    test('resizing the host to ' + size.w + 'x' + size.h + ' resizes the form with the container', function () {
        host.resize('Glyphary', size.w, size.h);
        assertFills(size);
    });
});

test('a new view replaces the old one and the old panel lets go of its suites', function () {
    host.pump(3500);   // a watcher poll has happened: its suites are acquired
    var before = host.acquired();
    var oldContainer = glyphary().container;

    assert(host.recreatePanel('Glyphary'), 'recreated');
    assert(waitFor(function () { return host.embedded('Glyphary').some(function (c) { return c.mapped; }); }),
           'the new form is in the new container');
    host.pump(3500);

    var p = glyphary();
    assert(p.createCalls === 2 && p.createResult === 0 && p.container !== oldContainer, JSON.stringify(p));
    var after = host.acquired();
    Object.keys(after).forEach(function (name) {
        assert(after[name] === before[name], name + ' held ' + before[name] + ' before, ' + after[name] + ' after');
    });
    assert(host.badReleases() === 0, 'no release of a suite not held');
});

test('hiding and showing keeps the view', function () {
    host.choose('Glyphary');
    host.choose('Glyphary');
    host.pump(200);
    assert(glyphary().createCalls === 2, 'no new view for a hidden panel shown again');
});

test('quitting unloads the module', function () {
    host.quit();
    var m = host.modules()[0];
    assert(!m.loaded, 'unloaded');
    assert(!host.panels().some(function (p) { return p.name === 'Glyphary'; }), 'its panel is gone');
    host.pump(200);   // the host keeps running after the module is gone
});
