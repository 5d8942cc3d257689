#!/usr/bin/python3
"""prefs_sample_text.py FILE: prints the sample text of the preferences file
FILE, nothing when there is no file or it cannot be read."""
import sys, xml.etree.ElementTree as ET
try:
    print(ET.parse(sys.argv[1]).getroot().get("PBtext", ""), end="")
except Exception:
    pass
