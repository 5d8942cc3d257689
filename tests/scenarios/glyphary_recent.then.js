// Second run of glyphary_recent.js: the first run left the recent families
// Zed Wide, Bar, Quote"Mark (newest first) in the preferences file.

var H = 600;

test('after a restart "Recent" lists the same families in the same order', function () {
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, H);
    host.pump(400);
    assert(same(recentOrder(3), ['Zed Wide', 'Bar', 'Quote"Mark']), 'order ' + JSON.stringify(recentOrder.last));
});
