#pragma once
// The scripting object model, written in the script language: app.project,
// the item classes (Item, AVItem, CompItem, FootageItem), the layer classes
// (Layer, AVLayer, TextLayer, ShapeLayer, CameraLayer, LightLayer), the text
// property group and its Source Text property, and TextDocument.
//
// Objects hold only ids and read the project afresh on every access, so a
// scenario's app always shows the live project. The native functions are
// handed over as the global nativeName, which the script removes.

namespace ObjectModelScript
{
extern const char* const nativeName;
extern const char* const source;
}
