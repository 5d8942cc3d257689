#pragma once

#include <juce_core/juce_core.h>

// PostScript names: what the host's text documents hold for one styled face.
namespace PostScriptName
{
// Whether a name read from a font can be sent to the host: 1 to 127
// printable ASCII characters, no spaces, none of PostScript's delimiters
// ( ) [ ] { } < > / %. A font is outside input; anything else is refused.
bool isUsable (const juce::String& name);

// The PostScript name (name id 6) in the bytes of an OpenType 'name' table:
// the Windows Unicode record first, else the Macintosh Roman one. Empty when
// the table is malformed, has no such record, or the name is not usable.
juce::String fromNameTable (const void* table, size_t size);

// The PostScript name of the installed face with this family and style
// (compared ignoring case), as the system reports it; empty when no such face
// is installed, when the system has no name for it or the name is not usable.
juce::String of (const juce::String& family, const juce::String& style);
}
