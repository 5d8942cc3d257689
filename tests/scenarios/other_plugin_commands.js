// modules: other
// Commands of a plug-in in the host's Window menu: sorted insertion among
// the host's own items, enable and check-mark state set by its update-menu
// hook, and command hooks that report what they handled.

function item(name) {
    var found = host.menu().filter(function (i) { return i.name === name; });
    return found.length === 1 ? found[0] : null;
}

function otherPanel() {
    return host.panels().filter(function (p) { return p.name === 'Other Panel'; })[0];
}

test('plug-in commands are inserted sorted among the host items', function () {
    var names = host.menu().map(function (i) { return i.name; });
    assert(JSON.stringify(names) === JSON.stringify(['Alpha Tool', 'Info', 'Other Tool', 'Project']), names);
});

test('the update-menu hook sets enable and check-mark state', function () {
    assert(item('Other Tool').enabled && !item('Other Tool').checked, JSON.stringify(item('Other Tool')));
    assert(item('Alpha Tool').enabled && item('Alpha Tool').checked, JSON.stringify(item('Alpha Tool')));
});

test('choosing the command runs the plug-in hook, which toggles its panel', function () {
    assert(host.choose('Other Tool') === true, 'reported handled when showing');
    var last = host.lastChoice();
    assert(last.calls.length === 1 && last.calls[0].plugin === 1 && last.calls[0].handled, JSON.stringify(last));
    assert(!last.hostHandled, 'the host leaves a handled command alone');
    assert(otherPanel().shown && otherPanel().frontmost, 'shown and front-most');

    assert(host.choose('Other Tool') === true, 'reported handled when hiding');
    assert(!otherPanel().shown, 'hidden again');
});

test('a command nobody handles reports false, and the hook still saw it', function () {
    assert(host.choose('Alpha Tool') === false, 'not handled');
    var last = host.lastChoice();
    assert(last.calls.length === 1 && !last.calls[0].handled && last.calls[0].result === 0, JSON.stringify(last));
    assert(!last.hostHandled, 'not a host command either');
});

test('the host handles its own items after the plug-in hooks declined', function () {
    assert(host.choose('Info') === false, 'no plug-in handled it');
    var last = host.lastChoice();
    assert(last.hostHandled && last.calls.length === 1, JSON.stringify(last));
    var info = host.panels().filter(function (p) { return p.name === 'Info'; })[0];
    assert(info.shown && info.frontmost, 'Info shown in front');
    assert(item('Info').checked && !item('Project').checked, 'host items checked when front-most');
    host.choose('Info');
});

test('the plug-in released every suite it acquired', function () {
    var held = host.acquired();
    Object.keys(held).forEach(function (name) { assert(held[name] === 0, name + ' still held: ' + held[name]); });
    assert(host.badReleases() === 0, 'no release of a suite it did not hold');
});

test('quitting runs the death hook, with idle calls before it', function () {
    host.pump(200);
    assert(host.idleRounds() > 0, 'idle hooks ran');
    host.quit();
    var scripts = host.scripts();
    assert(scripts[scripts.length - 1] === 'other: death after some idle calls', scripts);
    assert(!host.modules()[0].loaded, 'unloaded');
    assert(host.menu().map(function (i) { return i.name; }).join() === 'Info,Project', 'its commands are gone');
});
