// Scene "main", the Hall: the close-ups and thumbnails of the hotspot manager Symbol9_91, the
// ladder spot standing in the manager, and the sequence lock.
//
//   hotspot  zoom view (thumbnail)  close-up          needs                   gives
//   1        wqSymbol6_111          wqSymbol14_112    item 3 (glass3_hitted)  the clue of the
//                                                                             dial lock in "f5"
//   2        wqSymbol7_140          wqSymbol17_141    a tap (open9)           items 29 and 30
//   3        wqSymbol5_107          wqSymbol16_108    a tap (open16)          item 44
//   4        wqSymbol3_99           wqSymbol15_101    a tap (open17)          item 48
//   5        wqSymbol2_92           wqSymbol13_94     a tap (open18)          item 51
//   6        wqSymbol1_117          wqSymbol9_118     nine taps, tin_hitted   item 59
//   7        wqZoom_m7 (no script)  wqSymbol18_114    item 3 (glass2_hitted)  item 20
//   -        wqSymbol4_105, the ladder spot in the room: item 19 while open1 is set adds
//            hotspot 7
//
// Each close-up sits on frame 2 of its zoom view as `view`; the thumbnails' frame 1 is the closed
// look in the room before the decisive step and frame 3 the look after it. Drawn content:
// assets/content/scenes/main.json.
#pragma once
#include <string>

#include "rt/clip.h"

namespace game {

// ---------------------------------------------------------------- hotspot 1: the picture

// The painting over the table. Its fine print can be read only through the magnifying glass
// (item 3, shared with hotspot 7 and scene "f4"); what it reads is the clue of the dial lock of
// scene "f5", which retires this hotspot once solved.
//   1        Stop. If glass3_hitted, show "end". Otherwise mc is the shared-use spot of item 3.
//   2        Input lock on (2 to 8: the glass passes over the painting).
//   8        Input lock off; md3 opaque again.
//   9 "end"  Stop. The clue stays readable.
class wqSymbol14_112 : public rt::Clip {
 public:
  wqSymbol14_112();
  rt::Clip* mc = nullptr;
  void frame1();
  void frame2();
  void frame8();
  void frame9();
};

// ---------------------------------------------------------------- hotspot 2: the chest

// The chest on the floor: a tap lifts its lid; inside lie the bucket (29) and the pestle (30).
//   1         Stop. If open9, show "s1". Otherwise mc (the lid) is an opening spot.
//   2         Input lock on (2 to 16: the lid lifts).
//   16        Input lock off.
//   17 "s1"   Stop. pt1 item 29 (vaali_taken), pt2 item 30 (kal_taken); the tap that leaves
//             both taken retires hotspot 2.
class wqSymbol17_141 : public rt::Clip {
 public:
  wqSymbol17_141();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;
  void frame1();
  void frame2();
  void frame16();
  void frame17();
};

// ---------------------------------------------------------------- hotspots 3 and 5

// The table's drawer: a tap pulls it out; the gear wheel (44) lies inside.
//   1        Stop. If open16, show "end". Otherwise mc (the handle) is an opening spot.
//   2        Input lock on (2 to 3: the drawer slides out).
//   3        Input lock off.
//   4 "end"  Stop. pt1 item 44 (eqipe_taken), retires hotspot 3.
class wqSymbol16_108 : public rt::Clip {
 public:
  wqSymbol16_108();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame3();
  void frame4();
};

// The cupboard by the window: a tap swings its door open; the glue (51) stands inside.
//   1        Stop. If open18, show "end". Otherwise mc (the door) is an opening spot.
//   2        Input lock on (2 to 3: the door swings).
//   3        Input lock off.
//   4 "end"  Stop. pt1 item 51 (paste_taken), retires hotspot 5.
class wqSymbol13_94 : public rt::Clip {
 public:
  wqSymbol13_94();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame3();
  void frame4();
};

// ---------------------------------------------------------------- hotspot 4: the box

// The little box on the table, opened at once by a tap on its clasp; the button board (48) lies
// inside.
//   1        Stop. If open17, show "s1". Otherwise mc (the clasp) is an opening spot.
//   2 "s1"   Stop. pt1 item 48 (button3_taken), retires hotspot 4.
class wqSymbol15_101 : public rt::Clip {
 public:
  wqSymbol15_101();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
};

// ---------------------------------------------------------------- hotspot 6: the sequence lock

// The wall panel with a red button (d1) and a blue one (d2), a nested close-up. Every tap adds
// the button's name to the entered sequence; the lock opens on exactly seven taps of d1 then two
// of d2, and only once the tin clue of scene "f4" is revealed (tin_hitted). The entered sequence
// only grows: after a wrong tap the panel must be left by its own back button and entered again.
// The lamps lamp1..lamp9 above the buttons light up, one per tap, in the tapped button's colour
// (frame 1 off, 2 red, 3 blue): they show that a tap was taken, not whether it was right.
//   1        Stop. If puzzlesolved6, show "end". Otherwise mc: a tap hides the scene's back
//            button and shows frame 2.
//   2        Stop. The entered sequence empty, the target "d1d1d1d1d1d1d1d2d2". If
//            puzzlesolved6, show "end"; otherwise arm d1 and d2. Down_btn: the scene's back
//            button again, frame 1.
//   3        Input lock on; the scene's back button shown (3 to 4: the panel swings open).
//   4        Input lock off.
//   5 "end"  Stop. pt1 item 59 (needle_taken), retires hotspot 6.
// A button tap: the name is appended and "click" plays; the button shrinks to 0.9 in 0.2 s with
// the input lock on, then grows to 1.1 in 0.2 s with the lock off from the start of that second
// animation; when it ends the lock is tested. Solved: puzzlesolved6, newloops, hotspot 8 of "f4"
// retired (MarrSpliceFun5), both buttons disarmed, 200 ms later frame 3 plays.
class wqSymbol9_118 : public rt::Clip {
 public:
  static constexpr int kLamps = 9;

