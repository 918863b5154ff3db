// Scene "f2", hotspot 1: the safe with four number wheels (puzzlesolved5), and its thumbnail.
#include "hotspots/Blocks.h"
#include "scenes/f2/F2Views.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// The safe under the counter, a nested close-up. Each wheel is a drum whose frame k shows the
// number k in its window (12 frames; a wheel on 12 stays there). The safe opens on 2, 6, 11 and
// 9 once both halves of the code have been seen: the first on the button board (the panel page
// of item 48, seen_1), the second on the old photo (the panel page of item 53, seen_2). Then
// both clue items leave the bar, wherever they stand in it.
//   1        Stop. If puzzlesolved5, show "end". Otherwise mc: a tap hides the scene's back
//            button and shows frame 2.
//   2        Stop. If puzzlesolved5, show "end"; otherwise arm the wheels d1..d4. Down_btn: the
//            scene's back button again, frame 1.
//   3        Input lock on; the scene's back button shown (3 to 7: the door swings open).
//   7        Input lock off.
//   8 "end"  Stop. pt1 item 57 (arrow_taken), retires hotspot 1.
// Solved: puzzlesolved5, items 48 and 53 out of the bar (PanelSpliceFun), newloops, the wheels
// disarmed, 200 ms later frame 3 plays.
class iooSymbol14_645 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* d1 = nullptr;
  rt::Clip* d2 = nullptr;
  rt::Clip* d3 = nullptr;
  rt::Clip* d4 = nullptr;
  rt::Clip* Down_btn = nullptr;
  rt::Clip* pt1 = nullptr;

  iooSymbol14_645() {
    bind("mc", mc, 1);
    bind("d1", d1, 2);
    bind("d2", d2, 2);
    bind("d3", d3, 2);
    bind("d4", d4, 2);
    bind("Down_btn", Down_btn, 2);
    bind("pt1", pt1, 8);
    addFrameScript(1, &iooSymbol14_645::frame1);
    addFrameScript(2, &iooSymbol14_645::frame2);
    addFrameScript(3, &iooSymbol14_645::frame3);
    addFrameScript(7, &iooSymbol14_645::frame7);
    addFrameScript(8, &iooSymbol14_645::frame8);
  }

  void frame1() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved5, "end")) return;
    nestedSpot(this, mc);
  }

  void frame2() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved5, "end")) return;
    dials({d1, d2, d3, d4}, [this] { testLock(); });
    ownBackButton(this, Down_btn);
  }

  // After every wheel tap: 2, 6, 11 and 9, with both halves of the code seen.
  void testLock() {
    if (MyVar::puzzlesolved5) return;
    if (dialsShow({{d1, 2}, {d2, 6}, {d3, 11}, {d4, 9}}) && MyVar::seen_1 && MyVar::seen_2)
      solvePuzzle(this, MyVar::puzzlesolved5, {d1, d2, d3, d4}, {48, 53});
  }

  void frame3() { nestedSequenceStart(this); }
  void frame7() { lockOff(); }
  void frame8() {
    stop();
    pickupSpot(this, pt1, 57, MyVar::arrow_taken).retires(1);
  }
};

// Its thumbnail: the safe shut; once solved ("end"), standing open with the clock hand inside
// until it is taken.
class iooSymbol2_644 : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;

  iooSymbol2_644() {
    bind("pt1", pt1, 3);
    addFrameScript(1, &iooSymbol2_644::frame1);
    addFrameScript(3, &iooSymbol2_644::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::puzzlesolved5, "end");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::arrow_taken}});
  }
};

}  // namespace

void registerF2Safe(rt::ClassRegistry& reg) {
  reg.add<iooSymbol14_645>("iooSymbol14_645");
  reg.add<iooSymbol2_644>("iooSymbol2_644");
}

}  // namespace game
