#!/usr/bin/env python3
"""Writes assets/content/scenes/f4.json: scene "f4", the Cellar. The hotspot manager with its zoom
views, thumbnails, close-ups and hotspots; the clip classes that run them are in scenes/f4/.

Usage: tools/scenes/make_f4.py [--check]"""
import math
import sys

from common import *
from shading import *

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from make_inventory import icon, ring_piece  # noqa: E402  the items' own drawings

WOOD = "#8a6238"
WOOD_D = "#5b3b22"
WOOD_L = "#a8784a"
IRON = "#5f656e"
IRON_D = "#3c4047"
STONE = "#4a4640"
DARK = "#15120f"
BACK = "#3a3530"
BACK_EDGE = "#5a5247"
CHALK = "#e8e4d8"
RED = "#c8402e"
BLUE = "#2f6fc0"
WALL = "#3b3731"
MORTAR = "#24211d"
FLOOR = "#2b2723"
FLAME = "#ffb04a"
# The room's one light: the candle on its sconce on the right-hand wall.
LIGHT = (742, 170)


def plain_zoom(name, view, look):
    """A zoom view whose closed look in the room never changes."""
    return sym(name, frames=2, arts=[art(1, look)], children=zoom_frame2(view))


def spot(name, box):
    """An invisible tap area (a close-up's opening or use spot over drawn art)."""
    x, y, w, h = box
    return sym(name, arts=[art(None, [rect(x, y, w, h, fill="#ffffff01")])], hit=[x, y, w, h])


def slot_clip(name, filled_shapes, r=30):
    """A unit slot: frame 1 an empty socket (dashed ring, a dim cross), frame 2 filled."""
    empty = [circ(0, 0, r, fill="#0c0a08", stroke="#8a8272", width=2)]
    empty += [line([(-8, -8), (8, 8)], stroke="#8a8272", width=2, alpha=0.6),
              line([(8, -8), (-8, 8)], stroke="#8a8272", width=2, alpha=0.6)]
    full = [circ(0, 0, r + 6, fill="#f6e7a8", alpha=0.22), circ(0, 0, r, fill="#1a1612", stroke=GOLD, width=3)]
    return sym(name, frames=2, arts=[art(1, empty), art(2, full + filled_shapes)])


# ================================================================ hotspot 1: the stick crate

def crate(x, y, w, h, open_=False):
    s = floor_shadow(x, y + h, w, LIGHT[0], reach=18) + block(x, y, w, h, WOOD, WOOD_L, WOOD_D, "r")
    s += [line([(x + 3, y + h * k / 4), (x + w - 3, y + h * k / 4)], stroke=WOOD_D, width=1.5) for k in (1, 3)]
    if open_:
        s += [rect(x + 5, y + 4, w - 10, h * 0.35, fill=DARK), rect(x + 5, y + 4, w - 10, 4, fill=SHADOW, alpha=0.5)]
    else:
        s += [line([(x + 4, y + 4), (x + w - 4, y + h - 4)], stroke=WOOD_D, width=4),
              line([(x + w - 4, y + 4), (x + 4, y + h - 4)], stroke=WOOD_D, width=4),
              line([(x + w - 6, y + 3), (x + w * 0.6, y + h * 0.36)], stroke=WOOD_L, width=1.5, alpha=0.7)]
    s += [rect(x, y + h / 2 - 3, w, 6, fill=WOOD_D), line([(x + w * 0.5, y + h / 2 - 3), (x + w - 2, y + h / 2 - 3)],
                                                          stroke=WOOD_L, width=1, alpha=0.8)]
    return s



def crate_view():
    W = "uySymbol4_762"
    x, y, w, h = 258, 170, 340, 150
    body = [cast(rect(x, y, w, h), -10, 10, alpha=0.5), rect(x, y, w, h, fill=WOOD)]
    body += [line([(x + 2, yy), (x + w - 2, yy)], stroke=WOOD_D, width=2) for yy in (y + 100, y + 126)]
    body += [line([(x + 30 + 60 * k, y + 86 + 20 * (k % 2)), (x + 70 + 60 * k, y + 88 + 20 * (k % 2))], stroke=WOOD_D,
                  width=1.5, alpha=0.7) for k in range(5)]
    body += bevel(x, y, w, h, WOOD_L, "#3a2616", "r", width=4) + [
        rect(x, y, w, h, stroke=INK, width=3), rect(x, y + 60, w, 10, fill=WOOD_D),
        line([(x + w * 0.4, y + 60), (x + w - 3, y + 60)], stroke=WOOD_L, width=1.5),
        rect(x + 10, y + 10, w - 20, 42, fill=DARK), rect(x + 10, y + 10, w - 20, 10, fill=SHADOW, alpha=0.5)]
    lid = sym("uyCrateLid_762", arts=[art(None, [
        rect(-184, -22, 352, 60, fill=SHADOW, alpha=0.4),
        rect(-176, -30, 352, 60, fill=WOOD_L, stroke=INK, width=3),
        line([(-170, -26), (172, -26), (172, 26)], stroke="#c8986a", width=2.5),
        line([(-170, -24), (170, 24)], stroke=WOOD_D, width=6), line([(170, -24), (-170, 24)], stroke=WOOD_D, width=6),
        circ(-160, 0, 4, fill=IRON_D), circ(160, 0, 4, fill=IRON_D)])])
    stick = sym("uyStick_762", arts=[art(None, [
        circ(0, 0, 34, fill="#f6e7a8", alpha=0.16), circ(0, 0, 34, stroke="#f6e7a8", width=1.5, alpha=0.45)])],
        children=[place("pic_sticks", scale=0.4, mouse=False)], hit=[-34, -34, 68, 68])
    view = sym(W, frames=4, labels={"s1": 4}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Crate  ·  Cellar")] + body),
        hint("A crate, its lid only laid on: tap it", 1),
        hint("The lid slides off...", (2, 3))],
        children=[
            place("uyCrateLid_762", name="mc", frames=1, x=428, y=196),
            place("uyCrateLid_762", frames=(2, 3), x=428, y=196, mouse=False,
                  keys=[key(2, x=470, y=170, alpha=0.8), key(3, x=560, y=130, alpha=0.3)]),
            place("uyStick_762", name="pt1", frames=4, x=338, y=204),
            place("uyStick_762", name="pt2", frames=4, x=428, y=204),
            place("uyStick_762", name="pt3", frames=4, x=518, y=204),
            place("uyCaption4_762", name="cap", frames=4, mouse=False),
        ])
    pic = sym("uyPic_stick", children=[place("pic_sticks", scale=0.16, mouse=False)])
    th = thumb("uySymbol3_760", W, crate(190, 280, 80, 60), crate(190, 280, 80, 60, True),
               [place("uyPic_stick", name="pt%d" % (i + 1), frames=3, x=208 + 22 * i, y=290) for i in range(3)],
               label="s1")
    return [th, view, lid, stick, pic,
            caption("uyCaption4_762", "Sticks lie in the crate", "The crate is empty")]


