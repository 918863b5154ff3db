#!/usr/bin/env python3
"""Writes assets/content/scenes/f6.json: scene "f6", the Gate room. The hotspot manager with its zoom
views, thumbnails, close-ups and hotspots, and the ending clip that plays the escape through the
gate; the clip classes that run them are in scenes/f6/.

Usage: tools/scenes/make_f6.py [--check]"""
import math
import sys

from common import *
from shading import *
from materials import faded

IRON = "#5f656e"
IRON_D = "#3c4047"
IRON_L = "#8a9099"
BRASS = "#b8913a"
BRASS_D = "#7d6124"
WOOD = "#6e4a2a"
WOOD_D = "#4f3520"
WOOD_L = "#8e6238"
BRICK = "#8a4a36"
BRICK_D = "#5e3022"
DARK = "#07080c"
BACK = "#2b2f3d"
BACK_EDGE = "#4a5068"
DAY = "#fff4c8"
# The room's door: its panel stands in this box.
DOOR = (340, 130, 120, 210)
WALL = "#2b2f3d"
STONE = "#4a4d58"
STONE_D = "#33363f"
# The room's one light: the day outside, at the doorway (through the cracks round the door until it
# opens).
LIGHT = (400, 236)


def side(x):
    """The side of a thing at x that faces the doorway."""
    return "r" if x < LIGHT[0] else "l"


def plain_zoom(name, view, look):
    """A zoom view whose closed look does not change with the game."""
    return sym(name, frames=2, arts=[art(1, look)], children=zoom_frame2(view))


# ================================================================ hotspot 1: the gate and the escape

def bolt(w):
    return [rect(4, -4, w, 18, fill=SHADOW, alpha=0.35),
            rect(0, -9, w, 18, fill=IRON_L, stroke=INK, width=2),
            line([(2, -6), (w - 16, -6)], stroke="#c4c8ce", width=2, alpha=0.9),
            line([(2, 6), (w - 16, 6)], stroke=IRON_D, width=2, alpha=0.8),
            rect(w - 14, -13, 14, 26, fill=IRON, stroke=INK, width=2),
            line([(w - 12, -11), (w - 12, 11)], stroke="#c4c8ce", width=1.5, alpha=0.8)]


def reader_small():
    """The brass reader on the door, as it stands in the room."""
    x, y = 410, 214
    return [rrect(x - 2, y + 3, 36, 44, 5, fill=SHADOW, alpha=0.4),
            rrect(x, y, 36, 44, 5, fill=BRASS, stroke=INK, width=2),
            rect(x + 3, y + 3, 5, 38, fill="#d8b45a", alpha=0.8),
            rect(x + 6, y + 10, 24, 5, fill=DARK),
            circ(x + 18, y + 32, 5, fill=BRASS_D, stroke=INK, width=1)]


def gate_bolts_small():
    x, w = DOOR[0] - 6, DOOR[2] + 12
    s = []
    for yy in (176, 294):
        s += [rect(x, yy - 3, w, 12, fill=SHADOW, alpha=0.35),
              rect(x, yy - 6, w, 12, fill=IRON_L, stroke=INK, width=1.5),
              line([(x + 2, yy - 4), (x + w - 2, yy - 4)], stroke="#c4c8ce", width=1.5, alpha=0.8),
              rect(x - 6, yy - 10, 10, 20, fill=IRON, stroke=INK, width=1.5),
              rect(x + w - 4, yy - 10, 10, 20, fill=IRON, stroke=INK, width=1.5)]
    return s


def walker():
    """Someone leaving, seen from behind, drawn around the feet."""
    coat = "#3b4e6b"
    return sym("rrWalker_914", frames=2, arts=[
        art(None, [circ(0, -150, 20, fill="#3a2a1e", stroke=INK, width=2),
                   rrect(-26, -128, 52, 78, 14, fill=coat, stroke=INK, width=2),
                   rect(-26, -98, 8, 44, fill="#2d3c54"), rect(18, -98, 8, 44, fill="#2d3c54")]),
        art(1, [rect(-20, -54, 14, 54, fill="#22262e", stroke=INK, width=1.5),
                rect(6, -54, 14, 48, fill="#22262e", stroke=INK, width=1.5)]),
        art(2, [rect(-18, -54, 14, 48, fill="#22262e", stroke=INK, width=1.5),
                rect(4, -54, 14, 54, fill="#22262e", stroke=INK, width=1.5)])])


