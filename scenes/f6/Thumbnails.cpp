// Scene "f6": the thumbnails, the zoom views whose closed look in the room follows their
// close-up. Frame 1: the look before the decisive step; frame 2 holds the close-up; frame 3
// ("end", or "s1"): the look after it, without the pictures of the items already taken. The
// zoom view of hotspot 1 is the ending clip, a class of its own (Gate.cpp).
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

void registerF6Thumbnails(rt::ClassRegistry& reg) {
  // symbol, decisive flag, label of frame 3, pictures hidden there once their item is taken
  thumbnails(reg, {
      {"rrSymbol12_900", MyVar::dark_hitted},                                 // 2 the alcove, lit
      {"rrSymbol4_875", MyVar::hammer1_hitted, "end",                         // 3 the broken bricks
       {{"pt1", MyVar::vill_taken}, {"pt2", MyVar::mini_taken}}},
      {"rrSymbol8_889", MyVar::open10, "s1", {{"pt1", MyVar::vethic_taken}}},  // 5 the drawer out
      {"rrSymbol6_884", MyVar::crow1_hitted},                                 // 8 the box, lid off
      {"rrSymbol1_863", MyVar::puzzlesolved1, "end", {{"pt1", MyVar::button1_taken}}},  // 9 the safe
  });
}

}  // namespace game
