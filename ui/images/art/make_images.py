#!/usr/bin/python3
"""Draws the panel's icons and writes them to ui/images/png/<name>.png.

Every image is drawn as vector shapes on an 8x supersampled coverage mask,
reduced by area averaging and composited in flat colours, so edges are
antialiased without dark fringes. The output is 8-bit RGBA, not interlaced,
with an embedded sRGB profile. The PNGs are committed; the build only embeds
them, so run this script again (Debian's python3-pil) after changing the art:

    /usr/bin/python3 ui/images/art/make_images.py [output_dir]
    /usr/bin/python3 ui/images/art/make_images.py --sheet /tmp/contact.png
"""

import math
import os
import struct
import sys

from PIL import Image, ImageCms, ImageDraw

SUPERSAMPLE = 8

# Colours, chosen to read well on the panel's greys (about 38..89).
ICON_GREY = (188, 188, 188)
GEAR_GREY = (172, 172, 172)
GEAR_OPEN = (244, 244, 244)
LENS_LIGHT = (206, 206, 206)
LENS_DARK = (58, 58, 58)
FOLDER_BACK = (168, 168, 168)
FOLDER_FRONT = (214, 214, 214)
FOLDER_EDGE = (120, 120, 120)
MASK_WHITE = (255, 255, 255)
LOGO_AMBER = (210, 154, 0)
LOGO_BLUE = (51, 187, 255)
LOGO_GROUND = (0, 0, 0)


class Shape:
    """A coverage mask in image pixel units, drawn supersampled."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.hi = Image.new("L", (width * SUPERSAMPLE, height * SUPERSAMPLE), 0)
        self.draw = ImageDraw.Draw(self.hi)

    @staticmethod
    def _pts(points):
        return [(x * SUPERSAMPLE, y * SUPERSAMPLE) for x, y in points]

    def polygon(self, points, add=True):
        self.draw.polygon(self._pts(points), fill=255 if add else 0)
        return self

    def rect(self, x0, y0, x1, y1, add=True):
        return self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], add)

    def disc(self, cx, cy, r, add=True):
        return self.polygon(circle_points(cx, cy, r), add)

    def ring(self, cx, cy, r_outer, r_inner):
        self.disc(cx, cy, r_outer)
        return self.disc(cx, cy, r_inner, add=False)

    def stroke(self, x0, y0, x1, y1, width, round_caps=False, add=True):
        """A straight line of the given width between two points."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                      (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], add)
        if round_caps:
            self.disc(x0, y0, width / 2, add)
            self.disc(x1, y1, width / 2, add)
        return self

    def coverage(self):
        """The mask at image size, each pixel the covered fraction (0..255)."""
        return self.hi.resize((self.width, self.height), Image.BOX)


def circle_points(cx, cy, r, steps=96):
    return [(cx + r * math.cos(2 * math.pi * i / steps),
             cy + r * math.sin(2 * math.pi * i / steps)) for i in range(steps)]


def paint(layers, width, height):
    """Composites (Shape, colour) pairs bottom to top into an RGBA image."""
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for shape, colour in layers:
        layer = Image.new("RGBA", (width, height), colour + (255,))
        layer.putalpha(shape.coverage())
        image = Image.alpha_composite(image, layer)
    return image


def solid_mask(shape, colour=MASK_WHITE, threshold=128):
    """Fully opaque where the shape covers at least half a pixel, else clear."""
    alpha = shape.coverage().point(lambda v: 255 if v >= threshold else 0)
    image = Image.new("RGBA", (shape.width, shape.height), colour + (0,))
    image.putalpha(alpha)
    return image


# --- Letters and arrows ------------------------------------------------------

def capital_t(shape, left, top, width, height, bar, stem, slant=0.0):
    """A sans-serif capital T; slant shifts x by slant * (distance above the
    foot), giving the italic."""
    foot = top + height

    def at(x, y):
        return (x + slant * (foot - y), y)

    mid = left + width / 2
    shape.polygon([at(left, top), at(left + width, top),
                   at(left + width, top + bar), at(left, top + bar)])
    shape.polygon([at(mid - stem / 2, top), at(mid + stem / 2, top),
                   at(mid + stem / 2, foot), at(mid - stem / 2, foot)])
    return shape


