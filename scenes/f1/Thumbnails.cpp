// Scene "f1": the thumbnails, the zoom views whose closed look in the room follows their
// close-up. Frame 1: the look before the decisive step; frame 2 holds the close-up; frame 3
// ("end"): the look after it, without the pictures of the items already taken.
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// Hotspot 7: the lamp without its note, and the note fallen from it on the floor under it: a
// pickup spot in the room itself, reachable once hotspot 7 is retired (the inactive hotspot
// takes no touch).
class uiSymbol5_587 : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;
  uiSymbol5_587() {
    bind("pt1", pt1, 3);
    requireLabel("end");
    frameScripts(this, {{1, &uiSymbol5_587::frame1}, {3, &uiSymbol5_587::frame3}});
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::hook2_hitted, "end");
  }
  void frame3() {
    stop();
    pickupSpot(this, pt1, 41, MyVar::paper_taken);
  }
};

}  // namespace

void registerF1Thumbnails(rt::ClassRegistry& reg) {
  // symbol, decisive flag, label of frame 3, pictures hidden there once their item is taken
  thumbnails(reg, {
      {"uiSymbol3_582", MyVar::open5, "end", {{"pt1", MyVar::on2_taken}}},     // 1 trinket box
      {"uiSymbol7_591", MyVar::green1_hitted},                                  // 2 thorn bush
      {"uiSymbol6_561", MyVar::stone2_hitted},                                  // 3 glass case
      {"uiSymbol9_602", MyVar::open4, "end", {{"pt1", MyVar::crow_taken}}},    // 4 tall cabinet
      {"uiSymbol2_576", MyVar::open19, "end", {{"pt1", MyVar::liver_taken}}},  // 5 trapdoor
      {"uiSymbol8_597", MyVar::tool_hitted},                                    // 6 music box
      {"uiSymbol18_608", MyVar::rumbam1_hitted, "end",                          // 8 crank box
       {{"pt1", MyVar::pipe1_taken}, {"pt2", MyVar::pipe2_taken}}},
      {"uiSymbol1_566", MyVar::puzzlesolved7, "end", {{"pt1", MyVar::roll_taken}}},  // 9 strongbox
  });
  ESCAPE_CLIP(reg, uiSymbol5_587);  // 7
}

}  // namespace game
