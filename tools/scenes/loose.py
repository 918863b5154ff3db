"""The table of the loose pickups, the one-frame clips that stand in a scene's hotspot manager
(scenes/loose/LoosePickups.cpp scripts them). The scene scripts (scene_main in common.py) place
each row in its scene's file; tools/make_panel_content.py draws their symbols into
assets/content/loose.json."""

# class, spot, picture, scale, scene manager, instance name and x, y in the scene.
LOOSE = [
    ("Symbol63_126", "pt1", "stick", 0.36, "Symbol9_91", "stick", 262, 398),
    ("ku_740", "pt1", "sticks", 0.34, "Symbol9_91", "sti4", 706, 396),
    ("Symbol149_129", "pt1", "nails", 0.3, "Symbol15_560", "ani8", 512, 402),
    ("Symbol89_854", "pt1", "tile", 0.3, "Symbol21_618", "piece2", 300, 392),
    ("Symbol99_743", "pt2", "sticks", 0.34, "Symbol21_618", "sti5", 680, 394),
    ("Symbol304_911", "pt1", "screwdriver", 0.34, "Symbol28_678", "tool", 420, 214),
    ("Symbol150_132", "pt2", "nails", 0.3, "Symbol28_678", "ani9", 676, 402),
    ("Symbol105_857", "pt1", "crank", 0.34, "Symbol38_753", "rumbam", 190, 398),
    ("Symbol151_134", "pt3", "nails", 0.3, "Symbol38_753", "ani10", 684, 402),
    ("Symbol102_746", "pt3", "sticks", 0.34, "Symbol48_817", "sti6", 430, 398),
    ("Symbol152_136", "pt4", "nails", 0.3, "Symbol48_817", "ani11", 716, 402),
    ("Symbol153_138", "pt5", "nails", 0.3, "Symbol52_862", "ani12", 452, 402),
]


def placements(manager):
    """The children of a scene's manager that place its loose pickups, in the table's order."""
    return [{"name": name, "symbol": cls, "x": x, "y": y}
            for cls, _, _, _, m, name, x, y in LOOSE if m == manager]
