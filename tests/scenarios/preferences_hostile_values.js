// then: preferences_hostile_values.then.js
// A preferences file written by someone else: sizes far outside what the
// panel's controls can produce, an unknown theme, a foreign element where the
// favourites tree is expected and nodes without names
// (tests/fixtures/prefs/hostile_values.dat). This run only puts it in place
// before the host that reads it at start is launched
// (preferences_hostile_values.then.js); it never opens the panel, so it writes
// nothing over it.

test('the hostile preferences file is in place for the next start', function () {
    var fixtures = host.environment('JUCE_FONT_PATH').split(';')[0];
    var seeded = fixtures.replace(/\/fonts\/?$/, '/prefs/hostile_values.dat');
    var target = host.userDocuments() + '/Glyphary/glyphary.dat';
    assert(host.copyFile(seeded, target), 'copied ' + seeded);
    assert(/mTh="200000000"/.test(host.readText(target)), 'as written');
});