# ================================================================ hotspot 2: the jar

def jar(x, y, open_):
    s = floor_shadow(x, y + 42, 40, LIGHT[0], h=8, reach=12)
    s += [rrect(x, y + 8, 40, 34, 10, fill="#b9d6e077", stroke="#cfe3ea", width=2),
          rrect(x + 5, y + 24, 30, 16, 6, fill="#e0a53a", alpha=0.85),
          rect(x + 5, y + 24, 30, 3, fill="#f6c96a", alpha=0.8),
          # the glass catches the candle on its right shoulder
          line([(x + 33, y + 14), (x + 35, y + 22)], stroke="#ffffff", width=2.5, alpha=0.75),
          line([(x + 34, y + 27), (x + 34, y + 31)], stroke="#ffffff", width=2, alpha=0.45)]
    if open_:
        s += [rect(x + 4, y + 2, 32, 6, fill="#e0f0f5", alpha=0.5),
              rect(x + 30, y + 34, 18, 8, fill="#9b5b2b", stroke=INK, width=1)]
    else:
        s += [rect(x + 4, y, 32, 8, fill="#9b5b2b", stroke=INK, width=1),
              rect(x + 26, y + 1, 9, 6, fill="#c07a44", alpha=0.9),
              circ(x + 24, y + 31, 4, fill=BLUE, alpha=0.8)]
    return s


def jar_view():
    W = "uySymbol2_756"
    cx = 428
    glass = [oval(cx - 14, 320, 110, 10, fill=SHADOW, alpha=0.5),
             rrect(cx - 90, 160, 180, 160, 36, fill="#b9d6e066", stroke="#e0f0f5", width=3),
             rrect(cx - 78, 250, 156, 64, 26, fill="#e0a53a", alpha=0.6),
             rect(cx - 78, 250, 156, 6, fill="#f6c96a", alpha=0.7),
             rrect(cx + 30, 256, 40, 54, 18, fill="#f6c96a", alpha=0.35),
             ell(cx - 70, 170, 30, 90, fill="#ffffff", alpha=0.1),
             # the candle's light on the glass: a long stroke down the right shoulder, a short one
             line([(cx + 70, 184), (cx + 76, 214), (cx + 76, 262)], stroke="#ffffff", width=5, alpha=0.55),
             line([(cx + 60, 276), (cx + 62, 296)], stroke="#ffffff", width=3, alpha=0.35)]
    lid = sym("uyJarLid_756", arts=[art(None, [
        rect(-80, -16, 160, 32, fill="#9b5b2b", stroke=INK, width=3)] +
        [line([(-70 + 14 * i, -14), (-70 + 14 * i, 14)], stroke="#6b3b1b", width=2) for i in range(11)])])
    view = sym(W, frames=6, labels={"end": 6}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Honey jar  ·  Cellar")] + glass),
        art(1, [circ(cx + 20, 280, 14, fill=BLUE, alpha=0.5)]),
        hint("Something round is stuck in the old honey: tap the lid", 1),
        hint("The lid turns and comes off...", (2, 5))],
        children=[
            place("uyCaption2_756", name="cap", frames=6, mouse=False),
            place("uyJarLid_756", name="mc", frames=1, x=cx, y=150),
            place("uyJarLid_756", frames=(2, 5), x=cx, y=150, mouse=False,
                  keys=[key(2, y=150), key(3, y=136), key(4, x=cx + 120, y=120, alpha=1), key(5, x=cx + 200, y=150,
                                                                                            alpha=0.3)]),
            place("uyPick_bluebutton", name="pt1", frames=6, x=cx + 10, y=246),
        ])
    th = thumb("uySymbol1_754", W, jar(290, 298, False), jar(290, 298, True))
    return [th, view, lid, pickup("uyPick_bluebutton", "pic_bluebutton", 0.4, 34),
            caption("uyCaption2_756", "A button lies on top of the honey", "Only honey is left in the jar")]


# ================================================================ hotspot 3: the scratched wall

def scratches(x, y, w, h, size, seed=7):
    """Numbers scratched all over a patch of plaster."""
    s = []
    n = seed
    cols, rows = 7, 4
    for r in range(rows):
        for c in range(cols):
            n = (n * 37 + 11) % 97
            s.append(text(x + c * w / cols, y + r * h / rows, w / cols, h / rows, str(n % 10), size=size,
                          color="#faf7ee"))
    return s


def wall_small(board):
    x, y, w, h = 360, 150, 90, 70
    panel = rect(x, y, w, h, fill="#5a5448")
    s = [wall_shadow(panel, *LIGHT), panel, rect(x, y, 5, h, fill="#3f3a32", alpha=0.8),
         rect(x + w - 4, y, 4, h, fill="#7a7262", alpha=0.8), rect(x, y, w, h, stroke=INK, width=2)]
    s += scratches(x + 4, y + 6, w - 8, h - 12, 11)
    s += [circ(x + 6, y + 6, 3, fill=IRON_D), circ(x + w - 6, y + 6, 3, fill=IRON_D)]
    if board:
        s += [rect(x + 2, y + 2, w - 4, h - 4, fill="#6b4a2a", stroke=INK, width=2)]
        for i, d in enumerate("186"):
            s += [rect(x + 10 + 26 * i, y + 22, 18, 24, fill="#5a5448"),
                  text(x + 10 + 26 * i, y + 22, 18, 24, d, size=14, color="#f3ead2", bold=True)]
    return s


def dial_face(cx, cy, r, n, of=9):
    """A small dial drawn as in the Attic's lock: the number n under a pointer."""
    a = (n - 1) * 2 * math.pi / of - math.pi / 2
    return [circ(cx, cy, r, fill="#efe6cf", stroke="#8a6a2a", width=3),
            line([(cx, cy), (round(cx + (r - 6) * math.cos(a), 1), round(cy + (r - 6) * math.sin(a), 1))],
                 stroke="#5a1f1f", width=3),
            circ(cx, cy, 3, fill="#5a1f1f")]


