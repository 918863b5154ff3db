// Scene "f5", hotspot 4: the dial safe (puzzlesolved4), a nested close-up with three number
// dials. Each dial shows the number k on its frame k (nine numbers; a dial on 9 stays there).
// The safe opens on 1, 8 and 6 once both its clues are known: the board on the Cellar's
// scratched wall (board1_hitted) and the Hall painting's fine print read through the glass
// (glass3_hitted). The left dial starts on 1: a tap on it spoils the try until the closer look
// is started afresh.
//   1        Stop. If puzzlesolved4, show "end". Otherwise mc: a tap hides the scene's back
//            button and shows frame 2.
//   2        Stop. If puzzlesolved4, show "end"; otherwise arm the dials d1..d3. Down_btn: the
//            scene's back button again, frame 1.
//   3        Input lock on; the scene's back button shown (3 to 6: the door swings open).
//   6        Input lock off.
//   7 "end"  Stop. Stacked pickup pt2: one unit of item 43 (pees3_taken, peesCount), retires
//            hotspot 4.
// Solved: puzzlesolved4; the two clue views are pointless now and retire, hotspot 1 of the Hall
// (MarrSpliceFun1) and hotspot 3 of the Cellar (MarrSpliceFun5); the dials disarmed; 200 ms
// later frame 3 plays.
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "shell/Ads.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

class oiuSymbol2_820 : public rt::Clip {
 public:
  oiuSymbol2_820() {
    bind("mc", mc, 1);
    bind("d1", d1, 2);
    bind("d2", d2, 2);
    bind("d3", d3, 2);
    bind("Down_btn", Down_btn, 2);
    bind("pt2", pt2, 7);
    requireLabel("end");
    requireFrame(2);
    requireFrame(3);
    frameScripts(this, {{1, &oiuSymbol2_820::frame1}, {2, &oiuSymbol2_820::frame2},
                        {3, &oiuSymbol2_820::frame3}, {6, &oiuSymbol2_820::frame6},
                        {7, &oiuSymbol2_820::frame7}});
  }
  rt::Clip* mc = nullptr;
  rt::Clip* d1 = nullptr;
  rt::Clip* d2 = nullptr;
  rt::Clip* d3 = nullptr;
  rt::Clip* Down_btn = nullptr;
  rt::Clip* pt2 = nullptr;

  void frame1() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved4, "end")) return;
    nestedSpot(this, mc);
  }
  void frame2() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved4, "end")) return;
    dials({d1, d2, d3}, [this] { testLock(); });
    ownBackButton(this, Down_btn);
  }
  // After every dial tap: 1, 8 and 6 with both clues revealed.
  void testLock() {
    if (MyVar::puzzlesolved4) return;
    if (!dialsShow({{d1, 1}, {d2, 8}, {d3, 6}})) return;
    if (!MyVar::board1_hitted || !MyVar::glass3_hitted) return;
    solvePuzzle(this, MyVar::puzzlesolved4, {d1, d2, d3}, {}, OtherHotspot{1, 1});
    if (Ads* a = shell()) a->MarrSpliceFun5(3);
  }
  void frame3() { nestedSequenceStart(this); }
  void frame6() { lockOff(); }
  void frame7() {
    stop();
    stackedPickupSpot(this, pt2, 43, MyVar::pees3_taken).retires(4);
  }
};

}  // namespace

void registerF5DialLock(rt::ClassRegistry& reg) { ESCAPE_CLIP(reg, oiuSymbol2_820); }

}  // namespace game
