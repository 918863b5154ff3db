// Scene "f3": the thumbnails, the zoom views whose closed look in the room follows their
// close-up. Frame 1: the look before the decisive step; frame 2 holds the close-up; frame 3
// ("end"): the look after it, without the pictures of the items already taken.
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

void registerF3Thumbnails(rt::ClassRegistry& reg) {
  // symbol, decisive flag, label of frame 3, pictures hidden there once their item is taken
  thumbnails(reg, {
      {"trSymbol5_707", MyVar::open15, "end", {{"pt2", MyVar::pees2_taken}}},  // 2 jar
      {"trSymbol1_679", MyVar::puzzlesolved3},                                 // 4 safe
      {"trSymbol4_691", MyVar::puzzlesolved2, "end",                           // 6 tile picture
       {{"pt1", MyVar::icon1_taken}, {"pt2", MyVar::pees1_taken}}},
  });
}

}  // namespace game
