// Two live views of the panel on Windows: the older one is kept while a newer
// one is made, then the newer one's container is destroyed. Each form makes
// its look the default one, which the module's menus without a look of their
// own use ("Add to :" on a right-click in the list): when the newer panel
// goes, the older one's look must be the default again, so its menus keep
// their colours and style.

var LIST_ROW = [150, 34 + 28 + 14];              // the middle of the list's second row
var MENU_AREA = { x: 150, y: 34 + 28 + 14, w: 140, h: 90 };

function glyphary() {
    return host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0];
}

function mapped() {
    return host.embedded('Glyphary').some(function (c) { return c.mapped; });
}

var dir = host.userDocuments() + '/two-views/';

// The list's "Add to :" menu as it shows on screen, while it is open.
function addToMenu(name) {
    var file = dir + name + '.png';
    host.click('Glyphary', LIST_ROW[0], LIST_ROW[1], { button: 'right', async: true });
    host.shotLater(file, 'Glyphary', MENU_AREA, 900);
    host.key('Escape', { async: true, delay: 200 });
    host.waitInput();
    host.pump(300);
    assert(host.readText(file) !== undefined, 'shot ' + name);
    return file;
}

var alone;

test('the first view and its menu, alone', function () {
    host.choose('Glyphary');
    assert(waitFor(mapped), 'shown');
    host.pump(1500);
    alone = addToMenu('alone');
    var blank = host.compareImages(alone, alone);
    assert(blank.sameSize, 'readable');
});

test('a second live view, then its container goes first', function () {
    assert(host.recreatePanel('Glyphary', true), 'second view');
    assert(waitFor(function () { return glyphary().createCalls === 2 && mapped(); }), 'second view shown');
    host.pump(1000);
    assert(host.releasedContainers().length === 0, 'the first container is still alive');
    assert(host.destroyContainer('Glyphary'), 'second container destroyed');
    assert(host.releasedContainers().length === 1, 'one container released');
    assert(waitFor(mapped), 'the first view is back');
    host.pump(1000);
});

test('the older panel\'s menu looks as it did alone', function () {
    var again = addToMenu('older-again');
    var diff = host.compareImages(alone, again);
    assert(diff.sameSize && diff.differing === 0, JSON.stringify(diff));
});

test('quitting gives every container back', function () {
    host.quit();
    assert(!host.modules()[0].loaded, 'unloaded');
    assert(host.releasedContainers().length === 2, JSON.stringify(host.releasedContainers()));
});
