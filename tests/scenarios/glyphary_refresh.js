// "Refresh fonts" in the options menu finds a family installed while the
// host runs: a font file copied into a scanned folder shows up as a row, and
// the host is asked to rebuild its own font list; on Linux, a file replaced
// by another family's takes its family out at the next refresh.

var LIST_W = 267;
var SEARCH_BUTTON = [7 + LIST_W - 35, 16];
var OPTIONS_BUTTON = [7 + LIST_W - 11, 16];
var SEARCH_FIELD = [100, 40];
var FIRST_ROW = 54 + 14;

function rowHasInk(y) {
    var background = JSON.stringify(host.pixel('Glyphary', LIST_W, y));
    for (var x = 14; x < 200; x += 2)
        if (JSON.stringify(host.pixel('Glyphary', x, y)) !== background)
            return true;
    return false;
}

test('a family copied in after start is listed after "Refresh fonts"', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, 600);
    host.pump(400);

    host.click('Glyphary', SEARCH_BUTTON[0], SEARCH_BUTTON[1]);
    host.pump(300);
    host.click('Glyphary', SEARCH_FIELD[0], SEARCH_FIELD[1]);
    host.type('Late');
    host.pump(400);
    assert(!rowHasInk(FIRST_ROW), 'not installed yet');

    var fixtures = host.environment('JUCE_FONT_PATH').split(';')[0];
    assert(host.installFont(fixtures + '/LateArrival-Regular.late', 'LateArrival-Regular.ttf'), 'installed');
    host.pump(300);
    assert(!rowHasInk(FIRST_ROW), 'nothing changes before the refresh');

    host.click('Glyphary', OPTIONS_BUTTON[0], OPTIONS_BUTTON[1], { async: true });
    host.key('Down', { async: true, delay: 700, menu: true });
    host.key('Return', { async: true, delay: 250 });
    host.waitInput();
    // On Linux the library is looked at again in the background: the row comes when that is done.
    assert(waitFor(function () { return rowHasInk(FIRST_ROW); }, 3000), 'the new family is listed');
    assert(!rowHasInk(FIRST_ROW + 28), 'once');
    assert(host.fontListUpdates() === 1, 'the host was asked to rebuild its font list: ' + host.fontListUpdates());

    // On Linux the file is then replaced by another family's: that family
    // stays listed once, and the one it held leaves. (Windows keeps an
    // installed font's file open, so it cannot be replaced there.)
    if (host.platform() === 'linux') {
        var installed = host.environment('HOME') + '/fonts/LateArrival-Regular.ttf';
        assert(host.copyFile(fixtures + '/Quill-Lower.ttf', installed), 'replaced');
        host.click('Glyphary', OPTIONS_BUTTON[0], OPTIONS_BUTTON[1], { async: true });
        host.key('Down', { async: true, delay: 700, menu: true });
        host.key('Return', { async: true, delay: 250 });
        host.waitInput();
        assert(waitFor(function () { return !rowHasInk(FIRST_ROW); }, 3000), 'the family whose file was replaced left');
        assert(host.fontListUpdates() === 2, 'asked again: ' + host.fontListUpdates());
    }
});
