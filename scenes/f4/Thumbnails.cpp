// Scene "f4": the thumbnails, the zoom views whose closed look in the cellar follows their
// close-up. Frame 1: the look before the decisive step; frame 2 holds the close-up; frame 3
// (its label): the look after it, without the pictures of the items already taken. The views of
// hotspots 3, 4, 5 and 8 have one closed look that never changes.
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

void registerF4Thumbnails(rt::ClassRegistry& reg) {
  // symbol, decisive flag, label of frame 3, pictures hidden there once their item is taken
  thumbnails(reg, {
      {"uySymbol3_760", MyVar::open3, "s1",  // 1 the crate and its sticks
       {{"pt1", MyVar::sti1_taken}, {"pt2", MyVar::sti2_taken}, {"pt3", MyVar::sti3_taken}}},
      {"uySymbol1_754", MyVar::open6},                                            // 2 honey jar
      {"uySymbol19_803", MyVar::Allicon, "end", {{"pt1", MyVar::watch_taken}}},  // 6 icon box
      {"uySymbol15_794", MyVar::glass1_hitted, "s1", {{"pt1", MyVar::roap_taken}}},  // 7 basket
      {"uySymbol5_768", MyVar::key_hitted, "s1"},                                     // 9 cupboard
  });
}

}  // namespace game
