#!/usr/bin/env python3
"""Writes assets/content/scenes/f1.json: scene "f1", the Library. The hotspot manager with its zoom
views, thumbnails, close-ups and hotspots; the clip classes that run them are in scenes/f1/.

Usage: tools/scenes/make_f1.py [--check]
  --check   only compare: exit 1 when the file on disk differs from what would be written"""
from common import *
from interior import *

WOOD = "#6e4a2a"
WOOD_D = "#4f3520"
WOOD_L = "#8e6238"
IRON = "#5f656e"
IRON_D = "#3c4047"
DARK = "#141a17"
BACK = "#2f4039"
BACK_EDGE = "#4a5f55"
VIEW_LIGHT = "top"   # where the light falls on the close-ups' backing board
THORN = "#3d5a2a"


# ================================================================ hotspot 1: the trinket box

def trinket_small(open_):
    x, y = 320, 140
    s = [rect(x, y + 6, 48, 14, fill="#7b2f3f", stroke=INK, width=1.5),
         rect(x + 20, y + 8, 8, 6, fill=GOLD)]
    if open_:
        s += [rect(x + 3, y + 2, 42, 6, fill="#3a1520"),
              poly([(x, y + 4), (x + 48, y + 4), (x + 44, y - 10), (x + 4, y - 10)], fill="#962f4a",
                   stroke=INK, width=1.5)]
    else:
        s += [rrect(x - 2, y - 2, 52, 10, 4, fill="#962f4a", stroke=INK, width=1.5)]
    return s


def trinket_view():
    W = "uiSymbol13_583"
    body = [rect(288, 196, 280, 100, fill="#7b2f3f", stroke=INK, width=3),
            rect(288, 236, 280, 8, fill=GOLD),
            rect(410, 220, 36, 30, fill=GOLD, stroke=INK, width=2)]
    lid = sym("uiTrinketLid_583", arts=[art(None, [
        rrect(-150, -50, 300, 54, 14, fill="#962f4a", stroke=INK, width=3),
        rect(-150, -16, 300, 6, fill=GOLD), circ(0, -30, 8, fill=GOLD, stroke=INK, width=1.5)])])
    lid_open = sym("uiTrinketLidOpen_583", arts=[art(None, [
        poly([(-150, 0), (150, 0), (136, -70), (-136, -70)], fill="#962f4a", stroke=INK, width=3),
        poly([(-134, -6), (134, -6), (122, -62), (-122, -62)], fill="#3a1520")])])
    view = sym(W, frames=4, labels={"end": 4}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Trinket box  ·  Library")]),
        art((2, 4), [rect(294, 184, 268, 20, fill="#3a1520")]),
        art(None, body),
        hint("A velvet box with a gold clasp: tap the lid", 1)],
        children=[
            place("uiCaption13_583", name="cap", frames=4, mouse=False),
            place("uiTrinketLid_583", name="mc", frames=1, x=428, y=198),
            place("uiTrinketLid_583", frames=(2, 3), x=428, y=198, mouse=False,
                  keys=[key(2, y=190, scaleY=0.75), key(3, y=178, scaleY=0.35)]),
            place("uiTrinketLidOpen_583", frames=4, x=428, y=198),
            place("uiPick_pin", name="pt1", frames=4, x=428, y=180),
        ])
    th = thumb("uiSymbol3_582", W, trinket_small(False), trinket_small(True),
               [place("uiPic_pin", name="pt1", frames=3, x=344, y=136)])
    return [th, view, lid, lid_open, pickup("uiPick_pin", "pic_pin", 0.5, 40),
            picture("uiPic_pin", "pic_pin", 0.12),
            caption("uiCaption13_583", "Take what lies inside", "The trinket box is empty")]


# ================================================================ hotspot 2: the egg place

def thorns(cx, base, s, colour=THORN):
    sh = []
    for i, dx in enumerate((-40, -20, 0, 20, 40)):
        h = 62 + (i % 2) * 16
        sh.append(poly([(cx + (dx - 16) * s, base), (cx + dx * s, base - h * s),
                        (cx + (dx + 16) * s, base)], fill=colour, stroke=INK, width=1.5 * s))
        sh.append(line([(cx + (dx - 6) * s, base - h * 0.5 * s), (cx + (dx - 14) * s, base - h * 0.6 * s)],
                       stroke="#a8b878", width=1.5 * s))
        sh.append(line([(cx + (dx + 6) * s, base - h * 0.3 * s), (cx + (dx + 14) * s, base - h * 0.4 * s)],
                       stroke="#a8b878", width=1.5 * s))
    return sh


def nest(cx, cy, s):
    return [ell(cx - 44 * s, cy - 12 * s, 88 * s, 30 * s, fill="#7a5a32", stroke=INK, width=2 * s),
            ell(cx - 34 * s, cy - 10 * s, 68 * s, 14 * s, fill="#4a351c"),
            line([(cx - 40 * s, cy + 4 * s), (cx + 38 * s, cy - 2 * s)], stroke="#a07a46", width=2 * s),
            line([(cx - 36 * s, cy + 10 * s), (cx + 30 * s, cy + 8 * s)], stroke="#a07a46", width=2 * s)]


def pot(cx, base, s):
    return [poly([(cx - 34 * s, base - 40 * s), (cx + 34 * s, base - 40 * s), (cx + 26 * s, base),
                  (cx - 26 * s, base)], fill="#9a5b3a", stroke=INK, width=2 * s),
            rect(cx - 38 * s, base - 46 * s, 76 * s, 10 * s, fill="#b06a45", stroke=INK, width=1.5 * s)]


