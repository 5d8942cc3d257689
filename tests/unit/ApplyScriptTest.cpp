/*
 * Runs the script that ApplyScript builds in a Duktape engine against a small mock of the host's
 * project model: the selected text layers of the active composition must get the font name
 * exactly, while other layers and the app stay untouched. The remaining tests drive apply,
 * refreshHostFontList and applyFace through a FakeHost, checking that a script is handed over only
 * for installed families and only while the utility suite is available.
 */
#include "mainform/ApplyScript.h"
#include "support/FakeHost.h"
#include "support/FixtureFonts.h"

#include <duktape.h>
#include <gtest/gtest.h>

namespace
{
// A miniature of the host's object model, enough for the apply program.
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
var first = new TextLayer('Old'), second = new TextLayer('Old'), solid = new SolidLayer();
var app = { project: { activeItem: new CompItem([first, solid, second]) }, quitCalled: false,
            quit: function () { this.quitCalled = true; } };
)JS";

// Code points of engine text, whose characters outside the basic plane come
// back as UTF-8-encoded surrogate pairs.
std::u32string codePoints (const std::string& bytes)
{
    // Decodes UTF-8, then merges a high surrogate followed by a low one into a single code point,
    // e.g. 0xD801 then 0xDC37 gives 0x10000 + (1 << 10) + 0x37 = 0x10437; unpaired surrogates are
    // kept as they are.
    std::u32string out;
    for (auto p = juce::CharPointer_UTF8 (bytes.c_str()); ! p.isEmpty();)
    {
        char32_t c = p.getAndAdvance();
        if (c >= 0xdc00 && c <= 0xdfff && ! out.empty() && out.back() >= 0xd800 && out.back() <= 0xdbff)
            out.back() = 0x10000 + ((out.back() - 0xd800) << 10) + (c - 0xdc00);
        else
            out.push_back (c);
    }
    return out;
}

std::u32string codePoints (const juce::String& text)
{
    return codePoints (text.toStdString());
}

struct Engine
{
    // Each Engine is a fresh heap with the project model already loaded, so every case starts from
    // layers whose font is 'Old'.
    Engine() : ctx (duk_create_heap_default()) { run (projectModel); }
    ~Engine() { duk_destroy_heap (ctx); }

    // Evaluates code; returns the error text, empty on success.
    std::string run (const std::string& code)
    {
        if (duk_peval_string (ctx, code.c_str()) != 0)
        {
            std::string error = duk_safe_to_string (ctx, -1);
            duk_pop (ctx);
            // A failure never yields an empty string, since empty means success to the callers.
            return error.empty() ? "error" : error;
        }
        duk_pop (ctx);
        return {};
    }

    // Returns the expression's value as a string and leaves the value stack as it found it.
    std::string text (const char* expression)
    {
        duk_eval_string (ctx, expression);
        std::string s = duk_safe_to_string (ctx, -1);
        duk_pop (ctx);
        return s;
    }

    duk_context* ctx;
};
}

TEST (ApplyScript, SetsExactlyTheNameOnSelectedTextLayersOnly)
{
    // Names with quotes, backslashes, line breaks, control characters, non-ASCII text, the
    // template's placeholder and an empty name: each must reach the layers unchanged.
    const juce::String names[] = {
        "Arial",
        "Big \"Quoted\" Sans",
        "Back\\slash\\",
        "Two\nLines\r\n",
        "\"); app.quit(); (\"",
        "Tab\tand\x01" "control",
        juce::CharPointer_UTF8 ("Line\xe2\x80\xa8" "Para\xe2\x80\xa9" "Sep"),
        juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x98\x80"),
        "%font and %font",
        "",
    };

    for (const auto& name : names)
    {
        Engine engine;
        const auto script = ApplyScript::build (name);
        ASSERT_EQ (engine.run (script.toStdString()), "") << script;
        EXPECT_EQ (codePoints (engine.text ("first.doc.font")), codePoints (name));
        EXPECT_EQ (codePoints (engine.text ("second.doc.font")), codePoints (name));
        EXPECT_EQ (engine.text ("first.doc.text"), "Title");
        // The solid layer records any property call, so false shows non-text layers were skipped;
        // quitCalled stays false even for the name that tries to close the string and call
        // app.quit.
        EXPECT_EQ (engine.text ("String(solid.touched)"), "false");
        EXPECT_EQ (engine.text ("String(app.quitCalled)"), "false");
    }
}

TEST (ApplyScript, DoesNothingWithoutACompositionActive)
{
    // Neither a non-composition item nor a null active item may raise an error or change any
    // layer.
    for (const char* active : { "new FootageItem()", "null" })
    {
        Engine engine;
        engine.run (std::string ("app.project.activeItem = ") + active + ";");
        ASSERT_EQ (engine.run (ApplyScript::build ("Arial").toStdString()), "");
        EXPECT_EQ (engine.text ("first.doc.font"), "Old");
    }
}