def wall_view():
    W = "uySymbol18_802"
    x, y, w, h = 248, 104, 360, 200
    plaster = [cast(rect(x, y, w, h), -8, 8, alpha=0.5), rect(x, y, w, h, fill="#5a5448")]
    # Cracks and knocks in the plaster, and stray scratches among the numbers that mean nothing.
    plaster += [line([(x + 30, y + h - 4), (x + 46, y + h - 30), (x + 40, y + h - 52)], stroke="#3f3a32", width=2),
                line([(x + w - 60, y + 4), (x + w - 52, y + 26)], stroke="#3f3a32", width=2)]
    plaster += [line([(x + 40 + 47 * k, y + 40 + 41 * (k % 4)), (x + 60 + 47 * k, y + 30 + 41 * (k % 4))],
                     stroke="#8a8272", width=1.5, alpha=0.7) for k in range(7)]
    plaster += bevel(x, y, w, h, "#7a7262", "#3a352d", "r", width=4) + [rect(x, y, w, h, stroke=INK, width=3)]
    plaster += scratches(x + 10, y + 12, w - 20, h - 24, 26)
    pegs = []
    for px in (x + 16, x + w - 16):
        pegs += [circ(px - 3, y + 19, 7, fill=SHADOW, alpha=0.5), circ(px, y + 16, 7, fill=IRON_D, stroke=INK, width=1.5),
                 circ(px + 2, y + 14, 2.5, fill="#8a9099")]
    # The board (item 54): a plank with three windows; laid on the pegs it lets three of the
    # scratched numbers through, each under a little dial like the Attic lock's.
    wins = [(x + 50 + 100 * i, y + 70) for i in range(3)]
    # The board is the item's own picture (pic_board, 360 by 200 here); its words are set over it
    # at this size only, where they can be read.
    words = sym("uyBoardWords_802", arts=[art(None, [
        text(0, 8, w, 30, "ATTIC  LOCK", size=20, color=GOLD, bold=True),
        text(0, h - 40, w, 28, "left  ·  middle  ·  right", size=14, color="#e8d7b0")])])
    board = sym("uyBoard_802", children=[place("pic_board", x=w / 2, y=h / 2, scale=2.4, mouse=False),
                                         place("uyBoardWords_802", mouse=False)])
    revealed = []
    for i, ((wx, wy), d) in enumerate(zip(wins, (1, 8, 6))):
        revealed += [rect(wx, wy, 60, 70, fill="#5a5448"),
                     text(wx, wy + 4, 60, 62, str(d), size=48, color="#f3ead2", bold=True)]
        revealed += dial_face(wx + 30, wy - 22, 16, d)
    windows = sym("uyBoardWindows_802", arts=[art(None, revealed)])
    view = sym(W, frames=6, labels={"end": 6}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Scratched wall  ·  Cellar")] + plaster + pegs),
        hint("Numbers scratched everywhere, and two pegs to hang something flat on", 1),
        hint("The board goes up on the pegs...", (2, 5)),
        hint("Through the board's windows: 1 · 8 · 6, for the Attic lock's dials", 6)],
        children=[
            place("uyWallSpot_802", name="mc", frames=1),
            place("uyBoard_802", frames=(2, 6), x=x, y=y, mouse=False,
                  keys=[key(2, x=x - 60, y=y + 160, alpha=0.3, scale=0.6), key(4, x=x, y=y, alpha=0.9, scale=1),
                        key(5, x=x, y=y, alpha=1)]),
            place("uyBoardWindows_802", frames=6, mouse=False),
        ])
    zoom = plain_zoom("uyZoom_m3", W, wall_small(False))
    # The wall once the board hangs there: not a thumbnail with state, the room always shows the
    # bare wall and the close-up tells the rest.
    return [zoom, view, board, words, windows, spot("uyWallSpot_802", (x, y, w, h))]


# ================================================================ hotspot 4: the chest

def chest(x, y, w, h):
    s = floor_shadow(x, y + h, w, LIGHT[0], h=12, reach=20)
    s += block(x, y + 21, w, h - 21, "#7a5230", WOOD_L, WOOD_D, "r")
    s += block(x, y, w, 23, WOOD_D, "#7a5230", "#3a2616", "r", r=8)
    s += [line([(x + w * 0.45, y + 3), (x + w - 8, y + 3)], stroke=WOOD_L, width=1.5, alpha=0.8)]
    for bx in (x + 11, x + w - 19):
        s += [rect(bx, y, 8, h, fill="#6f747d"), rect(bx + 5, y, 3, h, fill="#b4b9c1", alpha=0.9)]
    s += [rect(x + w / 2 - 6, y + 16, 12, 14, fill=GOLD, stroke=INK, width=1),
          rect(x + w / 2 + 2, y + 17, 3, 12, fill="#f3d27a")]
    return s


def chest_view():
    W = "uySymbol11_787"
    body = [oval(420, 326, 176, 12, fill=SHADOW, alpha=0.5), rect(268, 210, 320, 116, fill="#7a5230")]
    body += [line([(270, yy), (586, yy)], stroke=WOOD_D, width=2) for yy in (248, 288)]
    body += [rect(268, 210, 28, 116, fill=SHADOW, alpha=0.3)] + bevel(268, 210, 320, 116, WOOD_L, "#3a2616", "r", width=3)
    body += [rect(268, 210, 320, 116, stroke=INK, width=3)]
    for bx in (290, 550):
        body += [rect(bx, 210, 16, 116, fill="#6f747d", stroke=INK, width=1.5), rect(bx + 10, 210, 4, 116, fill="#b4b9c1"),
                 circ(bx + 8, 236, 2.5, fill=IRON_D), circ(bx + 8, 300, 2.5, fill=IRON_D)]
    inside = [rect(276, 176, 304, 44, fill=DARK)]
    lid = sym("uyChestLid_787", arts=[art(None, [
        rrect(-170, -56, 324, 66, 16, fill=SHADOW, alpha=0.35),
        rrect(-162, -62, 324, 66, 16, fill=WOOD_D, stroke=INK, width=3),
        rrect(-150, -58, 308, 16, 10, fill="#7a5230", alpha=0.8),
        line([(-40, -57), (150, -57)], stroke="#ffd9a0", width=2, alpha=0.45),
        rect(-140, -60, 16, 62, fill="#6f747d", stroke=INK, width=1.5), rect(124, -60, 16, 62, fill="#6f747d", stroke=INK,
                                                                            width=1.5),
        rect(-130, -60, 4, 62, fill="#b4b9c1"), rect(134, -60, 4, 62, fill="#b4b9c1"),
        rect(-14, -10, 28, 26, fill=GOLD, stroke=INK, width=2), rect(4, -8, 6, 22, fill="#f3d27a")])])
    lid_open = sym("uyChestLidOpen_787", arts=[art(None, [
        rrect(-162, -30, 324, 34, 12, fill="#4a3019", stroke=INK, width=3)])])
    view = sym(W, frames=4, labels={"end": 4}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Chest  ·  Cellar")]),
        art((2, 4), inside), art(None, body),
        hint("A heavy chest, not locked: tap the lid", 1),
        hint("The lid creaks up...", (2, 3))],
        children=[
            place("uyCaption11_787", name="cap", frames=4, mouse=False),
            place("uyChestLid_787", name="mc", frames=1, x=428, y=214),
            place("uyChestLid_787", frames=(2, 3), x=428, y=214, mouse=False,
                  keys=[key(2, y=200, scaleY=0.6), key(3, y=186, scaleY=0.2)]),
            place("uyChestLidOpen_787", frames=4, x=428, y=180),
            place("uyPick_tin", name="pt1", frames=4, x=428, y=200),
        ])
    zoom = plain_zoom("uyZoom_m4", W, lift(chest(400, 380, 110, 60), 16))
    return [zoom, view, lid, lid_open, pickup("uyPick_tin", "pic_tin", 0.45, 40),
            caption("uyCaption11_787", "A tin can lies inside", "The chest is empty")]


