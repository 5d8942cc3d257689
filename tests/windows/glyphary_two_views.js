// Two live views of the panel on Windows: the older one is kept while a newer
// one is made, then the newer one's container is destroyed. The older panel
// keeps the panel's look (each form makes its look the default one for the
// module's menus and controls; the newest panel left gets it back), and a
// later view starts clean.

function glyphary() {
    return host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0];
}

function mapped() {
    return host.embedded('Glyphary').some(function (c) { return c.mapped; });
}

var dir = host.userDocuments() + '/two-views/';

// The panel, repainted as a whole: hidden and shown again through its command.
function shot(name) {
    host.choose('Glyphary');
    host.pump(300);
    host.choose('Glyphary');
    assert(waitFor(mapped), 'shown again');
    host.pump(1500);
    assert(host.shot(dir + name + '.png', 'Glyphary'), 'shot ' + name);
    return dir + name + '.png';
}

var first;

test('the first view, as it looks alone', function () {
    host.choose('Glyphary');
    assert(waitFor(mapped), 'shown');
    host.pump(1500);
    first = shot('alone');
});

test('a second live view, then its container goes first', function () {
    assert(host.recreatePanel('Glyphary', true), 'second view');
    assert(waitFor(function () { return glyphary().createCalls === 2 && mapped(); }), 'second view shown');
    host.pump(1000);
    assert(host.releasedContainers().length === 0, 'the first container is still alive');
    assert(host.destroyContainer('Glyphary'), 'second container destroyed');
    assert(host.releasedContainers().length === 1, 'one container released');
    assert(waitFor(mapped), 'the first view is back');
});

test('the older panel still looks as it did alone', function () {
    var again = shot('older-again');
    var diff = host.compareImages(first, again);
    assert(diff.sameSize && diff.differing === 0, JSON.stringify(diff));
});

test('quitting gives every container back', function () {
    host.quit();
    assert(!host.modules()[0].loaded, 'unloaded');
    assert(host.releasedContainers().length === 2, JSON.stringify(host.releasedContainers()));
});
