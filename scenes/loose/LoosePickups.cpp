#include "scenes/loose/LoosePickups.h"

#include "hotspots/Blocks.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

// Each frame 1: Stop. The spot is hidden when its taken flag is set, otherwise armed for a press
// that gives the item (or one unit of it) with the pickup animation and hides the spot.

Symbol63_126::Symbol63_126() {
  bind("pt1", pt1, 1);
  addFrameScript(1, &Symbol63_126::frame1);
}
void Symbol63_126::frame1() {
  stop();
  pickupSpot(this, pt1, 1, MyVar::stick_taken);
}

Symbol89_854::Symbol89_854() {
  bind("pt1", pt1, 1);
  addFrameScript(1, &Symbol89_854::frame1);
}
void Symbol89_854::frame1() {
  stop();
  pickupSpot(this, pt1, 9, MyVar::piece2_taken);
}

Symbol105_857::Symbol105_857() {
  bind("pt1", pt1, 1);
  addFrameScript(1, &Symbol105_857::frame1);
}
void Symbol105_857::frame1() {
  stop();
  pickupSpot(this, pt1, 11, MyVar::rumbam_taken);  // shared with the page of item 9
}

Symbol304_911::Symbol304_911() {
  bind("pt1", pt1, 1);
  addFrameScript(1, &Symbol304_911::frame1);
}
void Symbol304_911::frame1() {
  stop();
  pickupSpot(this, pt1, 45, MyVar::tool_taken);
}

ku_740::ku_740() {
  bind("pt1", pt1, 1);
  addFrameScript(1, &ku_740::frame1);
}
void ku_740::frame1() {
  stop();
  stackedPickupSpot(this, pt1, 10, MyVar::sti4_taken);
}

Symbol99_743::Symbol99_743() {
  bind("pt2", pt2, 1);
  addFrameScript(1, &Symbol99_743::frame1);
}
void Symbol99_743::frame1() {
  stop();
  stackedPickupSpot(this, pt2, 10, MyVar::sti5_taken);
}

Symbol102_746::Symbol102_746() {
  bind("pt3", pt3, 1);
  addFrameScript(1, &Symbol102_746::frame1);
}
void Symbol102_746::frame1() {
  stop();
  stackedPickupSpot(this, pt3, 10, MyVar::sti6_taken);
}

Symbol149_129::Symbol149_129() {
  bind("pt1", pt1, 1);
  addFrameScript(1, &Symbol149_129::frame1);
}
void Symbol149_129::frame1() {
  stop();
  stackedPickupSpot(this, pt1, 18, MyVar::ani8_taken);
}

Symbol150_132::Symbol150_132() {
  bind("pt2", pt2, 1);
  addFrameScript(1, &Symbol150_132::frame1);
}
void Symbol150_132::frame1() {
  stop();
  stackedPickupSpot(this, pt2, 18, MyVar::ani9_taken);
}

Symbol151_134::Symbol151_134() {
  bind("pt3", pt3, 1);
  addFrameScript(1, &Symbol151_134::frame1);
}
void Symbol151_134::frame1() {
  stop();
  stackedPickupSpot(this, pt3, 18, MyVar::ani10_taken);
}

Symbol152_136::Symbol152_136() {
  bind("pt4", pt4, 1);
  addFrameScript(1, &Symbol152_136::frame1);
}
void Symbol152_136::frame1() {
  stop();
  stackedPickupSpot(this, pt4, 18, MyVar::ani11_taken);
}

Symbol153_138::Symbol153_138() {
  bind("pt5", pt5, 1);
  addFrameScript(1, &Symbol153_138::frame1);
}
void Symbol153_138::frame1() {
  stop();
  stackedPickupSpot(this, pt5, 18, MyVar::ani12_taken);
}

void registerLoosePickups(rt::ClassRegistry& reg) {
  reg.add<Symbol63_126>("Symbol63_126");
  reg.add<Symbol89_854>("Symbol89_854");
  reg.add<Symbol105_857>("Symbol105_857");
  reg.add<Symbol304_911>("Symbol304_911");
  reg.add<ku_740>("ku_740");
  reg.add<Symbol99_743>("Symbol99_743");
  reg.add<Symbol102_746>("Symbol102_746");
  reg.add<Symbol149_129>("Symbol149_129");
  reg.add<Symbol150_132>("Symbol150_132");
  reg.add<Symbol151_134>("Symbol151_134");
  reg.add<Symbol152_136>("Symbol152_136");
  reg.add<Symbol153_138>("Symbol153_138");
}

}  // namespace game
