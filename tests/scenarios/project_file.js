// args: --project $SCENARIO_DIR/projects/lower_thirds.json
// A project opened from a file with --project instead of the demo project:
// its items, layers and selection are what scripts and app see, and the
// band lists its active composition.

test('the project from the file is the open project', function () {
    assert(app.project.numItems === 2, app.project.numItems + ' items');
    assert(app.project.item(1) instanceof FootageItem && app.project.item(1).name === 'Interview.mov', 'footage first');
    var active = app.project.activeItem;
    assert(active instanceof CompItem && active.name === 'Lower Thirds' && active.width === 1920, 'the active composition');
    var classes = { TextLayer: TextLayer, ShapeLayer: ShapeLayer, LightLayer: LightLayer, CameraLayer: CameraLayer,
                    AVLayer: AVLayer };
    var kinds = [];
    for (var i = 1; i <= active.numLayers; ++i)
        kinds.push(Object.keys(classes).filter(function (k) { return active.layer(i) instanceof classes[k]; }).join('+'));
    assert(kinds.join() === 'TextLayer+AVLayer,TextLayer+AVLayer,ShapeLayer+AVLayer,LightLayer,AVLayer', 'layer kinds: ' + kinds);
    assert(active.layer(5).source.name === 'Interview.mov', 'the footage layer\'s source');
    assert(active.selectedLayers.map(function (l) { return l.name; }).join() === 'Name,Plate', 'selection from the file');
    assert(host.composition().rows.length === 5, 'the band lists its five layers');
});

test('the apply script sets the selected text layer of this project', function () {
    var r = host.runScript('var l = app.project.activeItem.selectedLayers; for (var i = 0; i < l.length; i++)' +
                           ' if (l[i] instanceof TextLayer) { var p = l[i].property("ADBE Text Properties")' +
                           '.property("ADBE Text Document"); var d = p.value; d.font = "gamma"; p.setValue(d); }');
    assert(r.ok, r.error);
    var fonts = host.project().items[1].layers.filter(function (l) { return l.type === 'text'; })
        .map(function (l) { return l.sourceText.font; });
    assert(fonts.join() === 'gamma,Quill', fonts);
});
