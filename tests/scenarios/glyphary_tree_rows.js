// then: glyphary_tree_rows.then.js
// The favourites tree while its rows come and go under the pointer. This run
// only puts a preferences file in place (the plug-in reads it when it
// starts): a tree of two folders over forty fonts, far more rows than the
// panel shows. The follow-up run does the work.

var prefsFile = host.userDocuments() + '/Glyphary/glyphary.dat';
// The fixture fonts' folder is on the font path (CTest puts it there).
var fixtureFonts = host.environment('JUCE_FONT_PATH').split(';').filter(function (p) {
    return /fixtures\/fonts\/?$/.test(p);
})[0];
var seed = fixtureFonts + '/../../scenarios/seeds/many_favourites.dat';

test('the seeded preferences are in place for the next start', function () {
    assert(fixtureFonts !== undefined, 'JUCE_FONT_PATH names tests/fixtures/fonts');
    assert(host.readText(prefsFile) === undefined, 'a new documents folder');
    assert(host.copyFile(seed, prefsFile), 'copied from ' + seed);
    host.quit();
    assert(/name="Font 39"/.test(host.readText(prefsFile)), 'still the seed after quitting');
});
