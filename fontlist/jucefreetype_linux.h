#pragma once

// JUCE keeps its FreeType face list and typefaces in classes private to its
// FreeType back end. Their definitions are compiled in once more, token for
// token, wherever this is included, so that their members can be read; the
// face list singleton itself stays JUCE's, defined inside the JUCE library.
// Include it from one .cpp file per reader, never from a header.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <juce_graphics/juce_graphics.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma push_macro ("JUCE_IMPLEMENT_SINGLETON")
#undef JUCE_IMPLEMENT_SINGLETON
#define JUCE_IMPLEMENT_SINGLETON(Classname)
#include <juce_graphics/native/juce_freetype_Fonts.cpp>
#pragma pop_macro ("JUCE_IMPLEMENT_SINGLETON")
#pragma GCC diagnostic pop

// Reaching a private member through an explicit instantiation, the one place
// where C++ does not check access: a Tag names the member's type and declares
// `friend type get (Tag)`; `template struct JucePrivate<Tag, &Class::member>;`
// then defines get.
template <typename Tag, typename Tag::type Member>
struct JucePrivate
{
    friend typename Tag::type get (Tag) { return Member; }
};