def egg_small(open_):
    cx, base = 178, 362
    s = pot(cx, base, 1) + nest(cx, base - 52, 0.75)
    if open_:
        s += [poly([(cx - 44, base - 46), (cx - 58, base - 58), (cx - 38, base - 50)], fill="#6b6a3a"),
              poly([(cx + 44, base - 46), (cx + 58, base - 58), (cx + 38, base - 50)], fill="#6b6a3a")]
    else:
        s += thorns(cx, base - 40, 0.66) + nest(cx + 4, base - 60, 0.3)
    return s


def egg():
    return sym("uiEgg_592", arts=[art(None, [
        circ(0, 0, 34, fill="#f6e7a8", alpha=0.16), circ(0, 0, 34, stroke="#f6e7a8", width=1.5, alpha=0.45),
        ])], children=[place("EggPicture", scale=0.7, mouse=False)], hit=[-34, -34, 68, 68])


def egg_view():
    W = "uiSymbol17_592"
    cx, base = 428, 324
    bush = sym("uiThorns_592", arts=[art(None, thorns(0, 0, 2.2))])
    # A glimpse of the nest between the thorns, small, until they wither.
    peek = sym("uiNestPeek_592", arts=[art(None, nest(0, 0, 0.7) + [line([(-34, -8), (-8, 10)], stroke="#a8b878", width=3), line([(30, -10), (12, 8)], stroke="#a8b878", width=3)])])
    view = sym(W, frames=6, labels={"end": 6}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Thorn bush  ·  Library")] + pot(cx, base, 1.6)),
        art(None, nest(cx, base - 96, 2.0)),
        hint("A nest hides in a tangle of thorns", 1),
        hint("The thorns wither away...", (2, 5))],
        children=[
            place("uiThorns_592", name="mc", frames=1, x=cx, y=base - 70),
            place("uiThorns_592", frames=(2, 5), x=cx, y=base - 70, mouse=False,
                  keys=[key(2, scaleY=0.8, alpha=0.9), key(5, scaleY=0.1, alpha=0)]),
            place("uiNestPeek_592", frames=(1, 5), x=cx + 6, y=base - 128, mouse=False,
                  keys=[key(1, alpha=1), key(2, alpha=1), key(5, alpha=0)]),
            place("pic_potion", frames=(2, 5), x=560, y=130, scale=0.6, mouse=False,
                  keys=[key(2, alpha=1), key(5, y=150, alpha=0)]),
            place("uiEgg_592", name="pt1", frames=6, x=cx - 48, y=base - 110),
            place("uiEgg_592", name="pt2", frames=6, x=cx, y=base - 116),
            place("uiEgg_592", name="pt3", frames=6, x=cx + 48, y=base - 110),
            place("uiCaption17_592", name="cap", frames=6, mouse=False),
        ])
    th = thumb("uiSymbol7_591", W, egg_small(False), egg_small(True))
    return [th, view, bush, peek, egg(),
            caption("uiCaption17_592", "Eggs lie in the nest", "The nest is empty")]


# ================================================================ hotspot 3: the glass case

def case_small(broken):
    x, y, w, h = 480, 214, 64, 46
    s = [rect(x - 2, y + h - 6, w + 4, 8, fill=WOOD_D, stroke=INK, width=1.5),
         rect(x, y, w, h - 6, fill="#bfe6f5", alpha=0.28),
         rect(x, y, w, h - 6, stroke="#d8eef7", width=1.5),
         rect(x - 2, y - 4, w + 4, 5, fill=WOOD_D, stroke=INK, width=1)]
    if broken:
        s = [rect(x - 2, y + h - 6, w + 4, 8, fill=WOOD_D, stroke=INK, width=1.5),
             rect(x - 2, y - 4, w + 4, 5, fill=WOOD_D, stroke=INK, width=1),
             line([(x, y), (x, y + h - 6)], stroke="#d8eef7", width=1.5),
             line([(x + w, y), (x + w, y + h - 6)], stroke="#d8eef7", width=1.5),
             poly([(x, y + 1), (x + 14, y + 1), (x + 4, y + 16)], fill="#bfe6f5", alpha=0.5),
             poly([(x + w, y + h - 6), (x + w - 18, y + h - 6), (x + w, y + 20)], fill="#bfe6f5", alpha=0.5)]
    else:
        s.append(ell(x + 20, y + 12, 20, 20, fill="#bfe6f5", stroke=INK, width=2, alpha=0.7))
    return s


