// Run by tools/killed-writes.sh, never on its own (the folder is not a
// scenario folder): opens the panel and keeps changing the sample text, so
// that the preferences file is written about once a second, until the host
// is killed. The text is $KILL_MARKER followed by the alphabet, over and over.
var LETTERS = 'abcdefghijklmnopqrstuvwxyz';

host.choose('Glyphary');
waitFor(function () {
    return host.panels().some(function (p) { return p.name === 'Glyphary' && p.container !== 0; });
});
host.resize('Glyphary', 700, 600);
host.click('Glyphary', 60, 584);          // the sample-text field
host.key('a', { ctrl: true });
host.type(host.environment('KILL_MARKER'));
print('typing');
for (var i = 0; ; i = (i + 1) % LETTERS.length) {
    host.type(LETTERS.charAt(i));
    host.pump(40);
}
