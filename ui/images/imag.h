#pragma once

#include <string_view>
#include <vector>

// The panel's icons, compiled in from ui/images/png. Each is the bytes of a
// PNG file (8-bit RGBA) and its length; decode with
// juce::ImageCache::getFromMemory (imag::boldicon_png, imag::boldicon_pngSize).
namespace imag
{
extern const char* const aelupa_png;
extern const int aelupa_pngSize;
extern const char* const boldicon_png;
extern const int boldicon_pngSize;
extern const char* const boldiconmask_png;
extern const int boldiconmask_pngSize;
extern const char* const foldericonN_png;
extern const int foldericonN_pngSize;
extern const char* const itaicon_png;
extern const int itaicon_pngSize;
extern const char* const itaiconmask_png;
extern const int itaiconmask_pngSize;
extern const char* const kericon_png;
extern const int kericon_pngSize;
extern const char* const logobig3_png;
extern const int logobig3_pngSize;
extern const char* const logobig3cc_png;
extern const int logobig3cc_pngSize;
extern const char* const optbtn18_png;
extern const int optbtn18_pngSize;
extern const char* const optbtnDd_png;
extern const int optbtnDd_pngSize;
extern const char* const searb1_png;
extern const int searb1_pngSize;
extern const char* const searb2_png;
extern const int searb2_pngSize;
extern const char* const shicon_png;
extern const int shicon_pngSize;
extern const char* const swicon_png;
extern const int swicon_pngSize;
extern const char* const tTicon_png;
extern const int tTicon_pngSize;
extern const char* const tTicon18_png;
extern const int tTicon18_pngSize;

struct NamedImage
{
    const char* name;   // the file's stem, e.g. "boldicon"
    const char* data;
    int size;
};

// Every embedded image, one entry each.
const std::vector<NamedImage>& allImages();

// The image with this name, or nullptr if there is none.
const NamedImage* findImage (std::string_view name);
}