def case_view():
    W = "uiSymbol10_563"
    x, y, w, h = 278, 118, 300, 190
    frame_ = [rect(x - 10, y + h, w + 20, 20, fill=WOOD_D, stroke=INK, width=3),
              rect(x - 10, y - 12, w + 20, 14, fill=WOOD_D, stroke=INK, width=3),
              rect(x, y, 8, h, fill=WOOD), rect(x + w - 8, y, 8, h, fill=WOOD),
              rect(x + 8, y, w - 16, h, fill="#1d2a25")]
    pane = sym("uiPane_563", arts=[art(None, [
        rect(0, 0, w - 16, h, fill="#bfe6f5", alpha=0.25),
        line([(20, 20), (70, 70)], stroke="#ffffff", width=3, alpha=0.5),
        line([(40, 18), (110, 88)], stroke="#ffffff", width=2, alpha=0.35)])])
    cracks = sym("uiCracks_563", arts=[art(None, [
        line([(0, 0), (-40, -50), (-60, -62)], stroke="#ffffff", width=2.5),
        line([(0, 0), (50, -30), (90, -40)], stroke="#ffffff", width=2.5),
        line([(0, 0), (20, 60), (30, 90)], stroke="#ffffff", width=2.5),
        line([(0, 0), (-50, 30), (-100, 40)], stroke="#ffffff", width=2.5)])])
    shard = sym("uiShard_563", arts=[art(None, [
        poly([(0, 0), (40, -10), (24, 36)], fill="#cdeffa", stroke="#ffffff", width=1.5, alpha=0.8)])])
    glass_inside = place("pic_glass", frames=(1, 7), x=428, y=230, scale=0.55, mouse=False)
    shards = [place("uiShard_563", frames=(5, 7), x=sx, y=sy, mouse=False,
                    keys=[key(5, y=sy), key(7, y=sy + 110, alpha=0.2)])
              for sx, sy in ((330, 150), (420, 170), (500, 140), (360, 220))]
    view = sym(W, frames=8, labels={"end": 8}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Glass case  ·  Library")] + frame_),
        art((5, 8), [poly([(x + 8, y + h), (x + 60, y + h - 14), (x + 120, y + h - 4), (x + 200, y + h - 16),
                           (x + w - 8, y + h)], fill="#cdeffa", alpha=0.5)]),
        hint("A magnifying glass behind a locked pane", 1),
        hint("Crash!", (2, 7))],
        children=[
            glass_inside,
            place("uiPane_563", name="mc", frames=1, x=x + 8, y=y),
            place("uiPane_563", frames=(2, 4), x=x + 8, y=y, mouse=False),
            place("pic_stone", frames=(2, 4), scale=0.5, mouse=False,
                  keys=[key(2, x=170, y=330), key(3, x=300, y=260), key(4, x=420, y=210, scale=0.35)]),
            place("uiCracks_563", frames=(4, 5), x=428, y=210, mouse=False),
            place("uiCaption10_563", name="cap", frames=8, mouse=False),
        ] + shards + [place("uiPick_glass", name="pt1", frames=8, x=428, y=230)])
    th = thumb("uiSymbol6_561", W, case_small(False), case_small(True))
    return [th, view, pane, cracks, shard, pickup("uiPick_glass", "pic_glass", 0.55, 46),
            caption("uiCaption10_563", "The pane is broken: take the glass", "The case is empty")]


# ================================================================ hotspot 4: the tall cabinet

def cabinet_small(open_):
    x, y, w, h = 680, 126, 54, 234
    s = [rect(x, y, w, h, fill=WOOD, stroke=INK, width=2),
         rect(x - 4, y - 8, w + 8, 10, fill=WOOD_D, stroke=INK, width=1.5)]
    if open_:
        s += [rect(x + 5, y + 6, w - 10, h - 12, fill=DARK),
              poly([(x + 5, y + 6), (x - 14, y + 16), (x - 14, y + h - 16), (x + 5, y + h - 6)], fill=WOOD_L,
                   stroke=INK, width=1.5)]
    else:
        s += [rect(x + 5, y + 6, w - 10, h - 12, fill=WOOD_L, stroke=INK, width=1.5),
              rect(x + 11, y + 20, w - 22, 80, stroke=WOOD_D, width=2),
              rect(x + 11, y + 120, w - 22, 90, stroke=WOOD_D, width=2),
              circ(x + w - 12, y + h / 2, 3.5, fill=GOLD, stroke=INK, width=1)]
    return s


def cabinet_view():
    W = "uiSymbol15_604"
    x, y, w, h = 338, 96, 180, 232
    body = [rect(x - 8, y - 6, w + 16, 12, fill=WOOD_D, stroke=INK, width=2),
            rect(x, y, w, h, fill=WOOD, stroke=INK, width=3)]
    door = sym("uiCabinetDoor_604", arts=[art(None, [
        rect(0, 0, w - 20, h - 20, fill=WOOD_L, stroke=INK, width=3),
        rect(18, 18, w - 56, 80, stroke=WOOD_D, width=3),
        rect(18, 116, w - 56, 86, stroke=WOOD_D, width=3),
        circ(w - 40, (h - 20) / 2, 8, fill=GOLD, stroke=INK, width=2)])])
    view = sym(W, frames=2, labels={"end": 2}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Tall cabinet  ·  Library")] + body),
        art(2, [rect(x + 10, y + 10, w - 20, h - 20, fill=DARK),
                poly([(x + 10, y + 10), (x - 60, y + 30), (x - 60, y + h - 30), (x + 10, y + h - 10)],
                     fill=WOOD_L, stroke=INK, width=3)]),
        hint("A tall cabinet: its door sticks a little", 1)],
        children=[
            place("uiCabinetDoor_604", name="mc", frames=1, x=x + 10, y=y + 10),
            place("uiPick_crowbar", name="pt1", frames=2, x=428, y=212),
            place("uiCaption15_604", name="cap", frames=2, mouse=False),
        ])
    th = thumb("uiSymbol9_602", W, cabinet_small(False), cabinet_small(True),
               [place("uiPic_crowbar", name="pt1", frames=3, x=707, y=240)])
    return [th, view, door, pickup("uiPick_crowbar", "pic_crowbar", 0.65, 50),
            picture("uiPic_crowbar", "pic_crowbar", 0.2),
            caption("uiCaption15_604", "Something leans in the corner", "The cabinet is empty")]


