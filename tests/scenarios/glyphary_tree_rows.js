// then: glyphary_tree_rows.then.js
// The favourites tree while its rows come and go under the pointer. This run
// only puts a preferences file in place (the plug-in reads it when it
// starts): a tree of two folders over forty fonts, far more rows than the
// panel shows. The follow-up run does the work.

var prefsFile = host.userDocuments() + '/Glyphary/glyphary.dat';
var seed = host.environment('JUCE_FONT_PATH').split(';')[0] + '/../../scenarios/seeds/many_favourites.dat';

test('the seeded preferences are in place for the next start', function () {
    assert(host.readText(prefsFile) === undefined, 'a new documents folder');
    assert(host.copyFile(seed, prefsFile), 'copied from ' + seed);
    host.quit();
    assert(/name="Font 39"/.test(host.readText(prefsFile)), 'still the seed after quitting');
});
