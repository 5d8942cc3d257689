// modules: glyphary other
// not on windows: it loads the fixture module "other", which is built for Linux only (tests/fixtures/modules)
// Glyphary's Window-menu command: inserted sorted, enabled by its update-menu
// hook, toggling the panel, and check-marked exactly when the panel is shown
// and front-most. Its command hook sees other plug-ins' commands and leaves
// them alone.

function item(name) {
    return host.menu().filter(function (i) { return i.name === name; })[0];
}

test('Glyphary starts cleanly and keeps a global reference', function () {
    var m = host.modules()[0];
    assert(m.loaded && m.entryResult === 0 && m.hasGlobalRefcon, JSON.stringify(m));
});

test('the command "Glyphary" is in the Window menu, sorted and enabled, without a check mark', function () {
    var names = host.menu().map(function (i) { return i.name; }).join();
    assert(names === 'Alpha Tool,Glyphary,Info,Other Tool,Project', names);
    assert(item('Glyphary').enabled && !item('Glyphary').checked, JSON.stringify(item('Glyphary')));
    assert(!glyphary().shown, 'the panel is not shown at start');
});

test('choosing it twice shows and then hides the panel, handled each time', function () {
    assert(host.choose('Glyphary') === true, 'handled when showing');
    assert(host.lastChoice().calls[0].plugin === 1 && host.lastChoice().calls[0].handled, JSON.stringify(host.lastChoice()));
    host.pump(300);
    assert(glyphary().shown && glyphary().frontmost && glyphary().createCalls === 1, JSON.stringify(glyphary()));

    assert(host.choose('Glyphary') === true, 'handled when hiding');
    host.pump(100);
    assert(!glyphary().shown, 'hidden');
});

test('another plug-in\'s command reaches Glyphary\'s hook, which leaves it alone', function () {
    assert(host.choose('Other Tool') === true, 'handled by Other');
    var calls = host.lastChoice().calls;
    var byGlyphary = calls.filter(function (c) { return c.plugin === 1; });
    var byOther = calls.filter(function (c) { return c.plugin === 2; });
    assert(byGlyphary.length === 1 && !byGlyphary[0].handled && byGlyphary[0].result === 0, JSON.stringify(calls));
    assert(byOther.length === 1 && byOther[0].handled, JSON.stringify(calls));
    assert(!glyphary().shown, 'Glyphary\'s panel did not move');

    assert(host.choose('Alpha Tool') === false, 'a command nobody handles stays unhandled');
    host.choose('Other Tool');
});

test('check mark only while shown and front-most', function () {
    host.choose('Glyphary');
    host.pump(200);
    assert(item('Glyphary').checked, 'shown in front: checked');

    host.front('Project');
    host.pump(100);
    assert(glyphary().shown && !glyphary().frontmost, 'shown behind Project');
    assert(!item('Glyphary').checked, 'behind another tab: no check mark');

    host.front('Glyphary');
    host.pump(100);
    assert(item('Glyphary').checked, 'in front again: checked');

    host.choose('Glyphary');
    assert(!item('Glyphary').checked, 'hidden: no check mark');
});

test('choosing it while shown behind another tab hides it', function () {
    host.choose('Glyphary');
    host.front('Project');
    assert(host.choose('Glyphary') === true, 'handled');
    assert(!glyphary().shown, 'hidden');
});
