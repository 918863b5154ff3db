#!/usr/bin/env python3
"""Makes the web page's home-screen icons, web/icon-192.png and web/icon-512.png: a door ajar
with light coming through, on the game's dark wall (standard library only; same output on
every run).

Usage: tools/make_icons.py [--check]
  --check   only compare: exit 1 when an icon on disk differs from what would be written
"""
import os
import struct
import sys
import zlib


def png(size, pixel):
    """The bytes of a size x size RGB PNG whose pixel at (u, v) in 0..1 is pixel(u, v)."""
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(pixel((x + 0.5) / size, (y + 0.5) / size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def door(u, v):
    wall = (0x2a, 0x33, 0x40)
    # The door frame and the opening (inside the maskable safe zone: the middle 80 %).
    if 0.30 <= u <= 0.70 and 0.22 <= v <= 0.82:
        if u <= 0.36:  # the light through the gap
            return (0xff, 0xe0, 0x8a)
        if 0.36 < u <= 0.70:  # the door leaf
            if (u - 0.62) ** 2 + (v - 0.54) ** 2 < 0.0012:  # the knob
                return (0xe8, 0xc0, 0x40)
            if 0.40 <= u <= 0.66 and (0.27 <= v <= 0.48 or 0.58 <= v <= 0.78):
                return (0x8a, 0x5a, 0x34)  # panels
            return (0x6e, 0x45, 0x28)
    if 0.27 <= u <= 0.73 and 0.19 <= v <= 0.82:
        return (0x4a, 0x36, 0x26)  # the frame
    if v > 0.82 and 0.18 <= u <= 0.36 + (v - 0.82) * 1.2:
        return (0x8a, 0x7a, 0x55)  # light on the floor
    return wall


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    check = "--check" in sys.argv[1:]
    status = 0
    for size in (192, 512):
        path = os.path.normpath(os.path.join(here, "..", "web", "icon-%d.png" % size))
        body = png(size, door)
        if check:
            old = open(path, "rb").read() if os.path.exists(path) else b""
            if old != body:
                print("%s is not what tools/make_icons.py makes (run it without --check to make it)"
                      % os.path.relpath(path, os.path.join(here, "..")))
                status = 1
            continue
        with open(path, "wb") as f:
            f.write(body)
        print("wrote", path)
    return status


if __name__ == "__main__":
    sys.exit(main())
