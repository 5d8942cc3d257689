// modules: other
// The host's script engine on the demo project, through host.runScript (the
// host's own script runner, the same engine execute-script uses): the object
// model that scripts see, changes that land only when a script completes,
// failures that change nothing and leave the host running, and a heap of its
// own for every script, apart from the scenario's.

var demo = JSON.stringify(host.project());

function run(script) { return host.runScript(script); }

function textDocument(layer) {
    return layer.property('ADBE Text Properties').property('ADBE Text Document');
}

test('the object model reads the project', function () {
    [
        ['app.project.numItems', '3'],
        ['app.project.activeItem instanceof CompItem && app.project.activeItem instanceof AVItem', 'true'],
        ['app.project.activeItem.name + "/" + app.project.activeItem.width + "x" + app.project.activeItem.height',
         'Main Comp/1280x720'],
        ['app.project.item(3) instanceof FootageItem && !(app.project.item(3) instanceof CompItem)', 'true'],
        ['app.project.items[2].name + "," + app.project.items.length', 'Title Card,3'],
        ['app.project.activeItem.numLayers + "," + app.project.activeItem.layers.length', '5,5'],
        ['app.project.activeItem.selectedLayers.map(function (l) { return l.index + l.name; }).join()',
         '1Title,2Subtitle,4Lower Band'],
        ['var c = app.project.activeItem; [1,2,3,4,5].map(function (i) { var l = c.layer(i);' +
         ' return (l instanceof TextLayer) + "" + (l instanceof AVLayer) + (l instanceof Layer); }).join()',
         'truetruetrue,truetruetrue,truetruetrue,falsetruetrue,falsetruetrue'],
        ['app.project.item(2).layer(2) instanceof CameraLayer && !(app.project.item(2).layer(2) instanceof AVLayer)', 'true'],
        ['app.project.activeItem.layer(5).source.name + (app.project.activeItem.layer(5).source instanceof FootageItem)',
         'Beach.movtrue'],
        ['var d = app.project.activeItem.layer("Credits").property("ADBE Text Properties")' +
         '.property("ADBE Text Document").value; d.text + "|" + d.font + "|" + d.fontSize + "|" + (d instanceof TextDocument)',
         'a stand-in host demo|DejaVu Sans Mono|54|true'],
        ['app.project.activeItem.layer(1).text.sourceText.value.font', 'DejaVu Serif'],
        ['app.project.activeItem.layer(4).property("ADBE Text Properties")', 'null'],
        ['app.project.activeItem.layer(1).property("ADBE Transform Group")', 'null'],
        ['app.project.activeItem.layer("No Such Layer")', 'null'],
        ['app.project.activeItem.layer(1).containingComp.name', 'Main Comp'],
        ['typeof app.quit + "," + typeof host + "," + typeof print', 'undefined,undefined,undefined']
    ].forEach(function (c) {
        var r = run(c[0]);
        assert(r.ok && r.result === c[1], c[0] + ' -> ' + JSON.stringify(r) + ', wanted ' + c[1]);
    });
    assert(JSON.stringify(host.project()) === demo, 'reading changed nothing');
});

test('a completed script changes the project, and the scenario\'s app sees it at once', function () {
    var title = app.project.activeItem.layer('Title');   // taken before the change
    var r = run('var p = app.project.activeItem.layer("Title").property("ADBE Text Properties").property("ADBE Text Document");' +
                'var d = p.value; d.font = "Zed Wide"; d.text = "New"; d.fontSize = 99; p.setValue(d);' +
                'app.project.activeItem.layer(4).selected = false; app.project.activeItem.layer(3).name = "Renamed";' +
                'app.project.item(2).openInViewer();');
    assert(r.ok, r.error);
    var doc = textDocument(title).value;
    assert(doc.font === 'Zed Wide' && doc.text === 'New' && doc.fontSize === 99, JSON.stringify(doc));
    assert(!app.project.item(1).layer(4).selected && app.project.item(1).layer(3).name === 'Renamed', 'selection and name');
    assert(app.project.activeItem.name === 'Title Card', 'the active item');
    host.loadProject(demo);
});

test('a value read is a copy: changing it without setValue changes nothing', function () {
    var r = run('var d = app.project.activeItem.layer(1).property("ADBE Text Properties").property("ADBE Text Document").value;' +
                'd.font = "Ignored"; d.font');
    assert(r.ok && r.result === 'Ignored', JSON.stringify(r));
    assert(JSON.stringify(host.project()) === demo, 'unchanged');
});

test('the scenario\'s app changes the live project, which scripts then see', function () {
    app.project.item(1).layer('Credits').selected = true;
    textDocument(app.project.item(1).layer('Credits')).setValue('Plain string sets the text');
    var r = run('var c = app.project.activeItem; c.selectedLayers.length + "|" + c.layer(3).text.sourceText.value.text' +
                ' + "|" + c.layer(3).text.sourceText.value.font');
    assert(r.ok && r.result === '4|Plain string sets the text|DejaVu Sans Mono', JSON.stringify(r));
    host.loadProject(demo);
});

// Each script sets a font first and then fails.
var setTitleFont = 'var p = app.project.activeItem.layer("Title").property("ADBE Text Properties").property("ADBE Text Document");' +
                   'var d = p.value; d.font = "Half Done"; p.setValue(d);';
