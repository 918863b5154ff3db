// Scene "f2", the Kitchen: the close-ups and thumbnails of the hotspot manager Symbol21_618.
//
//   hotspot  thumbnail        close-up          needs                            gives
//   1        iooSymbol2_644   iooSymbol14_645   wheels on 2, 6, 11, 9 with        item 57; items 48
//                                               seen_1 and seen_2                 and 53 leave the bar
//   2        iooSymbol6_619   iooSymbol7_621    item 17 (ant_hitted)             seven units of 18
//   3        -                iooSymbol4_655    three units of 38 (Allegg)       item 39
//   4        -                iooSymbol9_667    item 24, shared (hook1_hitted)   item 25
//   5        -                iooSymbol11_672   item 20 (honey_hitted)           the clue of "f6"'s
//                                                                                three-dial lock
//   6        iooSymbol1_638   iooSymbol5_640    a tap (open11)                   item 35
//
// Each close-up sits on frame 2 of its zoom view as `view`; the classes live in Views.cpp
// (hotspots 2 to 6 and the thumbnails) and SafeLock.cpp (hotspot 1). Drawn content:
// assets/content/scenes/f2.json, written by tools/scenes/make_f2.py.
#pragma once
#include "rt/clip.h"

namespace game {

void registerF2Views(rt::ClassRegistry& reg);
// The four-wheel safe (SafeLock.cpp); called by registerF2Views.
void registerF2Safe(rt::ClassRegistry& reg);

}  // namespace game
