#!/usr/bin/env python3
"""Writes the drawn content of the inspection panel's pages, the loose pickups and the
three-step view:

  assets/content/panel.json   the fourteen page clips (wq...) placed on the panel's frames, their
                              spots (Page<id>_mc.., Page<id>_pt1) and the slot clips
  assets/content/loose.json   the twelve loose pickups (Symbol63_126 ..), their spots, and the
                              three-step view Symbol7_147 with its companion dvghSymbol7_148

The pages are drawn on the panel's paper (the panel itself, with its closer, is the inventory's:
assets/content/inventory.json). Items are shown with the inventory's pictures pic_<key>, drawn
around (0, 0) and 150 units wide. The frame numbers and labels of every clip are those its class
scripts (scenes/panel/Pages.cpp, scenes/loose/LoosePickups.cpp, scenes/f3/Symbol7_147.cpp).

Usage: tools/make_panel_content.py [--check]
  --check   only compare: exit 1 when a file on disk differs from what would be written
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes"))
from common import ROOT, lin, line, oval, poly, rad, rect, render, rrect, text, write_or_check  # noqa: E402
from loose import LOOSE  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_inventory import OIL, PASTE, dome, glow, grad, lit, rung_stick, soft_drop  # noqa: E402

PANEL_OUT = os.path.join(ROOT, "assets", "content", "panel.json")
LOOSE_OUT = os.path.join(ROOT, "assets", "content", "loose.json")

INK = "#2a1d12"
PAPER_INK = "#6b4a2b"
HINT_INK = "#5e4126"
SPOT = "#d35400"
HALO = "#fff3b0"

# The panel's paper (inventory.json: InvPanel), in stage units: the pages draw inside it.
PAPER = (128, 68, 544, 348)
TITLE_Y = 74


# ---------------------------------------------------------------- placement helpers
def art(frames, *shapes):
    """Shapes drawn on frames (one number or [first, last])."""
    flat = []
    for s in shapes:
        flat.extend(s if isinstance(s, list) else [s])
    return {"frames": frames if isinstance(frames, list) else [frames, frames], "shapes": flat}


def put(symbol, name=None, frames=None, x=0, y=0, scale=None, alpha=None, keys=None, mouse=None,
        button=False):
    p = {}
    if name:
        p["name"] = name
    p["symbol"] = symbol
    if frames is not None:
        p["frames"] = frames if isinstance(frames, list) else [frames, frames]
    if x:
        p["x"] = x
    if y:
        p["y"] = y
    if scale is not None and scale != 1:
        p["scale"] = scale
    if alpha is not None:
        p["alpha"] = alpha
    if keys:
        p["keys"] = keys
    if mouse is not None:
        p["mouse"] = mouse
    if button:
        p["button"] = True
    return p


def key(frame, **v):
    k = {"frame": frame}
    k.update(v)
    return k


def pic(key_name):
    return "pic_" + key_name


def title(t):
    return text(PAPER[0] + 40, TITLE_Y, PAPER[2] - 110, 30, t, 20, PAPER_INK, bold=True)


def hint(t):
    return text(PAPER[0] + 20, 384, PAPER[2] - 40, 26, t, 15, HINT_INK)


def lifted(shape, dx=4, dy=6, alpha=0.4):
    """A large shape standing out from the page: the shape over its flat, stepped shadow."""
    return soft_drop(shape, dx / 3, dy / 3, alpha=alpha) + [shape]


def halo(cx, cy, r=78):
    """The warm light a result stands in."""
    return [glow(cx, cy, r, r, HALO, 14, 0.6), glow(cx, cy, r - 24, r - 24, "#fffbe6", 10, 0.7)]


# ---------------------------------------------------------------- spots
def spot_symbol(name, ghost=None, ghost_scale=0.36, r=36):
    """A use spot on a page: a ring where the item goes, with a faint picture of what fits."""
    children = []
    if ghost:
        children.append(put(pic(ghost), scale=ghost_scale, alpha=0.3, mouse=False))
    return {"name": name, "hit": [-r - 4, -r - 4, 2 * r + 8, 2 * r + 8], "art": [art(1, [
            glow(0, 0, r + 4, r + 4, "#fff6d8", 6, 0.6), oval(0, 0, r, r, None, SPOT, 3),
            oval(0, 0, r - 7, r - 7, None, SPOT, 1, alpha=0.6)])], "children": children}


def result_symbol(name, result_key, caption, scale=0.9):
    """A result pickup on a page: the new item, large, in a halo, with its name."""
    return {"name": name, "hit": [-80, -80, 160, 160], "art": [art(1, halo(0, 0),
            text(-90, 66, 180, 24, caption, 16, PAPER_INK, bold=True))],
            "children": [put(pic(result_key), scale=scale, mouse=False)]}


# ================================================================ the pages
def page_item1():
    """wqSymbol28_177: the stick takes the stone (frames 2-3), then the rope ("ff" 5-8)."""
    stick = (320, 260)
    head = (412, 192)  # the stick's upper end
    syms = [spot_symbol("Page1_mc", "stone"), spot_symbol("Page1_mc1", "rope"),
            result_symbol("Page1_pt1", "hammer", "Hammer", 1.0)]
    page = {"name": "wqSymbol28_177", "frames": 9, "labels": {"s1": 4, "ff": 5, "end": 9},
            "art": [art([1, 9], title("Wooden stick")),
                    art(1, hint("A stone would make a good head for it.")),
                    art(4, hint("It needs something to tie the stone on."))],
            "children": [
                put(pic("stick"), frames=[1, 8], x=stick[0], y=stick[1], scale=1.6, mouse=False),
                put(pic("stone"), frames=[2, 8], x=head[0], y=head[1], scale=0.5, mouse=False,
                    keys=[key(2, x=560, y=300, alpha=0.4), key(3, x=head[0], y=head[1], alpha=1)]),
                put(pic("rope"), frames=[5, 8], x=head[0] - 6, y=head[1] + 14, scale=0.36, mouse=False,
                    keys=[key(5, scale=0.1, alpha=0.2), key(8, scale=0.36, alpha=1)]),
                put("Page1_mc", "mc", 1, x=head[0], y=head[1]),
                put("Page1_mc1", "mc1", 4, x=head[0] - 6, y=head[1] + 20),
                put(pic("stick"), frames=9, x=stick[0], y=stick[1], scale=1.6, alpha=0.25, mouse=False),
                put("Page1_pt1", "pt1", 9, x=400, y=240),
            ]}
    return [page] + syms


# The ladder page's geometry: two rails, six rungs, a nail at each end of every rung.
RAIL_TOP, RAIL_BOTTOM = 150, 300
RAIL_X0, RAIL_X1 = 160, 560
RUNGS = [196 + 66 * i for i in range(6)]


def rails(second=True, alpha=None):
    shapes = []
    for y in (RAIL_TOP, RAIL_BOTTOM) if second else (RAIL_TOP,):
        shapes += [*lifted(rrect(RAIL_X0, y - 9, RAIL_X1 - RAIL_X0, 18, 5, grad((0, y - 9), (0, y + 9), "#8e9aa4", "metal"), INK, 3, alpha=alpha)),
                   line([(RAIL_X0 + 8, y - 4), (RAIL_X1 - 8, y - 4)], "#ffffff", 2, alpha=0.6 * (alpha or 1))]
    return shapes


def rung(x, y0=RAIL_TOP + 9):
    """A rung between the rails: one of the sticks (the item's own drawing), upright, from y0."""
    return rung_stick((x, y0 + 4), (x, y0 + RAIL_BOTTOM - RAIL_TOP - 22), 14)


def nail_positions():
    out = []
    for x in RUNGS:
        out.append((x, RAIL_TOP))
        out.append((x, RAIL_BOTTOM))
    return out


def page_item12():
    """wqSymbol21copy_185, the ladder page: short pipe (frame 1), sticks ("s1"), nails ("d1"),
    hammer ("d2", sequence 5-40), the ladder ("end" 41)."""
    syms = [spot_symbol("Page12_mc1", "shortpipe", 0.4),
            spot_symbol("Page12_mc5", "hammer"),
            result_symbol("Page12_pt1", "ladder", "Ladder", 1.0),
            # Collection spots: the space between the rails takes a tap with the item selected.
            {"name": "Page12_mc2", "art": [art(1,
                rrect(RAIL_X0 + 10, RAIL_TOP + 12, RAIL_X1 - RAIL_X0 - 20, RAIL_BOTTOM - RAIL_TOP - 24, 8,
                     "#ffffff", SPOT, 2, alpha=0.12))]},
            {"name": "Page12_mc3", "art": [art(1,
                rrect(RAIL_X0 - 6, RAIL_TOP - 22, RAIL_X1 - RAIL_X0 + 12, RAIL_BOTTOM - RAIL_TOP + 44, 10,
                     "#ffffff", SPOT, 2, alpha=0.12))]},
            # Slot clips: frame 1 empty, frame 2 filled.
            {"name": "Symbol117_196", "frames": 2, "art": [
                art(1, rrect(-7, 0, 14, RAIL_BOTTOM - RAIL_TOP - 18, 3, None, "#9b6a3c", 2, alpha=0.5)),
                art(2, rung(0, 0))]},
            {"name": "Symbol176_220", "frames": 2, "art": [
                art(1, oval(0, 0, 7, 7, None, "#5f646a", 2, alpha=0.6)),
                art(2, [oval(0, 0, 8, 8, dome(0, 0, 8, "#b7c0c7", "metal"), INK, 2)], oval(-2, -2, 3, 3, "#ffffff", alpha=0.7))]}]
    children = [
        put("Page12_mc1", "mc1", 1, x=360, y=RAIL_BOTTOM),
    ]
    for i, x in enumerate(RUNGS):
        children.append(put("Symbol117_196", "s%d" % (i + 1), 2, x=x, y=RAIL_TOP + 9, mouse=False))
    for i, (x, y) in enumerate(nail_positions()):
        children.append(put("Symbol176_220", "s%d" % (i + 1), 3, x=x, y=y, mouse=False))
    children += [
        put("Page12_mc2", "mc2", 2),
        put("Page12_mc3", "mc3", 3),
        put("Page12_mc5", "mc5", 4, x=620, y=225),
    ]
    # The hammer strikes each nail in turn, three frames to a nail.
    hammer_keys = []
    for n, (x, y) in enumerate(nail_positions()):
        f = 5 + 3 * n
        hammer_keys.append(key(f, x=x + 26, y=y - 30))
        hammer_keys.append(key(f + 1, x=x + 12, y=y - 14))
    hammer_keys.append(key(40, x=620, y=225))
    children.append(put(pic("hammer"), frames=[5, 40], x=620, y=225, scale=0.45, mouse=False, keys=hammer_keys))
    children.append(put("Page12_pt1", "pt1", 41, x=400, y=235))
    page = {"name": "wqSymbol21copy_185", "frames": 41, "labels": {"s1": 2, "d1": 3, "d2": 4, "end": 41},
            "art": [art([1, 41], title("Long pipe")),
                    art(1, rails(second=False), hint("A second rail would make this a ladder.")),
                    art(2, rails(), hint("Rungs: six sticks, one at a time.")),
                    art([3, 40], rails(), [r for x in RUNGS for r in rung(x)]),
                    art(3, hint("Twelve nails to hold the rungs.")),
                    art([4, 40], [oval(x, y, 8, 8, dome(x, y, 8, "#b7c0c7", "metal"), INK, 2) for x, y in nail_positions()]),
                    art(4, hint("Now knock the nails in.")),
                    art(41, rails(alpha=0.2))],
            "children": children}
    return [page] + syms


def page_item48():
    """wqSymbol25_224, the button page: three sockets (s1 blue 22, s2 green 56, s3 red 21), the
    board lights up (2-4) and shows the first half of the code ("end" 5)."""
    # Each socket, once filled, shows the button's own picture (pic_<colour>button) at half size.
    buttons = {"s1": ("#2e6fb7", "bluebutton"), "s2": ("#2f9e44", "greenbutton"), "s3": ("#c0392b", "redbutton")}
    xs = {"s1": 310, "s2": 400, "s3": 490}
    syms = []
    for s, (c, button) in buttons.items():
        syms.append({"name": "Page48_" + s, "frames": 2, "art": [
            art(1, [oval(0, 0, 26, 26, rad(6, 8, 30, (0, "#000000"), (1, "#2e2e2e")), INK, 3)],
                oval(0, 0, 26, 26, None, c, 2, alpha=0.7))],
            "children": [put(pic(button), frames=2, scale=0.5, mouse=False)]})
    syms.append({"name": "Page48_mc2", "art": [art(1, rrect(244, 226, 312, 84, 12, "#ffffff", SPOT, 2, alpha=0.14))]})
    screen = [rrect(290, 132, 220, 62, 8, lin(0, 132, 0, 194, (0, "#08170e"), (1, "#10261a")), INK, 3)]
    # The slots live on frame 1; from frame 2 on, when all three are in, the board shows them in
    # place whether it lit up just now or at an earlier opening.
    children = [put("Page48_" + s, s, 1, x=xs[s], y=268, mouse=False) for s in ("s1", "s2", "s3")]
    children.append(put("Page48_mc2", "mc2", 1))
    syms.append({"name": "Page48_full", "children": [put(pic(b), x=xs[s], y=268, scale=0.5, mouse=False)
                                                     for s, (_, b) in buttons.items()]})
    children.append(put("Page48_full", frames=[2, 5], mouse=False))
    page = {"name": "wqSymbol25_224", "frames": 5, "labels": {"end": 5},
            "art": [art([1, 5], title("Button board"), [*lifted(rrect(236, 116, 328, 210, 14, grad((0, 116), (0, 326), "#9b6a3c", "wood"), INK, 4)),
                        rrect(248, 128, 304, 186, 10, grad((0, 128), (0, 314), "#8a5a2b", "wood"), None),
                        line([(252, 121), (548, 121)], lit("#9b6a3c", 0.6), 2, alpha=0.8)], screen),
                    art(1, text(290, 132, 220, 62, "- -  - -", 30, "#5fa87a", bold=True),
                        hint("Three buttons are missing: blue, green and red.")),
                    art(2, rrect(294, 136, 212, 54, 6, "#7dff9a", alpha=0.5)),
                    art(3, rrect(294, 136, 212, 54, 6, "#7dff9a", alpha=0.2)),
                    art(4, rrect(294, 136, 212, 54, 6, "#7dff9a", alpha=0.7)),
                    art(5, text(290, 132, 220, 62, "2  6  ?  ?", 30, "#7dff9a", bold=True),
                        hint("The first two numbers of a code."))],
            "children": children}
    return [page] + syms


def page_item23():
    """wqSymbol32_231: the hook takes the rope ("ff" 2-4), gives the hook on a rope ("end" 5)."""
    syms = [spot_symbol("Page23_mc1", "rope"), result_symbol("Page23_pt1", "grapnel", "Hook on a rope", 1.0)]
    eye = (400, 160)
    page = {"name": "wqSymbol32_231", "frames": 5, "labels": {"ff": 2, "end": 5},
            "art": [art([1, 5], title("Iron hook")), art(1, hint("Something to tie to its eye?"))],
            "children": [
                put(pic("hook"), frames=[1, 4], x=400, y=255, scale=1.5, mouse=False),
                put(pic("rope"), frames=[2, 4], x=eye[0] + 70, y=eye[1], scale=0.5, mouse=False,
                    keys=[key(2, scale=0.15, alpha=0.3), key(4, scale=0.5, alpha=1)]),
                put("Page23_mc1", "mc1", 1, x=eye[0], y=eye[1]),
                put(pic("hook"), frames=5, x=400, y=255, scale=1.5, alpha=0.2, mouse=False),
                put("Page23_pt1", "pt1", 5, x=400, y=240),
            ]}
    return [page] + syms


def page_item26():
    """wqSymbol27_234: a tap lifts the lid (frame 1), the salt inside ("s1" 2)."""
    lid = [oval(0, 0, 62, 16, grad((-40, -16), (30, 16), "#b5653a", "gloss"), INK, 3),
               oval(0, -16, 14, 9, dome(0, -16, 14, "#8a4a2a", "matte"), INK, 2)]
    syms = [{"name": "Page26_mc", "hit": [-70, -34, 140, 56], "art": [art(1,
                oval(0, -6, 76, 34, "#fff6d8", alpha=0.5), oval(0, -6, 76, 34, None, SPOT, 3), lid)]},
            result_symbol("Page26_pt1", "salt", "Salt", 0.75)]
    page = {"name": "wqSymbol27_234", "frames": 2, "labels": {"s1": 2},
            "art": [art([1, 2], title("Clay pot")), art(1, hint("Perhaps the lid just lifts off.")),
                    art(2, [dict(s, box=[s["box"][0] + 560, s["box"][1] + 360] + s["box"][2:]) for s in lid])],
            "children": [
                put(pic("claypot"), frames=[1, 2], x=400, y=275, scale=1.6, mouse=False),
                put("Page26_mc", "mc", 1, x=400, y=182),
                put("Page26_pt1", "pt1", 2, x=400, y=190),
            ]}
    return [page] + syms


def page_item29():
    """wqSymbol20_237: the bucket takes the oil (2-4), gives the oiled cotton ("s1" 5)."""
    syms = [spot_symbol("Page29_mc", "oilpot"), result_symbol("Page29_pt1", "cotton", "Oiled cotton", 0.9)]
    page = {"name": "wqSymbol20_237", "frames": 5, "labels": {"s1": 5},
            "art": [art([1, 5], title("Bucket")), art(1, hint("Dry cotton lies at the bottom.")),
                    art([3, 4], line([(455, 175), (420, 215), (405, 250)], OIL, 6, alpha=0.8))],
            "children": [
                put(pic("bucket"), frames=[1, 4], x=380, y=270, scale=1.5, mouse=False),
                put(pic("oilpot"), frames=[2, 4], x=480, y=160, scale=0.55, mouse=False,
                    keys=[key(2, x=560, y=150), key(3, x=480, y=160)]),
                put("Page29_mc", "mc", 1, x=470, y=170),
                put(pic("bucket"), frames=5, x=380, y=270, scale=1.5, alpha=0.2, mouse=False),
                put("Page29_pt1", "pt1", 5, x=400, y=240),
            ]}
    return [page] + syms


def page_item32():
    """wqSymbol33_241, the mortar: salt (frame 1, sequence 2-3), neem ("s1" 4), leaf ("s2" 5),
    pestle ("s3" 6, sequence "s4" 7-10), the paste ("end" 11)."""
    mouth = (400, 205)
    syms = [spot_symbol("Page32_mc", "salt"), spot_symbol("Page32_mc1", "neem"),
            spot_symbol("Page32_mc2", "leaf"), spot_symbol("Page32_mc4", "pestle"),
            result_symbol("Page32_pt1", "paste", "Green paste", 0.9)]
    salt = [oval(mouth[0] - 20 + 9 * i, mouth[1] + 6 + (i % 2) * 4, 4, 3, "#ffffff", INK, 1) for i in range(5)]
    neem = [oval(mouth[0] - 26, mouth[1] + 2, 12, 6, "#3d8b37", INK, 1), oval(mouth[0] + 24, mouth[1] + 4, 12, 6, "#3d8b37", INK, 1)]
    leaf = [oval(mouth[0], mouth[1] - 2, 26, 9, "#5cb85c", INK, 1)]
    page = {"name": "wqSymbol33_241", "frames": 11, "labels": {"s1": 4, "s2": 5, "s3": 6, "s4": 7, "end": 11},
            "art": [art([1, 11], title("Mortar")),
                    art(1, hint("Salt first.")), art(4, hint("Now the neem leaves.")),
                    art(5, hint("Then the broad leaf.")), art(6, hint("And grind it all.")),
                    art([4, 10], salt), art([5, 10], neem), art([6, 10], leaf),
                    art([8, 10], oval(mouth[0], mouth[1] + 4, 36, 10, PASTE, alpha=0.85))],
            "children": [
                put(pic("mortar"), frames=[1, 10], x=400, y=265, scale=1.5, mouse=False),
                put(pic("salt"), frames=[2, 3], x=mouth[0], y=mouth[1] - 40, scale=0.4, mouse=False,
                    keys=[key(2, y=mouth[1] - 90), key(3, y=mouth[1] - 30, alpha=0.3)]),
                put(pic("pestle"), frames=[7, 10], x=mouth[0] + 10, y=mouth[1] - 40, scale=0.55, mouse=False,
                    keys=[key(7, y=mouth[1] - 70), key(8, y=mouth[1] - 20), key(9, y=mouth[1] - 60),
                          key(10, y=mouth[1] - 20)]),
                put("Page32_mc", "mc", 1, x=mouth[0], y=mouth[1]),
                put("Page32_mc1", "mc1", 4, x=mouth[0], y=mouth[1]),
                put("Page32_mc2", "mc2", 5, x=mouth[0], y=mouth[1]),
                put("Page32_mc4", "mc4", 6, x=mouth[0], y=mouth[1]),
                put(pic("mortar"), frames=11, x=400, y=265, scale=1.5, alpha=0.2, mouse=False),
                put("Page32_pt1", "pt1", 11, x=400, y=240),
            ]}
    return [page] + syms


def page_item41():
    """wqSymbol31_244, a clue: a tap unfolds the note (2-3); it shows the order of the seven
    tiles ("end" 4)."""
    syms = [{"name": "Page41_mc", "hit": [-90, -70, 180, 140], "art": [art(1,
                oval(0, 0, 92, 72, "#fff6d8", alpha=0.4), oval(0, 0, 92, 72, None, SPOT, 3))],
             "children": [put(pic("note"), scale=1.0, mouse=False)]}]
    tiles = []
    for i in range(7):
        x = 198 + 60 * i
        tiles += [rrect(x, 200, 50, 50, 4, grad((x, 200), (x + 35, 250), "#ddcca6", "matte"), INK, 2),
                  text(x, 200, 50, 50, str(i + 1), 24, INK, bold=True)]
    page = {"name": "wqSymbol31_244", "frames": 4, "labels": {"end": 4},
            "art": [art([1, 4], title("Folded note")), art(1, hint("Unfold it.")),
                    art(4, [*lifted(rrect(184, 120, 432, 220, 6, grad((0, 120), (0, 340), "#fbf6e8", "matte"), PAPER_INK, 2))],
                        text(184, 130, 432, 40, "The pictures, in this order:", 18, PAPER_INK),
                        tiles, text(184, 270, 432, 40, "(tile 7 is the one that moves)", 15, "#7a5a3a"))],
            "children": [
                put("Page41_mc", "mc", 1, x=400, y=240),
                {"symbol": "Page41_unfold", "frames": [2, 3], "x": 400, "y": 230, "mouse": False,
                 "keys": [key(2, scaleX=0.3), key(3, scaleX=0.8)]},
            ]}
    syms.append({"name": "Page41_unfold", "art": [art(1, rrect(-216, -110, 432, 220, 6, "#fbf6e8", PAPER_INK, 2))]})
    return [page] + syms


def page_item49():
    """wqSymbol26_246: the small ball goes in (frame 1), the glue on the seam ("s1" 2, sequence
    3-4), one icon ("end" 5)."""
    c = (390, 245)
    syms = [spot_symbol("Page49_mc", "ball"), spot_symbol("Page49_mc1", "glue"),
            result_symbol("Page49_pt1", "icons", "Icon", 0.9)]
    page = {"name": "wqSymbol26_246", "frames": 5, "labels": {"s1": 2, "end": 5},
            "art": [art([1, 5], title("Hollow ball")), art(1, hint("It is empty inside.")),
                    art(2, hint("The seam will not hold by itself.")),
                    art([3, 4], line([(c[0] - 70, c[1]), (c[0] + 70, c[1])], "#f1e3a0", 5))],
            "children": [
                put(pic("hollowball"), frames=[1, 4], x=c[0], y=c[1], scale=1.5, mouse=False),
                put(pic("ball"), frames=[2, 4], x=c[0], y=c[1], scale=0.35, mouse=False),
                put("Page49_mc", "mc", 1, x=c[0], y=c[1]),
                put("Page49_mc1", "mc1", 2, x=c[0] + 90, y=c[1]),
                put(pic("hollowball"), frames=5, x=c[0], y=c[1], scale=1.5, alpha=0.2, mouse=False),
                put("Page49_pt1", "pt1", 5, x=400, y=240),
            ]}
    return [page] + syms


def page_item52():
    """wqSymbol24_249: the needle as the pin (frame 1), the clock hand ("s1" 2), it ticks (3-5),
    the mended watch ("end" 6)."""
    c = (390, 240)
    r = 100
    face = [*lifted(oval(c[0], c[1], r + 12, r + 12, grad((0, c[1] - r), (0, c[1] + r), "#c9a227", "metal"), INK, 4)),
                oval(c[0], c[1], r, r, rad(c[0] - 20, c[1] - 24, r * 1.3, (0, "#ffffff"), (0.7, "#fbf6e8"), (1, "#e0d6b8")), INK, 2),
                rrect(c[0] - 10, c[1] - r - 30, 20, 20, 4, grad((c[0] - 10, 0), (c[0] + 10, 0), "#c9a227", "metal"), INK, 2)]
    for i in range(12):
        import math
        a = math.radians(30 * i)
        face.append(line([(c[0] + (r - 14) * math.sin(a), c[1] - (r - 14) * math.cos(a)),
                          (c[0] + (r - 4) * math.sin(a), c[1] - (r - 4) * math.cos(a))], INK, 3))
    pin = line([(c[0], c[1]), (c[0], c[1] - 45)], INK, 4)

    def hand(deg):
        import math
        a = math.radians(deg)
        return line([(c[0], c[1]), (c[0] + 75 * math.sin(a), c[1] - 75 * math.cos(a))], "#2e4a7a", 5)

    syms = [spot_symbol("Page52_mc", "needle"), spot_symbol("Page52_mc2", "clockhand"),
            result_symbol("Page52_pt1", "mendedwatch", "Mended watch", 0.9)]
    page = {"name": "wqSymbol24_249", "frames": 6, "labels": {"s1": 2, "end": 6},
            "art": [art([1, 6], title("Pocket watch")), art([1, 5], face),
                    art(1, hint("It has lost its hand, and the needle it turned on.")),
                    art([2, 5], pin, oval(c[0], c[1], 6, 6, INK)),
                    art(3, hand(90)), art(4, hand(180)), art(5, hand(270)),
                    art(6, [dict(s, alpha=0.2) for s in face])],
            "children": [
                put("Page52_mc", "mc", 1, x=c[0], y=c[1]),
                put("Page52_mc2", "mc2", 2, x=c[0] + 40, y=c[1] - 40),
                put("Page52_pt1", "pt1", 6, x=400, y=240),
            ]}
    return [page] + syms


def page_item53():
    """wqSymbol23_252, a clue: the old photo; seeing it is enough."""
    x0, y0 = 250, 112
    photo = [*lifted(rrect(x0, y0, 300, 240, 4, grad((0, y0), (0, y0 + 240), "#f4ecd8", "matte"), INK, 3)),
                 rect(x0 + 16, y0 + 16, 268, 170, lin(0, y0 + 16, 0, y0 + 186, (0, "#cbb488"), (1, "#9c8258")), INK, 2)] + [
             poly([(x0 + 70, y0 + 186), (x0 + 70, y0 + 110), (x0 + 150, y0 + 60), (x0 + 230, y0 + 110),
                   (x0 + 230, y0 + 186)], "#8a6f48", INK, 2),
             rect(x0 + 130, y0 + 130, 40, 56, "#5a4630", INK, 2),
             rect(x0 + 90, y0 + 120, 26, 26, "#e8d9b0", INK, 2), rect(x0 + 184, y0 + 120, 26, 26, "#e8d9b0", INK, 2),
             text(x0 + 16, y0 + 192, 268, 40, "?  ?  11  9", 26, "#3a2a1a", bold=True)]
    return [{"name": "wqSymbol23_252", "art": [art(1, title("Old photo"), photo,
                                                    hint("The last two numbers of a code."))]}]


def page_single(name, title_text, inspected, applied, result, caption, used_label, hint_text,
                spot_at=(440, 200), result_scale=0.9):
    """Pages of items 9, 15 and 33: one use (frame 1, sequence 2-4), the result at frame 5."""
    pid = {"tile": 9, "box": 15, "water": 33}[inspected]
    syms = [spot_symbol("Page%d_mc" % pid, applied), result_symbol("Page%d_pt1" % pid, result, caption, result_scale)]
    page = {"name": name, "frames": 5, "labels": {used_label: 5},
            "art": [art([1, 5], title(title_text)), art(1, hint(hint_text))],
            "children": [
                put(pic(inspected), frames=[1, 4], x=390, y=250, scale=1.6, mouse=False,
                    keys=[key(3, y=250), key(4, y=236, alpha=0.7)]),
                put(pic(applied), frames=[2, 4], x=spot_at[0], y=spot_at[1], scale=0.4, mouse=False,
                    keys=[key(2, x=spot_at[0] + 90, alpha=0.4), key(3, x=spot_at[0], alpha=1)]),
                put("Page%d_mc" % pid, "mc", 1, x=spot_at[0], y=spot_at[1]),
                put(pic(inspected), frames=5, x=390, y=250, scale=1.6, alpha=0.2, mouse=False),
                put("Page%d_pt1" % pid, "pt1", 5, x=400, y=240),
            ]}
    return [page] + syms


def panel_symbols():
    out = []
    out += page_item1()
    out += page_item12()
    out += page_item48()
    out += page_item23()
    out += page_item26()
    out += page_item29()
    out += page_item32()
    out += page_item41()
    out += page_item49()
    out += page_item52()
    out += page_item53()
    out += page_single("wqSymbol30_253", "Broken tile", "tile", "piece", "crank", "Crank handle", "end",
                       "A piece is missing.", spot_at=(390, 178))
    out += page_single("wqSymbol29_257", "Locked box", "box", "pin", "ring", "Ring", "end",
                       "A thin keyhole.", spot_at=(390, 262))
    out += page_single("wqSymbol34_261", "Water bottle", "water", "paste", "potion", "Green potion", "s1",
                       "Clear water. Something could be mixed in.", spot_at=(390, 150))
    return out


# ================================================================ the loose pickups
# Their table (tools/scenes/loose.py) is shared with the scene scripts, which place each pickup in
# its scene; here are their symbols.
def loose_symbols():
    out = []
    for cls, spot, key_name, scale, _, _, _, _ in LOOSE:
        spot_sym = "Loose_" + cls
        # A thing lying on the floor: the room's light faintly round it, its shadow soft beneath.
        out.append({"name": spot_sym, "hit": [-30, -26, 60, 52], "art": [art(1, [
                    glow(0, 2, 34, 26, "#fff3b0", 8, 0.1), glow(3, 16, 28, 7, "#000000", 4, 0.45)])],
                    "children": [put(pic(key_name), scale=scale, mouse=False)]})
        out.append({"name": cls, "children": [put(spot_sym, spot, button=True)]})
    return out


# ================================================================ the three-step view
# The close-up of hotspot 7 of scene "f3": a stand that takes the bow and the arrow; a tap shoots
# the arrow into the target, which pulls the cord that runs up through the ceiling.
BOX = (108, 40, 640, 336)
STAND = (300, 216)
TARGET = (610, 200)


def three_step_symbols():
    bx, by, bw, bh = BOX
    heading = text(bx, by + 8, bw, 36, "Target  \u00b7  Workshop", 20, "#d4a437", bold=True)

    def say(t):
        return text(380, 320, 330, 30, t, 15, "#e8d9b0")

    sx, sy = STAND
    tx, ty = TARGET
    # The stove's fire lights the workshop from the low left: the stand's and the target's faces
    # towards it are lit, their shadows fall up and to the right on the wall behind.
    stand = [glow(sx + 10, sy + 124, 70, 8, "#000000", 5, 0.45),
                 *lifted(rect(sx - 8, sy, 16, 110, grad((sx - 8, 0), (sx + 8, 0), "#6e4725", "wood"), INK, 2), 6, -4),
                 *lifted(rrect(sx - 50, sy + 104, 100, 14, 4, grad((sx - 50, sy + 104), (sx + 20, sy + 118), "#6e4725", "wood"), INK, 2)),
                 line([(sx - 26, sy - 30), (sx, sy + 4), (sx + 26, sy - 30)], INK, 11),
                 line([(sx - 26, sy - 30), (sx, sy + 4), (sx + 26, sy - 30)], "#6e4725", 8),
                 line([(sx - 25, sy - 28), (sx, sy + 1)], lit("#6e4725", 0.5), 2, alpha=0.8)]
    target = [line([(tx, 92), (tx, ty - 62)], "#c8a165", 4),
                  *lifted(oval(tx, ty, 62, 62, grad((tx - 60, ty + 40), (tx + 50, ty - 50), "#f4ecd8", "matte"), INK, 3), 8, -6),
                  oval(tx, ty, 44, 44, grad((tx - 40, ty + 30), (tx + 40, ty - 30), "#c0392b", "matte"), INK, 2),
                  oval(tx, ty, 26, 26, "#f4ecd8", INK, 2), oval(tx, ty, 10, 10, "#c0392b", INK, 2)]
    bow = put(pic("bow"), frames=[2, 11], x=sx + 6, y=sy - 22, scale=0.62, mouse=False)
    syms = [spot_symbol("View7_mc", "bow", 0.36, 40), spot_symbol("View7_mc1", "arrow", 0.36, 40),
            {"name": "View7_mc2", "hit": [-70, -60, 140, 120], "art": [art(1,
                oval(0, 0, 70, 56, "#fff6d8", alpha=0.12), oval(0, 0, 70, 56, None, SPOT, 3))]},
            {"name": "View7_arrow", "children": [put(pic("arrow"), scale=0.5, mouse=False)]}]
    arrow_keys = [key(3, x=sx + 10, y=sy - 24), key(4, x=sx + 10, y=sy - 24),
                  key(8, x=tx - 30, y=ty - 4), key(11, x=tx - 30, y=ty - 4)]
    # The close-up panel of every zoom view (hotspots.json: ZoomPanel) lies at the bottom; the
    # stand, the target and the words of each step are children above it.
    says = [("View7_say1", 1, "An empty stand, aimed at the target."),
            ("View7_say2", 2, "A bow without an arrow."),
            ("View7_say3", 3, "Ready. Shoot?"),
            ("View7_say11", 11, "The cord pulled tight. Something clicked in the hall.")]
    syms.append({"name": "View7_backdrop", "art": [art(1, heading, stand, target)]})
    syms.append({"name": "View7_cordpull", "art": [art(1, line([(tx, 92), (tx, ty - 62)], "#ffd866", 6))]})
    syms += [{"name": n, "art": [art(1, say(t))]} for n, _, t in says]
    view = {"name": "Symbol7_147", "frames": 11, "labels": {"s1": 2, "s2": 3, "end": 11},
            "children": [
                put("ZoomPanel", frames=[1, 11], mouse=False),
                put("View7_backdrop", frames=[1, 11], mouse=False),
                put("View7_cordpull", frames=[9, 10], mouse=False),
            ] + [put(n, frames=f, mouse=False) for n, f, _ in says] + [
                bow,
                put("View7_arrow", frames=[3, 11], x=sx + 10, y=sy - 24, mouse=False, keys=arrow_keys),
                put("View7_mc", "mc", 1, x=sx, y=sy - 20),
                put("View7_mc1", "mc1", 2, x=sx + 8, y=sy - 22),
                put("View7_mc2", "mc2", 3, x=sx + 10, y=sy - 20),
            ]}
    # The companion in the room, where hotspot 7 stands (374..446 x 358..430, clear of the banner
    # strip): a small target on a post. Once open1 is set the arrow sits in it (`hit`) and the
    # target rocks on its cord.
    cx, cy = 410, 388
    small_target = [oval(0, 0, 22, 22, "#f4ecd8", INK, 2), oval(0, 0, 15, 15, "#c0392b", INK, 1.5),
                    oval(0, 0, 8, 8, "#f4ecd8", INK, 1.5), oval(0, 0, 3, 3, "#c0392b")]
    frames = 24
    companion = {"name": "dvghSymbol7_148", "frames": frames,
                 "art": [art([1, frames], rect(cx - 3, cy + 16, 6, 26, "#6e4725", INK, 1),
                             rrect(cx - 18, cy + 38, 36, 6, 2, "#6e4725", INK, 1),
                             line([(cx, cy - 22), (cx, cy - 40)], "#c8a165", 2))],
                 "children": [
                     {"name": "board", "symbol": "View7_smalltarget", "x": cx, "y": cy, "mouse": False,
                      "keys": [key(1, x=cx), key(6, x=cx + 4), key(12, x=cx), key(18, x=cx - 4), key(frames, x=cx)]},
                     {"name": "hit", "symbol": "View7_smallarrow", "x": cx - 6, "y": cy - 2, "mouse": False,
                      "keys": [key(1, x=cx - 6), key(6, x=cx - 2), key(12, x=cx - 6), key(18, x=cx - 10),
                               key(frames, x=cx - 6)]},
                 ]}
    syms += [{"name": "View7_smalltarget", "art": [art(1, small_target)]},
             {"name": "View7_smallarrow", "art": [art(1, line([(-22, 4), (0, 0)], "#8a5a2b", 3),
                                                        poly([(-22, 4), (-28, -1), (-26, 7)], "#c0392b"))]}]
    return [view, companion] + syms


# ---------------------------------------------------------------- writing
def main():
    files = {
        PANEL_OUT: render("The pages of the inspection panel. Written by tools/make_panel_content.py.",
                          panel_symbols()),
        LOOSE_OUT: render("The loose pickups and the three-step view of scene f3. Written by "
                          "tools/make_panel_content.py.", loose_symbols() + three_step_symbols()),
    }
    return write_or_check(files, "tools/make_panel_content.py", "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