# ================================================================ hotspot 5: the sluice machine

def machine_small():
    x, y = 478, 286
    pipe = [(x + 24, y + 36), (x + 24, y - 40), (x + 60, y - 40)]
    return (floor_shadow(x, y + 54, 48, LIGHT[0], reach=16) +
            [line([(px - 4, py + 3) for px, py in pipe], stroke=SHADOW, width=6, alpha=0.35)] +
            block(x, y, 48, 54, IRON, "#8a9099", IRON_D, "r") +
            [rect(x + 6, y + 6, 36, 30, fill=IRON_D, stroke=INK, width=1),
             rect(x + 6, y + 6, 36, 4, fill=SHADOW, alpha=0.4),
             circ(x + 36, y + 21, 3, fill=GOLD), circ(x + 37, y + 20, 1.2, fill="#fff6dc"),
             line(pipe, stroke="#4a6a7a", width=6),
             line([(x + 26, y + 34), (x + 26, y - 38), (x + 60, y - 38)], stroke="#8fb4c4", width=1.5, alpha=0.8)])


RING_R = 62   # the sluice's gear ring, of three alike pieces (item 43), each a third of it


def piece_shapes(k, cx=0, cy=0):
    """The piece in the ring's k-th place (0 at the top, then clockwise), about the ring's centre
    (cx, cy): the item's own drawing, turned to its place."""
    return ring_piece(120 * k, RING_R, cx, cy)


def ring_piece_symbol(k):
    """The piece turned to the ring's k-th place, about the ring's centre: drawn once, placed in
    the slot while it is filled and in the whole ring after."""
    return sym("uyRingPiece%d_778" % (k + 1), arts=[art(None, piece_shapes(k))])


def ring_slot(name, k):
    """The ring's k-th place: frame 1 the empty gap (the piece's outline, dark), frame 2 the piece."""
    gap = dict(ring_piece(120 * k, RING_R, shadow=False)[0], fill="#0c0a08", stroke="#8a8272", width=2)
    return sym(name, frames=2, arts=[art(1, [gap])],
               children=[place("uyRingPiece%d_778" % (k + 1), frames=2, mouse=False)])


def machine_view():
    W = "uySymbol9_778"
    x, y, w, h = 238, 100, 380, 220
    cabinet = [cast(rect(x, y, w, h), -10, 10, alpha=0.5), rect(x, y, w, h, fill=IRON)]
    cabinet += bevel(x, y, w, h, "#8a9099", "#2a2d33", "r", width=4) + [rect(x, y, w, h, stroke=INK, width=3)]
    cabinet += sum([[circ(cx, cy, 4, fill=IRON_D), circ(cx + 1, cy - 1, 1.5, fill="#8a9099")]
                    for cx in (x + 8, x + w - 8) for cy in (y + 8, y + h - 8)], [])
    # Inside, a plate stamped with waves running off under an arrow: where the water goes.
    inner = [rect(x + 14, y + 14, w - 28, h - 28, fill="#2a2d31", stroke=INK, width=2),
             rect(x + 14, y + 14, w - 28, 12, fill=SHADOW, alpha=0.5),
             rrect(x + 22, y + 22, 86, 24, 4, fill="#3a3d42", stroke="#5f656e", width=1.5)]
    inner += [line([(x + 28 + 8 * t, y + 31 + (3 if t % 2 else -3) + 7 * k) for t in range(6)], stroke=HINT,
                   width=1.5, alpha=0.8) for k in (0, 1)]
    inner += [line([(x + 80, y + 34), (x + 100, y + 34)], stroke=HINT, width=2),
              poly([(x + 100, y + 29), (x + 106, y + 34), (x + 100, y + 39)], fill=HINT)]
    door = sym("uyMachineDoor_778", arts=[art(None, [
        rect(0, 0, w - 28, h - 28, fill="#6f757e", stroke=INK, width=3),
        rect(w - 70, (h - 28) / 2 - 14, 20, 28, fill=GOLD, stroke=INK, width=2),
        # A gear pressed into the door: what waits behind it.
        ] + gear((w - 28) / 2, 44, 24, 8, fill="#4f555e", stroke="#2a2d31", width=2, hole="#2a2d31"))])
    ring_x, ring_y = x + 190, y + 105
    # The gear ring: its hub on the axle, and round it three places, each a slot clip (the piece's
    # gap until it is filled); filled pieces stay drawn from frame 3.
    ring = [circ(ring_x + 2, ring_y + 3, RING_R * 0.56, fill=SHADOW, alpha=0.4),
            circ(ring_x, ring_y, RING_R * 0.56, fill="#3a3d42", stroke="#7a7f88", width=5),
            circ(ring_x, ring_y, RING_R * 0.2, fill="#5f656e", stroke=INK, width=2),
            rect(ring_x - 6, ring_y - 6, 12, 12, fill="#0c0a08")]
    collect = spot("uyPiecesSpot_778", (ring_x - 80, ring_y - 80, 160, 160))
    socket = sym("uyLeverSocket_778", arts=[art(None, [
        rrect(-26, -26, 52, 52, 8, fill="#1a1612", stroke="#8a8272", width=2),
        rect(-8, -8, 16, 16, fill="#0c0a08"),
        # the worn ring round the square hole, where the lever's foot once turned
        circ(0, 0, 15, stroke="#8a8272", width=1.5, alpha=0.7),
        line([(-6, -9), (6, -9)], stroke="#b4ad9c", width=1.5, alpha=0.6)])], hit=[-26, -26, 52, 60])
    lever = sym("uyLever_778", arts=[art(None, [
        rect(-6, -90, 12, 90, fill="#9aa0aa", stroke=INK, width=2),
        circ(0, -94, 14, fill=RED, stroke=INK, width=2),
        rrect(-26, -10, 52, 20, 6, fill=IRON_D, stroke=INK, width=2)])], hit=[-30, -110, 60, 124])
    lever_x, lever_y = x + w - 60, y + h - 40
    view = sym(W, frames=7, labels={"s1": 2, "s2": 3, "ss": 4, "end": 7}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Sluice gear  ·  Cellar")] + cabinet),
        art((2, 7), inner + ring),
        art(3, [rect(lever_x - 30, lever_y - 30, 60, 60, fill="#ffd86611")]),
        hint("An iron cabinet with a latch: tap it", 1),
        hint("The gear ring has three gaps: fill them with pieces", 2),
        hint("The ring is whole. The lever is missing from its socket", 3),
        hint("The lever is in place: pull it", 4),
        hint("The ring turns; far off a sluice gate grinds open...", (5, 6)),
        hint("The sluice stands open: water runs to the Workshop", 7)],
        children=[
            place("uyMachineDoor_778", name="mc", frames=1, x=x + 14, y=y + 14),
        ] + [place("uyRingPiece%d_778" % (k + 1), frames=(3, 7), x=ring_x, y=ring_y, mouse=False)
             for k in range(3)] + [place("uySlot%d_778" % (k + 1), name="s%d" % (k + 1), frames=2, x=ring_x, y=ring_y, mouse=False)
             for k in range(3)] + [
            place("uyPiecesSpot_778", name="mc2", frames=2),
            place("uyLeverSocket_778", name="mc4", frames=3, x=lever_x, y=lever_y),
            place("uyLever_778", name="mc5", frames=4, x=lever_x, y=lever_y),
            place("uyLever_778", frames=(5, 7), x=lever_x, y=lever_y, mouse=False,
                  keys=[key(5, scaleY=0.6), key(6, scaleY=-0.4), key(7, scaleY=-0.4)]),
        ])
    zoom = plain_zoom("uyZoom_m5", W, machine_small())
    return [zoom, view, door, collect, socket, lever] + [
        ring_slot("uySlot%d_778" % (k + 1), k) for k in range(3)] + [ring_piece_symbol(k) for k in range(3)]