# ================================================================ hotspot 5: the trapdoor

def hatch_small(open_):
    pts = [(236, 392), (348, 392), (360, 424), (224, 424)]
    if open_:
        return [poly(pts, fill="#0c0a08", stroke=INK, width=2),
                poly([(236, 392), (348, 392), (344, 366), (240, 366)], fill=WOOD_D, stroke=INK, width=2)]
    return [poly(pts, fill=WOOD_D, stroke=INK, width=2),
            line([(262, 392), (256, 424)], stroke=INK, width=1), line([(292, 392), (292, 424)], stroke=INK, width=1),
            line([(322, 392), (328, 424)], stroke=INK, width=1),
            circ(292, 410, 5, stroke="#9aa0a8", width=2)]


def hatch_view():
    W = "uiSymbol12_578"
    floor = [rect(122, 130, 612, 200, fill="#2f2a22"),
             line([(122, 190), (734, 190)], stroke="#241f19", width=2),
             line([(122, 270), (734, 270)], stroke="#241f19", width=2)]
    lid = sym("uiHatch_578", arts=[art(None, [
        poly([(-150, -70), (150, -70), (170, 70), (-170, 70)], fill=WOOD_D, stroke=INK, width=3),
        line([(-70, -70), (-80, 70)], stroke=INK, width=2), line([(0, -70), (0, 70)], stroke=INK, width=2),
        line([(70, -70), (80, 70)], stroke=INK, width=2),
        circ(0, 20, 18, stroke="#9aa0a8", width=5), rect(-6, -4, 12, 10, fill="#9aa0a8")])])
    view = sym(W, frames=2, labels={"end": 2}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Trapdoor  ·  Library")] + floor),
        art(2, [poly([(278, 160), (578, 160), (598, 300), (258, 300)], fill="#0c0a08", stroke=INK, width=3),
                poly([(278, 160), (578, 160), (568, 100), (288, 100)], fill=WOOD_D, stroke=INK, width=3)]),
        hint("A trapdoor with an iron ring", 1)],
        children=[
            place("uiCaption12_578", name="cap", frames=2, mouse=False),
            place("uiHatch_578", name="mc", frames=1, x=428, y=230),
            place("uiPick_lever", name="pt1", frames=2, x=428, y=240),
        ])
    th = thumb("uiSymbol2_576", W, hatch_small(False), hatch_small(True),
               [place("uiPic_lever", name="pt1", frames=3, x=292, y=408)])
    return [th, view, lid, pickup("uiPick_lever", "pic_lever", 0.55, 46),
            picture("uiPic_lever", "pic_lever", 0.16),
            caption("uiCaption12_578", "Something lies in the hole", "The hole is empty")]


# ================================================================ hotspot 6: the music box

def musicbox_small(open_):
    x, y, w, h = 562, 372, 86, 48
    s = [rect(x, y, w, h, fill="#5a2f4f", stroke=INK, width=2),
         rect(x, y + 20, w, 4, fill=GOLD)]
    if open_:
        s += [rect(x + 6, y - 8, w - 12, 10, fill="#2a1a26"),
              circ(x + 28, y - 4, 6, fill="#b08d3a", stroke=INK, width=1),
              circ(x + 52, y - 2, 5, fill="#b08d3a", stroke=INK, width=1)]
    else:
        s += [rrect(x - 2, y - 10, w + 4, 12, 4, fill="#6e3a60", stroke=INK, width=1.5)]
        s += [circ(x + 6, y - 4, 2, fill="#c0c4c8"), circ(x + w - 6, y - 4, 2, fill="#c0c4c8")]
    return s


def gear(name, teeth_phase):
    sh = [circ(0, 0, 40, fill="#b08d3a", stroke=INK, width=3), circ(0, 0, 12, fill="#6b5420", stroke=INK, width=2)]
    import math
    for i in range(8):
        a = (i + teeth_phase) * math.pi / 4
        cx, cy = 44 * math.cos(a), 44 * math.sin(a)
        sh.append(circ(round(cx, 1), round(cy, 1), 8, fill="#b08d3a", stroke=INK, width=2))
    sh.append(line([(0, 0), (round(30 * math.cos(teeth_phase * math.pi / 4), 1),
                             round(30 * math.sin(teeth_phase * math.pi / 4), 1))], stroke=INK, width=4))
    return sym(name, arts=[art(None, sh)])


def turning_gears():
    """Two gears that stand still until the oil runs in, then turn a tooth every two frames
    (24 to 31): each frame shows one of the gear's two phases."""
    out = []
    spans = {"uiGear1_599": [(13, 24), (26, 26), (28, 28), (30, 32)],
             "uiGear2_599": [(25, 25), (27, 27), (29, 29)]}
    for s1, s2, at, scale in (("uiGear1_599", "uiGear2_599", (360, 176), None),
                              ("uiGear2_599", "uiGear1_599", (444, 190), 0.7)):
        for symbol, spans_of in ((s1, spans["uiGear1_599"]), (s2, spans["uiGear2_599"])):
            for span in spans_of:
                out.append(place(symbol, frames=span, x=at[0], y=at[1], scale=scale, mouse=False))
    return out


