// Scene "f5": the thumbnails, the zoom views whose closed look in the attic follows their
// close-up. Frame 1: the look before the decisive step; frame 2 holds the close-up; frame 3
// ("end"): the look after it, without the pictures of the items already taken.
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// Hotspot 2: the crate with the board leaning on it. Nothing is decided here but the taking, so
// there is one closed look, whose board picture goes once the board is taken.
//   1        Stop. pt1 hidden if board_taken.
class oiuSymbol13_849 : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;
  oiuSymbol13_849() {
    bind("pt1", pt1, 1);
    frameScripts(this, {{1, &oiuSymbol13_849::frame1}});
  }
  void frame1() {
    stop();
    hideTaken({{pt1, MyVar::board_taken}});
  }
};

}  // namespace

void registerF5Thumbnails(rt::ClassRegistry& reg) {
  // symbol, decisive flag, label of frame 3, pictures hidden there once their item is taken
  thumbnails(reg, {
      {"oiuSymbol9_839", MyVar::open7, "end", {{"pt1", MyVar::hook1_taken}}},            // 1 trunk
      {"oiuSymbol5_829", MyVar::star_hitted, "end", {{"pt1", MyVar::circle_taken}}},     // 3 plaque
      {"oiuSymbol1_818", MyVar::puzzlesolved4, "end", {{"pt2", MyVar::pees3_taken}}},    // 4 safe
      {"oiuSymbol7_834", MyVar::open25, "end", {{"pt1", MyVar::stone_taken}}},           // 5 chimney
      {"oiuSymbol11_845", MyVar::rumbam2_hitted},                                         // 6 winch box
  });
  ESCAPE_CLIP(reg, oiuSymbol13_849);  // 2
}

}  // namespace game
