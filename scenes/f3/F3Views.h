// Scene "f3", the Workshop: the close-ups and thumbnails of the hotspot manager Symbol28_678.
//
//   hotspot  thumbnail      close-up                   needs                      gives
//   1        -              trSymbol13_725 planter     item 33, kept              item 34
//   2        trSymbol5_707  trSymbol9_709 jar          a tap (open15)             a unit of 43
//   3        -              trSymbol8_715 crate        item 14, shared            item 15
//   4        trSymbol1_679  trSymbol2_681 safe         wheels on 3, 7, 1 and      item 49
//                                                      dark_hitted
//   5        -              trSymbol11_720 clockwork   item 44                    a unit of 42
//   6        trSymbol4_691  trSymbol6_692 tile picture the pictures in order and a unit of 42 and
//                                                      open14                     one of 43
//   7        dvghSymbol7_148 Symbol7_147 target        items 6, 7, a tap (open1)  nothing; never
//                                                                                 retired
//   8        -              trSymbol15_730 stove       item 31, a tap, item 40,   items 33 and 56
//                                                      open21 (Symbol273_734)
//
// Each close-up sits on frame 2 of its zoom view as `view`; the zoom views of hotspots 1, 3, 5 and
// 8 have no state of their own (one look in the room). The classes live in the .cpp files of this
// folder. Drawn content: assets/content/scenes/f3.json (tools/scenes/make_f3.py).
#pragma once
#include "rt/clip.h"

namespace game {

void registerF3Views(rt::ClassRegistry& reg);

namespace f3 {
// One registration function per file of this folder, called by registerF3Views.
void registerViews(rt::ClassRegistry& reg);       // Views.cpp: hotspots 1, 2, 3, 5 and 8
void registerDialLock(rt::ClassRegistry& reg);    // DialLock.cpp: hotspot 4
void registerSwapPuzzle(rt::ClassRegistry& reg);  // SwapPuzzle.cpp: hotspot 6
void registerThumbnails(rt::ClassRegistry& reg);  // Thumbnails.cpp
}  // namespace f3

}  // namespace game