def exit_view():
    W = "rrSymbol19_916"
    x, y, w, h = 236, 104, 384, 212
    plate = [cast(rect(x, y, w, h), 6, 10, alpha=0.5), rect(x, y, w, h, fill=top_lit(x, y, w, h, IRON))]
    plate += [line([(x + 14, yy), (x + w - 14, yy)], stroke="#666c75", width=2) for yy in range(y + 24, y + h - 10, 22)]
    plate += bevel(x, y, w, h, IRON_L, "#2a2d33", "l", width=4) + [
        rect(x, y, w, h, stroke=INK, width=3), rect(x + 10, y + 10, w - 20, h - 20, stroke=IRON_D, width=2)]
    plate += sum([[circ(cx, cy, 6, fill=IRON_D), circ(cx - 1.5, cy - 1.5, 2.5, fill=IRON_L)]
                  for cx in (x + 18, x + w - 18) for cy in (y + 18, y + h - 18)], [])
    # The reader: a brass box, its slot above and, engraved under it, a paper roll feeding in.
    reader = [cast(rrect(356, 138, 144, 110, 12), 5, 8, alpha=0.45),
              rrect(356, 138, 144, 110, 12, fill=top_lit(356, 138, 144, 110, BRASS), stroke=INK, width=3)]
    reader += bevel(356, 138, 144, 110, "#e8c878", BRASS_D, "l", width=3)
    reader += [rrect(368, 150, 120, 38, 6, fill=BRASS_D, stroke=INK, width=1.5),
               line([(371, 186), (485, 186)], stroke="#e8c878", width=1.5, alpha=0.8),
               rrect(396, 200, 64, 22, 4, stroke=BRASS_D, width=2),
               circ(396, 211, 7, stroke=BRASS_D, width=2), circ(460, 211, 7, stroke=BRASS_D, width=2),
               line([(410, 207), (446, 207)], stroke=BRASS_D, width=1.5),
               line([(410, 215), (440, 215)], stroke=BRASS_D, width=1.5),
               poly([(422, 226), (434, 226), (428, 234)], fill=BRASS_D)]
    # Staples the bolts run through, on both sides of the reader.
    staples = sum([[rect(xx + 3, yy - 12, 18, 32, fill=SHADOW, alpha=0.4),
                    rect(xx, yy - 16, 18, 32, fill=IRON_D, stroke=INK, width=2),
                    line([(xx + 3, yy - 13), (xx + 3, yy + 13)], stroke=IRON_L, width=1.5, alpha=0.8)]
                   for xx in (262, 576) for yy in (150, 276)], [])
    slot = sym("rrSlot_916", arts=[art(None, [
        rect(-50, -6, 100, 12, fill=DARK, stroke="#f6e7a8", width=1.5, alpha=0.9)])],
        hit=[-60, -22, 120, 44])
    roll = sym("rrRoll_916", arts=[art(None, [
        rect(-46, -34, 92, 40, fill="#f3e3b3", stroke=INK, width=2),
        line([(-34, -22), (30, -22)], stroke="#8c7a5a", width=2),
        line([(-34, -12), (22, -12)], stroke="#8c7a5a", width=2)] + [
        circ(-30 + 12 * i, -2, 2.5, fill=INK) for i in range(6)])])
    handle = sym("rrHandle_916", arts=[art(None, [
        circ(0, 0, 16, fill=BRASS_D, stroke=INK, width=2),
        rect(-5, -46, 10, 46, fill=BRASS, stroke=INK, width=2),
        circ(0, -48, 11, fill=WOOD, stroke=INK, width=2)])], hit=[-24, -64, 48, 86])
    bolt_sym = sym("rrBolt_916", arts=[art(None, bolt(150))])
    # The handle's knob goes round three times while the roll feeds through.
    turns = []
    for k, f in enumerate(range(3, 16)):
        a = k * 2 * math.pi * 3 / 12
        turns.append(key(f, x=round(560 + 8 * math.sin(a), 1), y=round(206 - 8 * math.cos(a) + 8, 1),
                         scaleY=round(0.55 + 0.45 * abs(math.cos(a)), 2)))
    view = sym(W, frames=26, labels={"s1": 2, "end": 26}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Gate lock  ·  Gate room")] + plate + staples + reader),
        hint("A brass reader with a slot for a paper roll holds the bolts", 1),
        hint("The scroll sits in the reader: turn the handle", 2),
        hint("The roll feeds through... the bolts draw back", (3, 25)),
        hint("The gate is unlocked", 26)],
        children=[
            place("rrBolt_916", frames=(1, 15), x=276, y=150, mouse=False),
            place("rrBolt_916", frames=(1, 15), x=430, y=276, mouse=False),
            place("rrBolt_916", frames=(16, 26), x=276, y=150, mouse=False,
                  keys=[key(16, x=276), key(24, x=150, alpha=0.9), key(26, x=150)]),
            place("rrBolt_916", frames=(16, 26), x=430, y=276, mouse=False,
                  keys=[key(16, x=430), key(24, x=560, alpha=0.9), key(26, x=560)]),
            place("rrSlot_916", name="mc", frames=1, x=428, y=169),
            place("rrRoll_916", frames=(2, 16), x=428, y=172, mouse=False,
                  keys=[key(3, y=172, scaleY=1), key(16, y=176, scaleY=0.1, alpha=0.3)]),
            place("rrHandle_916", name="mc2", frames=2, x=560, y=214),
            place("rrHandle_916", frames=(3, 26), x=560, y=214, mouse=False, keys=turns),
        ])
    # The ending clip: the gate in the room (frame 1), the exit view (frame 2), then the escape.
    door = sym("rrGateDoor_914", arts=[art(None, [
        rect(0, 0, DOOR[2], DOOR[3], fill="#3d4a5c", stroke=INK, width=2),
        rect(0, 0, 10, DOOR[3], fill="#4c5b70", alpha=0.9), rect(DOOR[2] - 10, 0, 10, DOOR[3], fill="#4c5b70", alpha=0.9),
        rect(12, 14, DOOR[2] - 24, 80, stroke="#00000055", width=3),
        rect(12, 105, DOOR[2] - 24, 88, stroke="#00000055", width=3),
        circ(DOOR[2] - 20, 111, 6, fill=GOLD)] + [circ(8 + 26 * i, yy, 2.5, fill="#8a9099") for i in range(5)
                                                  for yy in (6, DOOR[3] - 8)])])
    gbolt = sym("rrGateBolt_914", arts=[art(None, [
        rect(0, -6, DOOR[2] + 12, 12, fill=IRON_L, stroke=INK, width=1.5)])])
    light = sym("rrLight_914", arts=[art(None, [rect(0, 0, 800, 480, fill="#fff8e0")])])
    # Outside: the morning sky paling to the horizon, the sun with its glare, far hills, the meadow
    # and the path away from the gate.
    X, Y = DOOR[0], DOOR[1]
    outside = [rect(X, Y, DOOR[2], DOOR[3], fill=DAY),
               rect(X, Y, DOOR[2], 120, fill=lin(X, Y, X, Y + 120, (0, "#7fb8e0"), (1, "#e4f2f8"))),
               circ(X + 90, Y + 34, 40, fill=rad(X + 90, Y + 34, 40, (0, "#fff6b0cc"), (1, "#fff6b000"))),
               circ(X + 90, Y + 34, 14, fill="#fff6b0"),
               poly([(X, Y + 124), (X + 30, Y + 104), (X + 70, Y + 116), (X + DOOR[2], Y + 98), (X + DOOR[2], Y + 140),
                     (X, Y + 140)], fill="#9cc4b8"),
               poly([(DOOR[0], DOOR[1] + 150), (DOOR[0] + 40, DOOR[1] + 118), (DOOR[0] + 84, DOOR[1] + 136),
                     (DOOR[0] + DOOR[2], DOOR[1] + 112), (DOOR[0] + DOOR[2], DOOR[1] + DOOR[3]),
                     (DOOR[0], DOOR[1] + DOOR[3])], fill=lin(X, Y + 112, X, Y + DOOR[3], (0, "#8fd07a"),
                                                              (1, "#5a9a4a"))),
               poly([(DOOR[0] + 46, DOOR[1] + DOOR[3]), (DOOR[0] + 56, DOOR[1] + 130), (DOOR[0] + 64, DOOR[1] + 130),
                     (DOOR[0] + 78, DOOR[1] + DOOR[3])], fill="#e8d49a")]
    # The light pours out of the doorway onto the floor.
    spill = poly([(DOOR[0], 340), (DOOR[0] + DOOR[2], 340), (DOOR[0] + DOOR[2] + 120, 480), (DOOR[0] - 120, 480)],
                 fill=lin(0, 340, 0, 480, (0, faded(DAY, 0.55)), (1, faded(DAY, 0.05))))
    # and round the doorway onto the walls and the arch
    halo = ring_glow(DOOR[0] + DOOR[2] / 2, DOOR[1] + DOOR[3] / 2, 230, DAY, alpha=0.24, rings=4)
    out_words = sym("rrOutWords_914", arts=[art(None, [
        text(100, 180, 600, 60, "Out at last!", size=40, color="#5a3d12", bold=True),
        text(100, 240, 600, 30, "The gate stands open behind you", size=18, color="#7d6124")])])
    # Step by step towards the doorway, growing smaller; gone into the light at the last.
    steps = [key(f, x=round(430 - (f - 20) * 1.2, 1), y=round(478 - (f - 20) * 5.2, 1),
                 scale=round(1.25 - (f - 20) * 0.032, 3), alpha=1 if f < 46 else 0) for f in range(20, 47, 2)]
    escape_kids = [
        place("rrGateBolt_914", frames=(3, 8), x=DOOR[0] - 6, y=176, mouse=False,
              keys=[key(3, x=DOOR[0] - 6), key(8, x=DOOR[0] + 140, alpha=0)]),
        place("rrGateBolt_914", frames=(3, 8), x=DOOR[0] - 6, y=294, mouse=False,
              keys=[key(3, x=DOOR[0] - 6), key(8, x=DOOR[0] - 150, alpha=0)]),
        place("rrGateDoor_914", frames=(3, 57), x=DOOR[0], y=DOOR[1], mouse=False,
              keys=[key(8, scaleX=1), key(14, scaleX=0.7), key(20, scaleX=0.25), key(24, scaleX=0.1)]),
        place("rrWalker_914", frames=(20, 46), x=430, y=478, mouse=False, keys=steps),
        place("rrLight_914", frames=(40, 57), mouse=False, keys=[key(40, alpha=0), key(54, alpha=0.92)]),
        place("rrOutWords_914", frames=(50, 57), mouse=False, keys=[key(50, alpha=0), key(54, alpha=1)]),
    ]
    ending = sym("rrSymbol18_914", frames=57, labels={"end": 57}, arts=[
        art(1, gate_bolts_small() + reader_small()),
        art((3, 57), outside),
        art((14, 57), halo + [spill])],
        children=zoom_frame2(W) + escape_kids)
    return [ending, view, slot, roll, handle, bolt_sym, door, gbolt, light, out_words, walker()]


