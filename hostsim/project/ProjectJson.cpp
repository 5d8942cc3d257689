/*
 * Reads a project from JSON text or file bytes and writes it back. Bytes are checked for size,
 * UTF-8 and NUL bytes, and text passes JsonGuard before JUCE parses it. Items and layers are then
 * read field by field, and each reader throws ParseError with a location, which parse turns into a
 * failed Result. Ids are then filled in and checked for uniqueness, and footage sources and the
 * active item are checked against the items; only then is the caller's state overwritten. toVar
 * writes each kind's fields under the same names the readers take.
 */
#include "hostsim/project/ProjectJson.h"
#include "hostsim/project/JsonGuard.h"

#include <cmath>
#include <cstring>
#include <set>
#include <stdexcept>

namespace
{
// Bound on every coordinate in rect or position; numbers checks each element against it.
constexpr double maxCoordinate = 1.0e6;
// Largest id accepted for items, layers, sources and activeItem; it lies well inside int's range,
// so the casts in idOf and wholeNumber cannot overflow.
constexpr int maxId = 1000000000;

// Thrown by every reader below and caught only in parse, so the first bad field ends the whole
// parse.
struct ParseError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The message reads "where: what", e.g. "item 2 layer 1: "type" must be one of ...".
[[noreturn]] void fail (const juce::String& where, const juce::String& what)
{
    throw ParseError ((where + ": " + what).toStdString());
}

// A missing property, or a value that is not an object, gives a void var.
juce::var field (const juce::var& object, const char* name)
{
    if (auto* o = object.getDynamicObject())
        return o->getProperty (name);
    return {};
}

// Presence is tested apart from the value, so a property written as null counts as given and is
// then refused by its type check instead of taking the fallback.
bool has (const juce::var& object, const char* name)
{
    auto* o = object.getDynamicObject();
    return o != nullptr && o->hasProperty (name);
}

// Accepts JSON ints, 64-bit ints and doubles; a missing field gives the fallback, while a string
// of digits, a bool or a non-finite value fails.
double number (const juce::var& object, const char* name, double fallback, const juce::String& where)
{
    if (! has (object, name))
        return fallback;
    const auto v = field (object, name);
    if (! (v.isInt() || v.isInt64() || v.isDouble()) || ! std::isfinite ((double) v))
        fail (where, juce::String ("\"") + name + "\" must be a number");
    return (double) v;
}

// Only a JSON string passes; a number is not turned into text.
juce::String text (const juce::var& object, const char* name, const juce::String& fallback, const juce::String& where)
{
    if (! has (object, name))
        return fallback;
    const auto v = field (object, name);
    if (! v.isString())
        fail (where, juce::String ("\"") + name + "\" must be a string");
    return v.toString();
}

// A missing flag is false; only the literals true and false pass, not 0 or 1.
bool flag (const juce::var& object, const char* name, const juce::String& where)
{
    if (! has (object, name))
        return false;
    const auto v = field (object, name);
    if (! v.isBool())
        fail (where, juce::String ("\"") + name + "\" must be true or false");
    return (bool) v;
}

// A number in [low, high], checked before it is converted.
double bounded (const juce::var& object, const char* name, double fallback, double low, double high, const juce::String& where)
{
    // The range test is done on the double, so a value like 1e300 fails here instead of
    // overflowing a later int cast.
    const auto v = number (object, name, fallback, where);
    if (v < low || v > high)
        fail (where, juce::String ("\"") + name + "\" must be between " + juce::String ((juce::int64) low) + " and " + juce::String ((juce::int64) high));
    return v;
}

// Range comes first, then wholeness: a width of 40000 fails as out of range, 2.5 fails as not
// whole. The fallback goes through the same range test.
int wholeNumber (const juce::var& object, const char* name, int fallback, int low, int high, const juce::String& where)
{
    const auto v = bounded (object, name, fallback, low, high, where);
    if (v != std::floor (v))
        fail (where, juce::String ("\"") + name + "\" must be a whole number");
    return (int) v;
}

// The array is always required here, so callers test has first when it is optional; its length
// must equal count exactly.
std::vector<double> numbers (const juce::var& object, const char* name, int count, const juce::String& where)
{
    const auto v = field (object, name);
    auto* array = v.getArray();
    if (array == nullptr || array->size() != count)
        fail (where, juce::String ("\"") + name + "\" must be an array of " + juce::String (count) + " numbers");
    std::vector<double> result;
    for (const auto& n : *array)
    {
        if (! (n.isInt() || n.isInt64() || n.isDouble()) || ! std::isfinite ((double) n))
            fail (where, juce::String ("\"") + name + "\" must be an array of " + juce::String (count) + " numbers");
        // Pixels: beyond this a float loses the value or becomes infinite.
        if (std::abs ((double) n) > maxCoordinate)
            fail (where, juce::String ("\"") + name + "\" must hold numbers between -1000000 and 1000000");
        result.push_back ((double) n);
    }
    return result;
}

juce::Colour colour (const juce::var& object, const char* name, juce::Colour fallback, const juce::String& where)
{
    if (! has (object, name))
        return fallback;
    const auto hex = text (object, name, {}, where);
    if (hex.length() != 7 || ! hex.startsWithChar ('#') || ! hex.substring (1).containsOnly ("0123456789abcdefABCDEF"))
        fail (where, juce::String ("\"") + name + "\" must be a colour like \"#1a2b3c\"");
    // The six hex digits become red, green and blue, and alpha is forced opaque, so "#1a2b3c"
    // gives 0xff1a2b3c.
    return juce::Colour ((juce::uint32) (0xff000000u | (juce::uint32) hex.substring (1).getHexValue32()));
}

juce::var makeObject (std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto* object = new juce::DynamicObject();
    for (const auto& [name, value] : properties)
        object->setProperty (name, value);
    return juce::var (object);
}

// Drops alpha and pads to six digits, so 0xff00000f is written as "#00000f", the form colour reads
// back.
juce::var hex (juce::Colour c)
{
    return "#" + juce::String::toHexString ((int) (c.getARGB() & 0xffffff)).paddedLeft ('0', 6);
}

juce::var array (std::initializer_list<double> values)
{
    juce::Array<juce::var> result;
    for (auto v : values)
        result.add (v);
    return result;
}

// A missing id reads as 0, which assignIds replaces later; a given id must be whole and lie in [0,
// maxId].
int idOf (const juce::var& object, const juce::String& where)
{
    const auto id = number (object, "id", 0, where);
    if (id != std::floor (id) || id < 0 || id > maxId)
        fail (where, "\"id\" must be a positive whole number");
    return (int) id;
}

// comp supplies the defaults that depend on the composition, so its width and height must already
// be set: area defaults to the whole frame, and position to its centre, e.g. (960, 540) in a
// 1920x1080 composition.
ProjectLayer parseLayer (const juce::var& json, const ProjectItem& comp, const juce::String& where)
{
    if (json.getDynamicObject() == nullptr)
        fail (where, "a layer must be an object");

    ProjectLayer layer;
    layer.id = idOf (json, where);
    layer.kind = text (json, "type", {}, where);
    // The kind is checked before any field that depends on it; a missing type reads as empty and
    // fails here.
    if (! ProjectState::layerKinds().contains (layer.kind))
        fail (where, "\"type\" must be one of " + ProjectState::layerKinds().joinIntoString (", "));
    // An unnamed layer takes its kind as its name, e.g. "solid".
    layer.name = text (json, "name", layer.kind, where);
    layer.selected = flag (json, "selected", where);
    layer.colour = colour (json, "colour", juce::Colours::white, where);

    const juce::Rectangle<float> whole (0.0f, 0.0f, (float) comp.width, (float) comp.height);
    // A text layer has a position, the others a rectangle (as written).
    layer.area = whole;
    // Fields a kind does not use are never read, so a rect on a text layer is ignored rather than
    // refused.
    if (layer.kind != "text" && has (json, "rect"))
    {
        const auto r = numbers (json, "rect", 4, where);
        layer.area = { (float) r[0], (float) r[1], (float) r[2], (float) r[3] };
    }
    layer.position = whole.getCentre();
    if (layer.kind == "text" && has (json, "position"))
    {
        const auto p = numbers (json, "position", 2, where);
        layer.position = { (float) p[0], (float) p[1] };
    }

    // Here the source is only range-checked; parse checks that it names a footage item once every
    // item is read, since that item may come later in the list.
    if (layer.kind == "footage")
        layer.source = wholeNumber (json, "source", 0, 0, maxId, where);

    if (layer.kind == "text")
    {
        const auto doc = field (json, "sourceText");
        if (doc.getDynamicObject() == nullptr)
            fail (where, "a text layer needs \"sourceText\": {\"text\", \"font\", \"fontSize\"}");
        layer.sourceText.text = text (doc, "text", {}, where + " sourceText");
        layer.sourceText.font = text (doc, "font", {}, where + " sourceText");
        // Defaults to 36 when missing; zero and negative sizes are refused below.
        layer.sourceText.fontSize = number (doc, "fontSize", 36.0, where + " sourceText");
        if (layer.sourceText.fontSize <= 0)
            fail (where + " sourceText", "\"fontSize\" must be positive");
    }
    return layer;
}

// Defaults: a 1920x1080 frame, background 0xff202020, and the name "Comp" or "Footage" by kind.
ProjectItem parseItem (const juce::var& json, const juce::String& where)
{
    if (json.getDynamicObject() == nullptr)
        fail (where, "an item must be an object");

    ProjectItem item;
    item.id = idOf (json, where);
    item.kind = text (json, "type", {}, where);
    if (item.kind != "composition" && item.kind != "footage")
        fail (where, "\"type\" must be \"composition\" or \"footage\"");
    item.name = text (json, "name", item.kind == "composition" ? "Comp" : "Footage", where);
    // Width and height are read before the layers, because parseLayer takes its default area and
    // position from them.
    item.width = wholeNumber (json, "width", 1920, 1, 30000, where);
    item.height = wholeNumber (json, "height", 1080, 1, 30000, where);
    item.colour = colour (json, "colour", juce::Colour (0xff202020), where);

    if (has (json, "layers"))
    {
        // A footage item that has a layers key fails, even when the array is empty.
        if (item.kind != "composition")
            fail (where, "only a composition has layers");
        auto* layers = field (json, "layers").getArray();
        if (layers == nullptr)
            fail (where, "\"layers\" must be an array");
        // Layers are counted from 1 in messages, e.g. "item 1 layer 3".
        for (int i = 0; i < layers->size(); ++i)
            item.layers.push_back (parseLayer (layers->getReference (i), item, where + " layer " + juce::String (i + 1)));
    }
    return item;
}

// Gives every id-less item and layer a fresh id; ids must be unique.
void assignIds (ProjectState& state)
{
    // One set holds every nonzero id of items and layers together, so an item and a layer cannot
    // share an id either.
    std::set<int> used;
    auto claim = [&used] (int id, const juce::String& where)
    {
        if (id != 0 && ! used.insert (id).second)
            fail (where, "the id " + juce::String (id) + " is used twice");
    };
    for (auto& item : state.items)
    {
        claim (item.id, "item \"" + item.name + "\"");
        for (auto& layer : item.layers)
            claim (layer.id, "layer \"" + layer.name + "\"");
    }

    // Fresh ids start above the largest given one: with ids 3 and 7 given, the id-less entries get
    // 8, 9 and so on, in item-then-layer order.
    int next = used.empty() ? 1 : *used.rbegin() + 1;
    for (auto& item : state.items)
    {
        if (item.id == 0)
            item.id = next++;
        for (auto& layer : item.layers)
            if (layer.id == 0)
                layer.id = next++;
    }
}
}

