#!/usr/bin/env python3
"""Writes the plug-in's PiPL property list.

Layout (all integers 32-bit little-endian, as x86-64 Windows hosts read them):
  version (1), property count (5), then per property:
  vendor code, key code, property id (0), data length (padded), data padded to 4.
Four-character codes are stored as 32-bit values, so their characters appear
reversed in the bytes ("8BIM" -> b"MIB8").

With --mac the same list is big-endian (codes read as written), names the
entry point for both Mac architectures ("mi64" Intel, "ma64" Apple silicon)
instead of "8664", and is wrapped in a resource file (--rsrc) as resource
"PiPL" 16000, the way a macOS plug-in bundle carries it.
"""
import argparse
import struct
import sys


ORDER = "<"   # byte order of every 32-bit value: "<" Windows, ">" macOS


def code(four: str) -> bytes:
    assert len(four) == 4
    return struct.pack(ORDER + "I", int.from_bytes(four.encode("ascii"), "big"))


def pascal(text: str) -> bytes:
    raw = text.encode("ascii")
    return bytes([len(raw)]) + raw


def padded(data: bytes) -> bytes:
    return data + b"\0" * (-len(data) % 4)


def properties(name: str = "Glyphary", entry: str = "EntryPointFunc", kind: str = "AEgx", mac: bool = False):
    entry_point = entry.encode("ascii") + b"\0"
    code_descriptors = [("mi64", entry_point), ("ma64", entry_point)] if mac else [("8664", entry_point)]
    return [
        ("kind", code(kind)),
        ("name", pascal(name)),
        ("catg", pascal("General Plugin")),
        ("vers", struct.pack(ORDER + "I", 0x00030000)),
    ] + code_descriptors


PROPERTIES = properties()


def build(props=PROPERTIES) -> bytes:
    out = struct.pack(ORDER + "ii", 1, len(props))
    for key, data in props:
        data = padded(data)
        out += code("8BIM") + code(key) + struct.pack(ORDER + "ii", 0, len(data)) + data
    return out


def resource_file(resource_type: str, resource_id: int, data: bytes) -> bytes:
    """A resource file (the classic resource fork layout, big-endian) holding one resource."""
    data_offset = 256                      # header (16 bytes) and the reserved area
    data_section = struct.pack(">I", len(data)) + data
    type_list = struct.pack(">H", 0) + resource_type.encode("ascii") + struct.pack(">HH", 0, 2 + 8)
    reference = struct.pack(">hhI", resource_id, -1, 0) + struct.pack(">I", 0)   # no name, attributes 0, offset 0
    map_length = 28 + len(type_list) + len(reference)
    header = struct.pack(">IIII", data_offset, data_offset + len(data_section), len(data_section), map_length)
    resource_map = header + struct.pack(">IHHHH", 0, 0, 0, 28, map_length) + type_list + reference
    return header + bytes(data_offset - len(header)) + data_section + resource_map


def main(argv) -> None:
    # The options describe other plug-ins (test fixtures); without them the
    # output is Glyphary's own PiPL.
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("--name", default="Glyphary")
    parser.add_argument("--entry", default="EntryPointFunc", help="entry point symbol")
    parser.add_argument("--kind", default="AEgx", help="four-character plug-in kind")
    parser.add_argument("--truncate", type=int, metavar="BYTES", help="keep only the first BYTES bytes")
    parser.add_argument("--mac", action="store_true", help="the macOS form: big-endian, Mac code descriptors")
    parser.add_argument("--rsrc", action="store_true", help="write a resource file holding the PiPL")
    args = parser.parse_args(argv)
    global ORDER
    ORDER = ">" if args.mac else "<"
    data = build(properties(args.name, args.entry, args.kind, args.mac))
    if args.truncate is not None:
        data = data[:args.truncate]
    if args.rsrc:
        data = resource_file("PiPL", 16000, data)
    with open(args.output, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv[1:])
