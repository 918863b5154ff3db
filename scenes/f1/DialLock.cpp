// Scene "f1", hotspot 9: the strongbox with three clock dials (puzzlesolved7).
#include "hotspots/Blocks.h"
#include "scenes/f1/F1Views.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

// Each instance is bound on the frame whose script uses it: mc on 1, the dials and Down_btn on 2,
// pt1 on 5.
uiSymbol16_568::uiSymbol16_568() {
  bind("mc", mc, 1);
  bind("d1", d1, 2);
  bind("d2", d2, 2);
  bind("d3", d3, 2);
  bind("Down_btn", Down_btn, 2);
  bind("pt1", pt1, 5);
  addFrameScript(1, &uiSymbol16_568::frame1);
  addFrameScript(2, &uiSymbol16_568::frame2);
  addFrameScript(3, &uiSymbol16_568::frame3);
  addFrameScript(4, &uiSymbol16_568::frame4);
  addFrameScript(5, &uiSymbol16_568::frame5);
}

void uiSymbol16_568::frame1() {
  stop();
  if (chainTo(this, MyVar::puzzlesolved7, "end")) return;
  nestedSpot(this, mc);
}

void uiSymbol16_568::frame2() {
  stop();
  // Returning here leaves the dials unarmed once the lock is solved.
  if (chainTo(this, MyVar::puzzlesolved7, "end")) return;
  dials({d1, d2, d3}, [this] { testLock(); });
  ownBackButton(this, Down_btn);
}

// After every dial tap: 9, 6 and 10 with the clock clue revealed.
void uiSymbol16_568::testLock() {
  // Keeps a later dial tap from running solvePuzzle a second time.
  if (MyVar::puzzlesolved7) return;
  // Both conditions must hold on the same tap: 9, 6 and 10 without clock_hitted change nothing,
  // and no message tells the player why.
  if (dialsShow({{d1, 9}, {d2, 6}, {d3, 10}}) && MyVar::clock_hitted)
    solvePuzzle(this, MyVar::puzzlesolved7, {d1, d2, d3}, {}, OtherHotspot{7, 6});
}

void uiSymbol16_568::frame3() { nestedSequenceStart(this); }
void uiSymbol16_568::frame4() { lockOff(); }
void uiSymbol16_568::frame5() {
  stop();
  pickupSpot(this, pt1, 61, MyVar::roll_taken).retires(9);
}

}  // namespace game