TEST (ApplyScript, KeepsTheTemplateAroundTheName)
{
    const auto script = ApplyScript::build ("Arial");
    EXPECT_TRUE (script.startsWith ("function glypharyapply(){var glypharylayers = app.project.activeItem.selectedLayers;"));
    EXPECT_TRUE (script.contains ("glypharydoc.font = \"Arial\";glypharyprop.setValue(glypharydoc);"));
    EXPECT_TRUE (script.endsWith ("if(app.project.activeItem instanceof CompItem){glypharyapply();}"));
    // The placeholder is replaced by the name, not left beside it.
    EXPECT_FALSE (script.contains ("%font"));
}

TEST (ApplyScript, HandsTheScriptToTheHostOrSkipsWithoutTheUtilitySuite)
{
    FixtureFonts::ensureInstalled();
    FakeHost host;
    {
        // The first handler lives in its own block, which ends before the recorded scripts and
        // font-list updates are checked.
        AEGP_SuiteHandler suites (&host.basic);
        EXPECT_TRUE (ApplyScript::apply (suites, juce::Font ("Big Arial", 20.0f, juce::Font::plain)));
        EXPECT_TRUE (ApplyScript::refreshHostFontList (suites));
    }
    ASSERT_EQ (host.scripts.size(), 1u);
    EXPECT_EQ (juce::String::fromUTF8 (host.scripts[0].c_str()), ApplyScript::build ("Big Arial"));
    EXPECT_EQ (host.fontListUpdates, 1);

    // With the utility suite withheld, both calls report failure and no second script is recorded.
    host.withheld.insert (kAEGPUtilitySuite);
    AEGP_SuiteHandler suites (&host.basic);
    EXPECT_FALSE (ApplyScript::apply (suites, juce::Font ("Arial", 20.0f, juce::Font::plain)));
    EXPECT_FALSE (ApplyScript::refreshHostFontList (suites));
    EXPECT_EQ (host.scripts.size(), 1u);
}

TEST (ApplyScript, SendsNothingForAFontThatNamesNoInstalledFamily)
{
    FixtureFonts::ensureInstalled();

    const juce::Font emptyName (juce::String(), 20.0f, juce::Font::plain);

    struct Case { juce::Font font; bool sent; const char* what; };
    // Family names match case-sensitively, so 'arial' is not sent while 'Arial' is; a default or
    // empty font and names of no installed family send nothing.
    const Case cases[] = {
        { juce::Font(), false, "a default font: nothing chosen yet, or the choice cleared" },
        { emptyName, false, "an empty name" },
        { juce::Font ("New Folder", 20.0f, juce::Font::plain), false, "a favourites folder's name" },
        { juce::Font ("Removed Family", 20.0f, juce::Font::plain), false, "a family not installed" },
        { juce::Font ("arial", 20.0f, juce::Font::plain), false, "another family's name in other letter case" },
        { juce::Font ("Arial", 20.0f, juce::Font::plain), true, "an installed family" },
        { juce::Font ("Garamond Arial", "Italic", 20.0f), true, "an installed family with a style" },
    };

    for (const auto& c : cases)
    {
        FakeHost host;
        AEGP_SuiteHandler suites (&host.basic);
        // namesInstalledFamily must agree with whether apply sends, and each case gets a fresh
        // host so the script count is zero or one.
        EXPECT_EQ (ApplyScript::namesInstalledFamily (c.font), c.sent) << c.what;
        EXPECT_EQ (ApplyScript::apply (suites, c.font), c.sent) << c.what;
        EXPECT_EQ (host.scripts.size(), c.sent ? 1u : 0u) << c.what;
    }
}

#if JUCE_LINUX
// A face goes to the host by its PostScript name, escaped like a family name;
// a face that is not installed sends nothing.
TEST (ApplyScript, AppliesAFaceByItsPostScriptName)
{
    FixtureFonts::ensureInstalled();

    struct Case { const char* family; const char* style; const char* sent; };
    // A null sent marks a face that is not installed; the hostile family's PostScript name must
    // arrive as plain data.
    const Case cases[] = {
        { "Zed Slim", "Bold Italic", "ZedSlim-BoldItalic" },
        { "\"); app.quit(); (\"", "Regular", "Hostileappquit-Regular" },
        { "Zed Duo", "Italic", nullptr },
        { "Removed Family", "Regular", nullptr },
    };

    for (const auto& c : cases)
    {
        FakeHost host;
        AEGP_SuiteHandler suites (&host.basic);
        EXPECT_EQ (ApplyScript::applyFace (suites, c.family, c.style), c.sent != nullptr) << c.family;
        ASSERT_EQ (host.scripts.size(), c.sent != nullptr ? 1u : 0u) << c.family;
        if (c.sent == nullptr)
            continue;

        Engine engine;
        // The handed-over script is run against the mock model to read which font name actually
        // reached the layer.
        ASSERT_EQ (engine.run (host.scripts[0]), "");
        EXPECT_EQ (engine.text ("first.doc.font"), c.sent);
        EXPECT_EQ (engine.text ("String(app.quitCalled)"), "false");
    }

    // applyFace also fails and sends nothing when the utility suite is withheld.
    FakeHost host;
    host.withheld.insert (kAEGPUtilitySuite);
    AEGP_SuiteHandler suites (&host.basic);
    EXPECT_FALSE (ApplyScript::applyFace (suites, "Zed Slim", "Bold Italic"));
    EXPECT_TRUE (host.scripts.empty());
}
#endif
