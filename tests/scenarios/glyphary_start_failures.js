// args: --withhold "AEGP Workspace Panel Suite"
// Without the panel suite Glyphary's entry point fails with 13 and leaves the
// host nothing: no global reference, no command, no panel, no suite held.

test('the entry point returns 13 and keeps no global reference', function () {
    var m = host.modules()[0];
    assert(m.loaded && m.entryResult === 13, JSON.stringify(m));
    assert(!m.hasGlobalRefcon, 'no global reference');
});

test('nothing was added to the host', function () {
    var names = host.menu().map(function (i) { return i.name; }).join();
    assert(names === 'Info,Project', names);
    assert(host.panels().length === 2, JSON.stringify(host.panels()));
});

test('no suite stays acquired', function () {
    var held = host.acquired();
    Object.keys(held).forEach(function (name) { assert(held[name] === 0, name + ': ' + held[name]); });
    assert(host.badReleases() === 0, 'no release of a suite not held');
});
