#pragma once
// Glue between duktape and C++ shared by the scenario heap and the script
// heap: JSON-like values in both directions, error texts, and objects whose
// methods are C++ handlers. A handler throws std::exception to raise a
// script error; the error is raised only after every C++ object of the call
// is gone, because duktape leaves a native function with a long jump.

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

struct duk_hthread;
typedef struct duk_hthread duk_context;

namespace DukBridge
{
using Handler = std::function<juce::var (const juce::Array<juce::var>& args)>;

struct Function
{
    const char* name;
    Handler handler;
};

// The value at index as a juce::var (through JSON; functions and undefined
// become void).
juce::var toVar (duk_context*, int index);

// Pushes the value (through JSON) and returns 1, or pushes nothing and
// returns 0 for void.
int pushVar (duk_context*, const juce::var& value);

// The value at index as text (ToString), with the surrogate pairs duktape
// keeps for characters beyond U+FFFF joined into those characters.
juce::String toString (duk_context*, int index);

// The text of the error on top of the stack: its stack trace when it has one.
juce::String errorText (duk_context*);

// Puts an object named objectName into the object on top of the stack, with
// one method per function. The functions must outlive the heap. Error
// messages start with "objectName.function: " when withPrefix is set.
void putObject (duk_context*, const char* objectName, const std::vector<Function>& functions, bool withPrefix);

// Compiles and runs source on a heap with a protected call. On success the
// result is left on the stack; on failure the error is, and error is set.
bool evaluate (duk_context*, const juce::String& source, const juce::String& fileName, juce::String& error);
}
