// preferences: preferences/kept_pi_in_element.dat preferences/kept_invalid_utf8.dat preferences/read_pi_after_tree.dat preferences/kept_cut_short.dat
// The host starts with a hostile preferences file already in place: a
// processing instruction inside an element (once an endless loop at start),
// bytes that are not UTF-8 (once a read past the buffer), a valid document
// with a processing instruction after it, a document cut short. run-scenario.sh
// runs this file once per file in a new host with the same documents folder:
// the host starts, the panel opens (from the file when it is readable, from
// defaults otherwise) and every unreadable file so far is kept aside under a
// number of its own.

var seeds = ['kept_pi_in_element.dat', 'kept_invalid_utf8.dat', 'read_pi_after_tree.dat', 'kept_cut_short.dat'];
var run = Number(host.environment('SCENARIO_RUN'));
var seed = host.environment('SCENARIO_PREFERENCES');
var seedFolder = seed.replace(/[^\/]*$/, '');
var folder = host.userDocuments() + '/Glyphary/';

function asideName(n) { return 'glyphary.dat.bad' + (n === 1 ? '' : '-' + n); }

test('the host started; the panel opens from the file when readable, from defaults otherwise', function () {
    assert(run >= 1 && run <= seeds.length && seed === seedFolder + seeds[run - 1], 'run ' + run + ' with ' + seed);
    host.choose('Glyphary');
    assert(waitFor(function () { return glyphary().container !== 0; }), 'opened');
    host.resize('Glyphary', 700, 600);
    host.pump(500);
    var readable = /\/read_[^\/]*$/.test(seed);
    var level = grey(host.pixel('Glyphary', 150, 520));
    assert(level === (readable ? 212 : 64), (readable ? 'the light theme from the file' : 'the default theme') + ': ' + level);
});

test('every unreadable file so far is kept aside under its own number', function () {
    var kept = seeds.slice(0, run).filter(function (s) { return /^kept_/.test(s); });
    for (var i = 0; i < kept.length; ++i) {
        var text = host.readText(folder + asideName(i + 1));
        assert(text !== undefined && text === host.readText(seedFolder + kept[i]),
               asideName(i + 1) + ' holds ' + kept[i] + ': ' + JSON.stringify(text));
    }
    assert(host.readText(folder + asideName(kept.length + 1)) === undefined, 'nothing else kept aside');
    if (/\/kept_[^\/]*$/.test(seed))
        assert(host.readText(folder + 'glyphary.dat') !== host.readText(seed), 'the unreadable file is no longer the preferences file');
    else
        assert(/colortheme="2"/.test(host.readText(folder + 'glyphary.dat')), 'the readable file stays in place');
});
