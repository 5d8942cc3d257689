// The host window as the README's main command shows it (hostsim --open and
// --screenshot open the plug-in panel the same way): the demo project's
// composition in the band above, its text layers drawn, and the Glyphary
// panel covering its container below.

test('the plug-in panel opens in front below the band', function () {
    host.openPluginPanel();
    assert(waitFor(function () { return glyphary().frontmost && glyphary().container !== 0; }), 'opened');
    host.pump(1500);
    var panel = glyphary().bounds, band = host.composition().bounds;
    assert(band.h > 100 && panel.y >= band.y + band.h && panel.x < band.x + band.w,
           'the panel lies below the band: ' + JSON.stringify([band, panel]));
    assert(panel.w >= 900 && panel.h >= 600, 'the docking area keeps its size: ' + JSON.stringify(panel));
    var empty = host.containerColour();
    for (var x = 0; x < panel.w; x += 97)
        for (var y = 0; y < panel.h; y += 61)
            assert(!same(host.pixel('Glyphary', x, y), empty), 'the panel draws at ' + x + ',' + y);
});

test('the band shows the demo composition with its text layers drawn', function () {
    assert(app.project.activeItem.name === 'Main Comp' && host.composition().rows.length === 5, 'Main Comp listed');
    var v = host.composition().viewer;
    var scale = Math.min((v.w - 12) / 1280, (v.h - 12) / 720);
    var x0 = v.x + 6 + (v.w - 12 - 1280 * scale) / 2, y0 = v.y + 6 + (v.h - 12 - 720 * scale) / 2;
    function at(cx, cy) { return host.pixel('Composition', Math.round(x0 + cx * scale), Math.round(y0 + cy * scale)); }

    assert(same(at(1200, 400), [0x14, 0x20, 0x2e]), 'the composition\'s background: ' + at(1200, 400));
    assert(same(at(1000, 610), [0x2d, 0x5a, 0x88]), 'the solid: ' + at(1000, 610));
    var white = 0;
    for (var cx = 360; cx < 920; cx += 8)
        for (var cy = 130; cy < 250; cy += 4) {
            var p = at(cx, cy);
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
        }
    assert(white > 20, 'the white title text is drawn (' + white + ' samples)');
});
