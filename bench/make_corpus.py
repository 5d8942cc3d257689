#!/usr/bin/python3
"""Writes a corpus of font families for the font list benchmark.

Every family is a renamed copy of a small font (DejaVu Sans cut down to
printable ASCII): one file per family, and every tenth family also gets a
Bold and an Italic file. Names are made of syllables and a style word, so a
typed letter narrows the list the way real names do. Run with Debian's
python3 (python3-fonttools):

    /usr/bin/python3 bench/make_corpus.py FOLDER COUNT [source.ttf]
"""
import io
import os
import random
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SYLLABLES = ("ka ra mo li ne su ta vi do be ga ho ri sa lu fe no pa xi ze "
             "qua tor mel dan cor vel bri sto fin ar").split()
WORDS = ("Sans", "Serif", "Display", "Text", "Mono", "Grotesk", "Slab", "Script", "Condensed", "Round")


def small_base(source):
    options = subset.Options()
    options.hinting = False
    options.layout_features = []
    options.name_IDs = [1, 2, 4, 6]
    options.notdef_outline = True
    options.drop_tables += ["FFTM", "kern"]
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=range(0x20, 0x7F))
    subsetter.subset(font)
    data = io.BytesIO()
    font.save(data)
    return data.getvalue()


def family_names(count):
    rng = random.Random(7)
    names, seen = [], set()
    while len(names) < count:
        stem = "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 3))).capitalize()
        name = stem + " " + rng.choice(WORDS)
        if name in seen:
            name += " " + str(len(names))
        seen.add(name)
        names.append(name)
    return names


def write_face(base, folder, family, style):
    font = TTFont(io.BytesIO(base))
    names = font["name"]
    names.names = [n for n in names.names if n.nameID not in (16, 17, 21, 22)]
    postscript = (family + "-" + style).replace(" ", "")
    for name_id, text in ((1, family), (2, style), (3, postscript), (4, family + " " + style), (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)
    with open(os.path.join(folder, postscript + ".ttf"), "wb") as f:
        font.save(f)


def main():
    folder, count = sys.argv[1], int(sys.argv[2])
    base = small_base(sys.argv[3] if len(sys.argv) > 3 else SOURCE)
    os.makedirs(folder, exist_ok=True)
    for i, family in enumerate(family_names(count)):
        write_face(base, folder, family, "Regular")
        if i % 10 == 0:
            write_face(base, folder, family, "Bold")
            write_face(base, folder, family, "Italic")


if __name__ == "__main__":
    main()
