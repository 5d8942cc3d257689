#!/usr/bin/python3
"""killed_write_valid.py FILE OLD MARKER: exits 0 when the preferences file
FILE, left by a host killed while it wrote, is OLD byte for byte, or a
complete document whose sample text is the one the run started with or what
the killed-writes writer (tests/scenarios/killed_writes/writer.js) had typed
by then: a start of MARKER followed by the alphabet, over and over. No FILE is
valid only when there was no OLD either. Otherwise exits with the reason.
"""
import os, sys, xml.etree.ElementTree as ET
path, old, marker = sys.argv[1:]
had_old = os.path.exists(old)
if not os.path.exists(path):
    sys.exit("the file is gone" if had_old else 0)
data = open(path, "rb").read()
if had_old and data == open(old, "rb").read():
    sys.exit(0)
try:
    root = ET.fromstring(data)
except ET.ParseError as e:
    sys.exit("not a complete document (%s): %r" % (e, data[-80:]))
text = root.get("PBtext", "")
typed = marker + "abcdefghijklmnopqrstuvwxyz" * 40
# Before the first key the run writes the text it started with.
start = ET.fromstring(open(old, "rb").read()).get("PBtext", "") if had_old else ""
if root.tag != "Glyphary" or not (text == start or (text and typed.startswith(text))):
    sys.exit("neither the old document nor one this run wrote: sample text %r" % text)
