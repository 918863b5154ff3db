// Scene "f6", the Gate room: the close-ups and thumbnails of the hotspot manager Symbol52_862,
// the number safe and the gate with its ending clip.
//
//   hotspot  zoom view        close-up          needs                          gives
//   1        rrSymbol18_914   rrSymbol19_916    item 61, then a tap            the escape
//   2        rrSymbol12_900   rrSymbol13_902    item 47 (dark_hitted)          the clue 3, 7, 1
//   3        rrSymbol4_875    rrSymbol5_877     item 5, shared (hammer1_hitted) items 6 and 7
//   4        rrZoom_m4        rrSymbol11_897    nothing                        item 53
//   5        rrSymbol8_889    rrSymbol9_891     a tap (open10)                 item 32
//   6        rrZoom_m6        rrSymbol15_905    item 60 (clock_hitted)         the clue 9, 6, 10
//   7        rrZoom_m7        rrSymbol17_908    a tap (open2)                  item 8
//   8        rrSymbol6_884    rrSymbol7_886     item 14, shared (crow1_hitted) item 50
//   9        rrSymbol1_863    rrSymbol2_865     wheels on 8, 4, 5, honey_hitted item 21
//
// Each close-up sits on frame 2 of its zoom view as `view`. The zoom view of hotspot 1 is the
// ending clip: frames 3 to 57 play the escape through the gate. Drawn content:
// assets/content/scenes/f6.json (tools/scenes/make_f6.py).
#pragma once
#include "rt/clip.h"

namespace game {

void registerF6Views(rt::ClassRegistry& reg);

namespace f6 {
void registerGate(rt::ClassRegistry& reg);        // Gate.cpp: hotspot 1 and the ending clip
void registerCloseUps(rt::ClassRegistry& reg);    // Views.cpp: hotspots 2 to 8
void registerSafe(rt::ClassRegistry& reg);        // Safe.cpp: hotspot 9
void registerThumbnails(rt::ClassRegistry& reg);  // Thumbnails.cpp
}  // namespace f6

}  // namespace game