# ================================================================ hotspot 2: the dark alcove

def niche_small(lit):
    x, y, w, h = 196, 90, 92, 70
    s = [wall_shadow(rect(x - 4, y - 4, w + 8, h + 8), *LIGHT, reach=7),
         rect(x - 4, y - 4, w + 8, h + 8, fill="#1b1d26", stroke=INK, width=2),
         rect(x + w, y - 2, 4, h + 4, fill="#4a5068", alpha=0.8),
         poly([(x, y + h), (x, y + 18), (x + w / 2, y), (x + w, y + 18), (x + w, y + h)], fill=DARK)]
    if lit:
        s += [poly([(x, y + h), (x, y + 18), (x + w / 2, y), (x + w, y + 18), (x + w, y + h)],
                   fill="#f3c96b", alpha=0.35),
              text(x, y + 26, w, 22, "3  7  1", size=15, color="#5a1f1f", bold=True),
              circ(x + w / 2, y + h - 12, 7, fill="#f39c12")]
    return s


def dark_view():
    W = "rrSymbol13_902"
    arch = [(262, 320), (262, 150), (428, 104), (594, 150), (594, 320)]
    rim = [cast(poly(arch), -6, 8, alpha=0.5), poly(arch, fill=STONE_D, stroke=INK, width=3)]
    rim += [line([(594, 318), (594, 150), (428, 104)], stroke="#6a6e7a", width=3, alpha=0.8)]
    inner = [(276, 320), (276, 158), (428, 118), (580, 158), (580, 320)]
    niche = sym("rrNiche_902", arts=[art(None, [poly(inner, fill=DARK), poly([(276, 158), (428, 118), (580, 158),
                                                                              (560, 176), (428, 140), (296, 176)],
                                                                             fill="#000000", alpha=0.6)])])
    glow = sym("rrGlow_902", arts=[art(None, [
        poly(arch, fill="#f3c96b", alpha=0.35),
        circ(428, 230, 92, fill="#fff3b0", alpha=0.18)])])
    numbers = [rrect(296, 154, 256, 96, 10, fill=SHADOW, alpha=0.3),
               rrect(300, 150, 256, 96, 10, fill="#e8d8b0", alpha=0.85),
               text(300, 156, 256, 84, "3   7   1", size=52, color="#5a1f1f", bold=True)]
    view = sym(W, frames=5, labels={"s1": 5}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Dark alcove  ·  Gate room")] + rim),
        hint("A deep alcove, too dark to see anything in it", 1),
        hint("The lantern lights the alcove...", (2, 4)),
        hint("Three numbers are painted on the back wall: 3, 7, 1", 5)],
        children=[
            place("rrNiche_902", name="mc", frames=1),
            place("rrNiche_902", frames=(2, 5), mouse=False),
            place("rrGlow_902", frames=(2, 5), mouse=False, keys=[key(2, alpha=0.2), key(4, alpha=1)]),
            place("pic_lantern", frames=(2, 5), x=428, y=290, scale=0.55, mouse=False,
                  keys=[key(2, y=360, alpha=0), key(4, y=290, alpha=1)]),
            # The numbers stand above the glow.
            place("rrNumbers_902", frames=5, mouse=False),
        ])
    nums = sym("rrNumbers_902", arts=[art(None, numbers)])
    th = thumb("rrSymbol12_900", W, niche_small(False), niche_small(True))
    return [th, view, niche, glow, nums]


# ================================================================ hotspot 3: the loose bricks

def bricks(x, y, w, h, bw=40, bh=18, fill=BRICK):
    s = [rect(x, y, w, h, fill=BRICK_D)]
    row = 0
    yy = y
    while yy < y + h - 1:
        off = (bw / 2) if row % 2 else 0
        xx = x - off
        while xx < x + w:
            x0, x1 = max(x, xx), min(x + w, xx + bw)
            s.append(rect(x0 + 1, yy + 1, x1 - x0 - 2, min(bh, y + h - yy) - 2, fill=fill))
            xx += bw
        yy += bh
        row += 1
    return s


def brick_small(open_):
    x, y, w, h = 192, 384, 106, 54
    s = floor_shadow(x, y + h, w, LIGHT[0], reach=16) + bricks(x, y, w, h, 24, 11, fill="#7a4030")
    s += [rect(x + w - 10, y, 10, h, fill="#b06a50", alpha=0.35), rect(x, y, 14, h, fill=SHADOW, alpha=0.3),
          line([(x, y + 1), (x + w, y + 1)], stroke="#c07a5a", width=2, alpha=0.7)]
    if open_:
        s += [rect(x + 14, y + 8, w - 28, h - 16, fill=DARK),
              rect(x + 6, y + h - 6, 30, 6, fill="#7a4030"), rect(x + 66, y + h - 5, 26, 5, fill="#7a4030")]
    return s