# ================================================================ hotspot 6: the icon box

def icon_shapes(cx=0, cy=0):
    """An icon (item 42) in its recess about (cx, cy): the item's own drawing; every icon is alike."""
    return icon(cx, cy, 0.32)


def iconbox_small(open_):
    x, y = 577, 214
    s = [oval(x + 22, y + 37, 30, 4, fill=SHADOW, alpha=0.45)] + block(x + 3, y + 9, 50, 27, "#a8743e", "#c8945a",
                                                                         "#7a5228", "r")
    if open_:
        s += [rect(x + 6, y + 6, 44, 6, fill=DARK),
              poly([(x, y + 6), (x + 56, y + 6), (x + 50, y - 12), (x + 6, y - 12)], fill="#8a5a2c", stroke=INK,
                   width=1.5)]
    else:
        s += [rect(x, y, 56, 11, fill="#8a5a2c", stroke=INK, width=2)]
        s += [circ(x + 14 + 14 * i, y + 5, 3.5, fill=DARK) for i in range(3)]
    return s


def iconbox_view():
    W = "uySymbol20_805"
    x, y, w, h = 268, 190, 320, 120
    body = [cast(rect(x, y, w, h), -10, 10, alpha=0.5), rect(x, y, w, h, fill="#a8743e")]
    body += bevel(x, y, w, h, "#c8945a", "#6a4420", "r", width=4) + [
        rect(x, y, w, h, stroke=INK, width=3), rect(x, y + 50, w, 8, fill="#8a5a2c")]
    # Burnt into the front: the outline of an icon three times, one for each recess.
    cy = y + 84
    body += [line([(ix - 8, cy + 11), (ix - 8, cy - 3)] +
                  [(round(ix + 8 * math.cos(math.radians(a)), 1), round(cy - 3 - 8 * math.sin(math.radians(a)), 1))
                   for a in range(180, -1, -30)] + [(ix + 8, cy + 11), (ix - 8, cy + 11)], stroke="#3a2410", width=3)
             for ix in (x + 80, x + 160, x + 240)]
    lid = sym("uyIconLid_805", arts=[art(None, [
        rect(-170, -50, 340, 56, fill="#8a5a2c", stroke=INK, width=3),
        line([(-166, -46), (166, -46), (166, 2)], stroke="#b07a44", width=2.5)])])
    lid_open = sym("uyIconLidOpen_805", arts=[art(None, [
        poly([(-170, 0), (170, 0), (150, -80), (-150, -80)], fill="#8a5a2c", stroke=INK, width=3),
        poly([(-150, -6), (150, -6), (134, -70), (-134, -70)], fill="#5b3b22")])])
    slot_xy = [(348, 166), (428, 166), (508, 166)]
    icons_in = []
    for i, (sx, sy) in enumerate(slot_xy):
        icons_in += [circ(sx, sy, 26, fill="#1a1612", stroke=GOLD, width=2)] + icon_shapes(sx, sy)
    slots = [slot_clip("uySlot%d_805" % (i + 1), icon_shapes(), 26) for i in range(3)]
    view = sym(W, frames=5, labels={"end": 5}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Box of icons  ·  Cellar")]),
        art((2, 5), [rect(x + 8, y - 6, w - 16, 20, fill=DARK)]),
        art(None, body),
        art((2, 4), icons_in),
        hint("Three round recesses in the lid: each wants an icon", 1),
        hint("The icons click home and the lid rises...", (2, 4))],
        children=[
            place("uyCaption20_805", name="cap", frames=5, mouse=False),
            place("uyIconLid_805", frames=(1, 4), x=428, y=y + 4, mouse=False,
                  keys=[key(2, y=y + 4), key(3, y=y - 16, scaleY=0.7), key(4, y=y - 30, scaleY=0.3)]),
        ] + [place("uySlot%d_805" % (i + 1), name="s%d" % (i + 1), frames=1, x=sx, y=sy, mouse=False)
             for i, (sx, sy) in enumerate(slot_xy)] + [
            place("uyIconsSpot_805", name="mc2", frames=1),
            place("uyIconLidOpen_805", frames=5, x=428, y=y + 4),
            place("uyPick_watch", name="pt1", frames=5, x=428, y=y + 20),
        ])
    pic = sym("uyPic_watch", children=[place("pic_watch", scale=0.14, mouse=False)])
    th = thumb("uySymbol19_803", W, iconbox_small(False), iconbox_small(True),
               [place("uyPic_watch", name="pt1", frames=3, x=605, y=214)])
    return [th, view, lid, lid_open, spot("uyIconsSpot_805", (310, 130, 236, 72)),
            caption("uyCaption20_805", "A pocket watch lies inside", "The box is empty")] + slots + [
        pickup("uyPick_watch", "pic_watch", 0.45, 40), pic]


# ================================================================ hotspot 7: the sealed basket

def basket(x, y, w, sealed):
    s = floor_shadow(x + 10, y + 50, w - 20, LIGHT[0], h=10, reach=18)
    s += [ell(x, y, w, 20, fill="#6b4a25", stroke=INK, width=2),
          poly([(x, y + 10), (x + w, y + 10), (x + w - 14, y + 50), (x + 14, y + 50)], fill="#b08a4e"),
          poly([(x, y + 10), (x + 22, y + 10), (x + 30, y + 50), (x + 14, y + 50)], fill="#7a5a2e", alpha=0.7),
          poly([(x + w - 20, y + 10), (x + w, y + 10), (x + w - 14, y + 50), (x + w - 26, y + 50)], fill="#d2ac6a",
               alpha=0.7)]
    s += [line([(x + 4 + k * 2, y + 10 + k * 10), (x + w - 4 - k * 2.8, y + 10 + k * 10)], stroke="#8a6a3a",
               width=1.5) for k in (1, 2, 3)]
    s += [poly([(x, y + 10), (x + w, y + 10), (x + w - 14, y + 50), (x + 14, y + 50)], stroke=INK, width=2)]
    s += [line([(x + 22 + 16 * i, y + 11), (x + 26 + 16 * i, y + 49)], stroke="#7a5a2e", width=2) for i in range(4)]
    if sealed:
        s += [ell(x + 4, y - 4, w - 8, 14, fill="#8a6a3a", stroke=INK, width=1.5),
              circ(x + w / 2, y + 4, 7, fill="#b0302a", stroke=INK, width=1)]
    return s


