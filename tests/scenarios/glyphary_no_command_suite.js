// args: --withhold "AEGP Command Suite"
// Without the command suite the suite cache fails: the entry point returns
// 516, cleans up and keeps no global reference.

test('the entry point returns 516 and keeps no global reference', function () {
    var m = host.modules()[0];
    assert(m.loaded && m.entryResult === 516, JSON.stringify(m));
    assert(!m.hasGlobalRefcon, 'no global reference');
});

test('nothing was added and every suite acquired was released', function () {
    assert(host.menu().map(function (i) { return i.name; }).join() === 'Info,Project', 'menu unchanged');
    var held = host.acquired();
    Object.keys(held).forEach(function (name) { assert(held[name] === 0, name + ': ' + held[name]); });
});
