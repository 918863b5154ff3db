// Scene "f1", hotspot 9: the strongbox with three clock dials (puzzlesolved7).
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// The strongbox with three clock dials, a nested close-up (puzzlesolved7). Each dial is a clock
// face whose frame k points at hour k (12 frames; a dial on 12 stays there). The lock opens on
// 9, 6 and 10, once the clock clue of scene "f6" is revealed (clock_hitted).
//   1        Stop. If puzzlesolved7, show "end". Otherwise mc: a tap hides the scene's back
//            button and shows frame 2.
//   2        Stop. If puzzlesolved7, show "end"; otherwise arm the dials d1..d3. Down_btn: the
//            scene's back button again, frame 1.
//   3        Input lock on; the scene's back button shown (3 to 4: the lid opens).
//   4        Input lock off.
//   5 "end"  Stop. pt1 item 61 (roll_taken), retires hotspot 9.
// Solved: puzzlesolved7, newloops, hotspot 6 of "f6" retired (MarrSpliceFun7), the dials
// disarmed, 200 ms later frame 3 plays.
class uiSymbol16_568 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* d1 = nullptr;
  rt::Clip* d2 = nullptr;
  rt::Clip* d3 = nullptr;
  rt::Clip* Down_btn = nullptr;
  rt::Clip* pt1 = nullptr;

  uiSymbol16_568() {
    bind("mc", mc, 1);
    bind("d1", d1, 2);
    bind("d2", d2, 2);
    bind("d3", d3, 2);
    bind("Down_btn", Down_btn, 2);
    bind("pt1", pt1, 5);
    requireLabel("end");
    requireFrame(2);
    requireFrame(3);
    frameScripts(this, {{1, &uiSymbol16_568::frame1}, {2, &uiSymbol16_568::frame2},
                        {3, &uiSymbol16_568::frame3}, {4, &uiSymbol16_568::frame4},
                        {5, &uiSymbol16_568::frame5}});
  }

  void frame1() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved7, "end")) return;
    nestedSpot(this, mc);
  }

  void frame2() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved7, "end")) return;
    dials({d1, d2, d3}, [this] { testLock(); });
    ownBackButton(this, Down_btn);
  }

  // After every dial tap: 9, 6 and 10 with the clock clue revealed.
  void testLock() {
    if (MyVar::puzzlesolved7) return;
    if (dialsShow({{d1, 9}, {d2, 6}, {d3, 10}}) && MyVar::clock_hitted)
      solvePuzzle(this, MyVar::puzzlesolved7, {d1, d2, d3}, {}, OtherHotspot{7, 6});
  }

  void frame3() { nestedSequenceStart(this); }
  void frame4() { lockOff(); }
  void frame5() {
    stop();
    pickupSpot(this, pt1, 61, MyVar::roll_taken).retires(9);
  }
};

}  // namespace

void registerF1DialLock(rt::ClassRegistry& reg) { ESCAPE_CLIP(reg, uiSymbol16_568); }

}  // namespace game
