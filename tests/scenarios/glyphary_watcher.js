// The panel follows the host's panel colour, which it polls every 3 s: not
// while the render queue is busy, and only when the red channel (the grey
// level) changes.

var corners = [[2, 2], [-3, 2], [2, -3], [-3, -3]];

function panelPixels() {
    var b = host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0].bounds;
    return JSON.stringify(corners.map(function (c) {
        return host.pixel('Glyphary', c[0] < 0 ? b.w + c[0] : c[0], c[1] < 0 ? b.h + c[1] : c[1]);
    }));
}

function grey(level) { host.setPanelColour(level * 257, level * 257, level * 257); }

var pollPeriod = 3000;

host.choose('Glyphary');
var empty = JSON.stringify(host.containerColour());
assert(waitFor(function () { return panelPixels().indexOf(empty) < 0; }),
       'the panel covers its container before the checks start: ' + panelPixels());
var initial = panelPixels();

test('a brightness change while the render queue is rendering or paused is not picked up', function () {
    [2, 1].forEach(function (state) {
        host.setRenderQueue(state);
        grey(150);
        host.pump(pollPeriod + 1000);
        assert(panelPixels() === initial, 'unchanged while the queue state is ' + state);
    });
});

test('it is picked up at the first poll after the queue has stopped', function () {
    host.setRenderQueue(0);
    assert(waitFor(function () { return panelPixels() !== initial; }, pollPeriod + 2000),
           'the panel recoloured: ' + panelPixels());
});

test('a change of green and blue alone is not noticed', function () {
    var before = panelPixels();
    host.setPanelColour(150 * 257, 20 * 257, 240 * 257);
    host.pump(pollPeriod + 1000);
    assert(panelPixels() === before, 'same colours');
});

test('going back to the first level restores the first colours', function () {
    grey(64);
    assert(waitFor(function () { return panelPixels() === initial; }, pollPeriod + 2000),
           'back to the start: ' + panelPixels() + ' wanted ' + initial);
});
