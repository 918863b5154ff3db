#!/usr/bin/env python3
"""Writes assets/content/services.json: the drawn content of the game's contacts with the world
outside it, drawn on the 800 x 480 stage in the shell's colours.

  Symbol2copy16_32    the countdown to an interstitial (100 frames, plays by itself): "3", "2",
                      "1" and a bar running down to frame 94, where the ad shows
  EndAdHost           its host: frame 1 holds the countdown `count`, frame 2 "ends" is empty
  morebg_7_33         the rate panel: `yes`, `no` and `rateBtn` (the shell's RateBtn)
  Symbol1copy107_87   the privacy-policy link, a line of text that is the button
  hodwdcan_919        the more-games link, an icon and a line of text
  OtherGameLink       the card of the other game with its `store` button
  Symbol1copy15_37    the exit clip: its button `okBtn` ("Quit")
  Symbol6copy11_558   the network check, which draws nothing
  MenuLinks           what of these the menu shows (placed on the shell's frame 2 as `links`)
  EndingLinks         what the ending shows (placed on the shell's frame 11 as `links`)

The shell's content (assets/content/shell.json) places MenuLinks and EndingLinks, the network
check on each scene frame, and the exit clip and the privacy link in the mute panel.

Usage: tools/make_services.py [--check]
  --check   only compare: exit 1 when the file on disk differs from what would be written
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes"))
from common import ROOT, lin, line, oval, poly, rect, render, rrect, text, write_or_check  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_inventory import shaded  # noqa: E402

OUT = os.path.join(ROOT, "assets", "content", "services.json")

CREAM = "#f0e6d2"
MUTED = "#b8ab93"
GOLD = "#d4a437"
CARD = lin(0, 0, 0, 160, (0, "#2b3145"), (0.6, "#232838"), (1, "#161924"))  # a card lit from above
EDGE = "#5a5f6e"
SHADOW = "#00000066"
GREEN = "#276b2b"
GREY = "#3a3d46"
RED = "#8e2f2f"

COUNT_FRAMES = 100  # frame 94 shows the ad, frame 100 ends the countdown
AD_FRAME = 94


def button(w, h, fill, label, size=16, icon=(), label_box=None):
    """A raised button centred on (0, 0): shadow, body lit from above with a sheen along its top,
    icon shapes, label."""
    x, y = -w / 2, -h / 2
    lx, lw = label_box if label_box else (x, w)
    return [rrect(x, y + 2, w, h, h / 3, fill=SHADOW),
            rrect(x, y, w, h, h / 3, fill=lin(0, y, 0, y + h, (0, fill), (1, shaded(fill, 0.35))),
                  stroke=CREAM, width=2),
            rrect(x + 4, y + 3, w - 8, h * 0.36, max(2, h / 3 - 4), fill=lin(0, y + 3, 0, y + 3 + h * 0.36, (0, "#ffffff1c"), (1, "#ffffff00"))),
            *icon,
            text(lx, y, lw, h, label, size, CREAM, bold=True)]


def power_icon(cx, cy, radius, color):
    """The usual power sign: an open ring and a bar through its gap."""
    pts = []
    for k in range(0, 11):
        a = math.radians(-60 + k * 300 / 10)  # the ring, open at the top
        pts.append([round(cx + radius * math.sin(a), 2), round(cy - radius * math.cos(a), 2)])
    return [line(pts, color, width=2.5), line([[cx, cy - radius - 2], [cx, cy - 1]], color, width=2.5)]


def symbols():
    syms = []

    # ---- the countdown to an interstitial and its host
    spans = [(1, 33, "3"), (34, 66, "2"), (67, COUNT_FRAMES, "1")]
    art = [{"frames": [1, COUNT_FRAMES], "shapes": [
        rrect(0, 0, 176, 36, 18, fill="#1e2230ee", stroke=GOLD, width=2),
        text(14, 0, 120, 30, "Advertisement in", 13, MUTED, align="left"),
        rect(14, 27, 148, 3, fill="#2b2f3b"),
    ]}]
    for first, last, digit in spans:
        art.append({"frames": [first, last], "shapes": [text(132, 0, 30, 30, digit, 18, CREAM, bold=True)]})
    syms.append({"name": "CountBar", "art": [{"shapes": [rect(0, 0, 148, 3, fill=GOLD)]}]})
    syms.append({"name": "Symbol2copy16_32", "frames": COUNT_FRAMES, "autoplay": True, "art": art,
                 "children": [{"symbol": "CountBar", "x": 14, "y": 27,
                               "keys": [{"frame": 1, "scaleX": 1}, {"frame": AD_FRAME, "scaleX": 0.01}]}]})
    syms.append({"name": "EndAdHost", "frames": 2, "labels": {"ends": 2},
                 "children": [{"name": "count", "symbol": "Symbol2copy16_32", "frames": [1, 1]}]})

    # ---- the rate panel
    thumb_up = [poly([[-24, 4], [-18, 4], [-18, 12], [-24, 12]], fill=CREAM),
                poly([[-16, 4], [-11, -6], [-9, -6], [-10, 2], [-4, 2], [-5, 12], [-16, 12]], fill=CREAM)]
    thumb_down = [poly([[-24, -12], [-18, -12], [-18, -4], [-24, -4]], fill=CREAM),
                  poly([[-16, -12], [-5, -12], [-4, -2], [-10, -2], [-9, 6], [-11, 6], [-16, -4]], fill=CREAM)]
    syms.append({"name": "RateYesBtn", "art": [{"shapes": button(84, 38, GREEN, "Yes", icon=thumb_up,
                                                                 label_box=(-8, 44))}]})
    syms.append({"name": "RateNoBtn", "art": [{"shapes": button(84, 38, GREY, "No", icon=thumb_down,
                                                                label_box=(-8, 44))}]})
    syms.append({"name": "morebg_7_33", "art": [{"shapes": [
        rrect(0, 3, 220, 160, 16, fill=SHADOW),
        rrect(0, 0, 220, 160, 16, fill=CARD, stroke=GOLD, width=2),
        line([[16, 5], [204, 5]], "#ffffff", width=1.5, alpha=0.12),
        text(0, 10, 220, 30, "Enjoying the game?", 18, CREAM, bold=True),
    ]}], "children": [
        {"name": "yes", "symbol": "RateYesBtn", "x": 62, "y": 70, "button": True},
        {"name": "no", "symbol": "RateNoBtn", "x": 158, "y": 70, "button": True},
        {"name": "rateBtn", "symbol": "RateBtn", "x": 110, "y": 124, "button": True},
    ]})

    # ---- the links
    syms.append({"name": "Symbol1copy107_87", "hit": [-4, -13, 118, 28], "art": [{"shapes": [
        text(0, -10, 110, 20, "Privacy policy", 14, MUTED, align="left"),
        line([[1, 9], [96, 9]], MUTED, width=1),
    ]}]})
    grid = []
    for gx in (0, 9):
        for gy in (-9, 0):
            grid.append(rrect(gx, gy, 7, 7, 2, fill=GOLD))
    syms.append({"name": "hodwdcan_919", "hit": [-4, -13, 120, 28], "art": [{"shapes": grid + [
        text(24, -10, 90, 20, "More games", 14, MUTED, align="left"),
        line([[25, 9], [106, 9]], MUTED, width=1),
    ]}]})
    lighthouse = [
        rrect(0, 0, 110, 58, 6, fill="#27405a"),
        oval(82, 14, 9, 9, fill="#f0e6d233"),
        poly([[0, 58], [0, 44], [30, 38], [60, 46], [110, 40], [110, 58]], fill="#3b3127"),
        poly([[47, 44], [51, 14], [59, 14], [63, 44]], fill=CREAM),
        rect(49, 22, 12, 5, fill="#c0392b"),
        rect(50, 33, 11, 5, fill="#c0392b"),
        rect(48, 8, 14, 7, fill=GOLD),
        poly([[62, 10], [110, 2], [110, 18]], fill="#f0e6d244"),
    ]

    def moved(shapes, dx, dy):
        out = []
        for s in shapes:
            s = dict(s)
            if "box" in s:
                b = s["box"]
                s["box"] = [b[0] + dx, b[1] + dy, b[2], b[3]]
            if "points" in s:
                s["points"] = [[p[0] + dx, p[1] + dy] for p in s["points"]]
            out.append(s)
        return out

    bag = [rrect(-36, -6, 14, 12, 2, fill=CREAM), line([[-32, -6], [-32, -10], [-26, -10], [-26, -6]], CREAM, width=1.5)]
    syms.append({"name": "StoreBtn", "art": [{"shapes": button(104, 34, GREEN, "Store", size=15, icon=bag,
                                                               label_box=(-18, 60))}]})
    syms.append({"name": "OtherGameLink", "art": [{"shapes": [
        rrect(0, 3, 150, 170, 14, fill=SHADOW),
        rrect(0, 0, 150, 170, 14, fill=lin(0, 0, 0, 170, (0, "#2b3145"), (0.6, "#232838"), (1, "#161924")), stroke=EDGE, width=2),
        line([[14, 5], [136, 5]], "#ffffff", width=1.5, alpha=0.12),
        text(0, 6, 150, 22, "Our other game", 13, MUTED),
        *moved(lighthouse, 20, 30),
        text(0, 92, 150, 24, "The Lighthouse", 15, CREAM, bold=True),
    ]}], "children": [{"name": "store", "symbol": "StoreBtn", "x": 75, "y": 138, "button": True}]})

    # ---- the exit clip
    syms.append({"name": "ExitOkBtn", "art": [{"shapes": button(104, 44, RED, "Quit", size=18,
                                                                icon=power_icon(-30, 0, 9, CREAM),
                                                                label_box=(-16, 62))}]})
    syms.append({"name": "Symbol1copy15_37",
                 "children": [{"name": "okBtn", "symbol": "ExitOkBtn", "button": True}]})

    # ---- the network check
    syms.append({"name": "Symbol6copy11_558"})

    # ---- where the menu and the ending show them
    syms.append({"name": "MenuLinks", "children": [
        {"name": "otherGame", "symbol": "OtherGameLink", "x": 95, "y": 212},
        {"name": "ratePanel", "symbol": "morebg_7_33", "x": 548, "y": 216},
        {"name": "privacy", "symbol": "Symbol1copy107_87", "x": 24, "y": 430, "button": True},
        {"name": "moreGames", "symbol": "hodwdcan_919", "x": 176, "y": 430, "button": True},
        {"name": "exitClip", "symbol": "Symbol1copy15_37", "x": 740, "y": 40},
    ]})
    syms.append({"name": "EndingLinks", "children": [
        {"name": "adCount", "symbol": "EndAdHost", "x": 12, "y": 12, "mouse": False, "mouseChildren": False},
        {"name": "otherGame", "symbol": "OtherGameLink", "x": 24, "y": 150},
        {"name": "moreGames", "symbol": "hodwdcan_919", "x": 24, "y": 440, "button": True},
        {"name": "exitClip", "symbol": "Symbol1copy15_37", "x": 740, "y": 40},
    ]})
    return syms


def main():
    body = render("Written by tools/make_services.py: the rate panel, the links, the exit clip, the "
                  "network check and the countdown to an interstitial.", symbols())
    return write_or_check({OUT: body}, "tools/make_services.py", "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
