// Scene "f3", hotspot 4: the iron safe with three number wheels (puzzlesolved3).
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// A nested close-up. Each wheel's frame k shows the number k in its window (9 frames; a wheel on 9
// stays there). The safe opens on 3, 7 and 1, once the clue of scene "f6"'s dark corner has been
// brought to light (dark_hitted); the third wheel starts on its 1, so it need never be turned.
//   1        Stop. If puzzlesolved3, show "end". Otherwise mc: a tap hides the scene's back
//            button and shows frame 2.
//   2        Stop. If puzzlesolved3, show "end"; otherwise arm the wheels d1..d3. Down_btn: the
//            scene's back button again, frame 1.
//   3        Input lock on (3 to 5: the door swings open).
//   5        Input lock off.
//   6 "end"  Stop. pt1 item 49 (boll1_taken), retires hotspot 4.
// Solved: puzzlesolved3, hotspot 2 of "f6" retired (MarrSpliceFun7), the wheels disarmed, the
// scene's back button shown at once, 200 ms later frame 3 plays.
class trSymbol2_681 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* d1 = nullptr;
  rt::Clip* d2 = nullptr;
  rt::Clip* d3 = nullptr;
  rt::Clip* Down_btn = nullptr;
  rt::Clip* pt1 = nullptr;

  trSymbol2_681() {
    bind("mc", mc, 1);
    bind("d1", d1, 2);
    bind("d2", d2, 2);
    bind("d3", d3, 2);
    bind("Down_btn", Down_btn, 2);
    bind("pt1", pt1, 6);
    requireLabel("end");
    requireFrame(2);
    requireFrame(3);
    frameScripts(this, {{1, &trSymbol2_681::frame1}, {2, &trSymbol2_681::frame2},
                        {3, &trSymbol2_681::frame3}, {5, &trSymbol2_681::frame5},
                        {6, &trSymbol2_681::frame6}});
  }

  void frame1() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved3, "end")) return;
    nestedSpot(this, mc);
  }
  void frame2() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved3, "end")) return;
    dials({d1, d2, d3}, [this] { testLock(); });
    ownBackButton(this, Down_btn);
  }
  // After every wheel tap: 3, 7 and 1 with the clue revealed.
  void testLock() {
    if (MyVar::puzzlesolved3) return;
    if (!dialsShow({{d1, 3}, {d2, 7}, {d3, 1}}) || !MyVar::dark_hitted) return;
    solvePuzzle(this, MyVar::puzzlesolved3, {d1, d2, d3}, {}, OtherHotspot{7, 2});
    showSceneBackButton(this, true);
  }
  void frame3() { nestedSequenceStart(this); }
  void frame5() { lockOff(); }
  void frame6() {
    stop();
    pickupSpot(this, pt1, 49, MyVar::boll1_taken).retires(4);
  }
};

}  // namespace

void registerF3DialLock(rt::ClassRegistry& reg) { ESCAPE_CLIP(reg, trSymbol2_681); }

}  // namespace game
