// Scene "f1", the Library: the close-ups of the hotspot manager Symbol15_560.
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
//                                               (scenes/f1/DialLock.cpp)
//
// Each close-up sits on frame 2 of its thumbnail (scenes/f1/Thumbnails.cpp) as `view`. Drawn
// content: assets/content/scenes/f1.json.
#include "hotspots/Blocks.h"
#include "hotspots/Manager.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// ---------------------------------------------------------------- hotspot 1: the trinket box

// The trinket box on the upper shelf: a tap lifts its lid; the pin (16) lies inside.
//   1        Stop. If open5, show "end". Otherwise mc (the lid) is an opening spot.
//   2        Input lock on (2 to 3: the lid lifts).
//   3        Input lock off.
//   4 "end"  Stop. pt1 item 16 (on2_taken), retires hotspot 1.
class uiSymbol13_583 : public OneStepView {
 public:
  uiSymbol13_583()
      : OneStepView(OneStepRule::opening(MyVar::open5)
                        .sequence(2, 3)
                        .end(4)
                        .pickup("pt1", 16, MyVar::on2_taken)
                        .retires(1)) {}
};

// ---------------------------------------------------------------- hotspot 2: the egg place

// The nest in the thorn bush. The green potion (37) withers the thorns; three eggs lie in the
// nest, each a unit of the stacked item 38, taken in any order and over several visits.
//   1        Stop. If green1_hitted, show "end". Otherwise mc is the use spot of item 37.
//   2        Input lock on (2 to 5: the thorns wither and part).
//   5        Input lock off.
//   6 "end"  Stop. Stacked pickups pt1..pt3 (egg1_taken..egg3_taken); the one that leaves all
//            three taken retires hotspot 2.
class uiSymbol17_592 : public OneStepView {
 public:
  uiSymbol17_592()
      : OneStepView(OneStepRule::use(37, MyVar::green1_hitted)
                        .sequence(2, 5)
                        .end(6)
                        .stackedPickup("pt1", 38, MyVar::egg1_taken)
                        .stackedPickup("pt2", 38, MyVar::egg2_taken)
                        .stackedPickup("pt3", 38, MyVar::egg3_taken)
                        .retires(2)) {}
};

// ---------------------------------------------------------------- hotspot 3: the glass case

// The glass case on the desk. The stone (item 2, shared with the panel page of item 1) breaks
// its pane; the magnifying glass (3) lies inside.
//   1        Stop. If stone2_hitted, show "end". Otherwise mc is the shared-use spot of item 2.
//   2        Input lock on (2 to 7: the stone flies, the pane cracks and falls).
//   7        Input lock off; md2 opaque again.
//   8 "end"  Stop. pt1 item 3 (glass_taken), retires hotspot 3.
class uiSymbol10_563 : public OneStepView {
 public:
  uiSymbol10_563()
      : OneStepView(OneStepRule::sharedUse(2, MyVar::stone2_hitted)
                        .sequence(2, 7)
                        .end(8)
                        .pickup("pt1", 3, MyVar::glass_taken)
                        .retires(3)) {}
};

// ---------------------------------------------------------------- hotspots 4 and 5

// The tall cabinet, opened at once by a tap on its door; the crowbar (14) leans inside.
//   1        Stop. If open4, show "end". Otherwise mc (the door) is an opening spot.
//   2 "end"  Stop. pt1 item 14 (crow_taken), retires hotspot 4.
class uiSymbol15_604 : public OneStepView {
 public:
  uiSymbol15_604()
      : OneStepView(OneStepRule::opening(MyVar::open4)
                        .end(2)
                        .pickup("pt1", 14, MyVar::crow_taken)
                        .retires(4)) {}
};

