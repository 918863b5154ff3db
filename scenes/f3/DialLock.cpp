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
class trSymbol2_681 : public DialLock {
 public:
  trSymbol2_681()
      : DialLock(DialLockRule(MyVar::puzzlesolved3, {3, 7, 1})
                     .needs(MyVar::dark_hitted)
                     .retiresOther(7, 2)
                     .also([](rt::Clip* lock) { showSceneBackButton(lock, true); })
                     .frames(5, 6)
                     .pickup("pt1", 49, MyVar::boll1_taken, 4)) {}
};

}  // namespace

void registerF3DialLock(rt::ClassRegistry& reg) { ESCAPE_CLIP(reg, trSymbol2_681); }

}  // namespace game