def small_t(shape, stem_left, top, foot, stem, bar_y, bar_left, bar_right, bar):
    """A lowercase t: an ascender, a crossbar and a foot curving right."""
    hook = stem * 1.6
    shape.rect(stem_left, top, stem_left + stem, foot - hook)
    shape.rect(bar_left, bar_y, bar_right, bar_y + bar)
    # Quarter ring from the stem into the foot.
    cx, cy = stem_left + hook, foot - hook
    outer, inner = hook, hook - stem
    arc = [(cx - outer * math.cos(a), cy + outer * math.sin(a))
           for a in frange(0, math.pi / 2, 16)]
    arc += [(cx - inner * math.cos(a), cy + inner * math.sin(a))
            for a in frange(math.pi / 2, 0, 16)]
    shape.polygon(arc)
    shape.rect(cx - 0.01, foot - stem, cx + stem * 0.9, foot)
    return shape


def frange(a, b, steps):
    return [a + (b - a) * i / steps for i in range(steps + 1)]


def letter_a(shape, left, right, top, foot, weight, bar_y):
    apex = (left + right) / 2
    shape.stroke(apex, top, left, foot, weight)
    shape.stroke(apex, top, right, foot, weight)
    shape.rect(left, top - 2, right, top, add=False)  # flat apex
    shape.rect(left - 2, foot, right + 2, foot + 2, add=False)  # flat feet
    half = (right - left) / 2 * (bar_y - top) / (foot - top)
    shape.rect(apex - half, bar_y, apex + half, bar_y + weight * 0.7)
    return shape


def letter_v(shape, left, right, top, foot, weight):
    tip = (left + right) / 2
    shape.stroke(left, top, tip, foot, weight)
    shape.stroke(right, top, tip, foot, weight)
    shape.rect(left - 2, top - 2, right + 2, top, add=False)
    shape.rect(left, foot, right, foot + 2, add=False)
    return shape


def arrow_h(shape, left, right, y, line=1.0, head=3.0, half=2.5):
    """A two-headed horizontal arrow with its line centred on y."""
    shape.rect(left + head - 0.5, y - line / 2, right - head + 0.5, y + line / 2)
    shape.polygon([(left, y), (left + head, y - half), (left + head, y + half)])
    shape.polygon([(right, y), (right - head, y - half), (right - head, y + half)])
    return shape


def arrow_v(shape, x, top, bottom, line=1.0, head=3.0, half=2.5):
    """A two-headed vertical arrow with its line centred on x."""
    shape.rect(x - line / 2, top + head - 0.5, x + line / 2, bottom - head + 0.5)
    shape.polygon([(x, top), (x - half, top + head), (x + half, top + head)])
    shape.polygon([(x, bottom), (x - half, bottom - head), (x + half, bottom - head)])
    return shape


# --- The icons ---------------------------------------------------------------

def bold_t(w=26, h=21):
    return capital_t(Shape(w, h), 6, 3, 14, 15, bar=4, stem=6)


def italic_t(w=26, h=21):
    return capital_t(Shape(w, h), 7, 3, 13, 15, bar=3, stem=3.4, slant=0.24)


def t_and_t_first(w=22, h=18):
    s = Shape(w, h)
    small_t(s, stem_left=3, top=6, foot=16, stem=2, bar_y=8,
            bar_left=1, bar_right=7, bar=1.6)
    return capital_t(s, 8.5, 2, 12, 14, bar=2.5, stem=3)


def t_and_t_second(w=22, h=18):
    s = Shape(w, h)
    small_t(s, stem_left=2.5, top=5, foot=15.5, stem=2.2, bar_y=8,
            bar_left=0.8, bar_right=7.2, bar=1.8)
    return capital_t(s, 9, 1.5, 12, 13.5, bar=3, stem=3.4)


def kerning(w=22, h=18):
    s = Shape(w, h)
    letter_a(s, 2, 11.5, 1.5, 10.5, weight=1.9, bar_y=7.2)
    letter_v(s, 10, 19.5, 1.5, 10.5, weight=1.9)
    return arrow_h(s, 2.5, 19.5, 14.5)