def basket_view():
    W = "uySymbol16_796"
    x, y, w = 278, 180, 300
    outline = [(x, y + 30), (x + w, y + 30), (x + w - 40, y + 150), (x + 40, y + 150)]
    body = [oval(x + w / 2 - 16, y + 150, w / 2 - 20, 10, fill=SHADOW, alpha=0.5), poly(outline, fill="#b08a4e"),
            # the side away from the candle in shade, the near side warm
            poly([(x, y + 30), (x + 60, y + 30), (x + 80, y + 150), (x + 40, y + 150)], fill="#7a5a2e", alpha=0.6),
            poly([(x + w - 50, y + 30), (x + w, y + 30), (x + w - 40, y + 150), (x + w - 70, y + 150)], fill="#e0bc7a",
                 alpha=0.45)]
    # The weave: rows of withies across the uprights.
    body += [line([(x + 6 + k * 3.4, y + 30 + k * 12), (x + w - 6 - k * 3.4, y + 30 + k * 12)], stroke="#8a6a3a",
                  width=2) for k in range(1, 10)]
    body += [line([(x + 50 + 40 * i, y + 32), (x + 60 + 40 * i, y + 148)], stroke="#7a5a2e", width=3)
             for i in range(6)]
    body += [poly(outline, stroke=INK, width=3)]
    lid = sym("uyBasketLid_796", arts=[art(None, [
        ell(-156, -22, 312, 44, fill="#8a6a3a", stroke=INK, width=3),
        ell(-130, -16, 260, 26, stroke="#6b4a25", width=2),
        line([(40, -19), (120, -12)], stroke="#e0bc7a", width=2.5, alpha=0.7)])])
    seal = sym("uyWaxSeal_796", arts=[art(None, [
        circ(-3, 4, 26, fill=SHADOW, alpha=0.4),
        circ(0, 0, 26, fill="#b0302a", stroke=INK, width=2), circ(0, 0, 16, stroke="#7a1f1a", width=2),
        line([(8, -20), (18, -12)], stroke="#ff9a80", width=3, alpha=0.7),
        text(-26, -12, 52, 24, "W", size=16, color="#fbe3d4", bold=True)])], hit=[-30, -30, 60, 60])
    candle = ring_glow(658, 212, 44, "#ffd27a", alpha=0.45) + [
        oval(652, 278, 22, 5, fill=SHADOW, alpha=0.5),
        rect(650, 220, 16, 56, fill="#efe6cf", stroke=INK, width=1.5), rect(650, 220, 5, 56, fill="#fff8e8", alpha=0.8),
        ell(652, 204, 12, 18, fill="#ffd866"), oval(658, 216, 2.5, 5, fill="#fff6dc")]
    view = sym(W, frames=5, labels={"s1": 5}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Sealed basket  ·  Cellar")] + candle + body),
        hint("A wax seal holds the lid fast; a candle burns beside it", 1),
        hint("The glass gathers the candle's light on the wax...", (2, 4))],
        children=[
            place("uyCaption16_796", name="cap", frames=5, mouse=False),
            place("uyBasketLid_796", frames=(1, 4), x=428, y=y + 30, mouse=False,
                  keys=[key(3, x=428, y=y + 30), key(4, x=470, y=y + 6, alpha=0.5)]),
            place("uyWaxSeal_796", name="mc", frames=1, x=428, y=y + 34),
            place("uyWaxSeal_796", frames=(2, 4), x=428, y=y + 34, mouse=False,
                  keys=[key(2, alpha=1, scaleY=1), key(4, alpha=0.2, scaleY=0.3, y=y + 46)]),
            place("pic_glass", frames=(2, 4), scale=0.5, mouse=False,
                  keys=[key(2, x=560, y=150, alpha=0.4), key(3, x=520, y=150, alpha=1)]),
            place("uyPick_rope", name="pt1", frames=5, x=428, y=y + 80),
        ])
    pic = sym("uyPic_rope", children=[place("pic_rope", scale=0.16, mouse=False)])
    th = thumb("uySymbol15_794", W, lift(basket(250, 392, 90, True), 18), lift(basket(250, 392, 90, False), 18),
               [place("uyPic_rope", name="pt1", frames=3, x=295, y=386)], label="s1")
    return [th, view, lid, seal, pickup("uyPick_rope", "pic_rope", 0.45, 44), pic,
            caption("uyCaption16_796", "The wax melted: a rope lies in the basket", "The basket is empty")]


# ================================================================ hotspot 8: the sooty panel

def sooty_small():
    x, y = 668, 276
    plate = rrect(x, y, 52, 62, 4, fill="#2a2826")
    return [wall_shadow(plate, *LIGHT, reach=8), line([(x + 22, y - 58), (x + 22, y + 2)], stroke=SHADOW, width=5,
                                                       alpha=0.35),
            plate, rect(x + 40, y + 2, 10, 58, fill="#4a4640", alpha=0.7),
            rrect(x, y, 52, 62, 4, stroke="#22252a", width=3),
            line([(x + 50, y + 4), (x + 50, y + 58)], stroke="#a8a090", width=1.5, alpha=0.8),
            line([(x + 26, y - 60), (x + 26, y)], stroke="#5f656e", width=5),
            line([(x + 28, y - 60), (x + 28, y - 2)], stroke="#b4b9c1", width=1.5, alpha=0.8),
            circ(x + 26, y + 4, 3, fill="#7fb4d8")]


