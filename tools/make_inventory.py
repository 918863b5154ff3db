#!/usr/bin/env python3
"""Writes assets/content/inventory.json: the drawn content of the inventory.

  pic_<key>            the picture of each of the 61 items, drawn around (0, 0), 150 units wide
  EggPicture           one egg: the eggs' picture is three of it, and the rooms place it too
  item_<key>           the item clip of the bar (frame 1 idle, frame 2 selected), the picture at
                       scale 0.4; stacked items carry the counter text `gtxt`
  SlotMarker           a slot of the bar (frame 1 plain, frame 2 highlighted)
  InvContent           the bar's content: slot markers nn0..nn34 and item clips md1..md61
  Symbol407copy3_269   the bar `pannals`: window, mask, content and the scroll buttons
  ItemCaption          the caption `ntxt`: frame k names item k, label "end" is blank
  FlyItem              the flying item `called`: frame k shows the picture of item k
  FlyGlow, PickMarker  the glow `drops` and the marker `called1`
  InvPanel             the inspection panel `panel`: frame 1 closed, a page clip on frames 2..14
                       and 18, the closer fgdxgdfg_181 on every open frame
  wq...                empty page clips, written only while no other content file defines them

The item ids, keys and captions come from the catalogue table in inventory/Catalogue.cpp, the
one place where they are written; this script reads the first three fields of each row there.
The pictures themselves are drawn below, one small function per key.

Usage: tools/make_inventory.py [--check]
  --check   only compare: exit 1 when the file on disk differs from what would be written
"""
import glob
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes"))
from common import ROOT, line, oval, poly, rect, render, rrect, text, write_or_check  # noqa: E402

CATALOGUE = os.path.join(ROOT, "inventory", "Catalogue.cpp")
OUT = os.path.join(ROOT, "assets", "content", "inventory.json")

# ---------------------------------------------------------------- the bar's geometry
SLOTS = 35           # five to a page, seven pages
PITCH = 76           # 380 / 5
FIRST_X, FIRST_Y = 40, 90
ITEM_SCALE = 0.4     # the picture in the bar; the flying item lands at this scale
WINDOW = [0, 52, 104, 380]  # the bar's window (and mask), in shell units
STACKED = {10, 18, 38, 42, 43}
CAPTION_AT = (100, 440)  # where the shell places the caption `ntxt`
PANEL = [116, 56, 568, 372]  # the open inspection panel, right of the bar, below the top strip

# Panel frame -> page clip (the pages of the inspectable items).
PAGES = {
    2: "wqSymbol28_177", 3: "wqSymbol21copy_185", 4: "wqSymbol25_224", 5: "wqSymbol32_231",
    6: "wqSymbol27_234", 7: "wqSymbol20_237", 8: "wqSymbol33_241", 9: "wqSymbol31_244",
    10: "wqSymbol26_246", 11: "wqSymbol24_249", 12: "wqSymbol23_252", 13: "wqSymbol30_253",
    14: "wqSymbol29_257", 18: "wqSymbol34_261",
}


def read_catalogue():
    rows = re.findall(r'^\s*\{(\d+),\s*"(\w+)",\s*"([^"]*)",\s*$', open(CATALOGUE).read(), re.M)
    items = [(int(i), k, c) for i, k, c in rows]
    ids = [i for i, _, _ in items]
    if ids != list(range(1, 62)):
        sys.exit("make_inventory: the catalogue rows are not ids 1..61 in order: %s" % ids)
    return items


INK = "#2a1d12"
# The glazed tile and the piece broken out of it.
EGGS = "three eggs"  # drawn as three placements of EggPicture, not as shapes
TILE_GLAZE, TILE_BLUE = "#f3f5f7", "#2f5d9e"
TILE_NOTCH = [(-15, -55), (-10, -45), (-12, -37), (-3, -33), (6, -39), (10, -35), (15, -55)]


def button(colour, ring="#d9d9d9"):
    return [oval(0, 0, 52, 52, ring, INK, 3), oval(0, -4, 40, 40, colour, INK, 2), oval(-12, -18, 12, 8, "#ffffff", alpha=0.5)]


def pot(body, rim, extra=()):
    return [poly([(-40, -30), (40, -30), (55, 10), (40, 55), (-40, 55), (-55, 10)], body, INK, 3),
            rrect(-46, -44, 92, 16, 6, rim, INK, 2)] + list(extra)