def musicbox_view():
    W = "uiSymbol11_599"
    x, y, w, h = 238, 108, 380, 190
    box = [rect(x, y, w, h, fill="#5a2f4f", stroke=INK, width=3),
           rect(x, y + h - 40, w, 6, fill=GOLD)]
    works = [rect(x + 16, y + 14, w - 32, h - 66, fill="#2a1a26", stroke=INK, width=2)]
    cover = sym("uiCover_599", arts=[art(None, [
        rect(0, 0, w - 32, h - 66, fill="#6e3a60", stroke=INK, width=3),
        rect(20, 20, w - 72, h - 106, stroke=GOLD, width=2),
        # Two notes in gold on the lid, joined by a beam.
        circ(150, 78, 9, fill=GOLD), circ(196, 70, 9, fill=GOLD),
        line([(158, 78), (158, 38)], stroke=GOLD, width=3), line([(204, 70), (204, 30)], stroke=GOLD, width=3),
        poly([(158, 38), (204, 30), (204, 38), (158, 46)], fill=GOLD)])])
    screw = sym("uiScrew_599", arts=[art(None, [circ(0, 0, 9, fill="#c0c4c8", stroke=INK, width=2),
                                                line([(-6, -6), (6, 6)], stroke=INK, width=2)])])
    screws_spot = sym("uiScrews_599", arts=[art(None, [rect(0, 0, w - 32, h - 66, fill="#ffffff01")])],
                      hit=[0, 0, w - 32, h - 66])
    # The empty spring mount, and the dry gears.
    mount = sym("uiMount_599", arts=[art(None, [
        rrect(-30, -50, 60, 100, 8, stroke="#e8e4d8", width=2, alpha=0.6),
        circ(0, -50, 6, fill="#8a8f96"), circ(0, 50, 6, fill="#8a8f96"),
        text(-30, -12, 60, 24, "?", size=22, color="#e8e4d8", bold=True, alpha=0.7)])])
    gears_spot = sym("uiGearsSpot_599", arts=[art(None, [rect(-110, -56, 220, 112, fill="#ffffff01")])],
                     hit=[-110, -56, 220, 112])
    drawer = sym("uiMusicDrawer_599", arts=[art(None, [
        rect(-150, -18, 300, 36, fill="#6e3a60", stroke=INK, width=3),
        rrect(-20, -6, 40, 12, 4, fill=GOLD, stroke=INK, width=1.5)])])
    spring_in = place("pic_spring", frames=(23, 32), x=520, y=168, scale=0.6, mouse=False)
    screws = []
    for i, (sx, sy) in enumerate([(x + 30, y + 28), (x + w - 30, y + 28), (x + 30, y + h - 66),
                                   (x + w - 30, y + h - 66)]):
        f0 = 2 + i * 3
        screws.append(place("uiScrew_599", frames=(1, 14), x=sx, y=sy, mouse=False,
                            keys=[key(f0, y=sy, alpha=1), key(f0 + 3, y=sy - 14, alpha=0)]))
    view = sym(W, frames=32, labels={"s1": 22, "s2": 23, "dd": 24, "end": 32}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Music box  ·  Library")] + box),
        art((13, 32), works),
        art((23, 31), [rect(x + 16, y + h - 52, w - 32, 12, fill="#2a1a26")]),
        hint("Four screws hold the cover fast", 1),
        hint("Out come the screws...", (2, 21)),
        hint("The works: a spring is missing on the right", 22),
        hint("The gears are dry and will not turn", 23),
        hint("The gears turn and a little drawer opens", (24, 31))],
        children=[
            place("uiCaption11_599", name="cap", frames=32, mouse=False),
            place("uiCover_599", frames=(1, 21), x=x + 16, y=y + 14, mouse=False,
                  keys=[key(13, y=y + 14, alpha=1), key(21, y=y - 30, alpha=0)]),
            place("uiScrews_599", name="mc", frames=1, x=x + 16, y=y + 14),
        ] + screws + [
            place("pic_screwdriver", frames=(2, 12), scale=0.55, mouse=False,
                  keys=[key(2, x=x + 40, y=y + 70), key(5, x=x + w - 20, y=y + 70), key(8, x=x + 40, y=y + h - 20),
                        key(11, x=x + w - 20, y=y + h - 20, alpha=1), key(12, alpha=0)]),
        ] + turning_gears() + [
            place("uiMount_599", name="mc2", frames=22, x=520, y=168),
            spring_in,
            place("uiGearsSpot_599", name="mc3", frames=23, x=400, y=180),
            place("pic_oilpot", frames=(24, 27), x=300, y=120, scale=0.5, mouse=False,
                  keys=[key(24, alpha=0), key(25, alpha=1), key(27, alpha=0)]),
            place("uiMusicDrawer_599", frames=(24, 32), x=428, y=y + h - 46, mouse=False,
                  keys=[key(27, y=y + h - 46, scale=1), key(31, y=y + h - 6, scale=1.12)]),
            place("uiPick_lantern", name="pt1", frames=32, x=428, y=y + h - 32),
        ])
    th = thumb("uiSymbol8_597", W, musicbox_small(False), musicbox_small(True))
    return [th, view, cover, screw, screws_spot, mount, gears_spot, drawer,
            gear("uiGear1_599", 0), gear("uiGear2_599", 0.5), pickup("uiPick_lantern", "pic_lantern", 0.5, 44),
            caption("uiCaption11_599", "Take what lies in the drawer", "The drawer is empty")]


# ================================================================ hotspot 7: the lamp

def lamp_small(note):
    cx = 430
    s = [line([(cx, 12), (cx, 60)], stroke="#1b1d22", width=2),
         poly([(cx - 30, 92), (cx + 30, 92), (cx + 16, 60), (cx - 16, 60)], fill="#c9a86a", stroke=INK, width=2),
         ell(cx - 10, 88, 20, 10, fill="#fff3b0", alpha=0.8)]
    if note:
        s += [poly([(cx + 2, 56), (cx + 26, 52), (cx + 30, 70), (cx + 6, 74)], fill="#f3ead2", stroke=INK, width=1.5)]
    return s


