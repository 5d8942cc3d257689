// Run by tools/killed-writes.sh, never on its own (the folder is not a
// scenario folder): opens the panel and keeps changing the sample text, so
// that the preferences file is written about once a second, until the host
// is killed. The text is $KILL_MARKER followed by the alphabet, over and over.
// $KILL_OLD_TEXT is the sample text the run starts with ('' for none).
var LETTERS = 'abcdefghijklmnopqrstuvwxyz';
var FIELD = [60, 584], TEXT_START = [14, 584];   // at 700 x 600

host.choose('Glyphary');
waitFor(function () {
    return host.panels().some(function (p) { return p.name === 'Glyphary' && p.container !== 0; });
});
host.resize('Glyphary', 700, 600);

// The typing must replace the whole text, or the file would hold a text no
// one can check: it waits until the selection is seen.
var hasText = host.environment('KILL_OLD_TEXT') !== '';
if (!selectWholeText(FIELD[0], FIELD[1], hasText ? TEXT_START : null)) {
    print('not selected');   // the harness counts such a run; nothing is typed
    for (;;)
        host.pump(1000);
}
host.type(host.environment('KILL_MARKER'));
print('typing');
for (var i = 0; ; i = (i + 1) % LETTERS.length) {
    host.type(LETTERS.charAt(i));
    host.pump(40);
}