def sooty_view():
    W = "uySymbol13_792"
    x, y, w, h = 238, 120, 380, 170
    plate = [cast(rect(x, y, w, h), -8, 8, alpha=0.5), rect(x, y, w, h, fill="#9a9588")]
    plate += bevel(x, y, w, h, "#c4bfb0", "#6a665c", "r", width=4) + [rect(x, y, w, h, stroke=INK, width=3)]
    plate += [circ(cx, cy, 4, fill="#6a665c") for cx in (x + 10, x + w - 10) for cy in (y + 10, y + h - 10)]
    # Under the soot, painted on the plate: the Hall panel's buttons in the order to press them.
    dots = []
    for i in range(9):
        col, lit = (RED, "#ff6b57") if i < 7 else (BLUE, "#6bb5ff")
        cx = x + 40 + 37.5 * i
        dots += [circ(cx, y + 80, 15, fill=col, stroke=INK, width=2), circ(cx - 4, y + 75, 4, fill=lit)]
        dots += [text(cx - 15, y + 100, 30, 20, str(i + 1), size=12, color=INK)]
    dots += [text(x, y + 16, w, 26, "HALL  PANEL", size=18, color=INK, bold=True),
             line([(x + 40, y + 130), (x + w - 40, y + 130)], stroke=INK, width=2),
             poly([(x + w - 40, y + 124), (x + w - 28, y + 130), (x + w - 40, y + 136)], fill=INK),
             text(x, y + 136, w, 22, "7 × red, then 2 × blue", size=14, color=INK, bold=True)]
    soot = sym("uySoot_792", arts=[art(None, [
        rect(0, 0, w, h, fill="#1c1a18"), ell(40, 30, 140, 80, fill="#2a2724"), ell(200, 70, 150, 70, fill="#24211e")])],
        hit=[0, 0, w, h])
    pipe = [line([(x + w - 46, 94), (x + w - 46, y - 4)], stroke=SHADOW, width=10, alpha=0.4),
            line([(x + w - 40, 92), (x + w - 40, y - 6)], stroke="#5f656e", width=10),
            line([(x + w - 37, 92), (x + w - 37, y - 6)], stroke="#b4b9c1", width=2.5, alpha=0.8),
            circ(x + w - 40, y - 2, 5, fill="#7fb4d8"), circ(x + w - 39, y - 3, 1.8, fill="#ffffff", alpha=0.8)]
    view = sym(W, frames=5, labels={"end": 5}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Sooty plate  ·  Cellar")] + pipe + plate + dots),
        hint("A plate black with soot; water drips from the pipe above", 1),
        hint("The tin catches the drips and washes the soot away...", (2, 4)),
        hint("Painted under the soot: seven red, then two blue", 5)],
        children=[
            place("uySoot_792", name="mc", frames=1, x=x, y=y),
            place("uySoot_792", frames=(2, 4), x=x, y=y, mouse=False,
                  keys=[key(2, alpha=0.9), key(4, alpha=0.1)]),
            place("pic_tin", frames=(2, 4), scale=0.4, mouse=False,
                  keys=[key(2, x=x + w - 40, y=y + 10), key(3, x=x + 120, y=y + 60), key(4, x=x + 300, y=y + 110)]),
        ])
    zoom = plain_zoom("uyZoom_m8", W, sooty_small())
    return [zoom, view, soot]


# ================================================================ hotspot 9: the padlocked cupboard

def cupboard_small(open_):
    x, y = 556, 376
    s = floor_shadow(x, y + 86, 58, LIGHT[0], reach=16) + block(x, y, 58, 86, "#6e4a2a", "#8e6238", "#4f3520", "r")
    s += [rect(x + 28, y, 2, 86, fill=INK)]
    if open_:
        s += [rect(x + 2, y + 2, 54, 82, fill=DARK), rect(x + 2, y + 42, 54, 4, fill="#4f3520")]
    else:
        s += [rect(x + 24, y + 38, 10, 12, fill=GOLD, stroke=INK, width=1)]
    return s


def cupboard_view():
    W = "uySymbol6_770"
    x, y, w, h = 318, 104, 220, 220
    far = [cast(rect(x, y, w, h), -10, 10, alpha=0.5), rect(x, y, w, h, fill="#6e4a2a")]
    for dx in (x + 14, x + w / 2 + 12):
        far += [rect(dx, y + 16, w / 2 - 26, h - 32, fill="#5e3e22", stroke="#4f3520", width=2),
                line([(dx + w / 2 - 27, y + 18), (dx + w / 2 - 27, y + h - 18)], stroke="#8e6238", width=2)]
    far += bevel(x, y, w, h, "#8e6238", "#3a2616", "r", width=4) + [
        rect(x, y, w, h, stroke=INK, width=3), rect(x + w / 2 - 2, y, 4, h, fill=INK),
        rect(x + w / 2 - 14, y + h / 2 - 10, 28, 30, fill=GOLD, stroke=INK, width=2),
        rect(x + w / 2 + 6, y + h / 2 - 8, 5, 26, fill="#f3d27a")]
    padlock_far = spot("uyPadlockFar_770", (x + w / 2 - 40, y + h / 2 - 40, 80, 90))
    near = [rrect(298, 110, 260, 200, 20, fill="#6e4a2a", stroke=INK, width=3)] + [
        line([(310, 140 + 40 * k), (546, 142 + 40 * k)], stroke="#5e3e22", width=2) for k in range(4)]
    padlock = sym("uyPadlock_770", arts=[art(None, [
        ell(-56, -104, 100, 120, stroke=SHADOW, width=14, alpha=0.4),
        ell(-50, -110, 100, 120, stroke="#9ca1a8", width=14),
        line([(34, -80), (46, -60), (48, -40)], stroke="#e8ecf0", width=4, alpha=0.8),
        rrect(-88, -34, 160, 130, 16, fill=SHADOW, alpha=0.45),
        rrect(-80, -40, 160, 130, 16, fill=GOLD, stroke=INK, width=3)] +
        bevel(-80, -40, 160, 130, "#f3d27a", "#8a6a2a", "r", width=5) + [
        circ(0, 10, 14, fill=INK), poly([(-7, 14), (7, 14), (10, 50), (-10, 50)], fill=INK)])],
        hit=[-80, -60, 160, 150])
    inside = [rect(x, y, w, h, fill=DARK, stroke=INK, width=3), rect(x + 2, y + 2, w - 4, 20, fill="#000000", alpha=0.5),
              rect(x, y + 130, w, 8, fill="#4f3520"), line([(x + 2, y + 130), (x + w - 2, y + 130)], stroke="#8e6238",
                                                                width=1.5)]
    doors_open = [poly([(x, y), (x - 60, y + 16), (x - 60, y + h - 16), (x, y + h)], fill="#6e4a2a", stroke=INK,
                       width=3),
                  poly([(x + w, y), (x + w + 60, y + 16), (x + w + 60, y + h - 16), (x + w, y + h)], fill="#6e4a2a",
                       stroke=INK, width=3)]
    view = sym(W, frames=7, labels={"s1": 7}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Cupboard  ·  Cellar")]),
        art(1, far), art(2, near),
        art((3, 6), far),
        art(7, inside + doors_open),
        hint("A cupboard with a padlock: tap the lock to look closer", 1),
        art(2, [text(130, 334, 596, 24, "A sturdy padlock: it wants its key", size=15, color=HINT)]),
        hint("The key turns and the doors swing open...", (3, 6))],
        children=[
            place("uyPadlockFar_770", name="mc1", frames=1),
            place("uyPadlock_770", name="mc", frames=2, x=428, y=230),
            place("pic_key", frames=(3, 5), scale=0.35, mouse=False,
                  keys=[key(3, x=520, y=240, alpha=1), key(5, x=436, y=216, alpha=0.6)]),
            place("uyPick_claypot", name="pt1", frames=7, x=380, y=y + 90),
            place("uyPick_oilpot", name="pt2", frames=7, x=476, y=y + 90),
            place("uyCaption6_770", name="cap", frames=7, mouse=False),
        ])
    th = thumb("uySymbol5_768", W, lift(cupboard_small(False), 30), lift(cupboard_small(True), 30), label="s1")
    return [th, view, padlock_far, padlock, pickup("uyPick_claypot", "pic_claypot", 0.4, 40),
            pickup("uyPick_oilpot", "pic_oilpot", 0.4, 40),
            caption("uyCaption6_770", "Pots stand on the shelf", "The shelf is bare")]