def lamp_view():
    W = "uiSymbol14_588"
    cx = 428
    lamp = [line([(cx, 90), (cx, 150)], stroke="#1b1d22", width=4),
            poly([(cx - 90, 250), (cx + 90, 250), (cx + 46, 150), (cx - 46, 150)], fill="#c9a86a", stroke=INK,
                 width=3),
            ell(cx - 30, 240, 60, 24, fill="#fff3b0", alpha=0.8),
            poly([(cx - 120, 262), (cx + 120, 262), (cx + 240, 362), (cx - 240, 362)], fill="#fff3b0", alpha=0.08)]
    note = sym("uiNote_588", arts=[art(None, [
        poly([(-40, -20), (34, -32), (42, 20), (-32, 32)], fill="#f3ead2", stroke=INK, width=2.5),
        line([(-26, -8), (24, -16)], stroke="#8c7a5a", width=2), line([(-22, 8), (28, 0)], stroke="#8c7a5a", width=2)])])
    view = sym(W, frames=12, labels={"end": 12}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Hanging lamp  ·  Library")] + lamp),
        hint("A note is caught on top of the lamp, out of reach", 1),
        hint("The hook catches the note...", (2, 11)),
        hint("The note has fallen to the floor", 12)],
        children=[
            place("uiNote_588", name="mc", frames=1, x=cx + 40, y=150),
            place("pic_grapnel", frames=(2, 7), scale=0.6, mouse=False,
                  keys=[key(2, x=250, y=340), key(5, x=cx + 40, y=136), key(7, x=cx + 80, y=170)]),
            place("uiNote_588", frames=(2, 11), x=cx + 40, y=150, mouse=False,
                  keys=[key(6, x=cx + 40, y=150), key(8, x=cx + 100, y=200), key(11, x=cx + 150, y=330, alpha=0.6)]),
        ])
    # After the throw: the lamp without its note, the note on the floor below, taken right here.
    th = thumb("uiSymbol5_587", W, lamp_small(True), lamp_small(False),
               [place("uiPick_note", name="pt1", frames=3, x=436, y=392)])
    return [th, view, note, pickup("uiPick_note", "pic_note", 0.22, 24)]


# ================================================================ hotspot 8: the crank box

def crankbox_small(open_):
    x, y, w, h = 198, 64, 58, 48
    s = [rect(x, y, w, h, fill=IRON, stroke=INK, width=2)]
    if open_:
        s += [rect(x + 5, y + 5, w - 10, h - 10, fill="#16191d"),
              rect(x + 5, y + 5, w - 10, 6, fill=IRON_D)]
    else:
        s += [line([(x + 5, y + 12 + 8 * i), (x + w - 5, y + 12 + 8 * i)], stroke=IRON_D, width=3) for i in range(4)]
        s += [rect(x + w / 2 - 4, y + h - 10, 8, 8, fill="#16191d")]
    return s


def crankbox_view():
    W = "uiSymbol19_609"
    x, y, w, h = 268, 104, 320, 200
    box = [rect(x, y, w, h, fill=IRON, stroke=INK, width=3),
           circ(x + 14, y + 14, 5, fill=IRON_D), circ(x + w - 14, y + 14, 5, fill=IRON_D),
           circ(x + 14, y + h - 14, 5, fill=IRON_D), circ(x + w - 14, y + h - 14, 5, fill=IRON_D),
           rect(x + 24, y + 22, w - 48, h - 74, fill="#16191d")]
    shutter = sym("uiShutter_609", arts=[art(None, [rect(0, 0, w - 48, h - 74, fill=IRON_D)] + [
        line([(0, 10 + 14 * i), (w - 48, 10 + 14 * i)], stroke="#2a2e33", width=4) for i in range(9)])])
    socket = sym("uiSocket_609", arts=[art(None, [
        circ(0, 0, 26, fill=IRON_D, stroke=INK, width=3), rect(-9, -9, 18, 18, fill="#0c0e10")])])
    view = sym(W, frames=5, labels={"end": 5}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Iron box  ·  Library")] + box),
        hint("A shutter, and a square socket below it", 1),
        hint("The shutter winds up...", (2, 4))],
        children=[
            place("uiShutter_609", frames=(1, 4), x=x + 24, y=y + 22, mouse=False,
                  keys=[key(2, scaleY=0.75), key(4, scaleY=0.1)]),
            place("uiSocket_609", name="mc", frames=1, x=428, y=y + h - 26),
            place("uiSocket_609", frames=(2, 5), x=428, y=y + h - 26, mouse=False),
            place("pic_crank", frames=(2, 4), x=440, y=y + h - 40, scale=0.5, mouse=False),
            place("uiPick_pipe", name="pt1", frames=5, x=370, y=y + 74),
            place("uiPick_shortpipe", name="pt2", frames=5, x=496, y=y + 74),
            place("uiCaption19_609", name="cap", frames=5, mouse=False),
        ])
    th = thumb("uiSymbol18_608", W, crankbox_small(False), crankbox_small(True),
               [place("uiPic_pipe", name="pt1", frames=3, x=216, y=88),
                place("uiPic_shortpipe", name="pt2", frames=3, x=240, y=88)])
    return [th, view, shutter, socket, pickup("uiPick_pipe", "pic_pipe", 0.5, 46),
            pickup("uiPick_shortpipe", "pic_shortpipe", 0.5, 40),
            picture("uiPic_pipe", "pic_pipe", 0.14), picture("uiPic_shortpipe", "pic_shortpipe", 0.14),
            caption("uiCaption19_609", "Pipes lie behind the shutter", "Nothing more lies behind the shutter")]


