/*
 * Connects C++ handler tables to Duktape. putObject exposes a vector of Function as native methods
 * on a script object, and callFunction, their shared entry point, finds each handler by the
 * function's magic index. Values cross in both directions as JSON text: toVar encodes script
 * values and pushVar decodes JUCE values. evaluate compiles and runs source, reporting any error
 * with its stack.
 */
#include "hostsim/script/DukBridge.h"
#include "hostsim/project/JsonGuard.h"

#include <duktape.h>

#include <cstdio>

namespace DukBridge
{
namespace
{
duk_ret_t encodeTop (duk_context* ctx, void*)
{
    // Runs under duk_safe_call, so an encode error, such as a cyclic structure, becomes a return
    // code instead of a thrown script error.
    duk_json_encode (ctx, -1);
    return 1;
}

duk_ret_t decodeTop (duk_context* ctx, void*)
{
    duk_json_decode (ctx, -1);
    return 1;
}

// Duktape strings are UTF-8 except that a character beyond U+FFFF made from
// a script's surrogate pair stays two 3-byte surrogates (CESU-8).
juce::String fromDuktapeText (const char* bytes, size_t length)
{
    const auto decoded = juce::String::fromUTF8 (bytes, (int) length);
    juce::String result;
    result.preallocateBytes (length);
    for (auto p = decoded.getCharPointer(); ! p.isEmpty();)
    {
        auto c = p.getAndAdvance();
        // A high surrogate is merged only when a low surrogate follows; a lone one is kept as it
        // is.
        if (c >= 0xd800 && c < 0xdc00)
        {
            auto next = p;
            const auto low = next.getAndAdvance();
            if (low >= 0xdc00 && low < 0xe000)
            {
                // For D83D followed by DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                c = (juce::juce_wchar) (0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00));
                p = next;
            }
        }
        result += c;
    }
    return result;
}

duk_ret_t callFunction (duk_context* ctx)
{
    // Errors are formatted into this fixed buffer, cut off at 1023 bytes, and raised only after
    // the inner block ends. duk_error does not return, so raising inside the block would skip the
    // destructors of prefix and args.
    char message[1024] = {};
    duk_ret_t pushed = 0;
    {
        // The table and the error prefix are hidden properties of the function.
        duk_push_current_function (ctx);
        duk_get_prop_string (ctx, -1, DUK_HIDDEN_SYMBOL ("functions"));
        const auto* functions = static_cast<const std::vector<Function>*> (duk_get_pointer (ctx, -1));
        duk_get_prop_string (ctx, -2, DUK_HIDDEN_SYMBOL ("prefix"));
        const juce::String prefix = juce::String::fromUTF8 (duk_get_string (ctx, -1));
        duk_pop_3 (ctx);

        // The magic number is the index putObject gave this function in the same vector.
        const auto& function = (*functions)[(size_t) duk_get_current_magic (ctx)];
        try
        {
            juce::Array<juce::var> args;
            // Every script argument is converted; functions and undefined arrive as void vars.
            for (duk_idx_t i = 0; i < duk_get_top (ctx); ++i)
                args.add (toVar (ctx, i));
            pushed = pushVar (ctx, function.handler (args));
        }
        catch (const std::exception& e)
        {
            if (prefix.isNotEmpty())
                std::snprintf (message, sizeof message, "%s.%s: %s", prefix.toRawUTF8(), function.name, e.what());
            else
                std::snprintf (message, sizeof message, "%s", e.what());
        }
    }

    if (message[0] != 0)
        return duk_error (ctx, DUK_ERR_ERROR, "%s", message);
    return pushed;
}
}

juce::var toVar (duk_context* ctx, int index)
{
    // Functions and undefined have no JSON form, so they become void.
    if (duk_is_undefined (ctx, index) || duk_is_function (ctx, index))
        return {};

    duk_dup (ctx, index);
    juce::var result;
    // A value that cannot be encoded, or whose encoding is not a string, leaves result void.
    if (duk_safe_call (ctx, encodeTop, nullptr, 1, 1) == DUK_EXEC_SUCCESS && duk_is_string (ctx, -1))
    {
        duk_size_t length = 0;
        const char* json = duk_get_lstring (ctx, -1, &length);
        // A script's whole numbers past 15 digits (1e20 is written out in
        // full) are refused here rather than overflowing JUCE's parser.
        const auto text = fromDuktapeText (json, length);
        if (JsonGuard::check (text).wasOk())
            result = juce::JSON::fromString (text);
    }
    // Pops the encoding or the error, leaving the stack as it was on entry.
    duk_pop (ctx);
    return result;
}

juce::String toString (duk_context* ctx, int index)
{
    duk_size_t length = 0;
    const char* text = duk_safe_to_lstring (ctx, index, &length);
    return fromDuktapeText (text, length);
}

int pushVar (duk_context* ctx, const juce::var& value)
{
    // Nothing is pushed for void, and returning 0 gives the script undefined.
    if (value.isVoid() || value.isUndefined())
        return 0;

    duk_push_string (ctx, juce::JSON::toString (value, true).toRawUTF8());
    if (duk_safe_call (ctx, decodeTop, nullptr, 1, 1) != DUK_EXEC_SUCCESS)
    {
        // A decode failure pops the error and also falls back to undefined.
        duk_pop (ctx);
        return 0;
    }
    return 1;
}

juce::String errorText (duk_context* ctx)
{
    if (duk_is_error (ctx, -1))
    {
        // For Error objects the stack text is used, which holds the message and the script
        // location.
        duk_get_prop_string (ctx, -1, "stack");
        const auto stack = toString (ctx, -1);
        duk_pop (ctx);
        return stack;
    }
    return toString (ctx, -1);
}

// The object that receives objectName must be on the stack top. Each native function carries its
// index as magic, a pointer to the vector (which must outlive the heap), and the prefix used in
// error messages.
void putObject (duk_context* ctx, const char* objectName, const std::vector<Function>& functions, bool withPrefix)
{
    duk_push_object (ctx);
    for (size_t i = 0; i < functions.size(); ++i)
    {
        duk_push_c_function (ctx, callFunction, DUK_VARARGS);
        duk_set_magic (ctx, -1, (duk_int_t) i);

        duk_push_pointer (ctx, const_cast<std::vector<Function>*> (&functions));
        duk_put_prop_string (ctx, -2, DUK_HIDDEN_SYMBOL ("functions"));
        duk_push_string (ctx, withPrefix ? objectName : "");
        duk_put_prop_string (ctx, -2, DUK_HIDDEN_SYMBOL ("prefix"));

        duk_put_prop_string (ctx, -2, functions[i].name);
    }
    duk_put_prop_string (ctx, -2, objectName);
}

bool evaluate (duk_context* ctx, const juce::String& source, const juce::String& fileName, juce::String& error)
{
    // The file name is pushed first because the compile call takes it from the stack top. On
    // success or failure one value remains for the caller to pop.
    duk_push_string (ctx, fileName.toRawUTF8());
    const auto utf8 = source.toStdString();
    if (duk_pcompile_lstring_filename (ctx, 0, utf8.data(), utf8.size()) != 0 || duk_pcall (ctx, 0) != 0)
    {
        error = errorText (ctx);
        return false;
    }
    return true;
}
}
