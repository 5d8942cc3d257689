// modules: other no_pipl truncated short_header wrong_kind no_entry_name missing_symbol not_elf
// The host reads each module's PiPL before loading it. A module with a bad
// PiPL is refused without being loaded (these fixtures abort the process if
// they ever are), and leaves nothing behind in the host.

function moduleNamed(file) {
    var found = host.modules().filter(function (m) { return m.path.slice(-file.length) === file; });
    assert(found.length === 1, 'one module ' + file);
    return found[0];
}

var refused = [
    { file: 'fixture_no_pipl.so', reason: /no section \.glyphary\.pipl/ },
    { file: 'fixture_truncated.so', reason: /truncated inside a property's data/ },
    { file: 'fixture_short_header.so', reason: /shorter than its header/ },
    { file: 'fixture_wrong_kind.so', reason: /kind is not "AEgx"/ },
    { file: 'fixture_no_entry_name.so', reason: /names no entry point/ },
    { file: 'fixture_missing_symbol.so', reason: /"NoSuchEntryPoint" named by its PiPL is not exported/ },
    { file: 'fixture_not_elf.so', reason: /not an ELF file/ }
];

refused.forEach(function (c) {
    test('refuses ' + c.file, function () {
        var m = moduleNamed(c.file);
        assert(!m.loaded, 'not loaded');
        assert(m.entryResult === null, 'its entry point was never called');
        assert(!m.hasGlobalRefcon, 'no global reference');
        assert(c.reason.test(m.error), 'says why: ' + m.error);
    });
});

test('a valid module next to refused ones loads and gets its own plug-in id', function () {
    var m = moduleNamed('fixture_other.so');
    assert(m.loaded && m.entryResult === 0 && m.hasGlobalRefcon, JSON.stringify(m));
    assert(m.id === 1, 'the first module gets id 1');
    assert(moduleNamed('fixture_not_elf.so').id === 8, 'ids follow the command line');
});

test('refused modules add nothing to the Window menu or the panels', function () {
    var names = host.menu().map(function (i) { return i.name; });
    assert(JSON.stringify(names) === JSON.stringify(['Alpha Tool', 'Info', 'Other Tool', 'Project']), names);
    var panels = host.panels().map(function (p) { return p.name; });
    assert(JSON.stringify(panels) === JSON.stringify(['Project', 'Info', 'Other Panel']), panels);
});

host.quit();
