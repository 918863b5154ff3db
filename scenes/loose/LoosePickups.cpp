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

// A loose pickup: one spot, bound by its instance name, giving one item or one unit of a
// stacked item.
//   1        Stop. The spot is hidden when its taken flag is set, otherwise armed for a press
//            that gives the item (or one unit of it) with the pickup animation and hides the
//            spot.
class LoosePickup : public rt::Clip {
 public:
  enum class Kind { Item, Unit };
  LoosePickup(const char* spotName, Kind kind, int id, bool& taken)
      : kind_(kind), id_(id), taken_(taken) {
    bind(spotName, pt, 1);
    addFrameScript(1, &LoosePickup::frame1);
  }
  rt::Clip* pt = nullptr;  // pt1 .. pt5, as the row names it

  void frame1() {
    stop();
    if (kind_ == Kind::Unit)
      stackedPickupSpot(this, pt, id_, taken_);
    else
      pickupSpot(this, pt, id_, taken_);
  }

 private:
  Kind kind_;
  int id_;
  bool& taken_;
};

// Plain pickups (one item each).
class Symbol63_126 : public LoosePickup {
 public:
  Symbol63_126() : LoosePickup("pt1", Kind::Item, 1, MyVar::stick_taken) {}
};

class Symbol89_854 : public LoosePickup {
 public:
  Symbol89_854() : LoosePickup("pt1", Kind::Item, 9, MyVar::piece2_taken) {}
};

// Its flag is shared with the page of item 9.
class Symbol105_857 : public LoosePickup {
 public:
  Symbol105_857() : LoosePickup("pt1", Kind::Item, 11, MyVar::rumbam_taken) {}
};

class Symbol304_911 : public LoosePickup {
 public:
  Symbol304_911() : LoosePickup("pt1", Kind::Item, 45, MyVar::tool_taken) {}
};

// Stacked pickups: one unit of the sticks (item 10).
class ku_740 : public LoosePickup {
 public:
  ku_740() : LoosePickup("pt1", Kind::Unit, 10, MyVar::sti4_taken) {}
};

class Symbol99_743 : public LoosePickup {
 public:
  Symbol99_743() : LoosePickup("pt2", Kind::Unit, 10, MyVar::sti5_taken) {}
};

class Symbol102_746 : public LoosePickup {
 public:
  Symbol102_746() : LoosePickup("pt3", Kind::Unit, 10, MyVar::sti6_taken) {}
};

// Stacked pickups: one unit of the nails (item 18).
class Symbol149_129 : public LoosePickup {
 public:
  Symbol149_129() : LoosePickup("pt1", Kind::Unit, 18, MyVar::ani8_taken) {}
};

class Symbol150_132 : public LoosePickup {
 public:
  Symbol150_132() : LoosePickup("pt2", Kind::Unit, 18, MyVar::ani9_taken) {}
};

class Symbol151_134 : public LoosePickup {
 public:
  Symbol151_134() : LoosePickup("pt3", Kind::Unit, 18, MyVar::ani10_taken) {}
};

class Symbol152_136 : public LoosePickup {
 public:
  Symbol152_136() : LoosePickup("pt4", Kind::Unit, 18, MyVar::ani11_taken) {}
};

class Symbol153_138 : public LoosePickup {
 public:
  Symbol153_138() : LoosePickup("pt5", Kind::Unit, 18, MyVar::ani12_taken) {}
};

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
