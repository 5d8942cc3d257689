#!/usr/bin/env python3
"""Writes the plug-in's PiPL property list.

Layout (all integers 32-bit little-endian, as x86-64 hosts read them):
  version (1), property count (5), then per property:
  vendor code, key code, property id (0), data length (padded), data padded to 4.
Four-character codes are stored as 32-bit values, so their characters appear
reversed in the bytes ("8BIM" -> b"MIB8").
"""
import argparse
import struct
import sys


def code(four: str) -> bytes:
    assert len(four) == 4
    return struct.pack("<I", int.from_bytes(four.encode("ascii"), "big"))


def pascal(text: str) -> bytes:
    raw = text.encode("ascii")
    return bytes([len(raw)]) + raw


def padded(data: bytes) -> bytes:
    return data + b"\0" * (-len(data) % 4)


def properties(name: str = "Glyphary", entry: str = "EntryPointFunc", kind: str = "AEgx"):
    return [
        ("kind", code(kind)),
        ("name", pascal(name)),
        ("catg", pascal("General Plugin")),
        ("vers", struct.pack("<I", 0x00030000)),
        ("8664", entry.encode("ascii") + b"\0"),
    ]


PROPERTIES = properties()


def build(props=PROPERTIES) -> bytes:
    out = struct.pack("<ii", 1, len(props))
    for key, data in props:
        data = padded(data)
        out += code("8BIM") + code(key) + struct.pack("<ii", 0, len(data)) + data
    return out


def main(argv) -> None:
    # The options describe other plug-ins (test fixtures); without them the
    # output is Glyphary's own PiPL.
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("--name", default="Glyphary")
    parser.add_argument("--entry", default="EntryPointFunc", help="entry point symbol")
    parser.add_argument("--kind", default="AEgx", help="four-character plug-in kind")
    parser.add_argument("--truncate", type=int, metavar="BYTES", help="keep only the first BYTES bytes")
    args = parser.parse_args(argv)
    data = build(properties(args.name, args.entry, args.kind))
    if args.truncate is not None:
        data = data[:args.truncate]
    with open(args.output, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv[1:])
