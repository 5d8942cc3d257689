// modules: other
// Host state read through the application and render-queue suites, changed
// by the scenario setters; the fixture reports what it read each time its
// panel is created.

function lastCreation() {
    var s = host.scripts().filter(function (t) { return t.indexOf('other: panel ') === 0; });
    return s[s.length - 1];
}

test('defaults: API 114.0, panel colour 64*257 in each channel, render queue stopped', function () {
    host.choose('Other Tool');
    host.pump(100);
    assert(/api 114\.0, colour 16448 16448 16448, queue 0$/.test(lastCreation()), lastCreation());
});

var cases = [
    { colour: [65535, 0, 0], queue: 2 },
    { colour: [0, 1000, 65535], queue: 1 },
    { colour: [12850, 12850, 12850], queue: 0 }
];

cases.forEach(function (c) {
    test('plug-ins read colour ' + c.colour + ' and queue state ' + c.queue, function () {
        host.setPanelColour(c.colour[0], c.colour[1], c.colour[2]);
        host.setRenderQueue(c.queue);
        host.recreatePanel('Other Panel');
        var expected = 'colour ' + c.colour.join(' ') + ', queue ' + c.queue;
        assert(lastCreation().slice(-expected.length) === expected, lastCreation());
    });
});

test('font list updates are counted', function () {
    // The fixture asks for one with every panel it creates.
    assert(host.fontListUpdates() === 1 + cases.length, host.fontListUpdates());
});

test('the host draws its own panels in the panel colour', function () {
    host.setPanelColour(200 * 257, 100 * 257, 50 * 257);
    host.front('Project');
    host.pump(200);
    var p = host.pixel('Project', 300, 300);
    assert(JSON.stringify(p) === JSON.stringify([200, 100, 50]), p);
});
