// The twelve loose pickups: one-frame clips that stand directly in a scene's hotspot manager,
// each with its own pickup spot, visible without opening any view. Each depends on nothing but
// its own taken flag, retires no hotspot, and is rebuilt from that flag on every scene entry.
//
//   class           spot  item  taken flag     counter      stands in
//   Symbol63_126    pt1    1    stick_taken    -            "main"  (Hall floor, left)
//   Symbol89_854    pt1    9    piece2_taken   -            "f2"    (Kitchen floor)
//   Symbol105_857   pt1   11    rumbam_taken   -            "f4"    (Cellar floor)
//   Symbol304_911   pt1   45    tool_taken     -            "f3"    (Workshop bench)
//   ku_740          pt1   10    sti4_taken     stickCount   "main"  (Hall floor, by the plant)
//   Symbol99_743    pt2   10    sti5_taken     stickCount   "f2"    (Kitchen floor, right)
//   Symbol102_746   pt3   10    sti6_taken     stickCount   "f5"    (Attic floor)
//   Symbol149_129   pt1   18    ani8_taken     aniCount     "f1"    (Library floor)
//   Symbol150_132   pt2   18    ani9_taken     aniCount     "f3"    (Workshop floor)
//   Symbol151_134   pt3   18    ani10_taken    aniCount     "f4"    (Cellar floor)
//   Symbol152_136   pt4   18    ani11_taken    aniCount     "f5"    (Attic floor)
//   Symbol153_138   pt5   18    ani12_taken    aniCount     "f6"    (Gate room floor)
//
// Item 11 has a second giver under the same flag, the page of item 9: whichever is used first
// gives it, and the other then shows nothing.
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// Plain pickups (one item each).
class Symbol63_126 : public rt::Clip {
 public:
  Symbol63_126();
  rt::Clip* pt1 = nullptr;
  void frame1();
};

class Symbol89_854 : public rt::Clip {
 public:
  Symbol89_854();
  rt::Clip* pt1 = nullptr;
  void frame1();
};

class Symbol105_857 : public rt::Clip {
 public:
  Symbol105_857();
  rt::Clip* pt1 = nullptr;
  void frame1();
};

class Symbol304_911 : public rt::Clip {
 public:
  Symbol304_911();
  rt::Clip* pt1 = nullptr;
  void frame1();
};

// Stacked pickups: one unit of the sticks (item 10).
class ku_740 : public rt::Clip {
 public:
  ku_740();
  rt::Clip* pt1 = nullptr;
  void frame1();
};

class Symbol99_743 : public rt::Clip {
 public:
  Symbol99_743();
  rt::Clip* pt2 = nullptr;
  void frame1();
};

class Symbol102_746 : public rt::Clip {
 public:
  Symbol102_746();
  rt::Clip* pt3 = nullptr;
  void frame1();
};

// Stacked pickups: one unit of the nails (item 18).
class Symbol149_129 : public rt::Clip {
 public:
  Symbol149_129();
  rt::Clip* pt1 = nullptr;
  void frame1();
};

class Symbol150_132 : public rt::Clip {
 public:
  Symbol150_132();
  rt::Clip* pt2 = nullptr;
  void frame1();
};

class Symbol151_134 : public rt::Clip {
 public:
  Symbol151_134();
  rt::Clip* pt3 = nullptr;
  void frame1();
};

class Symbol152_136 : public rt::Clip {
 public:
  Symbol152_136();
  rt::Clip* pt4 = nullptr;
  void frame1();
};

class Symbol153_138 : public rt::Clip {
 public:
  Symbol153_138();
  rt::Clip* pt5 = nullptr;
  void frame1();
};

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

}  // namespace

void registerLoosePickups(rt::ClassRegistry& reg) {
  ESCAPE_CLIP(reg, Symbol63_126);
  ESCAPE_CLIP(reg, Symbol89_854);
  ESCAPE_CLIP(reg, Symbol105_857);
  ESCAPE_CLIP(reg, Symbol304_911);
  ESCAPE_CLIP(reg, ku_740);
  ESCAPE_CLIP(reg, Symbol99_743);
  ESCAPE_CLIP(reg, Symbol102_746);
  ESCAPE_CLIP(reg, Symbol149_129);
  ESCAPE_CLIP(reg, Symbol150_132);
  ESCAPE_CLIP(reg, Symbol151_134);
  ESCAPE_CLIP(reg, Symbol152_136);
  ESCAPE_CLIP(reg, Symbol153_138);
}

}  // namespace game
