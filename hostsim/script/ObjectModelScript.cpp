/*
 * Holds the script that builds the scripting object model inside a duktape heap, and the global
 * name under which that script expects the native functions. The script runs once as an
 * immediately called function: it captures the native object, defines the item, layer and
 * text-property classes on top of it, and installs app and the constructors as non-enumerable,
 * writable globals. Every class constructor checks a private token, so only the model's own
 * wrapping code can create instances; a script calling new CompItem() gets a TypeError. The native
 * global must be in place before the source is evaluated, because the script reads it once and
 * then deletes it.
 */
#include "hostsim/script/ObjectModelScript.h"

// Must be the same identifier the source passes in as native and deletes at its end
// (this.__hostsimProject); ProjectBinding::install puts the native functions under this name just
// before evaluating the source.
const char* const ObjectModelScript::nativeName = "__hostsimProject";

// Model objects keep only an id and call native on every property read, so wrappers never go stale
// but cost a native call per access. Collections are numbered from 1: with three items, item(3)
// reads ids[2], while item(0), item(4) or item(1.5) throw RangeError. selectedLayers is a plain
// array, not a Collection. layer('name') returns the first match or null. A falsy id wraps to
// null, which is how activeItem and containingComp report nothing. setValue with a string keeps
// the stored font and size and replaces only the text.
const char* const ObjectModelScript::source = R"JS(
(function (global, native) {
    'use strict';

    // Objects of the model are made only here; scripts get them from app.
    var token = {};
    function internal(t, className) {
        if (t !== token) throw new TypeError(className + ' objects come from the project and cannot be constructed');
    }

    function getter(proto, name, get, set) {
        Object.defineProperty(proto, name, { get: get, set: set, enumerable: true, configurable: false });
    }

    function inherit(Child, Parent) {
        Child.prototype = Object.create(Parent.prototype);
        Child.prototype.constructor = Child;
    }

    function constant(object, name, value) {
        Object.defineProperty(object, name, { value: value, enumerable: true, writable: false, configurable: false });
    }

    function oneBased(index, length, what) {
        if (typeof index !== 'number' || index !== Math.floor(index) || index < 1 || index > length)
            throw new RangeError(what + ' index ' + index + ' is out of range 1..' + length);
        return index - 1;
    }

    // A collection indexed from 1, as project items and composition layers are.
    function Collection(elements) {
        for (var i = 0; i < elements.length; i++) constant(this, i + 1, elements[i]);
        constant(this, 'length', elements.length);
    }

    //--------------------------------------------------------------------------
    function TextDocument(text) {
        this.text = text === undefined ? '' : String(text);
        this.font = '';
        this.fontSize = 36;
    }
    TextDocument.prototype.toString = function () { return this.text; };

    //--------------------------------------------------------------------------
    function Item(t, id) { internal(t, 'Item'); constant(this, 'id', id); }
    getter(Item.prototype, 'name', function () { return native.item(this.id).name; },
                                   function (v) { native.setName(this.id, String(v)); });
    getter(Item.prototype, 'typeName', function () {
        return native.item(this.id).kind === 'composition' ? 'Composition' : 'Footage';
    });

    function AVItem(t, id) { Item.call(this, t, id); }
    inherit(AVItem, Item);
    getter(AVItem.prototype, 'width', function () { return native.item(this.id).width; });
    getter(AVItem.prototype, 'height', function () { return native.item(this.id).height; });
    // Makes the item the active one, as opening it in its viewer does.
    AVItem.prototype.openInViewer = function () { native.setActiveItem(this.id); };

    function CompItem(t, id) { AVItem.call(this, t, id); }
    inherit(CompItem, AVItem);
    getter(CompItem.prototype, 'numLayers', function () { return native.item(this.id).layers.length; });
    getter(CompItem.prototype, 'layers', function () {
        return new Collection(native.item(this.id).layers.map(wrapLayer));
    });
    getter(CompItem.prototype, 'selectedLayers', function () {
        return native.item(this.id).layers.filter(function (id) { return native.layer(id).selected; }).map(wrapLayer);
    });
    CompItem.prototype.layer = function (indexOrName) {
        var ids = native.item(this.id).layers;
        if (typeof indexOrName === 'string') {
            for (var i = 0; i < ids.length; i++)
                if (native.layer(ids[i]).name === indexOrName) return wrapLayer(ids[i]);
            return null;
        }
        return wrapLayer(ids[oneBased(indexOrName, ids.length, 'layer')]);
    };

    function FootageItem(t, id) { AVItem.call(this, t, id); }
    inherit(FootageItem, AVItem);

    function wrapItem(id) {
        if (!id) return null;
        return native.item(id).kind === 'composition' ? new CompItem(token, id) : new FootageItem(token, id);
    }

    //--------------------------------------------------------------------------
    function Layer(t, id) { internal(t, 'Layer'); constant(this, 'id', id); }
    getter(Layer.prototype, 'index', function () { return native.layer(this.id).index; });
    getter(Layer.prototype, 'name', function () { return native.layer(this.id).name; },
                                    function (v) { native.setName(this.id, String(v)); });
    getter(Layer.prototype, 'selected', function () { return native.layer(this.id).selected; },
                                        function (v) { native.setSelected(this.id, !!v); });
    getter(Layer.prototype, 'containingComp', function () { return wrapItem(native.layer(this.id).composition); });
    // Only text layers have property groups here; anything else is null.
    Layer.prototype.property = function (name) { return null; };

    function AVLayer(t, id) { Layer.call(this, t, id); }
    inherit(AVLayer, Layer);
    getter(AVLayer.prototype, 'source', function () { return wrapItem(native.layer(this.id).source); });

    function TextLayer(t, id) { AVLayer.call(this, t, id); }
    inherit(TextLayer, AVLayer);
    TextLayer.prototype.property = function (name) {
        return name === 'ADBE Text Properties' || name === 'Text' || name === 1 ? new TextGroup(token, this.id) : null;
    };
    getter(TextLayer.prototype, 'text', function () { return new TextGroup(token, this.id); });
    getter(TextLayer.prototype, 'source', function () { return null; });

    function ShapeLayer(t, id) { AVLayer.call(this, t, id); }
    inherit(ShapeLayer, AVLayer);
    function CameraLayer(t, id) { Layer.call(this, t, id); }
    inherit(CameraLayer, Layer);
    function LightLayer(t, id) { Layer.call(this, t, id); }
    inherit(LightLayer, Layer);

    var layerClasses = { text: TextLayer, solid: AVLayer, footage: AVLayer, shape: ShapeLayer,
                         camera: CameraLayer, light: LightLayer };

    function wrapLayer(id) { return new layerClasses[native.layer(id).kind](token, id); }

    //--------------------------------------------------------------------------
    // The group "ADBE Text Properties" and its one property, "ADBE Text Document".
    function TextGroup(t, layerId) { internal(t, 'PropertyGroup'); constant(this, 'layerId', layerId); }
    constant(TextGroup.prototype, 'name', 'Text');
    constant(TextGroup.prototype, 'matchName', 'ADBE Text Properties');
    constant(TextGroup.prototype, 'numProperties', 1);
    TextGroup.prototype.property = function (name) {
        return name === 'ADBE Text Document' || name === 'Source Text' || name === 1
            ? new SourceTextProperty(token, this.layerId) : null;
    };
    getter(TextGroup.prototype, 'sourceText', function () { return new SourceTextProperty(token, this.layerId); });

    function SourceTextProperty(t, layerId) { internal(t, 'Property'); constant(this, 'layerId', layerId); }
    constant(SourceTextProperty.prototype, 'name', 'Source Text');
    constant(SourceTextProperty.prototype, 'matchName', 'ADBE Text Document');
    // A copy: changing it changes nothing until setValue.
    getter(SourceTextProperty.prototype, 'value', function () {
        var stored = native.layer(this.layerId).sourceText;
        var doc = new TextDocument(stored.text);
        doc.font = stored.font;
        doc.fontSize = stored.fontSize;
        return doc;
    });
    SourceTextProperty.prototype.setValue = function (value) {
        var doc = this.value;
        if (value instanceof TextDocument) {
            doc.text = String(value.text);
            doc.font = String(value.font);
            doc.fontSize = Number(value.fontSize);
        } else if (typeof value === 'string') {
            doc.text = value;
        } else {
            throw new TypeError('setValue needs a TextDocument or a string');
        }
        native.setSourceText(this.layerId, { text: doc.text, font: doc.font, fontSize: doc.fontSize });
    };

    //--------------------------------------------------------------------------
    function Project(t) { internal(t, 'Project'); }
    getter(Project.prototype, 'activeItem', function () { return wrapItem(native.activeItem()); });
    getter(Project.prototype, 'numItems', function () { return native.itemIds().length; });
    getter(Project.prototype, 'items', function () { return new Collection(native.itemIds().map(wrapItem)); });
    Project.prototype.item = function (index) {
        var ids = native.itemIds();
        return wrapItem(ids[oneBased(index, ids.length, 'item')]);
    };

    var project = new Project(token);
    var app = {};
    getter(app, 'project', function () { return project; });
    Object.freeze(app);

    var globals = { app: app, TextDocument: TextDocument, Item: Item, AVItem: AVItem, CompItem: CompItem,
                    FootageItem: FootageItem, Layer: Layer, AVLayer: AVLayer, TextLayer: TextLayer,
                    ShapeLayer: ShapeLayer, CameraLayer: CameraLayer, LightLayer: LightLayer,
                    PropertyGroup: TextGroup, Property: SourceTextProperty };
    Object.keys(globals).forEach(function (name) {
        Object.defineProperty(global, name, { value: globals[name], enumerable: false, writable: true, configurable: true });
    });
})(this, this.__hostsimProject);
delete this.__hostsimProject;
)JS";