def brick_view():
    W = "rrSymbol5_877"
    x, y, w, h = 262, 128, 332, 176
    wall = bricks(122, 90, 612, 228, 68, 38, fill="#6e3c2c") + [
        rect(122, 90, 200, 228, fill=SHADOW, alpha=0.2), rect(122, 90, 100, 228, fill=SHADOW, alpha=0.15),
        rect(562, 90, 172, 228, fill="#ffd9a0", alpha=0.05)]
    patch = sym("rrBricks_877", arts=[art(None, [cast(rect(0, 0, w, h), -4, 5, alpha=0.5)] + bricks(0, 0, w, h, 66, 35) +
                                         bevel(0, 0, w, h, "#c07a5a", "#3e1c12", "r", width=3))], hit=[0, 0, w, h])
    chunk = sym("rrChunk_877", arts=[art(None, [rect(-34, -9, 60, 28, fill=SHADOW, alpha=0.4),
                                                rect(-30, -14, 60, 28, fill=BRICK, stroke=BRICK_D, width=2),
                                                line([(-27, -11), (27, -11)], stroke="#c07a5a", width=2)])])
    hole = [rect(x + 12, y + 10, w - 24, h - 20, fill=DARK, stroke=BRICK_D, width=4),
            rect(x + 14, y + 12, w - 28, 18, fill="#000000", alpha=0.6),
            line([(x + w - 14, y + 14), (x + w - 14, y + h - 12)], stroke="#8a4a36", width=3, alpha=0.8)]
    chunks = [place("rrChunk_877", frames=(4, 7), x=cx, y=cy, mouse=False,
                    keys=[key(4, y=cy), key(6, y=296, alpha=0.8), key(7, y=302)])
              for cx, cy in ((320, 170), (420, 200), (520, 160), (370, 260), (480, 250))]
    view = sym(W, frames=7, labels={"end": 7}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Loose bricks  ·  Gate room")] + wall),
        art((4, 7), hole),
        hint("A patch of bricks sounds hollow when knocked", 1),
        hint("Bang! The bricks give way...", (2, 6))],
        children=[
            place("rrBricks_877", name="mc", frames=1, x=x, y=y),
            place("rrBricks_877", frames=(2, 3), x=x, y=y, mouse=False),
            place("pic_hammer", frames=(2, 5), scale=0.6, mouse=False,
                  keys=[key(2, x=640, y=120), key(3, x=520, y=200), key(4, x=600, y=140), key(5, x=470, y=210)]),
            place("rrCaption5_877", name="cap", frames=7, mouse=False),
        ] + chunks + [
            place("rrPick_bow", name="pt1", frames=7, x=370, y=216),
            place("rrPick_arrow", name="pt2", frames=7, x=490, y=216),
        ])
    th = thumb("rrSymbol4_875", W, lift(brick_small(False), 16), lift(brick_small(True), 16),
               [place("rrPic_bow", name="pt1", frames=3, x=226, y=394),
                place("rrPic_arrow", name="pt2", frames=3, x=262, y=394)])
    return [th, view, patch, chunk, pickup("rrPick_bow", "pic_bow", 0.55, 46),
            pickup("rrPick_arrow", "pic_arrow", 0.55, 46),
            picture("rrPic_bow", "pic_bow", 0.16), picture("rrPic_arrow", "pic_arrow", 0.16),
            caption("rrCaption5_877", "Something was walled up behind them", "Nothing more lies behind the bricks")]


# ================================================================ hotspot 4: the vase

def vase_small():
    return floor_shadow(510, 340, 40, LIGHT[0], h=8, reach=14) + [
            ell(510, 298, 40, 42, fill="#3f6f8f", stroke=INK, width=2),
            ell(528, 302, 18, 34, fill="#2c5270", alpha=0.8),
            ell(514, 304, 10, 22, fill="#8fc0dc", alpha=0.55),
            rect(522.8, 283, 14.4, 21, fill="#3f6f8f", stroke=INK, width=2),
            rect(518.8, 280, 22.4, 6, fill="#5a8fb0", stroke=INK, width=1),
            line([(518, 319), (542, 319)], stroke="#d4a43799", width=2)]


def vase_view():
    W = "rrSymbol11_897"
    cx = 428
    vase = [ell(cx - 100, 164, 200, 154, fill=top_lit(cx - 100, 164, 200, 154, "#3f6f8f"), stroke=INK, width=3),
            rect(cx - 40, 120, 80, 70, fill="#3f6f8f", stroke=INK, width=3),
            rect(cx - 56, 110, 112, 18, fill="#5a8fb0", stroke=INK, width=2),
            line([(cx - 88, 256), (cx + 88, 256)], stroke="#d4a437", width=4),
            ell(cx - 60, 200, 36, 60, fill="#ffffff", alpha=0.12),
            ell(cx + 20, 176, 70, 130, fill="#1f4260", alpha=0.45),
            line([(cx - 70, 196), (cx - 84, 232), (cx - 84, 270)], stroke="#cfe6f4", width=4, alpha=0.6),
            line([(cx - 34, 124), (cx - 34, 160)], stroke="#cfe6f4", width=3, alpha=0.5)]
    vase = [oval(cx + 14, 318, 96, 9, fill=SHADOW, alpha=0.5)] + vase
    view = sym(W, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Blue vase  ·  Gate room")] + vase)],
        children=[place("rrPick_photo", name="pt1", x=cx + 6, y=124),
                  place("rrCaption11_897", name="cap", frames=1, mouse=False)])
    return [plain_zoom("rrZoom_m4", W, vase_small()), view, pickup("rrPick_photo", "pic_photo", 0.4, 40),
            caption("rrCaption11_897", "Something is tucked in the neck of the vase", "The vase is empty")]


# ================================================================ hotspot 5: the chest of drawers

def drawers_small(open_):
    x, y, w, h = 560, 258, 80, 82
    s = floor_shadow(x, y + h, w, LIGHT[0], reach=18) + block(x, y, w, h, WOOD, WOOD_L, WOOD_D, "l") + [
         rect(x + 6, y + 44, w - 12, 31, fill=WOOD_D, stroke=INK, width=1),
         circ(x + w / 2, y + 60, 4, fill=GOLD)]
    if open_:
        s += [rect(x + 6, y + 6, w - 12, 31, fill=DARK),
              rect(x + 2, y + 24, w - 4, 18, fill=WOOD_L, stroke=INK, width=1.5)]
    else:
        s += [rect(x + 6, y + 6, w - 12, 31, fill=WOOD_D, stroke=INK, width=1),
              circ(x + w / 2, y + 22, 4, fill=GOLD)]
    return s


