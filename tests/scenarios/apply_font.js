// Fonts applied from the Glyphary panel land in the stand-in host's project:
// the plug-in hands its script to the host's script engine, which runs it on
// the demo project, and the scenario reads the layers back through app.
// Families with names hostile to a script literal (tests/fixtures/fonts/
// hostile) arrive verbatim. The panel is 700 x 600 (font list 275 wide).

var W = 275, H = 600;
var LIST_W = W - 8;
var SEARCH_BUTTON = [7 + LIST_W - 35, 16];
var SEARCH_FIELD = [100, 40];
var SEARCH_CLEAR = [14 + (LIST_W - 14) - 10, 40];
var FIRST_ROW = [150, 54 + 14];   // with the search box shown

function comp() { return app.project.item(1); }

function fontOf(layerName) {
    return comp().layer(layerName).property('ADBE Text Properties').property('ADBE Text Document').value.font;
}

// The demo project as JSON with the given text layers' fonts replaced.
function expectedProject(before, fonts) {
    var project = JSON.parse(before);
    project.items[0].layers.forEach(function (layer) {
        if (fonts.hasOwnProperty(layer.name)) layer.sourceText.font = fonts[layer.name];
    });
    return JSON.stringify(project);
}

// Narrows the list to the families matching `search` and applies the first.
function applyFirstMatch(search, how) {
    var runs = host.scriptRuns().length;
    host.click('Glyphary', SEARCH_CLEAR[0], SEARCH_CLEAR[1]);
    host.click('Glyphary', SEARCH_FIELD[0], SEARCH_FIELD[1]);
    host.type(search);
    host.pump(400);
    if (how === 'Return') {
        host.click('Glyphary', FIRST_ROW[0], FIRST_ROW[1]);
        host.key('Return');
    } else {
        host.click('Glyphary', FIRST_ROW[0], FIRST_ROW[1], { clicks: 2 });
    }
    assert(waitFor(function () { return host.scriptRuns().length === runs + 1; }), 'one script ran for "' + search + '"');
    return host.scriptRuns()[runs];
}

test('the demo project: Main Comp active with two text layers and a solid selected', function () {
    var active = app.project.activeItem;
    assert(active instanceof CompItem && active.name === 'Main Comp', 'active: ' + (active && active.name));
    var selected = active.selectedLayers;
    assert(selected.length === 3, selected.length + ' selected');
    assert(selected[0] instanceof TextLayer && selected[1] instanceof TextLayer, 'two text layers');
    assert(selected[2] instanceof AVLayer && !(selected[2] instanceof TextLayer) && selected[2].name === 'Lower Band',
           'and the solid');
    assert(!comp().layer('Credits').selected, 'the third text layer is not selected');

    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    host.pump(400);
    host.click('Glyphary', SEARCH_BUTTON[0], SEARCH_BUTTON[1]);
    host.pump(400);
});

[
    { search: 'Big', family: 'Big Arial', how: 'double-click' },
    { search: 'Big', family: 'Big Arial', how: 'Return' },
    { search: 'Quote', family: 'Quote"Mark', how: 'double-click' },
    { search: 'Slash', family: 'Slash\\Back', how: 'double-click' },
    { search: '")', family: '"); app.quit(); ("', how: 'Return' },
    { search: 'Per', family: 'Per%fontCent', how: 'double-click' }
].forEach(function (c) {
    test('applying ' + JSON.stringify(c.family) + ' (' + c.how + ') sets exactly that name on the selected text layers only',
         function () {
        ['Title', 'Subtitle'].forEach(function (name) {
            var property = comp().layer(name).property('ADBE Text Properties').property('ADBE Text Document');
            var doc = property.value;
            doc.font = 'Reset';
            property.setValue(doc);
        });
        var before = JSON.stringify(host.project());

        var run = applyFirstMatch(c.search, c.how);
        assert(run.ok, 'the script ran: ' + run.error);
        assert(fontOf('Title') === c.family && fontOf('Subtitle') === c.family,
               'fonts: ' + JSON.stringify([fontOf('Title'), fontOf('Subtitle')]));
        assert(JSON.stringify(host.project()) === expectedProject(before, { Title: c.family, Subtitle: c.family }),
               'nothing else changed: ' + JSON.stringify(host.project()));
        assert(host.modules()[0].loaded && glyphary().shown, 'the host and the panel carry on');
    });
});

test('with a footage item active, applying changes nothing', function () {
    app.project.item(3).openInViewer();
    assert(app.project.activeItem instanceof FootageItem, 'footage active');
    var before = JSON.stringify(host.project());
    var run = applyFirstMatch('Quill', 'double-click');
    assert(run.ok, 'the script ran: ' + run.error);
    assert(JSON.stringify(host.project()) === before, 'unchanged');
});

test('with no item active, applying changes nothing', function () {
    var project = host.project();
    project.activeItem = 0;
    host.loadProject(JSON.stringify(project));
    assert(app.project.activeItem === null, 'nothing active');
    var run = applyFirstMatch('gamma', 'Return');
    assert(run.ok, 'the script ran: ' + run.error);
    assert(JSON.stringify(host.project()) === JSON.stringify(project), 'unchanged');
});

test('layers selected by clicking in the composition band are the ones that change', function () {
    app.project.item(1).openInViewer();
    var rows = host.composition().rows;
    function centre(i) { return [rows[i - 1].x + 60, rows[i - 1].y + (rows[i - 1].h >> 1)]; }
    host.click('Composition', centre(3)[0], centre(3)[1]);                    // Credits only
    host.click('Composition', centre(2)[0], centre(2)[1], { shift: true });   // and Subtitle
    var names = comp().selectedLayers.map(function (l) { return l.name; });
    assert(names.join() === 'Subtitle,Credits', 'selected: ' + names);

    var title = fontOf('Title');
    applyFirstMatch('Garamond', 'double-click');
    assert(fontOf('Credits') === 'Garamond Arial' && fontOf('Subtitle') === 'Garamond Arial', 'the clicked ones');
    assert(fontOf('Title') === title, 'Title kept ' + title);
});

test('every script the plug-in handed over parsed and ran', function () {
    var runs = host.scriptRuns();
    assert(runs.length >= 9, runs.length + ' runs');
    runs.forEach(function (run, i) {
        assert(run.plugin === 0 && run.ok, 'run ' + i + ': ' + JSON.stringify(run));
    });
    assert(host.scripts().length === runs.length, 'each went through execute-script');
});
