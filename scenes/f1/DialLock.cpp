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
class uiSymbol16_568 : public DialLock {
 public:
  uiSymbol16_568()
      : DialLock(DialLockRule(MyVar::puzzlesolved7, {9, 6, 10})
                     .needs(MyVar::clock_hitted)
                     .retiresOther(7, 6)
                     .frames(4, 5)
                     .pickup("pt1", 61, MyVar::roll_taken, 9)) {}
};

}  // namespace

void registerF1DialLock(rt::ClassRegistry& reg) { ESCAPE_CLIP(reg, uiSymbol16_568); }

}  // namespace game