def drawers_view():
    W = "rrSymbol9_891"
    x, y, w, h = 288, 104, 280, 212
    body = [cast(rect(x, y, w, h), 8, 10, alpha=0.5), rect(x, y, w, h, fill=top_lit(x, y, w, h, WOOD))]
    body += bevel(x, y, w, h, WOOD_L, "#2e1e10", "l", width=4) + [rect(x, y, w, h, stroke=INK, width=3),
            rect(x + 14, y + 116, w - 28, 82, fill=WOOD_D, stroke=INK, width=2),
            line([(x + 16, y + 118), (x + w - 16, y + 118)], stroke=WOOD_L, width=1.5, alpha=0.8),
            circ(x + w / 2, y + 157, 9, fill=GOLD, stroke=INK, width=1.5), circ(x + w / 2 - 3, y + 154, 3, fill="#f3d27a")]
    drawer = sym("rrDrawer_891", arts=[art(None, [
        rect(0, 0, w - 28, 92, fill=WOOD_D, stroke=INK, width=2),
        line([(2, 2), (w - 30, 2)], stroke=WOOD_L, width=1.5, alpha=0.8),
        rrect((w - 28) / 2 - 24, 38, 48, 14, 5, fill=GOLD, stroke=INK, width=1.5),
        line([(w / 2 - 32, 41), (w / 2 + 4, 41)], stroke="#f3d27a", width=2)])])
    drawer_out = sym("rrDrawerOut_891", arts=[art(None, [
        rect(-16, 0, w + 4, 110, fill=WOOD_L, stroke=INK, width=3),
        rect(-4, 8, w - 20, 60, fill="#2a1d13"),
        rrect((w - 28) / 2 - 24, 80, 48, 14, 5, fill=GOLD, stroke=INK, width=1.5)])])
    view = sym(W, frames=4, labels={"s1": 4}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Chest of drawers  ·  Gate room")] + body),
        art((2, 4), [rect(x + 14, y + 14, w - 28, 92, fill=DARK)]),
        hint("The top drawer is stuck fast: pull its handle", 1),
        hint("It comes free with a jolt", (2, 3))],
        children=[
            place("rrDrawer_891", name="mc", frames=1, x=x + 14, y=y + 14),
            place("rrDrawerOut_891", frames=(2, 4), x=x + 14, y=y + 14, mouse=False,
                  keys=[key(2, y=y + 24, scale=1.0), key(3, y=y + 40, scale=1.04), key(4, y=y + 44, scale=1.06)]),
            place("rrPick_mortar", name="pt1", frames=4, x=428, y=y + 82),
            place("rrCaption9_891", name="cap", frames=4, mouse=False),
        ])
    th = thumb("rrSymbol8_889", W, drawers_small(False), drawers_small(True),
               [place("rrPic_mortar", name="pt1", frames=3, x=600, y=284)], label="s1")
    return [th, view, drawer, drawer_out, pickup("rrPick_mortar", "pic_mortar", 0.5, 44),
            picture("rrPic_mortar", "pic_mortar", 0.16),
            caption("rrCaption9_891", "Something heavy lies in the drawer", "The drawer is empty")]


# ================================================================ hotspot 6: the wall clock

def hand(cx, cy, hour, r, colour="#5a1f1f", width=4):
    a = (hour % 12) * math.pi / 6 - math.pi / 2
    return line([(cx, cy), (round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1))],
                stroke=colour, width=width)


def small_face(cx, cy, hour, number=True):
    s = [circ(cx, cy, 40, fill="#efe6cf", stroke="#8a6a2a", width=4)]
    for i in range(12):
        a = i * math.pi / 6
        s.append(line([(round(cx + 32 * math.cos(a), 1), round(cy + 32 * math.sin(a), 1)),
                       (round(cx + 37 * math.cos(a), 1), round(cy + 37 * math.sin(a), 1))], stroke=INK, width=2))
    s.append(hand(cx, cy, hour, 28))
    if number:
        s += [circ(cx, cy, 13, fill="#2a1d13", stroke="#5a1f1f", width=2),
              text(cx - 13, cy - 10, 26, 20, str(hour), size=13, color="#f3ead2", bold=True)]
    else:
        s.append(circ(cx, cy, 4, fill="#5a1f1f"))
    return s


def clock_small():
    return [circ(551, 128, 28, fill=SHADOW, alpha=0.35),
            circ(548, 124, 28, fill="#e8dcc0", stroke=INK, width=3),
            ell(524, 100, 20, 48, fill="#fff8e8", alpha=0.35),
            circ(548, 124, 9, fill="#2a1d13"),
            circ(536, 140, 5, fill="#c9bda4"), circ(548, 144, 5, fill="#c9bda4"), circ(560, 140, 5, fill="#c9bda4")]


def clock_view():
    W = "rrSymbol15_905"
    cx, cy = 428, 196
    case = [cast(rrect(cx - 170, 100, 340, 216, 24), 8, 10, alpha=0.5),
            rrect(cx - 170, 100, 340, 216, 24, fill=top_lit(cx - 170, 100, 340, 216, WOOD), stroke=INK, width=3),
            line([(cx - 160, 290), (cx - 166, 124), (cx - 146, 104), (cx + 120, 104)], stroke=WOOD_L, width=3),
            rrect(cx - 156, 112, 312, 192, 18, fill="#e8dcc0", stroke=WOOD_D, width=3),
            poly([(cx - 150, 118), (cx - 60, 118), (cx - 150, 220)], fill="#ffffff", alpha=0.18)]
    socket = sym("rrSocket_905", arts=[art(None, [
        circ(0, 0, 34, fill="#2a1d13", stroke=BRASS, width=4),
        circ(3, 4, 26, fill="#000000", alpha=0.6)] + ring_light(0, 0, 36, "#e8c878", BRASS_D, "l", width=2))],
        hit=[-40, -40, 80, 80])
    targets = (9, 6, 10)
    faces = [cx - 108, cx, cx + 108]
    arts = [art(None, backdrop(BACK, BACK_EDGE) + [title("Wall clock  ·  Gate room")] + case)]
    # Frame 1: three small dials, all at twelve, and the empty socket above them; frames 2..12 the
    # watch goes in and the hands run round to where they stop; frame 13 the clue.
    for f in range(1, 14):
        step = min(max(f - 2, 0), 10) / 10.0
        shapes = []
        for i, fx in enumerate(faces):
            hour = 12 + round(step * (targets[i] + 12 * (i + 1)))
            shapes += small_face(fx, 246, hour if f < 13 else targets[i], number=f >= 12)
        arts.append(art(f, shapes))
    arts += [hint("A wall clock with an empty round socket in its face", 1),
             hint("The watch fits; the hands begin to run...", (2, 12)),
             hint("The three hands stop at 9, 6 and 10", 13)]
    view = sym(W, frames=13, labels={"end": 13}, arts=arts, children=[
        place("rrSocket_905", name="mc", frames=1, x=cx, y=148),
        place("pic_mendedwatch", frames=(2, 13), x=cx, y=148, mouse=False,
              keys=[key(2, scale=0.7, y=230, alpha=0.3), key(5, scale=0.42, y=148, alpha=1), key(13, scale=0.42)]),
    ])
    return [plain_zoom("rrZoom_m6", W, clock_small()), view, socket]


