#!/usr/bin/env python3
"""The mark of a hotspot (tools/scenes/common.py, hotspot_mark) sits on the side of the thing that
faces the room's light: the glint where the light strikes (a corner, or the middle of an edge), the
bright part of the rim against it and along the edges turned to the light, never on the far side."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "tools", "scenes"))
import common  # noqa: E402

BOX = (100, 200, 120, 80)          # the hotspot's box; the thing is this less MARGIN all round
X0, Y0, X1, Y1 = 109, 209, 211, 271

# light, where the glint sits, the edges the rim runs along (each as the coordinate it keeps)
CASES = [
    ("top-right", (X1, Y0), {("y", Y0), ("x", X1)}),
    ("top-left", (X0, Y0), {("y", Y0), ("x", X0)}),
    ("low-right", (X1, Y1), {("y", Y1), ("x", X1)}),
    ("low-left", (X0, Y1), {("y", Y1), ("x", X0)}),
    ("top", ((X0 + X1) / 2, Y0), {("y", Y0)}),
    ("low", ((X0 + X1) / 2, Y1), {("y", Y1)}),
    ("left", (X0, (Y0 + Y1) / 2), {("x", X0)}),
    ("right", (X1, (Y0 + Y1) / 2), {("x", X1)}),
]


def glint_centre(shapes):
    dots = [s for s in shapes if s["type"] == "ellipse"]
    assert len(dots) == 1, dots
    x, y, w, h = dots[0]["box"]
    return (x + w / 2, y + h / 2)


def rim_edges(shapes):
    """The edges the rim's segments lie on: ("y", v) for a level segment, ("x", v) upright."""
    edges = set()
    for s in shapes:
        if s["type"] != "line" or s["stroke"] != common.RIM:
            continue
        for (ax, ay), (bx, by) in zip(s["points"], s["points"][1:]):
            if ay == by:
                edges.add(("y", ay))
            elif ax == bx:
                edges.add(("x", ax))
    return edges


class LitSide(unittest.TestCase):
    def test_mark_follows_the_light(self):
        for light, glint, edges in CASES:
            with self.subTest(light=light):
                shapes = common.hotspot_mark(BOX, light=light)
                self.assertEqual(glint_centre(shapes), glint)
                self.assertEqual(rim_edges(shapes), edges)
                # The brightest stroke of the rim passes through the glint.
                brightest = max((s for s in shapes if s.get("stroke") == common.RIM),
                                key=lambda s: s["alpha"])
                xs = [p[0] for p in brightest["points"]]
                ys = [p[1] for p in brightest["points"]]
                self.assertTrue(min(xs) <= glint[0] <= max(xs) and min(ys) <= glint[1] <= max(ys))

    def test_no_light_keeps_the_corner_asked_for(self):
        for corner, light in (("tr", "top-right"), ("tl", "top-left")):
            with self.subTest(corner=corner):
                self.assertEqual(common.hotspot_mark(BOX, corner), common.hotspot_mark(BOX, light=light))

    def test_manager_lights_each_hotspot(self):
        # A room lit from the top right; hotspot 2 stands past the light's source (mirrored),
        # hotspot 3 is lit from its own side.
        symbols, _ = common.build_manager("Symbol1_5", "zz", [], {1: BOX, 2: BOX, 3: BOX}, glint_left=(2,),
                                          light="top-right", lit={3: "low"})
        marks = {s["name"]: s["art"][0]["shapes"] for s in symbols if s["name"].startswith("zzHot")
                 and not s["name"].endswith("Outline")}
        self.assertEqual(glint_centre(marks["zzHot1_5"]), (X1, Y0))
        self.assertEqual(glint_centre(marks["zzHot2_5"]), (X0, Y0))
        self.assertEqual(glint_centre(marks["zzHot3_5"]), ((X0 + X1) / 2, Y1))

    def test_a_lamp_lights_each_thing_from_its_own_side(self):
        # A lamp at (400, 100): things round it are lit from the side that faces it.
        lamp = (400, 100)
        for box, light in [((100, 60, 80, 80), "right"), ((600, 60, 80, 80), "left"),
                           ((360, 300, 80, 80), "top"), ((360, -100, 80, 80), "low"),
                           ((100, 300, 80, 80), "top-right"), ((600, 300, 80, 80), "top-left"),
                           ((600, -100, 80, 80), "low-left"), ((100, -100, 80, 80), "low-right")]:
            with self.subTest(box=box):
                self.assertEqual(common.light_towards(box, lamp), light)
        symbols, _ = common.build_manager("Symbol1_5", "zz", [], {1: (100, 300, 80, 80)}, light=lamp)
        self.assertEqual(glint_centre(symbols[1]["art"][0]["shapes"]), (171, 309))

    def test_unknown_light_is_refused(self):
        with self.assertRaisesRegex(ValueError, "unknown light direction 'upper-right'"):
            common.hotspot_mark(BOX, light="upper-right")


if __name__ == "__main__":
    unittest.main()
