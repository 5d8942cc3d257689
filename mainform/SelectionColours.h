#pragma once

#include <optional>

class juColors;

// The system's colours for selected text, kept as the theme entries
// "texthilite-r/-g/-b" (background) and "textWhilite-r/-g/-b" (text).
namespace SelectionColours
{
struct Rgb
{
    int red, green, blue;
};

// 255 x a colour component in [0, 1], rounded to the nearest integer with
// halves to even, kept within 0..255.
int channelFromComponent (double component);

// Stores a colour's channels as prefix-r, prefix-g and prefix-b.
void store (juColors& colours, const char* prefix, Rgb colour);

// The system's selected-text background and text colours (macOS and Windows
// only); empty when the system colour cannot be read or converted.
std::optional<Rgb> systemBackground();
std::optional<Rgb> systemText();
}
