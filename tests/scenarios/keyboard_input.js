// modules: other
// Keyboard input through XTest into the host's own text field (the Project
// panel's search field): plain, shifted and symbol characters, characters the
// keyboard map lacks, and keys with modifiers.

var field = { x: 40, y: 20 };

function typed() { return host.projectSearchText(); }

test('typed text arrives as typed', function () {
    host.click('Project', field.x, field.y);
    var cases = ['hello', 'Hello World', 'A-Z_0-9!?@(#)', 'Ärger über Öl', 'naïve café €5'];
    cases.forEach(function (text) {
        host.key('a', { ctrl: true });
        host.key('BackSpace');
        host.type(text);
        assert(waitFor(function () { return typed() === text; }, 3000), 'wanted "' + text + '", got "' + typed() + '"');
    });
});

test('named keys and modifiers', function () {
    host.key('a', { ctrl: true });
    host.type('abcdef');
    host.key('Left');
    host.key('Left');
    host.key('BackSpace');
    assert(waitFor(function () { return typed() === 'abcef'; }, 3000), typed());
    host.key('Home', { shift: true });
    host.key('Delete');
    assert(waitFor(function () { return typed() === 'ef'; }, 3000), typed());
});

test('queued input runs in order while the script goes on', function () {
    host.key('a', { ctrl: true });
    host.key('BackSpace');
    host.type('late', { async: true, delay: 300 });
    host.type('r', { async: true });
    assert(typed() === '', 'nothing typed yet: the call returned at once');
    host.waitInput();
    assert(waitFor(function () { return typed() === 'later'; }, 3000), typed());
});
