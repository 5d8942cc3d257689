// Run by tools/killed-writes.sh after a killed write: the host starts with
// whatever the kill left, the panel opens, and what it writes back is the
// document it restored, which must be the file as it was.
var prefsFile = host.userDocuments() + '/Glyphary/glyphary.dat';
var before = host.readText(prefsFile);

test('the panel opens', function () {
    host.choose('Glyphary');
    assert(waitFor(function () {
        return host.panels().some(function (p) { return p.name === 'Glyphary' && p.shown && p.container !== 0; });
    }), 'opened');
    assert(host.embedded('Glyphary').length > 0, 'the panel is in its container');
});

test('the panel restored the file as it was', function () {
    host.pump(1600);                      // past the next timed write
    assert(before !== undefined, 'a preferences file was there');
    assert(host.readText(prefsFile) === before, 'written back unchanged');
    assert(host.readText(prefsFile + '.bad') === undefined, 'nothing was moved aside');
});