# ================================================================ hotspot 7: the crate

def crate_small():
    return floor_shadow(250, 340, 70, LIGHT[0], reach=18) + block(250, 290, 70, 50, "#9b7446", "#b8905e", WOOD_D,
                                                                   "r") + [
            line([(254, 294), (316, 336)], stroke="#5b3b22", width=4),
            line([(316, 294), (254, 336)], stroke="#5b3b22", width=4),
            rect(250, 312.5, 70, 5, fill="#5b3b22")]


def crate_view():
    W = "rrSymbol17_908"
    x, y, w, h = 278, 172, 300, 140
    body = [cast(rect(x, y, w, h), -8, 10, alpha=0.5), rect(x, y, w, h, fill=top_lit(x, y, w, h, "#9b7446"))]
    body += [line([(x + 2, yy), (x + w - 2, yy)], stroke="#7a5a32", width=2) for yy in (y + 46, y + 92)]
    body += bevel(x, y, w, h, "#c8a070", "#4a3018", "r", width=4) + [
        rect(x, y, w, h, stroke=INK, width=3),
        line([(x + 10, y + 10), (x + w - 10, y + h - 10)], stroke="#5b3b22", width=8),
        line([(x + w - 10, y + 10), (x + 10, y + h - 10)], stroke="#5b3b22", width=8),
        line([(x + w - 12, y + 8), (x + w / 2 + 4, y + h / 2 - 4)], stroke="#c8a070", width=2)]
    lid = sym("rrCrateLid_908", arts=[art(None, [
        rect(-16, -24, w + 20, 34, fill=SHADOW, alpha=0.35),
        rect(-10, -30, w + 20, 34, fill="#b08552", stroke=INK, width=3),
        line([(-6, -26), (w + 6, -26)], stroke="#d8b07a", width=2.5),
        rect(w / 2 - 30, -24, 60, 10, fill="#5b3b22")])], hit=[-10, -30, w + 20, 34])
    view = sym(W, frames=4, labels={"end": 4}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Crate  ·  Gate room")] + body),
        art(4, [rect(x + 8, y - 4, w - 16, 14, fill="#2a1d13"),
                poly([(x - 10, y - 4), (x + w + 10, y - 4), (x + w - 10, y - 64), (x + 10, y - 64)],
                     fill="#b08552", stroke=INK, width=3)]),
        hint("A crate with a loose lid", 1),
        hint("The lid lifts...", (2, 3))],
        children=[
            place("rrCrateLid_908", name="mc", frames=1, x=x, y=y),
            place("rrCrateLid_908", frames=(2, 3), x=x, y=y, mouse=False,
                  keys=[key(2, y=y - 16, scaleY=0.8), key(3, y=y - 40, scaleY=0.5)]),
            place("rrPick_piece", name="pt1", frames=4, x=428, y=y - 28),
            place("rrCaption17_908", name="cap", frames=4, mouse=False),
        ])
    return [plain_zoom("rrZoom_m7", W, crate_small()), view, lid, pickup("rrPick_piece", "pic_piece", 0.45, 40),
            caption("rrCaption17_908", "A piece of tile lies in the crate", "The crate is empty")]


# ================================================================ hotspot 8: the nailed box

def nailbox_small(open_):
    x, y = 640, 128
    s = [rect(630, 164, 76, 6, fill=SHADOW, alpha=0.35), rect(626, 158, 78, 6, fill=WOOD_D, stroke=INK, width=1),
         oval(x + 28, y + 29, 26, 3, fill=SHADOW, alpha=0.5)] + block(x, y, 50, 30, "#a8743e", "#c8945a", "#7a5228",
                                                                      "l")
    if open_:
        s += [rect(x + 3, y - 2, 44, 6, fill="#2a1d13"),
              poly([(x + 50, y), (x + 64, y - 18), (x + 68, y - 12), (x + 54, y + 4)], fill="#8a5a2c",
                   stroke=INK, width=1.5)]
    else:
        s += [rect(x - 3, y - 10, 56, 12, fill="#8a5a2c", stroke=INK, width=2)] + [
            circ(x + 4 + 14 * i, y - 4, 1.8, fill="#c9ccd2") for i in range(4)]
    return s


def nailbox_view():
    W = "rrSymbol7_886"
    x, y, w, h = 278, 170, 300, 140
    body = [cast(rect(x, y, w, h), 8, 10, alpha=0.5), rect(x, y, w, h, fill=top_lit(x, y, w, h, "#a8743e"))]
    body += bevel(x, y, w, h, "#c8945a", "#5a3a18", "l", width=4) + [
        rect(x, y, w, h, stroke=INK, width=3),
        rect(x + 20, y + 40, w - 40, 8, fill="#8a5a2c"),
        rect(x + 20, y + 96, w - 40, 8, fill="#8a5a2c")]
    lid = sym("rrNailLid_886", arts=[art(None, [
        rect(-4, -30, w + 20, 40, fill=SHADOW, alpha=0.35),
        rect(-10, -36, w + 20, 40, fill="#8a5a2c", stroke=INK, width=3),
        line([(-6, -32), (w + 6, -32)], stroke="#b07a44", width=2.5)] + [
        circ(10 + 40 * i, -16, 4, fill="#c9ccd2", stroke=INK, width=1) for i in range(8)] + [
        circ(8.5 + 40 * i, -17.5, 1.5, fill="#ffffff") for i in range(8)])],
        hit=[-10, -36, w + 20, 40])
    view = sym(W, frames=9, labels={"end": 9}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Nailed box  ·  Gate room")] + body),
        art((5, 9), [rect(x + 8, y - 4, w - 16, 14, fill="#2a1d13")]),
        hint("A box with its lid nailed down all round", 1),
        hint("Creak... the nails come out one by one", (2, 8))],
        children=[
            place("rrNailLid_886", name="mc", frames=1, x=x, y=y),
            place("rrNailLid_886", frames=(2, 8), x=x, y=y, mouse=False,
                  keys=[key(4, y=y), key(6, y=y - 30), key(8, x=x + 60, y=y - 90, alpha=0.2)]),
            place("pic_crowbar", frames=(2, 7), scale=0.55, mouse=False,
                  keys=[key(2, x=640, y=300), key(3, x=330, y=160), key(5, x=520, y=150), key(7, x=620, y=120)]),
            place("rrPick_ball", name="pt1", frames=9, x=428, y=y - 10),
            place("rrCaption7_886", name="cap", frames=9, mouse=False),
        ])
    th = thumb("rrSymbol6_884", W, nailbox_small(False), nailbox_small(True))
    return [th, view, lid, pickup("rrPick_ball", "pic_ball", 0.5, 36),
            caption("rrCaption7_886", "A small ball rolls in the box", "The box is empty")]