# ================================================================ hotspot 9: the dial lock

def dial():
    """A clock face whose frame k points at hour k; the hour also stands in the hub."""
    import math
    frames = []
    for k in range(1, 13):
        a = (k % 12) * math.pi / 6 - math.pi / 2
        hx, hy = round(42 * math.cos(a), 1), round(42 * math.sin(a), 1)
        frames.append(art(k, [
            line([(0, 0), (hx, hy)], stroke="#5a1f1f", width=5),
            circ(0, 0, 17, fill="#2a1d13", stroke="#5a1f1f", width=2),
            text(-17, -12, 34, 24, str(k), size=16, color="#f3ead2", bold=True)]))
    ticks = []
    for i in range(12):
        a = i * math.pi / 6
        r0 = 45 if i % 3 else 42
        ticks.append(line([(round(r0 * math.cos(a), 1), round(r0 * math.sin(a), 1)),
                           (round(53 * math.cos(a), 1), round(53 * math.sin(a), 1))], stroke=INK,
                          width=3 if i % 3 == 0 else 2))
    face = [circ(0, 4, 60, fill="#00000055"),
            circ(0, 0, 60, fill="#efe6cf", stroke="#8a6a2a", width=6)] + ticks
    return sym("uiDial_568", frames=12, arts=[art(None, face)] + frames, hit=[-60, -60, 120, 120])


def strongbox_small(open_):
    x, y, w, h = 568, 222, 76, 38
    s = [rect(x, y, w, h, fill=IRON, stroke=INK, width=2)]
    if open_:
        s += [rect(x + 4, y - 4, w - 8, 8, fill="#16191d"),
              poly([(x, y - 2), (x + w, y - 2), (x + w - 6, y - 20), (x + 6, y - 20)], fill=IRON_D, stroke=INK,
                   width=1.5)]
    else:
        s += [rect(x - 2, y - 8, w + 4, 10, fill=IRON_D, stroke=INK, width=1.5)]
        s += [circ(x + 16 + 22 * i, y + 18, 8, fill="#efe6cf", stroke="#8a6a2a", width=2) for i in range(3)]
    return s


def strongbox_view():
    W = "uiSymbol16_568"
    x, y, w, h = 248, 150, 360, 160
    body = [rect(x, y, w, h, fill=IRON, stroke=INK, width=3),
            rect(x, y + 30, w, 6, fill=IRON_D)]
    def small_dial(cx, cy, hour):
        import math
        a = (hour % 12) * math.pi / 6 - math.pi / 2
        return [circ(cx, cy, 30, fill="#efe6cf", stroke="#8a6a2a", width=4),
                line([(cx, cy), (round(cx + 20 * math.cos(a), 1), round(cy + 20 * math.sin(a), 1))],
                     stroke="#5a1f1f", width=4),
                circ(cx, cy, 4, fill="#5a1f1f")]
    closed = sym("uiStrongbox_568", arts=[art(None, [
        rect(x - 6, y - 40, w + 12, 46, fill=IRON_D, stroke=INK, width=3),
        rect(x, y, w, h, fill=IRON, stroke=INK, width=3)] +
        small_dial(x + 90, y + 80, 12) + small_dial(x + 180, y + 80, 12) + small_dial(x + 270, y + 80, 12))])
    plate = [rrect(192, 110, 472, 206, 16, fill=IRON, stroke=INK, width=3),
             rect(212, 124, 432, 6, fill=IRON_D)]
    lid = sym("uiStrongLid_568", arts=[art(None, [rect(-6, -46, w + 12, 46, fill=IRON_D, stroke=INK, width=3)])])
    lid_open = sym("uiStrongLidOpen_568", arts=[art(None, [
        poly([(-6, 0), (w + 6, 0), (w - 14, -70), (14, -70)], fill=IRON_D, stroke=INK, width=3),
        poly([(8, -6), (w - 8, -6), (w - 22, -60), (22, -60)], fill="#2a2e33")])])
    view = sym(W, frames=5, labels={"end": 5}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Strongbox  ·  Library")]),
        art(2, plate),
        art((3, 5), body + [rect(x + 8, y - 10, w - 16, 20, fill="#16191d")]),
        hint("A strongbox locked by three clock dials: look closer", 1),
        art(2, [text(130, 322, 596, 24, "Tap a dial to move its hand on by one hour; step back to start again", size=15, color=HINT)]),
        hint("Click: the lid springs open", (3, 4))],
        children=[
            place("uiCaption16_568", name="cap", frames=5, mouse=False),
            place("uiStrongbox_568", name="mc", frames=1),
            place("uiDial_568", name="d1", frames=2, x=298, y=214),
            place("uiDial_568", name="d2", frames=2, x=428, y=214),
            place("uiDial_568", name="d3", frames=2, x=558, y=214),
            place("CloseUpBackBtn", name="Down_btn", frames=2, x=440, y=408),
            place("uiStrongLid_568", frames=(3, 4), x=x, y=y, mouse=False,
                  keys=[key(3, scaleY=0.7, y=y - 14), key(4, scaleY=0.4, y=y - 36)]),
            place("uiStrongLidOpen_568", frames=5, x=x, y=y),
            place("uiPick_scroll", name="pt1", frames=5, x=428, y=y + 20),
        ])
    th = thumb("uiSymbol1_566", W, strongbox_small(False), strongbox_small(True),
               [place("uiPic_scroll", name="pt1", frames=3, x=606, y=216)])
    return [th, view, closed, lid, lid_open, dial(), pickup("uiPick_scroll", "pic_scroll", 0.5, 44),
            picture("uiPic_scroll", "pic_scroll", 0.16),
            caption("uiCaption16_568", "Take what lies inside", "The strongbox is empty")]



