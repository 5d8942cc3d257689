// modules: other
// args: --withhold "AEGP Register Suite"
// A withheld suite fails to be acquired; the fixture's entry point then fails
// with 13 and keeps no global reference.

test('acquiring a withheld suite fails and the entry point reports it', function () {
    var m = host.modules()[0];
    assert(m.loaded && m.entryResult === 13, JSON.stringify(m));
    assert(!m.hasGlobalRefcon, 'no global reference after a failed start');
});

test('nothing the failed start would have added is there', function () {
    var names = host.menu().map(function (i) { return i.name; }).join();
    assert(names === 'Info,Project', names);
    assert(host.panels().length === 2, 'no plug-in panel');
});

test('the suites it did get were released', function () {
    var held = host.acquired();
    Object.keys(held).forEach(function (name) { assert(held[name] === 0, name + ': ' + held[name]); });
});
