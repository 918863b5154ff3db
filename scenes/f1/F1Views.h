// Scene "f1", the Library: the close-ups and thumbnails of the hotspot manager Symbol15_560 and
// the three-dial lock.
//
//   hotspot  thumbnail        close-up          needs                          gives
//   1        uiSymbol3_582    uiSymbol13_583    a tap (open5)                  item 16
//   2        uiSymbol7_591    uiSymbol17_592    item 37 (green1_hitted)        three units of 38
//   3        uiSymbol6_561    uiSymbol10_563    item 2, shared (stone2_hitted) item 3
//   4        uiSymbol9_602    uiSymbol15_604    a tap (open4)                  item 14
//   5        uiSymbol2_576    uiSymbol12_578    a tap (open19)                 item 55
//   6        uiSymbol8_597    uiSymbol11_599    items 45, 46, then 27 shared   item 47
//   7        uiSymbol5_587    uiSymbol14_588    item 24, shared (hook2_hitted) item 41, taken
//                                                                              in the room
//   8        uiSymbol18_608   uiSymbol19_609    item 11, shared                items 12 and 13
//   9        uiSymbol1_566    uiSymbol16_568    dials on 9, 6, 10, clock_hitted item 61
//
// Each close-up sits on frame 2 of its thumbnail as `view`. Drawn content:
// assets/content/scenes/f1.json.
#pragma once
#include "rt/clip.h"