def vertical_scale(w=22, h=18):
    s = Shape(w, h)
    arrow_v(s, 4.5, 1.5, 16.5)
    return capital_t(s, 9, 2.5, 11, 13, bar=2.5, stem=3)


def horizontal_scale(w=22, h=18):
    s = Shape(w, h)
    capital_t(s, 6, 1, 10, 9.5, bar=2.2, stem=2.8)
    return arrow_h(s, 2.5, 19.5, 14.5)


def magnifier(shape, cx, cy, radius, rim, handle_end, handle_width):
    shape.ring(cx, cy, radius, radius - rim)
    start = radius - rim / 2
    diag = 1 / math.sqrt(2)
    shape.stroke(cx + start * diag, cy + start * diag,
                 handle_end[0], handle_end[1], handle_width, round_caps=True)
    return shape


def search_button(pointing_up, w=22, h=18):
    s = magnifier(Shape(w, h), 8, 7.5, 5.2, 1.7, (13.6, 13.1), 2.5)
    if pointing_up:
        s.polygon([(15.5, 10.5), (20.5, 10.5), (18, 7.5)])
    else:
        s.polygon([(15.5, 7.5), (20.5, 7.5), (18, 10.5)])
    return s


def search_glass(w=12, h=12):
    return magnifier(Shape(w, h), 4.8, 4.8, 3.9, 1.4, (10.4, 10.4), 2.0)


def gear(w=20, h=18):
    s = Shape(w, h)
    cx, cy, teeth = 10, 9, 8
    outer, root = 7.8, 5.9
    points = []
    for i in range(teeth):
        base = 2 * math.pi * i / teeth
        # Each tooth: rise, flat top, fall, then the root between teeth.
        for frac, r in ((-0.30, root), (-0.17, outer), (0.17, outer), (0.30, root)):
            a = base + frac * 2 * math.pi / teeth
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        for k in range(1, 4):
            a = base + (0.30 + 0.40 * k / 4) * 2 * math.pi / teeth
            points.append((cx + root * math.cos(a), cy + root * math.sin(a)))
    s.polygon(points)
    return s.disc(cx, cy, 2.6, add=False)


def folder(w=17, h=13):
    """Back panel with a tab, and a lighter front panel over it."""
    edge = Shape(w, h)
    edge.polygon([(1, 1.5), (6, 1.5), (7.5, 3), (15.5, 3), (15.5, 12), (1, 12)])
    back = Shape(w, h)
    back.polygon([(2, 2.5), (5.6, 2.5), (7.1, 4), (14.5, 4), (14.5, 11), (2, 11)])
    front_edge = Shape(w, h).polygon([(1, 5), (16, 5), (15.5, 12), (1, 12)])
    front = Shape(w, h).polygon([(2, 6), (15, 6), (14.5, 11), (2, 11)])
    return [(edge, FOLDER_EDGE), (back, FOLDER_BACK),
            (front_edge, FOLDER_EDGE), (front, FOLDER_FRONT)]


def logo(colour, w=48, h=46):
    """The product logo: a G set in a glyph cell, with baseline and cap line."""
    ground = Shape(w, h)
    r = 4
    ground.rect(r, 0, w - r, h).rect(0, r, w, h - r)
    for cx, cy in ((r, r), (w - r, r), (r, h - r), (w - r, h - r)):
        ground.disc(cx, cy, r)

    mark = Shape(w, h)
    cx, cy, outer, inner = 24, 23, 15, 9.6
    mark.ring(cx, cy, outer, inner)
    # Open the G between its upper terminal and the crossbar.
    mouth = [(cx, cy)] + [(cx + 30 * math.cos(a), cy + 30 * math.sin(a))
                          for a in frange(math.radians(-42), math.radians(-1), 12)]
    mark.polygon(mouth, add=False)
    mark.rect(cx + 1.5, cy - 0.5, cx + outer - 0.4, cy + 4.5)  # crossbar
    mark.rect(cx + inner + 0.2, cy - 0.5, cx + outer - 0.4, cy + 9)  # spur

    # Thin guide lines of a glyph cell, stopping short of the letter.
    guides = Shape(w, h)
    guides.rect(4, 38, 44, 39)   # baseline
    guides.rect(4, 7, 44, 8)     # cap line
    guides.disc(cx, cy, outer + 1.6, add=False)
    dim = tuple(round(c * 0.45) for c in colour)
    return [(ground, LOGO_GROUND), (guides, dim), (mark, colour)]


