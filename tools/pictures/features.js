// The README's pictures of single features (run by tools/pictures.sh, not a
// test): the empty favourites tab's hint, and a selected layer's text as the
// sample of every row. Writes into $PICTURES.
// hostsim --project tests/scenarios/projects/quarterly_report.json

var out = host.environment('PICTURES');
var H = 600, FIELD = [60, H - 16], FAVORITES_TAB = [7 + 57 + 29, 16], FONTS_TAB = [7 + 28, 16];

test('pictures', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    settle();

    host.click('Glyphary', FAVORITES_TAB[0], FAVORITES_TAB[1]);
    settle();
    assert(host.shot(out + '/favourites-hint.png', 'Glyphary', { x: 0, y: 0, w: 280, h: H }), 'hint');
    host.click('Glyphary', FONTS_TAB[0], FONTS_TAB[1]);
    settle();

    app.project.activeItem.layer('Headline').selected = true;
    host.click('Glyphary', FIELD[0], FIELD[1], { button: 'right', async: true });
    host.key('Down', { async: true, delay: 700, menu: true });   // "Use layer text"
    host.key('Return', { async: true, delay: 250 });
    host.waitInput();
    settle();
    assert(host.shot(out + '/layer-text.png', ''), 'layer text');
});