# ================================================================ hotspot 9: the number safe

def wheel():
    """A number wheel: frame k shows the digit k in its window (9 frames)."""
    frames = [art(k, [text(-30, -30, 60, 60, str(k), size=40, color="#f3ead2", bold=True)]) for k in range(1, 10)]
    face = [rrect(-40, -56, 88, 124, 10, fill=SHADOW, alpha=0.45),
            rrect(-44, -62, 88, 124, 10, fill=IRON_D, stroke=INK, width=3)] + bevel(-44, -62, 88, 124, IRON_L, "#22252a",
                                                                                  "l", width=3) + [
            rect(-34, -36, 68, 72, fill="#1a1c20", stroke=BRASS, width=3),
            line([(-32, -33), (32, -33)], stroke=SHADOW, width=4, alpha=0.6),
            line([(-36, -38), (36, -38)], stroke="#e8c878", width=1.5, alpha=0.8),
            poly([(-10, -56), (10, -56), (0, -44)], fill=BRASS),
            poly([(-10, 56), (10, 56), (0, 44)], fill=BRASS)]
    return sym("rrWheel_865", frames=9, arts=[art(None, face)] + frames, hit=[-44, -62, 88, 124])


def safe_small(open_):
    x, y, w, h = 600, 380, 70, 60
    s = floor_shadow(x, y + h, w, LIGHT[0], reach=18) + block(x, y, w, h, "#555a63", "#7c828c", "#3a3e45", "l", r=4,
                                                             stroke="#22252a", width=3)
    if open_:
        s += [rect(x + 7, y + 6, w - 14, h - 12, fill="#16191d"),
              poly([(x + 7, y + 6), (x - 12, y + 12), (x - 12, y + h - 12), (x + 7, y + h - 6)], fill="#666c76",
                   stroke="#2c3036", width=1.5)]
    else:
        s += [rect(x + 7, y + 6, w - 14, h - 12, fill="#666c76", stroke="#2c3036", width=1)] + [
            rect(x + 13 + 16 * i, y + 20, 12, 16, fill="#1a1c20", stroke=BRASS, width=1) for i in range(3)]
    return s


def safe_view():
    W = "rrSymbol2_865"
    x, y, w, h = 268, 120, 320, 190
    body = rrect(x, y, w, h, 10, fill=top_lit(x, y, w, h, "#555a63"), stroke="#22252a", width=4)
    closed = sym("rrSafe_865", arts=[art(None, [cast(body, 6, 12), body] + bevel(x, y, w, h, "#8a909a", "#33373e", "l",
                                                                                 width=4) + [
        rect(x + 16, y + 14, w - 32, h - 28, fill="#666c76", stroke="#2c3036", width=2)] +
        bevel(x + 18, y + 16, w - 36, h - 32, "#3f444c", "#8a909a", "l", width=2) + [
        rect(x + 74 + 64 * i, y + 70, 44, 50, fill="#1a1c20", stroke=BRASS, width=2) for i in range(3)] + [
        line([(x + 76 + 64 * i, y + 73), (x + 116 + 64 * i, y + 73)], stroke=SHADOW, width=4, alpha=0.6)
        for i in range(3)])],
        hit=[x, y, w, h])
    plate = [cast(rrect(192, 100, 472, 220, 16), 6, 10, alpha=0.45),
             rrect(192, 100, 472, 220, 16, fill=top_lit(192, 100, 472, 220, "#666c76"), stroke="#22252a", width=3)]
    plate += bevel(192, 100, 472, 220, "#9aa0aa", "#3a3e45", "l", width=3)
    plate += [circ(px, py, 5, fill="#8a909a", stroke="#2c3036", width=1) for px in (208, 648) for py in (116, 304)]
    inside = [cast(rrect(x, y, w, h, 10), 6, 12), rrect(x, y, w, h, 10, fill="#555a63", stroke="#22252a", width=4),
              rect(x + 16, y + 14, w - 32, h - 28, fill="#16191d"),
              rect(x + 16, y + 14, w - 32, 22, fill=SHADOW, alpha=0.5),
              poly([(x + 16, y + h - 14), (x + 40, y + h - 40), (x + w - 40, y + h - 40), (x + w - 16, y + h - 14)],
                   fill="#262a30")]
    door = sym("rrSafeDoor_865", arts=[art(None, [
        rect(0, -h / 2 + 14, w - 32, h - 28, fill="#666c76", stroke="#2c3036", width=2)])])
    door_open = sym("rrSafeDoorOpen_865", arts=[art(None, [
        poly([(0, -h / 2 + 14), (-70, -h / 2 + 30), (-70, h / 2 - 30), (0, h / 2 - 14)], fill="#666c76",
             stroke="#2c3036", width=2)])])
    view = sym(W, frames=7, labels={"end": 7}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Number safe  ·  Gate room")]),
        art(2, plate),
        art((3, 7), inside),
        hint("A small safe with three number wheels: look closer", 1),
        art(2, [text(130, 326, 596, 24, "Tap a wheel to turn it on by one; step back to start again", size=15,
                     color=HINT)]),
        hint("Clunk: the door swings open", (3, 6))],
        children=[
            place("rrSafe_865", name="mc", frames=1),
            place("rrWheel_865", name="d1", frames=2, x=318, y=206),
            place("rrWheel_865", name="d2", frames=2, x=428, y=206),
            place("rrWheel_865", name="d3", frames=2, x=538, y=206),
            place("CloseUpBackBtn", name="Down_btn", frames=2, x=440, y=408),
            place("rrSafeDoor_865", frames=(3, 6), x=x + 16, y=y + h / 2, mouse=False,
                  keys=[key(3, scaleX=1), key(4, scaleX=0.6), key(6, scaleX=0.1)]),
            place("rrSafeDoorOpen_865", frames=7, x=x + 16, y=y + h / 2),
            place("rrPick_redbutton", name="pt1", frames=7, x=428, y=y + 100),
            place("rrCaption2_865", name="cap", frames=7, mouse=False),
        ])
    th = thumb("rrSymbol1_863", W, lift(safe_small(False), 16), lift(safe_small(True), 16),
               [place("rrPic_redbutton", name="pt1", frames=3, x=635, y=396)])
    return [th, view, closed, door, door_open, wheel(), pickup("rrPick_redbutton", "pic_redbutton", 0.5, 40),
            picture("rrPic_redbutton", "pic_redbutton", 0.16),
            caption("rrCaption2_865", "Take what lies inside", "The safe is empty")]


# ================================================================ the room

