// Hotspot 7 of scene "f3": the three-step view and its companion clip.
//
// The zoom view m7 of Symbol28_678 holds the three-step view Symbol7_147 on its open frame 2: a
// target stand that takes the bow (item 6), then the small arrow (item 7); a tap then shoots the
// arrow, which sets open1 (the ladder spot of scene "main" waits for it). The view retires no
// hotspot and none is retired for it: hotspot 7 stays open for the whole game.
//
// The companion dvghSymbol7_148 stands on m7's closed frame 1, in the scene: while open1 is set
// it plays its animation over and over (frames 2 to the last), showing the outcome in the room.
#pragma once
#include "rt/clip.h"

namespace game {

class Symbol7_147 : public rt::Clip {
 public:
  Symbol7_147();
  rt::Clip* mc = nullptr;   // the stand, where the bow goes (frame 1)
  rt::Clip* mc1 = nullptr;  // the string, where the arrow goes ("s1")
  rt::Clip* mc2 = nullptr;  // the drawn bow: a tap shoots ("s2")
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame10();
  void frame11();
};

class dvghSymbol7_148 : public rt::Clip {
 public:
  dvghSymbol7_148();
  rt::Clip* hit = nullptr;  // the arrow in the target, on every frame: shown once open1 is set
  void frame1();
};

void registerThreeStepView(rt::ClassRegistry& reg);

}  // namespace game
