// The apply script, differential: for any UTF-8 family name, the program
// ApplyScript::build makes parses in duktape (the stand-in host's script
// engine) and sets exactly that name on exactly the selected text layers of a
// small project: an unselected text layer, a selected solid, the text and
// the project stay as they were, and the script never quits the application.
#include "mainform/ApplyScript.h"
#include "mainform/XmlReader.h"

#include <duktape.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// The part of the host's object model the apply program uses (as in
// tests/unit/ApplyScriptTest.cpp), with an unselected text layer.
const char* const projectModel = R"JS(
function TextLayer(font) { this.doc = { font: font, text: 'Title' }; }
TextLayer.prototype.property = function (group) {
    var layer = this;
    if (group !== 'ADBE Text Properties') return null;
    return { property: function (name) {
        if (name !== 'ADBE Text Document') return null;
        return { value: { font: layer.doc.font, text: layer.doc.text },
                 setValue: function (v) { layer.doc = v; } };
    } };
};
function SolidLayer() { this.touched = false; }
SolidLayer.prototype.property = function () { this.touched = true; return null; };
function CompItem(layers) { this.selectedLayers = layers; }
function FootageItem() { this.selectedLayers = []; }
var first = new TextLayer('Old'), second = new TextLayer('Old'), unselected = new TextLayer('Old'), solid = new SolidLayer();
var app = { project: { activeItem: new CompItem([first, solid, second]) }, quitCalled: false,
            quit: function () { this.quitCalled = true; } };
)JS";

// Code points of engine text: characters outside the basic plane may come
// back as UTF-8-encoded surrogate pairs.
std::u32string codePoints (const char* bytes, size_t size)
{
    std::u32string out;
    const juce::String text (juce::CharPointer_UTF8 (bytes), juce::CharPointer_UTF8 (bytes + size));
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        char32_t c = p.getAndAdvance();
        if (c >= 0xdc00 && c <= 0xdfff && ! out.empty() && out.back() >= 0xd800 && out.back() <= 0xdbff)
            out.back() = 0x10000 + ((out.back() - 0xd800) << 10) + (c - 0xdc00);
        else
            out.push_back (c);
    }
    return out;
}

std::string evaluate (duk_context* ctx, const char* expression)
{
    duk_eval_string (ctx, expression);
    duk_size_t length = 0;
    const char* s = duk_safe_to_lstring (ctx, -1, &length);
    std::string result (s, length);
    duk_pop (ctx);
    return result;
}

[[noreturn]] void fail (const std::string& what, const juce::String& script)
{
    std::fprintf (stderr, "%s\nscript: %s\n", what.c_str(), script.toRawUTF8());
    std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput (const unsigned char* data, size_t size)
{
    // Family names are UTF-8 text without NUL.
    if (! XmlReader::isValidUtf8 (data, size) || std::memchr (data, 0, size) != nullptr)
        return 0;
    const auto name = juce::String::fromUTF8 ((const char*) data, (int) size);
    const auto script = ApplyScript::build (name);
    if (script.isEmpty())
        return 0;   // no family: nothing is sent

    auto* ctx = duk_create_heap_default();
    if (duk_peval_string (ctx, projectModel) != 0)
        fail ("the model does not run", script);
    duk_pop (ctx);

    const auto program = script.toStdString();
    if (duk_peval_lstring (ctx, program.data(), program.size()) != 0)
        fail ("the script fails: " + std::string (duk_safe_to_string (ctx, -1)), script);
    duk_pop (ctx);

    const auto expected = codePoints ((const char*) data, size);
    for (const char* layer : { "first.doc.font", "second.doc.font" })
    {
        const auto font = evaluate (ctx, layer);
        if (codePoints (font.data(), font.size()) != expected)
            fail (std::string (layer) + " is \"" + font + "\"", script);
    }
    const std::pair<const char*, const char*> unchanged[] = {
        { "unselected.doc.font", "Old" }, { "first.doc.text + second.doc.text", "TitleTitle" },
        { "String(solid.touched)", "false" }, { "String(app.quitCalled)", "false" },
        { "String(app.project.activeItem.selectedLayers.length)", "3" } };
    for (const auto& [expression, value] : unchanged)
        if (evaluate (ctx, expression) != value)
            fail (std::string (expression) + " is " + evaluate (ctx, expression), script);

    duk_destroy_heap (ctx);
    return 0;
}
