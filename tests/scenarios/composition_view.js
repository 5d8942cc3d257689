// The host's composition band and Project panel with real input: the active
// composition drawn with its text layers in their current fonts, layers
// selected by clicking them in the viewer or the layer list (shift adds or
// removes), and the active item chosen in the band's chooser or the Project
// panel. Runs without the plug-in's panel open.

var comp = app.project.item(1);   // Main Comp, 1280 x 720, active at start

// The composition's frame inside the viewer, as the band fits it.
function frame() {
    var v = host.composition().viewer;
    var x = v.x + 6, y = v.y + 6, w = v.w - 12, h = v.h - 12;
    var scale = Math.min(w / 1280, h / 720);
    return { x: x + (w - 1280 * scale) / 2, y: y + (h - 720 * scale) / 2, scale: scale };
}

// A point of the composition (in its own pixels) on the screen.
function at(cx, cy) {
    var f = frame();
    return [Math.round(f.x + cx * f.scale), Math.round(f.y + cy * f.scale)];
}

function clickAt(cx, cy, options) {
    var p = at(cx, cy);
    host.click('Composition', p[0], p[1], options);
}

function selectedNames() { return comp.selectedLayers.map(function (l) { return l.name; }).join(); }

// Pixels over an area of the band, as one comparable text.
function signature(x0, y0, x1, y1, step) {
    var parts = [];
    for (var y = y0; y < y1; y += step)
        for (var x = x0; x < x1; x += step)
            parts.push(host.pixel('Composition', x, y).join(','));
    return parts.join(';');
}

function setFont(layerName, font) {
    var property = comp.layer(layerName).property('ADBE Text Properties').property('ADBE Text Document');
    var doc = property.value;
    doc.font = font;
    property.setValue(doc);
    host.pump(200);
}

test('text layers are drawn in their current fonts, in the viewer and the layer list', function () {
    var a = at(300, 110), b = at(980, 270);
    var row = host.composition().rows[0];
    function viewerTitle() { return signature(a[0], a[1], b[0], b[1], 2); }
    function listTitle() { return signature(row.x + 140, row.y + 2, row.x + row.w, row.y + row.h - 2, 2); }

    setFont('Title', 'Zed Wide');
    var wide = [viewerTitle(), listTitle()];
    setFont('Title', 'Zed Slim');
    var slim = [viewerTitle(), listTitle()];
    assert(wide[0] !== slim[0], 'the viewer redraws the title in the other font');
    assert(wide[1] !== slim[1], 'the layer list redraws the font name in that font');
    setFont('Title', 'Zed Wide');
    assert(viewerTitle() === wide[0] && listTitle() === wide[1], 'the same font draws the same again');
});

test('clicking layers in the viewer selects them; shift adds and removes; empty space clears', function () {
    clickAt(640, 190);                        // Title
    assert(selectedNames() === 'Title', selectedNames());
    clickAt(640, 350, { shift: true });       // Subtitle
    assert(selectedNames() === 'Title,Subtitle', selectedNames());
    clickAt(640, 610, { shift: true });       // Credits, over the band: the top-most layer wins
    assert(selectedNames() === 'Title,Subtitle,Credits', selectedNames());
    clickAt(640, 190, { shift: true });
    assert(selectedNames() === 'Subtitle,Credits', 'shift-click removes: ' + selectedNames());
    clickAt(100, 660);                        // the solid alone
    assert(selectedNames() === 'Lower Band', selectedNames());
    clickAt(1200, 400);                       // nothing there
    assert(selectedNames() === '', 'cleared: ' + selectedNames());
});

test('the selection is drawn: a selected layer is outlined', function () {
    var p = at(1200, 400);
    var rows = host.composition().rows;
    var unselected = signature(rows[0].x, rows[0].y, rows[0].x + 100, rows[0].y + rows[0].h, 3);
    var viewer = signature(at(280, 110)[0], at(280, 110)[1], at(1000, 270)[0], at(1000, 270)[1], 2);
    clickAt(640, 190);
    host.pump(200);
    assert(signature(rows[0].x, rows[0].y, rows[0].x + 100, rows[0].y + rows[0].h, 3) !== unselected, 'the row is marked');
    assert(signature(at(280, 110)[0], at(280, 110)[1], at(1000, 270)[0], at(1000, 270)[1], 2) !== viewer,
           'the layer is outlined');
    host.click('Composition', p[0], p[1]);
});

test('the chooser makes another item active and the band shows it', function () {
    host.click('Composition', host.composition().rows[0].x + 200, 20);   // the chooser, above the rows
    host.pump(400);
    host.key('Down');
    host.key('Return');
    assert(waitFor(function () { return app.project.activeItem.name === 'Title Card'; }), app.project.activeItem.name);
    assert(host.composition().rows.length === 2, 'its two layers are listed');
});

test('clicking an item in the Project panel makes it active', function () {
    host.front('Project');
    host.pump(200);
    // The items are listed from y = 63, 22 pixels each: Main Comp, Title Card, Beach.mov.
    host.click('Project', 40, 63 + 22 * 2 + 11);
    assert(app.project.activeItem instanceof FootageItem, 'footage active: ' + app.project.activeItem.name);
    assert(host.composition().rows.length === 0, 'no layers for footage');
    host.click('Project', 40, 63 + 11);
    assert(app.project.activeItem.name === 'Main Comp', 'Main Comp again');
});
