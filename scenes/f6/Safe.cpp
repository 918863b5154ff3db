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
class rrSymbol2_865 : public DialLock {
 public:
  rrSymbol2_865()
      : DialLock(DialLockRule(MyVar::puzzlesolved1, {8, 4, 5})
                     .needs(MyVar::honey_hitted)
                     .retiresOther(3, 5)
                     .frames(6, 7)
                     .pickup("pt1", 21, MyVar::button1_taken, 9)) {}
};

}  // namespace

void registerF6Safe(rt::ClassRegistry& reg) { ESCAPE_CLIP(reg, rrSymbol2_865); }
}  // namespace game
