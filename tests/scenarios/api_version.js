// modules: other
// args: --api-version 115.2
// The entry point gets the API version given on the command line.

host.choose('Other Tool');
host.pump(100);
var created = host.scripts().filter(function (t) { return t.indexOf('other: panel 1 ') === 0; });
assert(created.length === 1 && / api 115\.2, /.test(created[0]), created);
