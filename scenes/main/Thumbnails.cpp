// Scene "main": the thumbnails, the zoom views whose closed look in the room follows their
// close-up. Frame 1: the look before the decisive step; frame 2 holds the close-up; frame 3: the
// look after it, without the pictures of the items already taken.
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

void registerMainThumbnails(rt::ClassRegistry& reg) {
  // symbol, decisive flag, label of frame 3, pictures hidden there once their item is taken
  blocks::thumbnails(reg, {
      {"wqSymbol6_111", MyVar::glass3_hitted},                                 // 1 the painting
      {"wqSymbol7_140", MyVar::open9, "s1",                                    // 2 the chest
       {{"pt1", MyVar::vaali_taken}, {"pt2", MyVar::kal_taken}}},
      {"wqSymbol5_107", MyVar::open16},                                        // 3 the drawer
      {"wqSymbol3_99", MyVar::open17, "end", {{"pt1", MyVar::button3_taken}}},  // 4 the box
      {"wqSymbol2_92", MyVar::open18, "end", {{"pt1", MyVar::paste_taken}}},    // 5 the cupboard
      {"wqSymbol1_117", MyVar::puzzlesolved6, "end", {{"pt1", MyVar::needle_taken}}},  // 6 panel
  });
}

}  // namespace game