namespace
{
// Strict UTF-8 check: rejects stray continuation bytes, lead bytes of F8 and above, truncated
// sequences, overlong forms, values above U+10FFFF and surrogates.
bool isValidUtf8 (const unsigned char* p, size_t size)
{
    const auto* end = p + size;
    while (p < end)
    {
        const auto c = *p++;
        if (c < 0x80)
            continue;
        int extra;
        uint32_t value, minimum;
        if ((c & 0xe0) == 0xc0)      { extra = 1; value = c & 0x1fu; minimum = 0x80; }
        else if ((c & 0xf0) == 0xe0) { extra = 2; value = c & 0x0fu; minimum = 0x800; }
        else if ((c & 0xf8) == 0xf0) { extra = 3; value = c & 0x07u; minimum = 0x10000; }
        else                         return false;
        // end - p counts the bytes left, so a lead byte too near the end fails instead of reading
        // past the buffer.
        if (end - p < extra)
            return false;
        for (int i = 0; i < extra; ++i, ++p)
        {
            if ((*p & 0xc0) != 0x80)
                return false;
            value = (value << 6) | (*p & 0x3fu);
        }
        // Overlong forms fail on the minimum: C0 80 decodes to 0, which is below 0x80; E0 80 80
        // decodes to 0, which is below 0x800.
        if (value < minimum || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
            return false;
    }
    return true;
}
}

juce::Result ProjectJson::parseBytes (const void* data, size_t size, ProjectState& result)
{
    // The size limit is tested first, so the scans below never run over more than 64 MB, and the
    // int cast passed to fromUTF8 stays in range.
    if (size > 64 * 1024 * 1024)
        return juce::Result::fail ("not JSON: larger than 64 MB");
    // An empty buffer skips both scans and is judged by parse alone.
    if (size > 0 && ! isValidUtf8 (static_cast<const unsigned char*> (data), size))
        return juce::Result::fail ("not JSON: the bytes are not UTF-8");
    // JUCE's parser reads on past a NUL that ends the text for everything else.
    if (size > 0 && std::memchr (data, 0, size) != nullptr)
        return juce::Result::fail ("not JSON: a NUL byte");
    return parse (juce::String::fromUTF8 (static_cast<const char*> (data), (int) size), result);
}

juce::Result ProjectJson::parse (const juce::String& json, ProjectState& result)
{
    // A guard failure is reported with the same "not JSON" prefix as JUCE's own parse errors.
    if (const auto shape = JsonGuard::check (json); shape.failed())
        return juce::Result::fail ("not JSON: " + shape.getErrorMessage());

    juce::var root;
    const auto parsed = juce::JSON::parse (json, root);
    if (parsed.failed())
        return juce::Result::fail ("not JSON: " + parsed.getErrorMessage());

    // result is assigned only after every check passes, so a failed parse leaves the caller's
    // state as it was.
    try
    {
        ProjectState state;
        // A root that is not an object, or that has no items array, fails here.
        auto* items = field (root, "items").getArray();
        if (items == nullptr)
            fail ("project", "\"items\" must be an array");
        for (int i = 0; i < items->size(); ++i)
            state.items.push_back (parseItem (items->getReference (i), "item " + juce::String (i + 1)));
        // Ids are filled in before the cross checks, because they look items up by id and findItem
        // never matches 0; a footage layer with no source (0) therefore always fails.
        assignIds (state);

        for (const auto& item : state.items)
            for (const auto& layer : item.layers)
                if (layer.kind == "footage")
                    if (const auto* source = state.findItem (layer.source); source == nullptr || source->kind != "footage")
                        fail ("layer \"" + layer.name + "\"", "\"source\" must be the id of a footage item");

        // activeItem 0 is allowed and means none; any other value must name an item of either
        // kind.
        state.activeItem = wholeNumber (root, "activeItem", 0, 0, maxId, "project");
        if (state.activeItem != 0 && state.findItem (state.activeItem) == nullptr)
            fail ("project", "\"activeItem\" must be 0 or the id of an item");

        result = std::move (state);
        return juce::Result::ok();
    }
    catch (const ParseError& e)
    {
        return juce::Result::fail (e.what());
    }
}

// Writes every item field, but for each layer only what its kind uses: position and sourceText for
// text, rect for the other kinds, and source for footage only; layers are written only for
// compositions.
juce::var ProjectJson::toVar (const ProjectState& state)
{
    juce::Array<juce::var> itemsJson;
    for (const auto& item : state.items)
    {
        auto itemJson = makeObject ({ { "id", item.id }, { "type", item.kind }, { "name", item.name },
                                      { "width", item.width }, { "height", item.height }, { "colour", hex (item.colour) } });
        if (item.kind == "composition")
        {
            juce::Array<juce::var> layersJson;
            for (const auto& layer : item.layers)
            {
                auto layerJson = makeObject ({ { "id", layer.id }, { "type", layer.kind }, { "name", layer.name },
                                               { "selected", layer.selected }, { "colour", hex (layer.colour) } });
                auto* o = layerJson.getDynamicObject();
                if (layer.kind == "text")
                {
                    // The float coordinates widen to doubles in the array.
                    o->setProperty ("position", array ({ layer.position.x, layer.position.y }));
                    o->setProperty ("sourceText", makeObject ({ { "text", layer.sourceText.text },
                                                                { "font", layer.sourceText.font },
                                                                { "fontSize", layer.sourceText.fontSize } }));
                }
                else
                {
                    o->setProperty ("rect", array ({ layer.area.getX(), layer.area.getY(), layer.area.getWidth(), layer.area.getHeight() }));
                }
                if (layer.kind == "footage")
                    o->setProperty ("source", layer.source);
                layersJson.add (layerJson);
            }
            itemJson.getDynamicObject()->setProperty ("layers", layersJson);
        }
        itemsJson.add (itemJson);
    }
    return makeObject ({ { "activeItem", state.activeItem }, { "items", itemsJson } });
}

juce::String ProjectJson::toJson (const ProjectState& state)
{
    // true selects JUCE's all-on-one-line form; ProjectState's equality compares this text.
    return juce::JSON::toString (toVar (state), true);
}
