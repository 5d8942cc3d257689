// args: --x-errors-fatal
// The host destroys the panel's container before the panel is disposed (the
// window torn down first, the plug-in told later), and any X error of the
// module's connections ends it, as Xlib's default handler does in a host
// without one of its own. Nothing the module does on its windows or
// connections may reach the host's handler.

function panel() {
    return host.panels().filter(function (p) { return p.name === 'Glyphary'; })[0];
}

test('the panel is shown in its container', function () {
    assert(host.choose('Glyphary') === true, 'handled');
    assert(waitFor(function () { var p = panel(); return p.createCalls === 1 && p.container !== 0; }), 'created');
    host.pump(800);
    assert(host.embedded('Glyphary').length > 0, 'the form sits in the container');
});

test('the container goes, the panel lives on through idle calls and input', function () {
    assert(host.destroyContainer('Glyphary'), 'destroyed');
    host.pump(600);
    host.click('', 300, 300);
    host.type('ab');
    host.pump(300);
    assert(panel().createCalls === 1, 'no new view yet');
});

test('a new view disposes of the old panel and works', function () {
    assert(host.front('Glyphary'), 'front');
    assert(waitFor(function () { var p = panel(); return p.createCalls === 2 && p.container !== 0; }), 'created again');
    host.pump(500);
    assert(host.embedded('Glyphary').length > 0, 'the new form sits in the new container');
});

test('the container goes again and the host quits: the death hook disposes of the panel', function () {
    assert(host.destroyContainer('Glyphary'), 'destroyed');
    host.pump(300);
    host.quit();
    var held = host.acquired();
    Object.keys(held).forEach(function (name) { assert(held[name] === 0, name + ': ' + held[name]); });
});
