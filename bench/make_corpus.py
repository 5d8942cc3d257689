#!/usr/bin/python3
"""Writes a corpus of font families for the font list benchmark.

Every family is a renamed copy of a small font (DejaVu Sans cut down to
printable ASCII): one file per family, and every tenth family also gets a
Bold and an Italic file. Names are made of syllables and a style word, so a
typed letter narrows the list the way real names do. Run with Debian's
python3 (python3-fonttools):

    /usr/bin/python3 bench/make_corpus.py FOLDER COUNT [source.ttf]
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures"))
from fontsubset import cut, load, set_names, to_bytes  # noqa: E402

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SYLLABLES = ("ka ra mo li ne su ta vi do be ga ho ri sa lu fe no pa xi ze "
             "qua tor mel dan cor vel bri sto fin ar").split()
WORDS = ("Sans", "Serif", "Display", "Text", "Mono", "Grotesk", "Slab", "Script", "Condensed", "Round")


def small_base(source):
    return to_bytes(cut(source))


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
    font = load(base)
    postscript = (family + "-" + style).replace(" ", "")
    set_names(font, family, style, postscript, mac=False)
    with open(os.path.join(folder, postscript + ".ttf"), "wb") as f:
        f.write(to_bytes(font))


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
