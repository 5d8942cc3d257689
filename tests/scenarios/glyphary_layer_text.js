// "Use layer text" in the sample field's menu (or Ctrl+L): the first line of the first
// selected text layer of the active composition becomes the sample of every
// row; without a selected text layer the field's prompt says so and nothing
// changes. The panel is 700 x 600.
// args: --project $SCENARIO_DIR/projects/quarterly_report.json

var H = 600, LIST_W = 267;
var FIELD = [60, H - 16];
var ROWS = { x: 7, y: 34, w: LIST_W - 24, h: 200 };

function glyphary() {
    return host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0];
}

function shotRows(name) {
    var path = host.environment('HOME') + '/' + name + '.png';
    assert(host.shot(path, 'Glyphary', ROWS), 'shot ' + name);
    return path;
}

function shotField(name) {
    var path = host.environment('HOME') + '/' + name + '.png';
    assert(host.shot(path, 'Glyphary', { x: 7, y: H - 25, w: 200, h: 18 }), 'shot ' + name);
    return path;
}

function useLayerText() {
    host.click('Glyphary', FIELD[0], FIELD[1], { button: 'right', async: true });
    host.key('Down', { async: true, delay: 700, menu: true });   // the first item
    host.key('Return', { async: true, delay: 250 });
    host.waitInput();
    host.pump(400);
}

function layerScripts() {
    return host.scriptRuns().filter(function (r) { return /return \"text:\"/.test(r.script); });
}

test('with only a solid selected, the prompt says so and the rows stay as they were', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    host.pump(400);
    var rowsBefore = shotRows('rows-before'), fieldBefore = shotField('field-before');

    useLayerText();
    assert(layerScripts().length === 1, 'one script ran: ' + JSON.stringify(host.scriptRuns()));
    assert(layerScripts()[0].result === 'none', 'it found no text layer: ' + layerScripts()[0].result);
    assert(host.compareImages(rowsBefore, shotRows('rows-after-none')).differing === 0, 'the rows did not change');
    assert(host.compareImages(fieldBefore, shotField('field-after-none')).differing > 0, 'the field shows another prompt');
});

test('with the text layer selected, its first line becomes every row\'s sample', function () {
    app.project.activeItem.layer('Headline').selected = true;
    useLayerText();
    var run = layerScripts()[1];
    assert(run && run.result === 'text:Quarterly Report\rThird quarter, in figures', 'the script read the layer: ' + JSON.stringify(run));
    var fromLayer = shotRows('rows-from-layer');

    // The same rows as when the line is typed by hand.
    host.click('Glyphary', FIELD[0], FIELD[1]);
    host.key('a', { ctrl: true });
    host.key('BackSpace');
    host.pump(300);
    assert(host.compareImages(fromLayer, shotRows('rows-cleared')).differing > 0, 'clearing the field changes the rows');
    host.type('Quarterly Report');
    // Under Wine on a loaded machine the last repaint can come later than
    // a fixed pause: the rows must come to match, however long it takes.
    var diff;
    assert(waitFor(function () {
        diff = host.compareImages(fromLayer, shotRows('rows-typed'));
        return diff.differing === 0;
    }, 3000), 'the rows show "Quarterly Report": ' + JSON.stringify(diff));

    var file = host.userDocuments() + '/Glyphary/glyphary.dat';
    assert(waitFor(function () { return /PBtext="Quarterly Report"/.test(host.readText(file) || ''); }, 3000),
           'the sample is kept as the field\'s text');
});

test('Ctrl+L in the field does the same', function () {
    app.project.activeItem.layer('Headline').selected = false;
    app.project.activeItem.layer('Footnote').selected = true;
    host.click('Glyphary', FIELD[0], FIELD[1]);
    host.key('l', { ctrl: true });
    host.pump(400);
    assert(layerScripts().length === 3 && layerScripts()[2].result === 'text:draft', JSON.stringify(layerScripts()[2]));
    var file = host.userDocuments() + '/Glyphary/glyphary.dat';
    assert(waitFor(function () { return /PBtext="draft"/.test(host.readText(file) || ''); }, 3000), 'the field took the line');
});

test('the project is untouched by the script', function () {
    var headline = app.project.activeItem.layer('Headline');
    assert(headline.property('ADBE Text Properties').property('ADBE Text Document').value.text ===
           'Quarterly Report\rThird quarter, in figures', 'same text');
});