# ================================================================ the room

def barrel(x, y, w, h):
    """The barrel the box of icons stands on: staves lit on the side of the candle, iron hoops."""
    lx, _ = LIGHT
    s = floor_shadow(x, y + h, w, lx, h=12, reach=18)
    s += [rrect(x, y, w, h, 20, fill="#5a4028"),
          rrect(x, y, w * 0.3, h, 14, fill="#3a2818", alpha=0.8),
          rrect(x + w * 0.62, y + 4, w * 0.3, h - 8, 12, fill="#8a6440", alpha=0.7),
          rrect(x + w * 0.74, y + 8, w * 0.1, h - 16, 4, fill="#b08258", alpha=0.6)]
    s += [line([(x + w * f, y + 4), (x + w * f, y + h - 4)], stroke="#2e2016", width=2) for f in (0.25, 0.5, 0.75)]
    for yy in (y + 16, y + h - 18):
        s += [rect(x - 1, yy - 3, w + 2, 7, fill="#2f2a26"),
              rect(x + w * 0.62, yy - 3, w * 0.36, 3, fill="#8a8f96", alpha=0.8)]
    s += [rrect(x, y, w, h, 20, stroke=INK, width=2),
          oval(x + w / 2, y + 1, w / 2 - 4, 6, fill="#6b4c30", stroke=INK, width=2),
          line([(x + w * 0.55, y - 3), (x + w - 10, y + 1)], stroke="#a8784a", width=1.5)]
    return s


def candle():
    """The candle on its iron sconce: the room's light."""
    lx, ly = LIGHT
    s = ring_glow(lx, ly - 18, 48, "#ffd27a", alpha=0.45)
    s += [rect(lx - 3, ly + 16, 6, 40, fill=IRON_D, stroke=INK, width=1.5),
          rrect(lx - 14, ly + 50, 28, 10, 3, fill=IRON_D, stroke=INK, width=1.5),
          line([(lx, ly + 30), (lx - 20, ly + 54)], stroke=IRON_D, width=3),
          oval(lx, ly + 16, 16, 4, fill=IRON, stroke=INK, width=1.5),
          rect(lx - 7, ly - 12, 14, 28, fill="#efe6cf", stroke=INK, width=1.5),
          rect(lx - 7, ly - 12, 4, 28, fill="#c9bda4", alpha=0.8),
          line([(lx + 4, ly - 12), (lx + 5, ly - 4)], stroke="#efe6cf", width=3),
          line([(lx, ly - 12), (lx, ly - 18)], stroke=INK, width=1.5),
          oval(lx, ly - 25, 5, 10, fill=FLAME), oval(lx, ly - 22, 2.5, 5, fill="#fff6dc")]
    return s


def cellar_room():
    """The Cellar itself: stone walls lit from the right by the candle, each stone in the light it
    gets there, dark gathering to the left; a heavy beam under the vault; the flagstone floor,
    its slabs lit the same way. The mortar and the floor's joints are the ground left showing
    between the pieces."""
    lx, ly = LIGHT
    s = [rect(0, 38, 800, 302, fill=MORTAR)]
    # The courses of stone, the joints of every other course shifted half a stone; a stone here
    # and there a shade lighter or darker than the rest.
    for r, y in enumerate(range(64, 340, 35)):
        h = min(35, 340 - y)
        off = 0 if r % 2 == 0 else -46
        for c in range(10):
            x = off + 92 * c
            k = (r * 7 + c * 3) % 9
            base = "#4e4a43" if k == 0 else "#36332e" if k == 4 else WALL
            s.append(rect(max(x + 2, 0), y + 2, min(88, x + 90) if x < 0 else 88, h - 3,
                          fill=lit_by(base, x + 46, y + h / 2, LIGHT, FLAME, 260, dark=0.55, warm=0.32)))
    # The vault's beam.
    s += [rect(0, 38, 800, 24, fill="#2a211a"), line([(0, 62), (800, 62)], stroke="#5b4630", width=2),
          rect(0, 62, 800, 6, fill=SHADOW, alpha=0.35)]
    # The floor of flagstones seen at a slant, and the ledge where it meets the wall.
    s += floor(-100, 900, (342, 364, 396, 440), 9, 400, 2.1, FLOOR, (lx - 40, ly + 140), FLAME, 300, "#1c1916",
               vary=lambda k, j: "#302b26" if (k + j) % 3 == 0 else None)
    s += [rect(0, 334, 800, 8, fill="#4a4640"), line([(0, 334), (800, 334)], stroke="#6a655c", width=1.5),
          rect(0, 342, 800, 5, fill=SHADOW, alpha=0.3)]
    s += barrel(566, 252, 78, 88) + candle()
    return s


# ================================================================ the manager

VIEWS = [(1, crate_view), (2, jar_view), (3, wall_view), (4, chest_view), (5, machine_view),
         (6, iconbox_view), (7, basket_view), (8, sooty_view), (9, cupboard_view)]

HOTSPOTS = {
    1: (184, 274, 92, 72),
    2: (284, 292, 52, 54),
    3: (354, 144, 102, 82),
    4: (394, 358, 122, 72),
    5: (472, 240, 60, 106),
    6: (570, 198, 70, 58),
    7: (244, 368, 102, 62),
    8: (662, 210, 64, 134),
    9: (550, 340, 70, 98),
}


NOTE = ("Scene \"f4\" (Cellar): the hotspot manager Symbol38_753 with its zoom views m1..m9 (frame 1 "
        "the closed look in the room, frame 2 the close-up `view` on the shared panel, frame 3 of "
        "the thumbnails the look after the spot's outcome) and the hotspots d1..d9 above them (frame "
        "1 active, frame 2 inactive). The scratched wall (m3) shows the Attic lock's 1, 8, 6 through "
        "the board; the sooty plate (m8) the Hall panel's seven red and two blue.")

if __name__ == "__main__":
    sys.exit(scene_main("scenes/f4.json", NOTE, "Symbol38_753", "uy", VIEWS, HOTSPOTS, light=LIGHT, look=cellar_room()))