namespace game {

// ---------------------------------------------------------------- hotspot 1: the trinket box

// The trinket box on the upper shelf: a tap lifts its lid; the pin (16) lies inside.
//   1        Stop. If open5, show "end". Otherwise mc (the lid) is an opening spot.
//   2        Input lock on (2 to 3: the lid lifts).
//   3        Input lock off.
//   4 "end"  Stop. pt1 item 16 (on2_taken), retires hotspot 1.
class uiSymbol13_583 : public rt::Clip {
 public:
  uiSymbol13_583();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame3();
  void frame4();
};

// ---------------------------------------------------------------- hotspot 2: the egg place

// The nest in the thorn bush. The green potion (37) withers the thorns; three eggs lie in the
// nest, each a unit of the stacked item 38 (counter eggCount), taken in any order and over
// several visits.
//   1        Stop. If green1_hitted, show "end". Otherwise mc is the use spot of item 37.
//   2        Input lock on (2 to 5: the thorns wither and part).
//   5        Input lock off.
//   6 "end"  Stop. Stacked pickups pt1..pt3 (egg1_taken..egg3_taken); the one that leaves all
//            three taken retires hotspot 2.
class uiSymbol17_592 : public rt::Clip {
 public:
  uiSymbol17_592();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;
  rt::Clip* pt3 = nullptr;
  void frame1();
  void frame2();
  void frame5();
  void frame6();
};

// ---------------------------------------------------------------- hotspot 3: the glass case

// The glass case on the desk. The stone (item 2, shared with the panel page of item 1) breaks
// its pane; the magnifying glass (3) lies inside.
//   1        Stop. If stone2_hitted, show "end". Otherwise mc is the shared-use spot of item 2.
//   2        Input lock on (2 to 7: the stone flies, the pane cracks and falls).
//   7        Input lock off; md2 opaque again.
//   8 "end"  Stop. pt1 item 3 (glass_taken), retires hotspot 3.
class uiSymbol10_563 : public rt::Clip {
 public:
  uiSymbol10_563();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame7();
  void frame8();
};

// ---------------------------------------------------------------- hotspots 4 and 5

// The tall cabinet, opened at once by a tap on its door; the crowbar (14) leans inside.
//   1        Stop. If open4, show "end". Otherwise mc (the door) is an opening spot.
//   2 "end"  Stop. pt1 item 14 (crow_taken), retires hotspot 4.
class uiSymbol15_604 : public rt::Clip {
 public:
  uiSymbol15_604();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
};

// The trapdoor in the floor, opened at once by a tap on its ring; the lever (55) lies below.
//   1        Stop. If open19, show "end". Otherwise mc (the ring) is an opening spot.
//   2 "end"  Stop. pt1 item 55 (liver_taken), retires hotspot 5.
class uiSymbol12_578 : public rt::Clip {
 public:
  uiSymbol12_578();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
};

// ---------------------------------------------------------------- hotspot 6: the music box

// The old music box, three uses in a row: the screwdriver (45) takes its cover off, the spring
// (46) goes into the empty works, the oil (item 27, shared with the panel page of item 29) frees
// them; the works turn and the drawer below opens on the lantern (47).
//   1         Stop. If tool_hitted, show "s1". Otherwise mc (the screws) is the use spot of 45.
//   2         Input lock on (2 to 21: the screws turn out, the cover comes off).
//   21        Input lock off.
//   22 "s1"   Stop. If zzz_hitted, show "s2". Otherwise mc2 (the empty mount) is the use spot
//             of 46, showing "s2" at once.
//   23 "s2"   Stop. If cot3_hitted, show "end". Otherwise mc3 (the dry gears) is the shared-use
//             spot of 27, playing from "dd".
//   24 "dd"   Input lock on (24 to 31: the gears turn, the drawer slides out).
//   31        Input lock off; md27 opaque again.
//   32 "end"  Stop. pt1 item 47 (fun_taken), retires hotspot 6.
class uiSymbol11_599 : public rt::Clip {
 public:
  uiSymbol11_599();
  rt::Clip* mc = nullptr;
  rt::Clip* mc2 = nullptr;
  rt::Clip* mc3 = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame21();
  void frame22();
  void frame23();
  void frame24();
  void frame31();
  void frame32();
};

// ---------------------------------------------------------------- hotspot 7: the lamp

// The hanging lamp with a note caught on its shade. The hook on a rope (item 24, shared with
// scene "f2") pulls the note down; the view then closes itself and the note lies on the floor
// of the room, where the thumbnail offers it (item 41).
//   1         Stop. If hook2_hitted, show "end". Otherwise mc (the note) is the shared-use spot
//             of 24.
//   2         Input lock on (2 to 11: the hook flies up, catches the note and pulls).
//   11        Input lock off; md24 opaque again; hotspot 7 retired; the view closes.
//   12 "end"  Stop. Reached only when a game saved in the middle of the throw is continued:
//             hotspot 7 is retired here too, so the note below can be reached.
class uiSymbol14_588 : public rt::Clip {
 public:
  uiSymbol14_588();
  rt::Clip* mc = nullptr;
  void frame1();
  void frame2();
  void frame11();
  void frame12();
};

// ---------------------------------------------------------------- hotspot 8: the crank box

// The iron box on the wall. The crank handle (item 11, shared with scene "f5") winds its
// shutter up; two pipes lie behind it (12 and 13).
//   1        Stop. If rumbam1_hitted, show "end". Otherwise mc (the socket) is the shared-use
//            spot of 11.
//   2        Input lock on (2 to 4: the shutter rolls up).
//   4        Input lock off; md11 opaque again.
//   5 "end"  Stop. pt1 item 12 (pipe1_taken), pt2 item 13 (pipe2_taken); the tap that leaves
//            both taken retires hotspot 8.
class uiSymbol19_609 : public rt::Clip {
 public:
  uiSymbol19_609();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;
  void frame1();
  void frame2();
  void frame4();
  void frame5();
};

// ---------------------------------------------------------------- hotspot 9: the dial lock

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
class uiSymbol16_568 : public rt::Clip {
 public:
  uiSymbol16_568();
  rt::Clip* mc = nullptr;
  rt::Clip* d1 = nullptr;
  rt::Clip* d2 = nullptr;
  rt::Clip* d3 = nullptr;
  rt::Clip* Down_btn = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
  void testLock();
};

// ---------------------------------------------------------------- thumbnails

// Each: frame 1 stops and, once the decisive flag is set, shows "end" (frame 3); frame 3 stops
// and hides the pictures of the items already taken.
//   uiSymbol3_582   hotspot 1  open5          pt1 on2_taken
//   uiSymbol7_591   hotspot 2  green1_hitted  nothing
//   uiSymbol6_561   hotspot 3  stone2_hitted  nothing
//   uiSymbol9_602   hotspot 4  open4          pt1 crow_taken
//   uiSymbol2_576   hotspot 5  open19         pt1 liver_taken
//   uiSymbol8_597   hotspot 6  tool_hitted    nothing
//   uiSymbol5_587   hotspot 7  hook2_hitted   pt1 is the live pickup of item 41 (paper_taken)
//   uiSymbol18_608  hotspot 8  rumbam1_hitted pt1 pipe1_taken, pt2 pipe2_taken
//   uiSymbol1_566   hotspot 9  puzzlesolved7  pt1 roll_taken
class uiSymbol3_582 : public rt::Clip {
 public:
  uiSymbol3_582();
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame3();
};

class uiSymbol7_591 : public rt::Clip {
 public:
  uiSymbol7_591();
  void frame1();
  void frame3();
};

class uiSymbol6_561 : public rt::Clip {
 public:
  uiSymbol6_561();
  void frame1();
  void frame3();
};

class uiSymbol9_602 : public rt::Clip {
 public:
  uiSymbol9_602();
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame3();
};

class uiSymbol2_576 : public rt::Clip {
 public:
  uiSymbol2_576();
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame3();
};

class uiSymbol8_597 : public rt::Clip {
 public:
  uiSymbol8_597();
  void frame1();
  void frame3();
};

// The note fallen from the lamp lies on the floor under it: a pickup spot in the room itself,
// reachable once hotspot 7 is retired (the inactive hotspot takes no touch).
class uiSymbol5_587 : public rt::Clip {
 public:
  uiSymbol5_587();
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame3();
};

class uiSymbol18_608 : public rt::Clip {
 public:
  uiSymbol18_608();
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;
  void frame1();
  void frame3();
};

class uiSymbol1_566 : public rt::Clip {
 public:
  uiSymbol1_566();
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame3();
};

void registerF1Views(rt::ClassRegistry& reg);

}  // namespace game
