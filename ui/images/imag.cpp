/*
 * Lists the embedded icons by name in a single table built on the first call, and looks entries up
 * by exact name. The pointers it returns point into that table.
 */
#include "ui/images/imag.h"

namespace imag
{
const std::vector<NamedImage>& allImages()
{
    // Built on first use: the byte arrays live in other translation units.
    static const std::vector<NamedImage> images {
        { "aelupa", aelupa_png, aelupa_pngSize },
        { "boldicon", boldicon_png, boldicon_pngSize },
        { "boldiconmask", boldiconmask_png, boldiconmask_pngSize },
        { "foldericonN", foldericonN_png, foldericonN_pngSize },
        { "itaicon", itaicon_png, itaicon_pngSize },
        { "itaiconmask", itaiconmask_png, itaiconmask_pngSize },
        { "kericon", kericon_png, kericon_pngSize },
        { "logobig3", logobig3_png, logobig3_pngSize },
        { "logobig3cc", logobig3cc_png, logobig3cc_pngSize },
        { "optbtn18", optbtn18_png, optbtn18_pngSize },
        { "optbtnDd", optbtnDd_png, optbtnDd_pngSize },
        { "searb1", searb1_png, searb1_pngSize },
        { "searb2", searb2_png, searb2_pngSize },
        { "shicon", shicon_png, shicon_pngSize },
        { "swicon", swicon_png, swicon_pngSize },
        { "tTicon", tTicon_png, tTicon_pngSize },
        { "tTicon18", tTicon18_png, tTicon18_pngSize },
    };
    // The table lives until the program ends, so pointers returned by findImage stay valid.
    return images;
}

const NamedImage* findImage (std::string_view name)
{
    // A linear scan with case-sensitive comparison; the first entry with a matching name wins.
    for (auto& image : allImages())
        if (name == image.name)
            return &image;

    return nullptr;
}
}
