// Scene "f6", hotspot 9: the small safe with three number wheels (puzzlesolved1).
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// A nested close-up. Each wheel shows the digit of its frame in its window (9 frames; a wheel on
// 9 stays there). The safe opens on 8, 4 and 5 once the Kitchen's clue is revealed
// (honey_hitted).
//   1        Stop. If puzzlesolved1, show "end". Otherwise mc: a tap hides the scene's back
//            button and shows frame 2.
//   2        Stop. If puzzlesolved1, show "end"; otherwise arm the wheels d1..d3. Down_btn: the
//            scene's back button again, frame 1.
//   3        Input lock on; the scene's back button shown (3 to 6: the door swings open).
//   6        Input lock off.
//   7 "end"  Stop. pt1 item 21 (button1_taken), retires hotspot 9.
// Solved: puzzlesolved1, newloops, hotspot 5 of "f2" (its clue view) retired, the wheels
// disarmed, 200 ms later frame 3 plays.
class rrSymbol2_865 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* d1 = nullptr;
  rt::Clip* d2 = nullptr;
  rt::Clip* d3 = nullptr;
  rt::Clip* Down_btn = nullptr;
  rt::Clip* pt1 = nullptr;

  rrSymbol2_865() {
    bind("mc", mc, 1);
    bind("d1", d1, 2);
    bind("d2", d2, 2);
    bind("d3", d3, 2);
    bind("Down_btn", Down_btn, 2);
    bind("pt1", pt1, 7);
    requireLabel("end");
    requireFrame(2);
    requireFrame(3);
    frameScripts(this, {{1, &rrSymbol2_865::frame1}, {2, &rrSymbol2_865::frame2},
                        {3, &rrSymbol2_865::frame3}, {6, &rrSymbol2_865::frame6},
                        {7, &rrSymbol2_865::frame7}});
  }

  void frame1() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved1, "end")) return;
    nestedSpot(this, mc);
  }
  void frame2() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved1, "end")) return;
    dials({d1, d2, d3}, [this] { testLock(); });
    ownBackButton(this, Down_btn);
  }
  // After every wheel tap: 8, 4 and 5 with the Kitchen's clue revealed.
  void testLock() {
    if (MyVar::puzzlesolved1) return;
    if (dialsShow({{d1, 8}, {d2, 4}, {d3, 5}}) && MyVar::honey_hitted)
      solvePuzzle(this, MyVar::puzzlesolved1, {d1, d2, d3}, {}, OtherHotspot{3, 5});
  }
  void frame3() { nestedSequenceStart(this); }
  void frame6() { lockOff(); }
  void frame7() {
    stop();
    pickupSpot(this, pt1, 21, MyVar::button1_taken).retires(9);
  }
};

}  // namespace

void registerF6Safe(rt::ClassRegistry& reg) { ESCAPE_CLIP(reg, rrSymbol2_865); }
}  // namespace game