[
    { why: 'a syntax error (an unescaped name)', script: setTitleFont + 'd.font = ""); app.quit(); ("";', error: /SyntaxError/ },
    { why: 'a thrown error', script: setTitleFont + 'throw new Error("stopped midway");', error: /stopped midway/ },
    { why: 'app.quit()', script: setTitleFont + 'app.quit();', error: /TypeError/ },
    { why: 'reaching for the scenario\'s host', script: setTitleFont + 'host.quit();', error: /ReferenceError/ },
    { why: 'a solid\'s missing text property', script: setTitleFont +
      'app.project.activeItem.layer(4).property("ADBE Text Properties").property("ADBE Text Document");', error: /TypeError/ },
    { why: 'a negative font size', script: setTitleFont + 'd.fontSize = -3; p.setValue(d);', error: /fontSize must be a positive number/ },
    { why: 'a value that is no text document', script: setTitleFont + 'p.setValue(42);', error: /TextDocument or a string/ },
    { why: 'constructing a layer', script: setTitleFont + 'new TextLayer();', error: /cannot be constructed/ },
    { why: 'a layer index out of range', script: setTitleFont + 'app.project.activeItem.layer(6);', error: /RangeError/ }
].forEach(function (c) {
    test('a script that fails (' + c.why + ') changes nothing and the host carries on', function () {
        var runs = host.scriptRuns().length;
        var r = run(c.script);
        assert(!r.ok && c.error.test(r.error), JSON.stringify(r));
        assert(JSON.stringify(host.project()) === demo, 'the project is as before: ' + JSON.stringify(host.project()));
        var recorded = host.scriptRuns()[runs];
        assert(recorded.script === c.script && !recorded.ok && recorded.error === r.error, 'recorded');
        assert(host.modules()[0].loaded, 'the plug-in is still loaded');
        host.pump(50);
        assert(run('1 + 1').result === '2', 'the engine still runs scripts');
    });
});

test('every script has a heap of its own, apart from the scenario\'s', function () {
    var scenarioOnly = 'here';
    assert(run('var leaked = 1; TextLayer = null; leaked').result === '1', 'first script');
    assert(typeof leaked === 'undefined', 'the script\'s global is not the scenario\'s');
    var r = run('typeof leaked + "," + typeof scenarioOnly + "," + (typeof TextLayer)');
    assert(r.ok && r.result === 'undefined,undefined,function', JSON.stringify(r));
    assert(typeof host.runScript === 'function' && app.project.numItems === 3, 'the scenario\'s globals are intact');
});

test('alert and $.writeln write to the log and change nothing', function () {
    var r = run('alert("hello from a script"); $.writeln("a line", 2); "done"');
    assert(r.ok && r.result === 'done', JSON.stringify(r));
    assert(JSON.stringify(host.project()) === demo, 'unchanged');
});

test('what a plug-in hands to execute-script runs in the engine too; text that is no script fails harmlessly', function () {
    var runs = host.scriptRuns().length;
    host.choose('Other Tool');   // the fixture reports through execute-script
    assert(waitFor(function () { return host.scriptRuns().length > runs; }), 'ran');
    var mine = host.scriptRuns().slice(runs).filter(function (s) { return s.plugin === 1; });
    assert(mine.length > 0 && !mine[0].ok && /SyntaxError/.test(mine[0].error), JSON.stringify(mine[0]));
    assert(host.scripts().indexOf(mine[0].script) >= 0, 'also in host.scripts()');
    assert(JSON.stringify(host.project()) === demo, 'unchanged');
});

test('loadProject takes valid projects and rejects broken ones with a reason', function () {
    host.loadProject('{"items": [{"type": "composition", "name": "Only", "layers": [{"type": "text", "selected": true,' +
                     ' "sourceText": {"text": "t", "font": "F"}}]}, {"type": "footage"}], "activeItem": 1}');
    var only = app.project.activeItem;
    assert(only.name === 'Only' && only.layer(1).id > 0 && only.layer(1).id !== only.id, 'ids given');
    assert(textDocument(only.layer(1)).value.fontSize === 36, 'default size');
    assert(app.project.item(2) instanceof FootageItem, 'footage');

    var before = JSON.stringify(host.project());
    [
        ['not json', /not JSON/],
        ['{}', /"items" must be an array/],
        ['{"items": [{"type": "folder"}]}', /"type" must be "composition" or "footage"/],
        ['{"items": [{"type": "composition", "layers": [{"type": "text"}]}]}', /needs "sourceText"/],
        ['{"items": [{"type": "composition", "layers": [{"type": "blob"}]}]}', /"type" must be one of/],
        ['{"items": [{"id": 1, "type": "footage"}, {"id": 1, "type": "footage"}]}', /used twice/],
        ['{"items": [{"type": "composition", "layers": [{"type": "footage", "source": 9}]}]}', /"source" must be the id/],
        ['{"items": [], "activeItem": 4}', /"activeItem" must be 0 or the id/],
        ['{"items": [{"type": "composition", "layers": [{"type": "text", "sourceText": {"text": "t", "font": 3}}]}]}',
         /"font" must be a string/],
        ['{"items": [{"type": "composition", "width": -5}]}', /between 1 and 30000/]
    ].forEach(function (c) {
        var message = '';
        try { host.loadProject(c[0]); } catch (e) { message = String(e); }
        assert(c[1].test(message), c[0] + ' -> ' + message);
        assert(JSON.stringify(host.project()) === before, 'kept the project after ' + c[0]);
    });
});