def turned(points, deg, about=(0, 0)):
    """The points turned by `deg` degrees (clockwise on the screen) about `about`."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    ox, oy = about
    return [(round(ox + (x - ox) * c - (y - oy) * s, 1), round(oy + (x - ox) * s + (y - oy) * c, 1)) for x, y in points]


def ellipse_points(cx, cy, rx, ry, deg=0, n=28, start=0, end=360):
    """The outline of an ellipse (or an arc of it, `start`..`end` degrees) turned by `deg`."""
    pts = [(cx + rx * math.cos(math.radians(start + (end - start) * k / n)),
            cy + ry * math.sin(math.radians(start + (end - start) * k / n))) for k in range(n + (0 if end - start == 360 else 1))]
    return turned(pts, deg, (cx, cy))


def band_of(points, y0, y1):
    """The part of a polygon between the heights y0 and y1 (the polygon cut by two level lines)."""
    def cut(pts, y, keep_below):
        out = []
        for k, (x2, y2) in enumerate(pts):
            x1, y1_ = pts[k - 1]
            in1 = y1_ >= y if keep_below else y1_ <= y
            in2 = y2 >= y if keep_below else y2 <= y
            if in1 != in2:
                t = (y - y1_) / (y2 - y1_)
                out.append((round(x1 + t * (x2 - x1), 1), y))
            if in2:
                out.append((x2, y2))
        return out
    return cut(cut(points, y0, True), y1, False)


# ---------------------------------------------------------------- the 61 pictures
def pictures():
    p = {}
    p["stick"] = [poly([(-62, 40), (54, -50), (64, -38), (-50, 52)], "#9b6a3c", INK, 3),
                  line([(-20, 14), (-8, 4)], "#6e4725", 3), line([(20, -18), (30, -26)], "#6e4725", 3)]
    p["stone"] = [poly([(-58, 20), (-40, -30), (5, -48), (50, -25), (60, 20), (30, 48), (-30, 46)], "#8d8f93", INK, 3),
                  oval(-10, -10, 14, 8, "#b4b6ba"), oval(24, 18, 8, 5, "#6f7175")]
    p["glass"] = [oval(-14, -14, 44, 44, "#bfe6f5", INK, 6), oval(-26, -26, 12, 8, "#ffffff", alpha=0.7),
                  poly([(14, 18), (24, 10), (66, 56), (56, 66)], "#6b3f1f", INK, 3)]
    p["rope"] = [oval(0, 0, 56, 56, None, "#c8a165", 12), oval(0, 0, 38, 38, None, "#b08a50", 10),
                 oval(0, 0, 20, 20, None, "#c8a165", 8), line([(50, 20), (70, 60)], "#c8a165", 10)]
    p["hammer"] = [rrect(-10, -30, 20, 95, 4, "#9b6a3c", INK, 3), rrect(-50, -60, 100, 36, 6, "#7d8288", INK, 3),
                   rect(30, -60, 20, 36, "#5f646a", INK, 2)]
    p["bow"] = [line([(-30, -65), (10, -40), (25, 0), (10, 40), (-30, 65)], "#8a5a2b", 9),
                line([(-30, -65), (-30, 65)], "#e6e0cf", 2)]
    p["arrow"] = [line([(-60, 45), (45, -35)], "#8a5a2b", 6), poly([(60, -48), (30, -40), (50, -20)], "#7d8288", INK, 2),
                  poly([(-60, 45), (-70, 30), (-55, 35)], "#c0392b"), poly([(-60, 45), (-45, 55), (-50, 40)], "#c0392b")]
    # The chip broken out of the tile's top edge (the tile's notch, four times as large, as the
    # page lays it at 0.4 over the tile at 1.6): cream glaze with the blue border running across,
    # its broken thickness showing below.
    chip = [(x * 4, (y + 45) * 4) for x, y in TILE_NOTCH]
    p["piece"] = [poly([(x + 7, y + 9) for x, y in chip], "#a8926a", INK, 3), poly(chip, TILE_GLAZE, INK, 3),
                  poly(band_of(chip, -12, 4), TILE_BLUE),
                  line([(-48, -30), (-20, -33)], "#ffffff", 4, alpha=0.7)]
    # A glazed wall tile, a chip broken out of its top edge (the notch the tile piece fills) and a
    # crack running down from it.
    edge = [(-55, -55)] + TILE_NOTCH + [(55, -55), (55, 55), (-55, 55)]
    p["tile"] = [rrect(-52, -50, 114, 114, 6, "#00000033"), poly(edge, TILE_GLAZE, INK, 3),
                 poly(band_of(edge, -48, -44), TILE_BLUE), rect(-48, -48, 4, 96, TILE_BLUE), rect(44, -48, 4, 96, TILE_BLUE),
                 rect(-48, 44, 96, 4, TILE_BLUE)] + \
        [oval(x, y, 10, 16, TILE_BLUE) for x, y in ((0, -8), (0, 24))] + [oval(x, 8, 16, 10, TILE_BLUE) for x in (-16, 16)] + \
        [oval(0, 8, 7, 7, "#e0a526", INK, 1), line([(4, -26), (-4, -8), (8, 14), (-2, 40), (6, 55)], INK, 2.5),
         line([(-44, -40), (-20, -40)], "#ffffff", 3, alpha=0.6)]
    p["sticks"] = [poly([(-55, 40), (40, -50), (50, -42), (-45, 48)], "#9b6a3c", INK, 2),
                   poly([(-30, 55), (55, -20), (62, -10), (-22, 62)], "#8a5a2b", INK, 2),
                   poly([(-62, 10), (20, -60), (28, -52), (-55, 18)], "#a9773f", INK, 2)]
    # A hand crank: the square-ended shaft (bottom left) that goes into a socket, the arm, and the
    # turned wooden grip at the top.
    p["crank"] = [rect(-70, 36, 18, 24, "#5f646a", INK, 2), line([(-54, 48), (-18, 48)], INK, 14),
                  line([(-54, 48), (-18, 48)], "#9aa1a8", 9), line([(-18, 48), (22, -34)], INK, 20),
                  line([(-18, 48), (22, -34)], "#7d8288", 15), line([(-14, 36), (18, -28)], "#c5cbd1", 3),
                  oval(-18, 48, 13, 13, "#6f757b", INK, 2), oval(22, -34, 11, 11, "#6f757b", INK, 2),
                  rrect(24, -50, 48, 30, 14, "#a0652f", INK, 3), line([(34, -44), (62, -44)], "#d39a5c", 3),
                  line([(36, -30), (60, -30)], "#7a4a20", 2)]
    p["pipe"] = [rrect(-68, -14, 136, 28, 4, "#8e9aa4", INK, 3), rect(-68, -20, 14, 40, "#6f7b85", INK, 2),
                 rect(54, -20, 14, 40, "#6f7b85", INK, 2)]
    p["shortpipe"] = [rrect(-36, -14, 72, 28, 4, "#8e9aa4", INK, 3), rect(-36, -20, 12, 40, "#6f7b85", INK, 2),
                      rect(24, -20, 12, 40, "#6f7b85", INK, 2)]
    p["crowbar"] = [line([(-50, 60), (30, -40), (40, -55), (56, -50)], "#b03a2e", 10),
                    line([(-50, 60), (-62, 52)], "#b03a2e", 10)]
    p["box"] = [rrect(-55, -30, 110, 75, 4, "#8a5a2b", INK, 3), rrect(-58, -45, 116, 20, 4, "#a9773f", INK, 3),
                rect(-10, -10, 20, 26, "#d4a437", INK, 2), oval(0, 0, 4, 4, INK)]
    p["pin"] = [line([(-50, 50), (40, -40)], "#c0c4c8", 5), oval(46, -46, 14, 14, "#e84393", INK, 2)]
    p["ring"] = [oval(0, 10, 42, 42, None, "#d4a437", 10), poly([(-14, -40), (14, -40), (22, -54), (0, -68), (-22, -54)], "#7fd6f5", INK, 2)]
    p["nails"] = [line([(-40, -50), (-40, 50)], "#8e9aa4", 6), rect(-54, -58, 28, 8, "#6f7b85", INK, 1),
                  line([(0, -40), (0, 60)], "#8e9aa4", 6), rect(-14, -48, 28, 8, "#6f7b85", INK, 1),
                  line([(40, -55), (40, 45)], "#8e9aa4", 6), rect(26, -63, 28, 8, "#6f7b85", INK, 1)]
    # The ladder as it stands in the Hall (44 by 232 there, this picture at 1.547 times its size,
    # its foot at the bottom): two rails and nine rungs.
    k = 232 / 150
    rails = [[(x, -75), (x, 75)] for x in (-22 / k, 22 / k)]
    rungs = [[(-22 / k, round((yy - 360 + 116) / k, 1)), (22 / k, round((yy - 360 + 116) / k, 1))] for yy in range(144, 360, 26)]
    p["ladder"] = [line(r, INK, 6) for r in rungs] + [line(r, "#c8955a", 3.5) for r in rungs] + \
        [line(r, INK, 8.5) for r in rails] + [line(r, "#9b6a3c", 5.5) for r in rails]
    p["honey"] = [pot("#e0a526", "#a06b14")[0], rrect(-46, -44, 92, 16, 6, "#f3efe2", INK, 2),
                  text(-40, 0, 80, 30, "HONEY", 16, INK, bold=True)]
    p["redbutton"] = button("#d63a2f")
    p["bluebutton"] = button("#2f6fd6")
    p["hook"] = [line([(0, -60), (0, 20), (-10, 45), (-35, 45), (-45, 25)], "#6f7b85", 9), oval(0, -62, 10, 10, None, "#6f7b85", 5)]
    # The iron hook with the rope tied to its eye, the rest of the rope in a coil.
    p["grapnel"] = [oval(30, -34, 30, 30, None, "#c8a165", 9), oval(30, -34, 16, 16, None, "#b08a50", 7),
                    line([(-20, -40), (-8, -58), (10, -60)], "#c8a165", 7),
                    line([(-20, -40), (-20, 30), (-30, 55), (-52, 55), (-62, 35)], "#6f7b85", 9),
                    oval(-20, -44, 9, 9, None, "#6f7b85", 5), line([(-28, -34), (-12, -34)], "#c8a165", 6)]
    p["key"] = [oval(-36, 0, 24, 24, None, "#d4a437", 9), line([(-12, 0), (64, 0)], "#d4a437", 9),
                line([(44, 0), (44, 20)], "#d4a437", 8), line([(58, 0), (58, 16)], "#d4a437", 8)]
    p["claypot"] = pot("#b5633a", "#8c4a2a", [line([(-40, 10), (40, 10)], "#8c4a2a", 3)])
    # An oil can: the wide brass body, the long spout with a drop of oil at its tip, the loop of
    # its handle.
    p["oilpot"] = [oval(-46, 6, 16, 22, None, INK, 9), oval(-46, 6, 16, 22, None, "#b07a26", 5),
                   poly([(-44, 58), (44, 58), (40, 20), (12, -14), (-12, -14), (-40, 20)], "#c98b2e", INK, 3),
                   rrect(-10, -24, 20, 12, 3, "#8c5e1c", INK, 2),
                   poly([(18, 4), (60, -56), (66, -52), (28, 14)], "#b07a26", INK, 2),
                   line([(-30, 46), (30, 46)], "#8c5e1c", 3), line([(-26, 24), (-10, 2)], "#f1c877", 4),
                   poly([(66, -44), (58, -28), (62, -20), (70, -20), (74, -28)], "#f2b631", INK, 2)]
    p["salt"] = [rrect(-35, -40, 70, 95, 10, "#f1f1f1", INK, 3), rrect(-35, -58, 70, 22, 6, "#9aa3ab", INK, 2),
                 oval(-10, -48, 3, 3, INK), oval(10, -48, 3, 3, INK), text(-30, -5, 60, 30, "SALT", 15, INK, bold=True)]
    p["bucket"] = [poly([(-50, -30), (50, -30), (38, 55), (-38, 55)], "#7b8b99", INK, 3),
                   line([(-48, -30), (-40, -70), (40, -70), (48, -30)], INK, 4), line([(-46, -5), (46, -5)], "#5d6b78", 3)]
    # A pestle: a club of grey stone, thick and round where it grinds, narrow where it is held.
    club = turned([(-10, -66), (10, -66), (14, -40), (30, 20), (32, 44), (20, 62), (0, 68), (-20, 62), (-32, 44), (-30, 20),
                   (-14, -40)], 35)
    p["pestle"] = [poly(club, "#9a9da2", INK, 3), poly(turned([(-8, -60), (-2, -60), (-6, -30)], 35), "#c4c7cb"),
                   oval(-14, 26, 4, 3, "#6f7175"), oval(-4, 38, 3, 2, "#6f7175"), oval(-24, 12, 3, 2, "#6f7175"),
                   oval(-4, 20, 10, 6, "#b8bbbf")]
    # A wad of cotton wool soaked with oil: white tufts with loose fibres, an amber stain spread
    # through its lower side, oil running from it in a drop.
    puffs = [(-34, 4, 20), (-18, -20, 22), (10, -26, 22), (34, -6, 20), (24, 20, 20), (-2, 26, 22), (-26, 24, 18), (0, 0, 32)]
    fibres = [[(-52, 0), (-62, -6)], [(-36, -32), (-44, -44)], [(14, -46), (20, -58)], [(52, -10), (62, -18)], [(-40, 38), (-50, 46)]]
    stain = [(-30, 10), (-8, 2), (18, 8), (40, 4), (42, 22), (28, 38), (4, 46), (-18, 42), (-34, 30)]
    p["cotton"] = [line(f, "#c9c0a8", 3) for f in fibres] + [oval(x, y, r + 3, r + 3, INK) for x, y, r in puffs] + \
        [oval(x, y, r, r, "#fbf7ea") for x, y, r in puffs] + \
        [line([(-34, -10), (-22, -18), (-10, -12)], "#c9c0a8", 3), line([(4, -30), (16, -36), (26, -28)], "#c9c0a8", 3),
         poly(stain, "#d8952a", alpha=0.7), oval(-6, 28, 10, 4, "#fff3c4", alpha=0.9), oval(24, 18, 6, 3, "#fff3c4", alpha=0.9),
         line([(8, 46), (8, 54)], "#d8952a", 4), poly([(8, 52), (-2, 64), (8, 72), (18, 64)], "#e0a526", INK, 2)]
    p["mortar"] = [poly([(-62, -20), (62, -20), (40, 45), (-40, 45)], "#9a9da2", INK, 3), oval(0, -20, 62, 14, "#6f7175", INK, 2),
                   rect(-30, 45, 60, 12, "#7a7c80", INK, 2)]
    p["water"] = [rrect(-28, -30, 56, 90, 14, "#6ec6f0", INK, 3), rrect(-14, -60, 28, 32, 4, "#9fdcf7", INK, 2),
                  rrect(-16, -70, 32, 12, 3, "#2f6fd6", INK, 2), rrect(-20, 10, 40, 40, 10, "#3d9ad1", alpha=0.6)]
    p["neem"] = [line([(-55, 55), (50, -50)], "#5b8a2e", 4)] + \
        [oval(x, y, 16, 7, "#4f9a32", INK, 1) for x, y in ((-30, 20), (-10, 0), (10, -20), (30, -38), (-20, 40), (0, 18), (22, -2))]
    p["leaf"] = [poly([(-55, 55), (-40, -10), (0, -55), (55, -55), (40, 0), (0, 40)], "#3f9b3a", INK, 3),
                 line([(-55, 55), (40, -40)], "#2c6e28", 3)]
    p["paste"] = [oval(0, 20, 58, 30, "#d9d4c5", INK, 3), oval(0, 6, 50, 16, "#58a83b", INK, 2), oval(-14, 2, 12, 5, "#8bd16a")]
    p["potion"] = [oval(0, 22, 40, 38, "#37b24d", INK, 3), rrect(-12, -48, 24, 36, 4, "#a3e4b0", INK, 2),
                   rrect(-15, -62, 30, 14, 3, "#8a5a2b", INK, 2), oval(-14, 12, 10, 14, "#ffffff", alpha=0.4)]
    # Three of the one egg (EggPicture) that lies in the nest and sits in the egg stand's cups.
    p["eggs"] = [EGGS]
    p["star"] = [poly([(0, -64), (16, -20), (62, -20), (25, 8), (40, 54), (0, 26), (-40, 54), (-25, 8), (-62, -20), (-16, -20)],
                      "#f4c430", INK, 3)]
    p["disc"] = [oval(0, 0, 56, 56, "#c9a227", INK, 3), oval(0, 0, 36, 36, None, "#8d6e14", 3), oval(0, 0, 8, 8, INK)]
    p["note"] = [poly([(-50, -60), (40, -60), (50, -48), (50, 60), (-50, 60)], "#f3ead2", INK, 3)] + \
        [line([(-36, y), (36, y)], "#8c7a5a", 3) for y in (-36, -16, 4, 24, 44)]
    p["icons"] = [rrect(-62, -30, 36, 50, 4, "#4a69bd", INK, 2), oval(-44, -8, 10, 10, "#f6e58d"),
                  rrect(-18, -40, 36, 50, 4, "#b33939", INK, 2), poly([(0, -28), (10, -4), (-10, -4)], "#f6e58d"),
                  rrect(26, -30, 36, 50, 4, "#218c74", INK, 2), rect(36, -14, 16, 16, "#f6e58d")]
    p["pieces"] = [poly([(-55, -10), (-15, -50), (5, -10)], "#e17055", INK, 3), poly([(0, 0), (50, -30), (55, 30)], "#00b894", INK, 3),
                   poly([(-50, 20), (-5, 10), (-20, 55)], "#0984e3", INK, 3)]
    p["gear"] = [oval(0, 0, 50, 50, "#b08d3a", INK, 3)] + \
        [rect(x - 9, y - 9, 18, 18, "#b08d3a", INK, 2) for x, y in ((0, -56), (0, 56), (-56, 0), (56, 0), (40, 40), (-40, -40), (40, -40), (-40, 40))] + \
        [oval(0, 0, 16, 16, "#6b5420", INK, 2)]
    p["screwdriver"] = [rrect(-16, -66, 32, 60, 8, "#e1b12c", INK, 3), rect(-5, -6, 10, 60, "#bdc3c7", INK, 2),
                        poly([(-5, 54), (5, 54), (0, 68)], "#7f8c8d", INK, 1)]
    p["spring"] = [line([(-30, -60), (30, -45), (-30, -30), (30, -15), (-30, 0), (30, 15), (-30, 30), (30, 45), (-30, 60)], "#7f8c8d", 7)]
    p["lantern"] = [rrect(-34, -40, 68, 84, 8, "#f9e79f", INK, 3), oval(0, 2, 16, 22, "#f39c12"), rrect(-40, 40, 80, 14, 3, INK),
                    rrect(-40, -52, 80, 14, 3, INK), line([(-20, -52), (0, -70), (20, -52)], INK, 4)]
    # The board the three buttons go in, as its page shows it: a wooden board with a dark display
    # and three empty sockets, each ringed in the colour of the button it takes.
    p["buttonboard"] = [rrect(-66, -50, 132, 100, 8, "#9b6a3c", INK, 3), rrect(-58, -42, 116, 84, 6, "#8a5a2b"),
                        rrect(-40, -40, 80, 28, 5, "#10261a", INK, 2)] + \
        [line([(x - 5, -26), (x + 5, -26)], "#5fa87a", 3) for x in (-24, -8, 8, 24)] + \
        [c for x, colour in ((-38, "#2e6fb7"), (0, "#2f9e44"), (38, "#c0392b"))
         for c in (oval(x, 20, 15, 15, "#1b1b1b", INK, 2), oval(x, 20, 15, 15, None, colour, 4), oval(x, 24, 9, 6, "#000000"))]
    # A hollow ball opened along its seam: the dark inside of the lower half, the upper half lifted
    # above it (the small ball goes in between).
    p["hollowball"] = [poly(ellipse_points(0, 14, 56, 52, start=0, end=180), "#e67e22", INK, 3),
                       oval(0, 14, 56, 14, "#3b2313", INK, 3), oval(0, 18, 44, 8, "#1f120a"),
                       line(ellipse_points(0, 14, 50, 46, start=30, end=80, n=6), "#b85f14", 5),
                       poly(ellipse_points(0, -16, 56, 50, deg=-12, start=180, end=360), "#e67e22", INK, 3),
                       line(ellipse_points(0, -16, 56, 12, deg=-12, start=0, end=180, n=12), "#b85f14", 3),
                       oval(-22, -40, 12, 7, "#ffffff", alpha=0.5)]
    p["ball"] = [oval(0, 0, 34, 34, "#e74c3c", INK, 3), oval(-10, -12, 10, 7, "#ffffff", alpha=0.6)]
    p["glue"] = [rrect(-26, -30, 52, 86, 8, "#ecf0f1", INK, 3), poly([(-10, -30), (10, -30), (4, -64), (-4, -64)], "#e67e22", INK, 2),
                 text(-24, 0, 48, 26, "GLUE", 13, INK, bold=True)]
    # The broken watch has no hand and no pin, and its glass is cracked; the mended one has both hands.
    p["watch"] = [oval(0, 8, 52, 52, "#d4a437", INK, 3), oval(0, 8, 42, 42, "#fdfaf0", INK, 2), rect(-8, -58, 16, 14, "#d4a437", INK, 2),
                  oval(0, -64, 10, 8, None, "#d4a437", 3)] + \
        [line([(0, y0), (0, y1)], INK, 3) for y0, y1 in ((-34, -26), (42, 50))] + \
        [line([(x0, 8), (x1, 8)], INK, 3) for x0, x1 in ((-34, -26), (26, 34))] + \
        [line([(-30, -14), (-8, 4), (-14, 18), (10, 38)], "#7d8288", 2), line([(-8, 4), (18, -6)], "#7d8288", 2)]
    # The house of the photo's page; its numbers are read on the page, not in the bar.
    p["photo"] = [rect(-60, -46, 120, 92, "#f5f0e1", INK, 3), rect(-50, -36, 100, 64, "#b59b6e", INK, 2),
                  poly([(-28, 28), (-28, -2), (0, -24), (28, -2), (28, 28)], "#8a6f48", INK, 2),
                  rect(-7, 8, 14, 20, "#5a4630"), rect(-22, 0, 10, 10, "#e8d9b0"), rect(12, 0, 10, 10, "#e8d9b0")]
    # The board with its three windows, drawn as the Cellar's wall shows it hung on the pegs (there
    # at 2.4 times this size, 360 by 200, with its words set over it).
    k = 2.4
    p["board"] = [rect(-180 / k, -100 / k, 360 / k, 200 / k, "#6b4a2a", INK, 2),
                  line([(-180 / k, -40 / k), (180 / k, -40 / k)], "#5b3b22", 1.5),
                  line([(-180 / k, 40 / k), (180 / k, 40 / k)], "#5b3b22", 1.5)] + \
        [rect((-130 + 100 * i) / k, -30 / k, 60 / k, 70 / k, "#00000000", INK, 2) for i in range(3)]
    p["lever"] = [rrect(-40, 30, 80, 26, 6, "#7f8c8d", INK, 3), line([(0, 36), (30, -50)], "#95a5a6", 10), oval(32, -56, 14, 14, "#c0392b", INK, 2)]
    p["greenbutton"] = button("#2fb45a")
    # A watch's hand of blued steel: the ring it turns on and a spade-shaped tip.
    hand = [(-5, 40), (-5, -24), (-18, -36), (0, -68), (18, -36), (5, -24), (5, 40)]
    p["clockhand"] = [poly(turned(hand, 45), "#2e4a7a", INK, 3), oval(-28, 28, 16, 16, "#2e4a7a", INK, 3),
                      oval(-28, 28, 6, 6, "#fdfaf0", INK, 1), poly(turned([(0, -58), (6, -38), (-6, -38)], 45), "#7f9fd4")]
    p["tin"] = [rrect(-40, -44, 80, 96, 4, "#b2bec3", INK, 3), oval(0, -44, 40, 10, "#dfe6e9", INK, 2),
                rect(-40, -10, 80, 30, "#d63031"), text(-40, -10, 80, 30, "TIN", 15, "#ffffff", bold=True)]
    # A sewing needle: tapering to its point, the long eye at its head, a red thread through the eye
    # curling away.
    shaft = turned([(0, -62), (4, -58), (5, -40), (3, 50), (0, 66), (-3, 50), (-5, -40), (-4, -58)], 45)
    p["needle"] = [poly(shaft, "#c8cdd2", INK, 2), poly(turned(ellipse_points(0, -48, 1.8, 9, n=12), 45), "#2a2f38"),
                   line(turned([(-1, -52), (-1, 30)], 45), "#ffffff", 1.5, alpha=0.7),
                   line([(34, -34), (52, -20), (56, 4), (40, 16), (26, 4), (36, -8), (60, 0), (68, 26)], "#c0392b", 4)]
    p["mendedwatch"] = p["watch"][:8] + [line([(0, 8), (0, -24)], "#2e4a7a", 4), line([(0, 8), (22, 18)], "#2e4a7a", 4),
                                         oval(0, 8, 5, 5, "#c0392b", INK, 1)]
    p["scroll"] = [rect(-44, -50, 88, 100, "#f3e3b3", INK, 3), oval(-44, 0, 10, 52, "#d9b56b", INK, 2), oval(44, 0, 10, 52, "#d9b56b", INK, 2),
                   line([(-28, -20), (28, -20)], "#8c7a5a", 3), line([(-28, 0), (28, 0)], "#8c7a5a", 3), line([(-28, 20), (20, 20)], "#8c7a5a", 3)]
    return p


# ---------------------------------------------------------------- symbols
def symbols(items, defined_elsewhere):
    pics = pictures()
    out = []
    out.append({"name": "EggPicture", "art": [{"shapes": [
        oval(0, 0, 24, 32, "#f6ecd9", INK, 3), oval(-7, 8, 3.5, 3.5, "#b89a6a"), oval(9, 18, 3, 3, "#b89a6a"),
        oval(-4, 26, 3, 3, "#b89a6a"), oval(-10, -14, 7, 9, "#ffffff", alpha=0.6)]}]})
    for i, key, _ in items:
        if key not in pics:
            sys.exit("make_inventory: no picture drawn for item %d (%s)" % (i, key))
        if pics[key] == [EGGS]:
            out.append({"name": "pic_" + key, "children": [
                {"symbol": "EggPicture", "x": x, "y": y, "mouse": False} for x, y in ((-26, 12), (24, 18), (0, -18))]})
            continue
        out.append({"name": "pic_" + key, "art": [{"shapes": pics[key]}]})

    out.append({"name": "ItemCount", "text": {"w": 30, "h": 20, "size": 14, "color": "#ffffff", "align": "center",
                                                "bold": True, "initial": ""}})
    for i, key, _ in items:
        sym = {"name": "item_" + key, "frames": 2, "hit": [-30, -30, 60, 60],
               "art": [{"frames": [2, 2], "shapes": [rrect(-31, -31, 62, 62, 9, "#ffd86b", "#ffb400", 3, alpha=0.55)]}],
               "children": [{"name": "pic", "symbol": "pic_" + key, "scale": ITEM_SCALE, "frames": [1, 2], "mouse": False}]}
        if i in STACKED:
            sym["children"].append({"symbol": "CountBadge", "x": 16, "y": 18, "frames": [1, 2], "mouse": False})
            sym["children"].append({"name": "gtxt", "symbol": "ItemCount", "x": 1, "y": 8, "frames": [1, 2], "mouse": False})
        out.append(sym)
    out.append({"name": "CountBadge", "art": [{"shapes": [oval(0, 0, 14, 11, "#c0392b", "#ffffff", 2)]}]})

    out.append({"name": "SlotMarker", "frames": 2, "art": [
        {"frames": [1, 1], "shapes": [rrect(-32, -32, 64, 64, 9, "#ffffff14", "#8a8f9c", 1)]},
        {"frames": [2, 2], "shapes": [rrect(-33, -33, 66, 66, 10, "#ffd86b33", "#ffd86b", 3)]}]})
    children = [{"name": "nn%d" % n, "symbol": "SlotMarker", "x": FIRST_X, "y": FIRST_Y + PITCH * n, "mouse": False}
                for n in range(SLOTS)]
    # Items never held wait off-screen; a pickup sets y and the re-layout brings them to a slot.
    children += [{"name": "md%d" % i, "symbol": "item_" + key, "x": -500, "y": FIRST_Y, "button": True,
                  "mouseChildren": False} for i, key, _ in items]
    out.append({"name": "InvContent", "children": children})

    out.append({"name": "ScrollUpBtn", "hit": [-14, -22, 28, 44], "art": [{"shapes": [
        rrect(-12, -22, 24, 44, 8, "#2b2f3b", "#d4a437", 2), poly([(-7, -4), (0, 8), (7, -4)], "#d4a437")]}]})
    out.append({"name": "ScrollDownBtn", "hit": [-14, -22, 28, 44], "art": [{"shapes": [
        rrect(-12, -22, 24, 44, 8, "#2b2f3b", "#d4a437", 2), poly([(-7, 4), (0, -8), (7, 4)], "#d4a437")]}]})
    x, y, w, h = WINDOW
    out.append({"name": "Symbol407copy3_269", "mask": WINDOW,
                "art": [{"shapes": [rect(x, y, w, h, "#0b0d12cc"), line([(76, y), (76, y + h)], "#5a5f6e", 1)]}],
                "children": [{"name": "content", "symbol": "InvContent"},
                             {"name": "mov_dwn", "symbol": "ScrollDownBtn", "x": 90, "y": y + 26, "button": True},
                             {"name": "mov_up1", "symbol": "ScrollUpBtn", "x": 90, "y": y + h - 26, "button": True}]})

    # Caption: the shell places it at (100, 440), where the banner covers the screen during play;
    # it is drawn in the free strip at the top left of the screen instead.
    cx, cy = CAPTION_AT
    art = [{"frames": [i, i], "shapes": [rrect(8 - cx, 12 - cy, 290, 32, 8, "#0b0d12cc", "#5a5f6e", 1),
                                          text(18 - cx, 12 - cy, 274, 32, caption, 16, "#f6e7a8", align="left", bold=True)]}
           for i, _, caption in items]
    out.append({"name": "ItemCaption", "frames": 62, "labels": {"end": 62}, "art": art})

    out.append({"name": "FlyItem", "frames": 61, "children": [
        {"symbol": "pic_" + key, "frames": [i, i], "mouse": False} for i, key, _ in items]})
    out.append({"name": "FlyGlow", "art": [{"shapes": [
        oval(0, 0, 120, 120, "#fff3b0", alpha=0.25), oval(0, 0, 95, 95, "#fff3b0", alpha=0.35), oval(0, 0, 70, 70, "#fffbe0", alpha=0.5)]}]})
    out.append({"name": "PickMarker"})

    # The inspection panel: right of the bar, above the caption.
    page_children = [{"name": "page", "symbol": cls, "frames": [f, f]} for f, cls in sorted(PAGES.items())]
    px, py, pw, ph = PANEL
    page_children.append({"name": "close_btn", "symbol": "fgdxgdfg_181", "frames": [2, 18], "x": px + pw - 30,
                          "y": py + 30, "button": True})
    out.append({"name": "InvPanel", "frames": 18, "art": [{"frames": [2, 18], "shapes": [
        rrect(px, py, pw, ph, 16, "#000000", alpha=0.45),
        rrect(px + 6, py + 6, pw - 12, ph - 12, 14, "#efe4c8", "#6b4a2b", 4)]}], "children": page_children})
    out.append({"name": "fgdxgdfg_181", "hit": [-22, -22, 44, 44], "art": [{"shapes": [
        oval(0, 0, 20, 20, "#b03a2e", "#ffffff", 3), line([(-8, -8), (8, 8)], "#ffffff", 4), line([(-8, 8), (8, -8)], "#ffffff", 4)]}]})
    for f, cls in sorted(PAGES.items()):
        if cls not in defined_elsewhere:
            out.append({"name": cls})
    return out


def defined_elsewhere():
    names = set()
    for path in glob.glob(os.path.join(ROOT, "assets", "content", "**", "*.json"), recursive=True):
        if os.path.abspath(path) == OUT:
            continue
        try:
            doc = json.load(open(path))
        except ValueError:
            continue
        for s in doc.get("symbols", []):
            if isinstance(s, dict) and "name" in s:
                names.add(s["name"])
    return names


def main():
    body = render("Written by tools/make_inventory.py from the item catalogue (inventory/Catalogue.cpp).",
                  symbols(read_catalogue(), defined_elsewhere()))
    return write_or_check({OUT: body}, "tools/make_inventory.py", "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