  wqSymbol9_118();
  rt::Clip* mc = nullptr;
  rt::Clip* d1 = nullptr;
  rt::Clip* d2 = nullptr;
  rt::Clip* Down_btn = nullptr;
  rt::Clip* pt1 = nullptr;
  rt::Clip* lamps[kLamps + 1] = {};  // lamp1..lamp9 (index 0 unused)

  std::string entered;  // the taps of this visit of frame 2
  std::string target;

  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
  void buttonTap(rt::Clip* button);
  void testLock();

 private:
  void lightLamp(const std::string& button);
};

// ---------------------------------------------------------------- hotspot 7: the beehive

// The beehive on the high shelf, reached once the ladder stands below it. The magnifying glass
// (item 3, shared) gathers the sunlight onto it; the bees leave and the honey jar (20) is left.
//   1         Stop. If glass2_hitted, show "s1". Otherwise mc is the shared-use spot of item 3.
//   2         Input lock on (2 to 11: the beam warms the hive, the bees fly off).
//   11        Input lock off; md3 opaque again.
//   12 "s1"   Stop. pt1 item 20 (honey_taken), retires hotspot 7.
class wqSymbol18_114 : public rt::Clip {
 public:
  wqSymbol18_114();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame11();
  void frame12();
};

// ---------------------------------------------------------------- the ladder spot

// A use spot standing in the room itself (a child of Symbol9_91, rebuilt at every entry of the
// scene): the chalk outline under the high shelf. Item 19 placed there while open1 is set stands
// the ladder up and adds hotspot 7 to the scene, tappable at once.
//   1        Stop. If lader_hitted, show "end". Otherwise mc is the use spot of item 19, with
//            open1 needed too; the tap also adds hotspot 7 (addObjFun) after the item leaves.
//   2        Input lock on (2 to 3: the ladder swings up against the wall).
//   3        Input lock off.
//   4 "end"  Stop. The ladder stands.
class wqSymbol4_105 : public rt::Clip {
 public:
  wqSymbol4_105();
  rt::Clip* mc = nullptr;
  void frame1();
  void frame2();
  void frame3();
  void frame4();
};

// ---------------------------------------------------------------- thumbnails

// Each: frame 1 stops and, once the decisive flag is set, shows the label (frame 3); frame 3
// stops and hides the pictures of the items already taken.
//   wqSymbol6_111  hotspot 1  "end" on glass3_hitted   hides nothing
//   wqSymbol7_140  hotspot 2  "s1" on open9            pt1 vaali_taken, pt2 kal_taken
//   wqSymbol5_107  hotspot 3  "end" on open16          hides nothing
//   wqSymbol3_99   hotspot 4  "end" on open17          pt1 button3_taken
//   wqSymbol2_92   hotspot 5  "end" on open18          pt1 paste_taken
//   wqSymbol1_117  hotspot 6  "end" on puzzlesolved6   pt1 needle_taken
class wqSymbol6_111 : public rt::Clip {
 public:
  wqSymbol6_111();
  void frame1();
  void frame3();
};

class wqSymbol7_140 : public rt::Clip {
 public:
  wqSymbol7_140();
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;
  void frame1();
  void frame3();
};

class wqSymbol5_107 : public rt::Clip {
 public:
  wqSymbol5_107();
  void frame1();
  void frame3();
};

class wqSymbol3_99 : public rt::Clip {
 public:
  wqSymbol3_99();
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame3();
};

class wqSymbol2_92 : public rt::Clip {
 public:
  wqSymbol2_92();
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame3();
};

class wqSymbol1_117 : public rt::Clip {
 public:
  wqSymbol1_117();
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame3();
};

void registerMainViews(rt::ClassRegistry& reg);

}  // namespace game