def gate_room():
    """The Gate room itself: plastered walls over a panelled dado, the gate in its arch of stone in
    the middle, daylight showing through the cracks round it and under it; the plaster, the
    panels and the flagstones each in the light they get from it, darker towards the corners."""
    lx, ly = LIGHT
    x, y, w, h = DOOR

    def at(base, px, py):
        return lit_by(base, px, py, LIGHT, DAY, 250, dark=0.6, warm=0.1)
    # The plaster, in upright strips each in its own light; a few fine cracks and stains.
    s = lit_strips(0, 800, 38, 262, 25, WALL, LIGHT, DAY, 250, dark=0.6, warm=0.1)
    s += [line([(150, 70), (166, 96), (160, 118)], stroke="#1a1c24", width=1.5),
          line([(690, 210), (676, 232), (684, 250)], stroke="#1a1c24", width=1.5),
          oval(250, 200, 50, 22, fill="#000000", alpha=0.06), oval(640, 70, 70, 18, fill="#000000", alpha=0.06)]
    # The dado: wooden panels along the foot of the wall.
    s += [rect(0, 262, 800, 78, fill="#2a2620"), line([(0, 262), (800, 262)], stroke=WOOD_L, width=3)]
    for px in range(10, 800, 92):
        if px + 80 < x - 24 or px > x + w + 24:
            s += [rect(px, 274, 80, 54, fill=at("#3a332a", px + 40, 300), stroke="#1d1a15", width=2),
                  line([(px + (80 if px < lx else 0), 276), (px + (80 if px < lx else 0), 326)],
                       stroke=at(WOOD, px + 40, 300), width=1.5)]
    s += [rect(0, 38, 800, 10, fill="#1d2029"), line([(0, 48), (800, 48)], stroke="#4a5068", width=2)]
    # The floor of stone slabs.
    s += floor(-232, 1032, (342, 372, 410, 440), 13, 400, 2.2, "#2a2a32", (lx, ly + 160), DAY, 260, "#141418",
               dark=0.6, warm=0.1, vary=lambda k, j: "#24242b" if (k + j) % 3 == 0 else None)
    s += [rect(0, 334, 800, 8, fill="#3f4456"), line([(0, 334), (800, 334)], stroke="#5a6078", width=1.5)]
    # The arch of stone round the gate, its blocks lit on the inner side.
    arch = []
    for k, (bx, by, bw, bh) in enumerate([(x - 34, y - 8 + 44 * i, 26, 40) for i in range(5)] +
                                         [(x + w + 8, y - 8 + 44 * i, 26, 40) for i in range(5)]):
        arch += [rect(bx, by, bw, bh, fill=STONE if k % 2 == 0 else "#52555f", stroke="#1d1f26", width=2),
                 rect(bx + (bw - 5 if bx < lx else 0), by + 2, 5, bh - 4, fill="#6a6e7a", alpha=0.8)]
    # Over the jambs a round arch of seven stones, the keystone in the middle, over a dark tympanum.
    cy, r0, r1 = y - 8, w / 2 + 6, w / 2 + 24
    arch.append(poly([(round(lx + r0 * math.cos(math.pi * t / 24), 1), round(cy - r0 * math.sin(math.pi * t / 24), 1))
                      for t in range(25)], fill="#1d2029"))
    for k in range(7):
        a0, a1 = math.pi * k / 7, math.pi * (k + 1) / 7
        pts = [(lx + r * math.cos(a), cy - r * math.sin(a)) for r, a in ((r0, a0), (r1, a0), (r1, a1), (r0, a1))]
        arch.append(poly([(round(px, 1), round(py, 1)) for px, py in pts],
                         fill="#5a5e6a" if k == 3 else (STONE if k % 2 else "#52555f"), stroke="#1d1f26", width=2))
    arch += [line([(round(lx + (r0 + 2) * math.cos(math.pi * t / 12), 1),
                    round(cy - (r0 + 2) * math.sin(math.pi * t / 12), 1)) for t in range(2, 11)],
                  stroke="#6a6e7a", width=2, alpha=0.8)]
    s += arch
    # The gate's frame and its door, bound in iron; the day shows through the cracks.
    s += [rect(x - 8, y - 8, w + 16, h + 8, fill=INK),
          rect(x - 2, y - 2, w + 4, h + 2, fill=DAY, alpha=0.55),
          rect(x, y, w, h, fill="#3d4a5c"),
          rect(x, y, 10, h, fill="#4c5b70", alpha=0.9), rect(x + w - 10, y, 10, h, fill="#4c5b70", alpha=0.9),
          rect(x + 12, y + 14, w - 24, 80, stroke="#00000055", width=3),
          rect(x + 12, y + 105, w - 24, 88, stroke="#00000055", width=3),
          line([(x + 13, y + 95), (x + w - 13, y + 95)], stroke="#6a7a90", width=1.5, alpha=0.7),
          circ(x + w - 20, y + 111, 6, fill=GOLD)]
    s += [circ(x + 8 + 26 * i, yy, 2.5, fill="#8a9099") for i in range(5) for yy in (y + 6, y + h - 8)]
    # The day under the door, and the light it throws on the floor and the walls round the gate.
    s += [rect(x, y + h - 3, w, 4, fill=DAY, alpha=0.9),
          poly([(x, y + h + 1), (x + w, y + h + 1), (x + w + 40, 384), (x - 40, 384)], fill=DAY, alpha=0.08)]
    s += ring_pool(lx, 356, 170, 34, DAY, alpha=0.16)
    return s


# ================================================================ the manager

HOTSPOTS = {
    1: (396, 196, 64, 72),
    2: (184, 82, 116, 88),
    3: (184, 358, 122, 72),
    4: (502, 272, 56, 74),
    5: (552, 250, 96, 96),
    6: (512, 88, 72, 72),
    7: (242, 282, 86, 64),
    8: (622, 96, 88, 72),
    9: (592, 356, 86, 74),
}


# The ending's clip (m1) is placed last of the views: the light it ends in covers the others.
VIEWS = [(2, dark_view), (3, brick_view), (4, vase_view), (5, drawers_view), (6, clock_view), (7, crate_view),
         (8, nailbox_view), (9, safe_view), (1, exit_view)]


NOTE = ("Scene \"f6\" (Gate room): the hotspot manager Symbol52_862 with its zoom views m1..m9 (frame 1 "
        "the closed look in the room, frame 2 the close-up `view` on the shared panel, frame 3 of the "
        "thumbnails the look after the spot's outcome) and the hotspots d1..d9 above them (frame 1 "
        "active, frame 2 inactive). m1 is the ending clip rrSymbol18_914: frames 3 to 57 play the "
        "escape through the gate in the room.")

if __name__ == "__main__":
    sys.exit(scene_main("scenes/f6.json", NOTE, "Symbol52_862", "rr", VIEWS, HOTSPOTS, light=LIGHT, look=gate_room()))
