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
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

class oiuSymbol2_820 : public DialLock {
 public:
  oiuSymbol2_820()
      : DialLock(DialLockRule(MyVar::puzzlesolved4, {1, 8, 6})
                     .needs(MyVar::board1_hitted)
                     .needs(MyVar::glass3_hitted)
                     .retiresOther(1, 1)
                     .retiresOther(5, 3)
                     .frames(6, 7)
                     .stackedPickup("pt2", 43, MyVar::pees3_taken, 4)) {}
};

}  // namespace

void registerF5DialLock(rt::ClassRegistry& reg) { ESCAPE_CLIP(reg, oiuSymbol2_820); }

}  // namespace game
