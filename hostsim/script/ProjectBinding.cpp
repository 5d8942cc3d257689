/*
 * Gives the object-model script its native functions, each reading or changing one ProjectState.
 * Readers such as item and layer return fresh snapshot objects built from the state. Writers check
 * their arguments, then change the state and call changed(). A failed check throws through fail(),
 * which DukBridge turns into a script error. Nothing in the state is touched before the throw. The
 * function list is filled in the constructor. install() puts that list on the global object and
 * then evaluates ObjectModelScript, so the script can capture it.
 */
#include "hostsim/script/ProjectBinding.h"
#include "hostsim/script/ObjectModelScript.h"

#include <duktape.h>

#include <cmath>
#include <stdexcept>

namespace
{
// DukBridge raises any std::exception from a handler as a script error with this message.
[[noreturn]] void fail (const juce::String& message)
{
    throw std::runtime_error (message.toStdString());
}

juce::var makeObject (std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto* object = new juce::DynamicObject();
    for (const auto& [name, value] : properties)
        object->setProperty (name, value);
    return juce::var (object);
}

// Accepts any JSON number; the int cast truncates, so an id of 2.7 looks up 2.
int idArg (const juce::var& v)
{
    if (! (v.isInt() || v.isInt64() || v.isDouble()))
        fail ("an id must be a number");
    return (int) v;
}

juce::String stringField (const juce::var& object, const char* name)
{
    const auto v = object.getProperty (name, {});
    if (! v.isString())
        fail (juce::String ("the text document's ") + name + " must be a string");
    return v.toString();
}
}

// The list is built once here, so install hands DukBridge a vector that stays put for as long as
// the binding lives.
ProjectBinding::ProjectBinding (ProjectState& s, std::function<void()> changeCallback)
    : state (s), onChange (std::move (changeCallback))
{
    addItemFunctions();
    addLayerFunctions();
}

// The global object is pushed only so putObject can add the native object to it, then popped.
// evaluate leaves one value either way (result or error), so one pop keeps the stack balanced.
bool ProjectBinding::install (duk_context* ctx, juce::String& error)
{
    duk_push_global_object (ctx);
    DukBridge::putObject (ctx, ObjectModelScript::nativeName, functions, false);
    duk_pop (ctx);

    const bool ok = DukBridge::evaluate (ctx, ObjectModelScript::source, "object model", error);
    duk_pop (ctx);
    return ok;
}

ProjectItem& ProjectBinding::item (const juce::var& id)
{
    if (auto* found = state.findItem (idArg (id)))
        return *found;
    // fail never returns, so no return statement is needed after it.
    fail ("the project item no longer exists");
}

ProjectLayer& ProjectBinding::layer (const juce::var& id, ProjectItem** composition)
{
    if (auto* found = state.findLayer (idArg (id), composition))
        return *found;
    fail ("the layer no longer exists");
}

// May be null; ScriptEngine passes nullptr for its working copy.
void ProjectBinding::changed()
{
    if (onChange != nullptr)
        onChange();
}

//==============================================================================
void ProjectBinding::addItemFunctions()
{
    functions.push_back ({ "itemIds", [this] (const auto&)
    {
        juce::Array<juce::var> ids;
        for (const auto& i : state.items)
            ids.add (i.id);
        return juce::var (ids);
    } });

    // The item's layers are sent as a list of ids in the composition's order; the script wraps
    // each id and fetches its details itself.
    functions.push_back ({ "item", [this] (const auto& args)
    {
        const auto& i = item (args[0]);
        juce::Array<juce::var> layers;
        for (const auto& l : i.layers)
            layers.add (l.id);
        return makeObject ({ { "id", i.id }, { "kind", i.kind }, { "name", i.name }, { "width", i.width },
                             { "height", i.height }, { "layers", layers } });
    } });

    functions.push_back ({ "activeItem", [this] (const auto&) { return juce::var (state.activeItem); } });

    functions.push_back ({ "setActiveItem", [this] (const auto& args)
    {
        state.activeItem = item (args[0]).id;
        changed();
        return juce::var();
    } });

    // The name is checked before any lookup. An id that finds an item renames that item; only
    // otherwise is it looked up as a layer, and an id matching neither fails.
    functions.push_back ({ "setName", [this] (const auto& args)
    {
        if (! args[1].isString())
            fail ("a name must be a string");
        if (auto* i = state.findItem (idArg (args[0])))
            i->name = args[1].toString();
        else
            layer (args[0]).name = args[1].toString();
        changed();
        return juce::var();
    } });
}

void ProjectBinding::addLayerFunctions()
{
    functions.push_back ({ "layer", [this] (const auto& args)
    {
        // findLayer fills comp with the composition that holds the layer; the 1-based index is
        // found by scanning that composition's layers for the layer's id.
        ProjectItem* comp = nullptr;
        const auto& l = layer (args[0], &comp);
        int index = 1;
        while (comp->layers[(size_t) index - 1].id != l.id)
            ++index;

        auto info = makeObject ({ { "id", l.id }, { "composition", comp->id }, { "index", index }, { "kind", l.kind },
                                  { "name", l.name }, { "selected", l.selected }, { "source", l.source } });
        // Only text layers carry sourceText, which SourceTextProperty.value reads.
        if (l.kind == "text")
            info.getDynamicObject()->setProperty ("sourceText", makeObject ({ { "text", l.sourceText.text },
                                                                              { "font", l.sourceText.font },
                                                                              { "fontSize", l.sourceText.fontSize } }));
        return info;
    } });

    functions.push_back ({ "setSelected", [this] (const auto& args)
    {
        // The value is not type-checked; the script side already passes !!v.
        layer (args[0]).selected = (bool) args[1];
        changed();
        return juce::var();
    } });

    // Every field is checked before the single assignment, so a rejected document leaves the layer
    // as it was. A fontSize of 0, -3 or the string "36" fails.
    functions.push_back ({ "setSourceText", [this] (const auto& args)
    {
        auto& l = layer (args[0]);
        if (l.kind != "text")
            fail ("only a text layer has a source text");

        const auto& doc = args[1];
        if (doc.getDynamicObject() == nullptr)
            fail ("setValue needs a TextDocument");
        SourceText value { stringField (doc, "text"), stringField (doc, "font"), 0.0 };
        const auto size = doc.getProperty ("fontSize", {});
        if (! (size.isInt() || size.isInt64() || size.isDouble()) || ! std::isfinite ((double) size) || (double) size <= 0)
            fail ("the text document's fontSize must be a positive number");
        value.fontSize = (double) size;

        l.sourceText = value;
        changed();
        return juce::var();
    } });
}
