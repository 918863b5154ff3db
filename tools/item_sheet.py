#!/usr/bin/env python3
"""A contact sheet of the 61 items as the bar shows them, in docs/screenshots/items-bar.png: the
headless driver starts a new game, gives five items at a time (the bar's one page), takes a
screenshot, and each item's slot is cut out of it at the bar's own size; the slots are laid out
eleven to a row in catalogue order (item 1 at the top left, item 61 the last).

Show the sheet to someone who has not played and ask them to name each picture: a picture they
cannot name as its catalogue caption says is one to redraw in tools/make_inventory.py. With
--shuffled DIR the slots are written one to a file instead, DIR/p01.png .. p61.png, three times
their size and in an order drawn from --seed, with DIR/key.json giving each file's item id: shown
one by one, no picture is named by where it sits among the others.

  tools/item_sheet.py [--build DIR] [--out FILE | --shuffled DIR [--seed N]]
                      (default build; builds escape there)
"""
import argparse
import json
import os
import random
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ITEMS = 61
PAGE = 5       # the bar shows five slots
CELL = 68      # a slot (64 units) and a little of the bar around it
GAP = 4
COLUMNS = 11
BACK = (24, 26, 32, 255)


# ---------------------------------------------------------------- PNG in and out (RGBA, 8 bit)
def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("item_sheet: %s is not a PNG" % path)
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                sys.exit("item_sheet: %s: only 8-bit RGBA, not interlaced, is read" % path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, bpp = zlib.decompress(idat), width * 4, 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------- the driver
class Driver:
    def __init__(self, escape, store):
        self.p = subprocess.Popen([escape, "--headless", "--store", store], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def ask(self, line, must=True):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        reply = json.loads(self.p.stdout.readline())
        if must and not reply.get("ok"):
            sys.exit("item_sheet: %s: %s" % (line, reply))
        return reply

    def close(self):
        self.ask("quit")
        self.p.wait()


def shoot_page(escape, work, ids):
    """The slots of items `ids`, given on a new game: {id: rows of the slot's cell}."""
    d = Driver(escape, os.path.join(work, "store%d" % ids[0]))
    d.ask("settle")
    d.ask("tap ^overlay/SimInterstitial/closeBtn", must=False)  # the interstitial, when it shows
    for line in ("tap play_btn", "settle", "tap next_btn", "settle 20000"):
        d.ask(line)
    for i in ids:
        d.ask("give %d" % i)
    d.ask("settle")
    centres = {}
    for i in ids:
        c = d.ask("clip pannals/content/md%d" % i)
        centres[i] = (round(c["x"]), round(c["y"]))
    shot = os.path.join(work, "page%d.png" % ids[0])
    d.ask("screenshot " + shot)
    d.close()
    width, height, rows = read_png(shot)
    cells = {}
    for i, (cx, cy) in centres.items():
        x0, y0 = cx - CELL // 2, cy - CELL // 2
        if x0 < 0 or y0 < 0 or x0 + CELL > width or y0 + CELL > height:
            sys.exit("item_sheet: item %d's slot (%d, %d) is not on the screen" % (i, cx, cy))
        cells[i] = [rows[y][x0 * 4:(x0 + CELL) * 4] for y in range(y0, y0 + CELL)]
    return cells


def write_shuffled(cells, folder, seed, scale=3):
    """The slots one to a file, p01.png .. p61.png, `scale` times their size, in a shuffled order;
    key.json maps each file's number to its item id."""
    os.makedirs(folder, exist_ok=True)
    ids = sorted(cells)
    random.Random(seed).shuffle(ids)
    key = {}
    for n, i in enumerate(ids, 1):
        big = []
        for line in cells[i]:
            wide = b"".join(bytes(line[x * 4:x * 4 + 4]) * scale for x in range(CELL))
            big += [bytearray(wide) for _ in range(scale)]
        write_png(os.path.join(folder, "p%02d.png" % n), CELL * scale, CELL * scale, big)
        key["p%02d" % n] = i
    with open(os.path.join(folder, "key.json"), "w") as f:
        json.dump(key, f, indent=1)
    print(os.path.join(folder, "key.json"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots", "items-bar.png"))
    ap.add_argument("--shuffled", help="write the slots one to a file, shuffled, in this folder")
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    subprocess.run(["cmake", "-S", ROOT, "-B", build], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "-j" + os.environ.get("JOBS", "4"), "--target", "escape"],
                   check=True, stdout=subprocess.DEVNULL)
    escape = os.path.join(build, "escape")

    cells = {}
    with tempfile.TemporaryDirectory() as work:
        for first in range(1, ITEMS + 1, PAGE):
            cells.update(shoot_page(escape, work, list(range(first, min(first + PAGE, ITEMS + 1)))))

    if args.shuffled:
        write_shuffled(cells, args.shuffled, args.seed)
        return 0
    rows_n = (ITEMS + COLUMNS - 1) // COLUMNS
    width = GAP + COLUMNS * (CELL + GAP)
    height = GAP + rows_n * (CELL + GAP)
    sheet = [bytearray(bytes(BACK) * width) for _ in range(height)]
    for i in range(1, ITEMS + 1):
        col, row = (i - 1) % COLUMNS, (i - 1) // COLUMNS
        x0, y0 = GAP + col * (CELL + GAP), GAP + row * (CELL + GAP)
        for dy, line in enumerate(cells[i]):
            sheet[y0 + dy][x0 * 4:(x0 + CELL) * 4] = line
    write_png(args.out, width, height, sheet)
    print(os.path.relpath(args.out, ROOT))


if __name__ == "__main__":
    sys.exit(main())
