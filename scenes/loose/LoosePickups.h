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
#pragma once
#include "rt/clip.h"

namespace game {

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

void registerLoosePickups(rt::ClassRegistry& reg);

}  // namespace game