# ================================================================ the Library itself

WALL = "#2b3a35"       # the green of the walls in the shadows
LAMP = "#ffd48a"       # the hanging lamp's warm light (top, in the middle of the room)
LAMP_AT = (430, 96)    # where its light leaves the shade


def library_look():
    """The Library under its hanging lamp: the green walls warm round the lamp and dark in the
    corners, a cornice, shelves of books on the left and the right (their tops caught by the
    light, the spines lit on the side that faces the lamp), the low cabinet under the right
    shelf, the wooden floor with the lamp's pool on it. Shadows fall down and away from the
    lamp."""
    s = wall(36, WALL, "#5a5a3e", (430, 110), 420)
    s += stripes(50, 272, "#000000", 0.06, step=48, width=4)
    s += cornice(36, "#34463f", "#5c7468", "#18211d")
    s += wainscot(272, "#3a2a1c", "#5e4530", "#22170f", [(8 + 92 * i, 92 + 92 * i) for i in range(9)])
    s += skirting("#2a1e14", "#5e4530", "#140e09")
    s += boards(360, 430, "#2a2219", "#1a140e", lit=("#5a4630", (430, 380), 300))
    # the shelves on the left, their books lit on the side towards the lamp
    for y, seed in ((160, 0), (250, 4)):
        s += books(186, 396 if y == 250 else 312, y, seed, lit_side=1)
        s += shelf(180, y, 220, "#4f3520", "#8e6238", "#2e1f12")
    # the shelf on the right and the cabinet under it
    s += books(466, 656, 200, 2, lit_side=-1)
    s += shelf(460, 200, 200, "#4f3520", "#8e6238", "#2e1f12")
    s += [rect(466, 262, 190, 82, fill="#000000", alpha=0.3),
          rect(470, 258, 180, 82, fill="#3b2a1a"),
          rect(466, 254, 188, 8, fill="#5e4530"), rect(466, 254, 188, 2, fill="#8e6238"),
          rect(480, 270, 76, 60, fill="#2e2014"), rect(564, 270, 76, 60, fill="#2e2014"),
          rect(483, 273, 70, 54, fill="#3b2a1a"), rect(567, 273, 70, 54, fill="#3b2a1a"),
          rect(483, 273, 70, 2, fill="#5e4530"), rect(567, 273, 70, 2, fill="#5e4530"),
          circ(550, 300, 3, fill=GOLD), circ(570, 300, 3, fill=GOLD)]
    s += foot_shadow(560, 342, 100, 5, dx=10, alpha=0.35)
    # the shadows of the things standing about, away from the lamp
    s += (foot_shadow(170, 366, 48, 6, dx=-10) + foot_shadow(604, 424, 56, 6, dx=10) +
          foot_shadow(701, 366, 44, 5, dx=10) + foot_shadow(512, 262, 36, 3, dx=6, alpha=0.3) +
          foot_shadow(606, 262, 46, 3, dx=8, alpha=0.3) + foot_shadow(344, 161, 28, 2.5, dx=-4, alpha=0.3))
    # the lamp's cone of light down through the room
    s.append(poly([(404, 96), (456, 96), (600, 360), (260, 360)],
                  fill=lin(430, 96, 430, 360, (0, with_alpha(LAMP, 0.16)), (1, with_alpha(LAMP, 0.02)))))
    return s

# ================================================================ the manager

HOTSPOTS = {
    1: (312, 122, 64, 44),
    2: (130, 264, 96, 104),
    3: (472, 204, 80, 62),
    4: (664, 110, 74, 256),
    5: (218, 358, 148, 72),
    6: (554, 352, 100, 74),
    7: (394, 44, 72, 60),
    8: (190, 56, 74, 64),
    9: (560, 196, 92, 70),
}


VIEWS = [(1, trinket_view), (2, egg_view), (3, case_view), (4, cabinet_view), (5, hatch_view),
         (6, musicbox_view), (7, lamp_view), (8, crankbox_view), (9, strongbox_view)]
# Each thing is lit from the side where the room's light stands from it.
VIEWS = [(n, lit_view(m, light_towards(HOTSPOTS[n], LAMP_AT))) for n, m in VIEWS]

NOTE = ("Scene \"f1\" (Library): the hotspot manager Symbol15_560 with its zoom views m1..m9 (frame 1 "
        "the closed look in the room, frame 2 the close-up `view` on the shared panel, frame 3 the "
        "look after the spot's outcome) and the hotspots d1..d9 above them (frame 1 active, frame 2 "
        "inactive). The note fallen from the lamp (m7, frame 3, `pt1`) is picked up in the room.")

if __name__ == "__main__":
    sys.exit(scene_main("scenes/f1.json", NOTE, "Symbol15_560", "ui", VIEWS, HOTSPOTS,
                        light=LAMP_AT, look=library_look(), finish=within_budget))
