// args: --fail-call RegisterDeathHook=9
// The start fails at its last registration: the host keeps the menu command
// and the hooks registered before, and goes on calling them with no global
// reference. They do nothing and report no error.

test('the entry point fails with the injected error and keeps no global reference', function () {
    var m = host.modules()[0];
    assert(m.loaded && m.entryResult === 9, JSON.stringify(m));
    assert(!m.hasGlobalRefcon, 'no global reference');
});

test('the update-menu hook leaves the kept command disabled', function () {
    var item = host.menu().filter(function (i) { return i.name === 'Glyphary'; })[0];
    assert(item !== undefined, 'the host kept the command');
    assert(!item.enabled && !item.checked, JSON.stringify(item));
});

test('the command hook handles nothing and reports no error', function () {
    assert(host.choose('Glyphary') === false, 'not handled');
    var calls = host.lastChoice().calls;
    assert(calls.length === 1 && calls[0].result === 0 && !calls[0].handled, JSON.stringify(calls));
    host.pump(300);
    var panel = host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0];
    assert(panel && !panel.shown && panel.createCalls === 0, JSON.stringify(panel));
});

test('the idle hook runs without effect and the host quits cleanly', function () {
    var rounds = host.idleRounds();
    host.pump(300);
    assert(host.idleRounds() > rounds, 'idle hooks ran');
    host.quit();
    var held = host.acquired();
    Object.keys(held).forEach(function (name) { assert(held[name] === 0, name + ': ' + held[name]); });
});