def build_images():
    """Name -> RGBA image for every embedded image."""
    images = {}
    t_bold, t_italic = bold_t(), italic_t()
    images["boldicon"] = paint([(t_bold, ICON_GREY)], 26, 21)
    images["boldiconmask"] = solid_mask(t_bold)
    images["itaicon"] = paint([(t_italic, ICON_GREY)], 26, 21)
    images["itaiconmask"] = solid_mask(t_italic)
    images["tTicon"] = paint([(t_and_t_first(), ICON_GREY)], 22, 18)
    images["tTicon18"] = paint([(t_and_t_second(), ICON_GREY)], 22, 18)
    images["kericon"] = paint([(kerning(), ICON_GREY)], 22, 18)
    images["shicon"] = paint([(vertical_scale(), ICON_GREY)], 22, 18)
    images["swicon"] = paint([(horizontal_scale(), ICON_GREY)], 22, 18)
    images["aelupa"] = paint([(search_glass(), LENS_DARK)], 12, 12)
    images["searb1"] = paint([(search_button(False), LENS_LIGHT)], 22, 18)
    images["searb2"] = paint([(search_button(True), LENS_LIGHT)], 22, 18)
    images["optbtn18"] = paint([(gear(), GEAR_GREY)], 20, 18)
    images["optbtnDd"] = paint([(gear(), GEAR_OPEN)], 20, 18)
    images["foldericonN"] = paint(folder(), 17, 13)
    images["logobig3"] = paint(logo(LOGO_AMBER), 48, 46)
    images["logobig3cc"] = paint(logo(LOGO_BLUE), 48, 46)
    return images


def contact_sheet(images, path, zoom=8, columns=5):
    """For looking at the art: a grid of the images enlarged on grey 64 (the
    logos at half that zoom), each with 1x copies on the panel greys and a light field below."""
    greys = (38, 64, 89, 232)
    cell_w, cell_h = 26 * zoom + 16, 23 * zoom + 64
    rows = (len(images) + columns - 1) // columns
    sheet = Image.new("RGBA", (cell_w * columns, cell_h * rows), (64, 64, 64, 255))
    for n, (name, image) in enumerate(sorted(images.items())):
        x, y = (n % columns) * cell_w + 8, (n // columns) * cell_h + 8
        z = zoom if image.width < 30 else zoom // 2
        big = image.resize((image.width * z, image.height * z), Image.NEAREST)
        sheet.alpha_composite(big, (x, y))
        for k, grey in enumerate(greys):
            tile = Image.new("RGBA", (image.width + 6, image.height + 6), (grey,) * 3 + (255,))
            tile.alpha_composite(image, (3, 3))
            sheet.alpha_composite(tile, (x + k * (image.width + 10), y + 23 * zoom + 4))
    sheet.save(path)


def srgb_profile():
    """Little CMS's sRGB profile with a fixed creation date, so that running
    this script again gives byte-identical files."""
    profile = bytearray(ImageCms.ImageCmsProfile(ImageCms.createProfile("sRGB")).tobytes())
    assert profile[36:40] == b"acsp" and profile[84:100] == bytes(16)  # no profile ID to update
    profile[24:36] = struct.pack(">6H", 2024, 6, 1, 12, 0, 0)
    return bytes(profile)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = sys.argv[1:]
    if len(args) == 2 and args[0] == "--sheet":
        contact_sheet(build_images(), args[1])
        return
    out_dir = args[0] if args else os.path.join(here, "..", "png")
    os.makedirs(out_dir, exist_ok=True)
    srgb = srgb_profile()
    for name, image in sorted(build_images().items()):
        assert image.mode == "RGBA"
        image.save(os.path.join(out_dir, name + ".png"), "PNG",
                   icc_profile=srgb, optimize=True)
    print("wrote %d images to %s" % (len(build_images()), os.path.normpath(out_dir)))


if __name__ == "__main__":
    main()