// The trapdoor in the floor, opened at once by a tap on its ring; the lever (55) lies below.
//   1        Stop. If open19, show "end". Otherwise mc (the ring) is an opening spot.
//   2 "end"  Stop. pt1 item 55 (liver_taken), retires hotspot 5.
class uiSymbol12_578 : public OneStepView {
 public:
  uiSymbol12_578()
      : OneStepView(OneStepRule::opening(MyVar::open19)
                        .end(2)
                        .pickup("pt1", 55, MyVar::liver_taken)
                        .retires(5)) {}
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
  rt::Clip* mc = nullptr;
  rt::Clip* mc2 = nullptr;
  rt::Clip* mc3 = nullptr;
  rt::Clip* pt1 = nullptr;
  uiSymbol11_599() {
    bind("mc", mc, 1);
    bind("mc2", mc2, 22);
    bind("mc3", mc3, 23);
    bind("pt1", pt1, 32);
    for (const char* label : {"s1", "s2", "dd", "end"}) requireLabel(label);
    requireFrame(2);
    frameScripts(this, {{1, &uiSymbol11_599::frame1}, {2, &uiSymbol11_599::frame2},
                        {21, &uiSymbol11_599::frame21}, {22, &uiSymbol11_599::frame22},
                        {23, &uiSymbol11_599::frame23}, {24, &uiSymbol11_599::frame24},
                        {31, &uiSymbol11_599::frame31}, {32, &uiSymbol11_599::frame32}});
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::tool_hitted, "s1")) return;
    useSpot(this, mc, 45, MyVar::tool_hitted, playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame21() { lockOff(); }
  void frame22() {
    stop();
    if (chainTo(this, MyVar::zzz_hitted, "s2")) return;
    useSpot(this, mc2, 46, MyVar::zzz_hitted, show("s2"));
  }
  void frame23() {
    stop();
    if (chainTo(this, MyVar::cot3_hitted, "end")) return;
    sharedUseSpot(this, mc3, 27, MyVar::cot3_hitted, playFrom("dd"));
  }
  void frame24() { lockOn(); }
  void frame31() {
    lockOff();
    opaque(27);
  }
  void frame32() {
    stop();
    pickupSpot(this, pt1, 47, MyVar::fun_taken).retires(6);
  }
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
  rt::Clip* mc = nullptr;
  uiSymbol14_588() {
    bind("mc", mc, 1);
    requireLabel("end");
    requireFrame(2);
    frameScripts(this, {{1, &uiSymbol14_588::frame1}, {2, &uiSymbol14_588::frame2},
                        {11, &uiSymbol14_588::frame11}, {12, &uiSymbol14_588::frame12}});
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::hook2_hitted, "end")) return;
    sharedUseSpot(this, mc, 24, MyVar::hook2_hitted, playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame11() {
    lockOff();
    opaque(24);
    selfClose(this, 7);  // discards this view: nothing of it may be touched after
  }
  void frame12() {
    stop();
    // The throw was cut short by a save: finish what frame 11 would have done but the close.
    if (HotspotManager* m = managerOf(this)) m->arrSpliceFun(7);
  }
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
class uiSymbol19_609 : public OneStepView {
 public:
  uiSymbol19_609()
      : OneStepView(OneStepRule::sharedUse(11, MyVar::rumbam1_hitted)
                        .sequence(2, 4)
                        .end(5)
                        .pickup("pt1", 12, MyVar::pipe1_taken)
                        .pickup("pt2", 13, MyVar::pipe2_taken)
                        .retires(8)) {}
};

}  // namespace

void registerF1Views(rt::ClassRegistry& reg) {
  ESCAPE_CLIP(reg, uiSymbol13_583);
  ESCAPE_CLIP(reg, uiSymbol17_592);
  ESCAPE_CLIP(reg, uiSymbol10_563);
  ESCAPE_CLIP(reg, uiSymbol15_604);
  ESCAPE_CLIP(reg, uiSymbol12_578);
  ESCAPE_CLIP(reg, uiSymbol11_599);
  ESCAPE_CLIP(reg, uiSymbol14_588);
  ESCAPE_CLIP(reg, uiSymbol19_609);
}

}  // namespace game
