// Scene "f3", the Workshop: the close-ups of the hotspot manager Symbol28_678 but the safe
// (DialLock.cpp) and the tile picture (SwapPuzzle.cpp), and the wheel of the stove.
//
//   hotspot  thumbnail        close-up                   needs                     gives
//   1        -                trSymbol13_725 planter     item 33, kept             item 34
//   2        trSymbol5_707    trSymbol9_709 jar          a tap (open15)            a unit of 43
//   3        -                trSymbol8_715 crate        item 14, shared           item 15
//   4        trSymbol1_679    trSymbol2_681 safe         wheels on 3, 7, 1 and     item 49
//                                                        dark_hitted
//   5        -                trSymbol11_720 clockwork   item 44                   a unit of 42
//   6        trSymbol4_691    trSymbol6_692 tile picture the pictures in order     a unit of 42
//                                                        and open14                and one of 43
//   7        dvghSymbol7_148  Symbol7_147 target         items 6, 7, a tap         nothing; never
//                                                        (scenes/f3/Symbol7_147.*) retired
//   8        -                trSymbol15_730 stove       item 31, a tap, item 40,  items 33, 56
//                                                        open21 (Symbol273_734)
//
// Each close-up sits on frame 2 of its zoom view as `view`; the zoom views of hotspots 1, 3, 5 and
// 8 have no state of their own (one look in the room). Drawn content:
// assets/content/scenes/f3.json, written by tools/scenes/make_f3.py.
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// ---------------------------------------------------------------- hotspot 1: the planter

// A dry neem sapling in a planter. The water bottle (33) waters it and stays in the bar (from
// then on it opens its own page of the inspection panel); the sapling puts out leaves (34).
//   1        Stop. If water1_hitted, show "end". Otherwise mc (the soil) takes item 33, kept.
//   2        Input lock on (2 to 3: the water pours).
//   3        Input lock off; md33 opaque again.
//   4 "end"  Stop. pt1 item 34 (neem_taken), retires hotspot 1.
class trSymbol13_725 : public OneStepView {
 public:
  trSymbol13_725()
      : OneStepView(OneStepRule::sharedUse(33, MyVar::water1_hitted)  // kept: never leaves here
                        .sequence(2, 3)
                        .end(4)
                        .pickup("pt1", 34, MyVar::neem_taken)
                        .retires(1)) {}
};

// ---------------------------------------------------------------- hotspot 2: the jar

// A jar with a screw lid; a tap takes the lid off at once. A piece (a unit of 43) lies inside.
//   1        Stop. If open15, show "end". Otherwise mc (the lid) is an opening spot: frame 2.
//   2 "end"  Stop. Stacked pickup pt2: a unit of 43 (pees2_taken), retires hotspot 2.
class trSymbol9_709 : public OneStepView {
 public:
  trSymbol9_709()
      : OneStepView(OneStepRule::opening(MyVar::open15)
                        .end(2)
                        .stackedPickup("pt2", 43, MyVar::pees2_taken)
                        .retires(2)) {}
};

// ---------------------------------------------------------------- hotspot 3: the crate

// A crate nailed shut. The crowbar (item 14, shared with scene "f6") prises its boards off; a
// locked box (15) was packed inside.
//   1        Stop. If crow_hitted, show "end". Otherwise mc (the boards) is the shared-use spot
//            of 14.
//   2        Input lock on (2 to 8: the boards come off).
//   8        Input lock off; md14 opaque again.
//   9 "end"  Stop. pt1 item 15 (on1_taken), retires hotspot 3.
class trSymbol8_715 : public OneStepView {
 public:
  trSymbol8_715()
      : OneStepView(OneStepRule::sharedUse(14, MyVar::crow_hitted)  // leaves after "f6" too
                        .sequence(2, 8)
                        .end(9)
                        .pickup("pt1", 15, MyVar::on1_taken)
                        .retires(3)) {}
};

// ---------------------------------------------------------------- hotspot 5: the clockwork

// A clockwork on the wall with a gear missing. The gear wheel (44) goes on the empty axle; the
// works turn and push a drawer out with an icon in it (a unit of 42).
//   1        Stop. If one1_hitted, show "end". Otherwise mc (the axle) is the use spot of 44.
//   2        Input lock on (2 to 5: the gears turn, the drawer slides out).
//   5        Input lock off.
//   6 "end"  Stop. Stacked pickup pt1: a unit of 42 (icon3_taken), retires hotspot 5.
class trSymbol11_720 : public OneStepView {
 public:
  trSymbol11_720()
      : OneStepView(OneStepRule::use(44, MyVar::one1_hitted)
                        .sequence(2, 5)
                        .end(6)
                        .stackedPickup("pt1", 42, MyVar::icon3_taken)
                        .retires(5)) {}
};

// ---------------------------------------------------------------- hotspot 8: the stove

// The iron stove, five steps: the oiled cotton (31) lights its fire, by whose light a water bottle
// (33) is seen; a tap opens the warm oven; the round disc (40) goes into the slot at its back and
// becomes a wheel, the sub-animation clip `sub` (Symbol273_734), which turns only once the works of
// scene "f4" run (open21) and then uncovers the green button (56).
//   1         Stop. If cot2_hitted, show "s1". Otherwise mc (the firebox) is the use spot of 31.
//   2         Input lock on.
//   3         Input lock off; the fire catches as the frames play on to 9.
//   9 "s1"    Stop. If water_taken, show "f1". Otherwise pt1 item 33 (water_taken), no
//             retirement: it hides and shows "f1".
//   10 "f1"   Stop. If open13, show "ff". Otherwise mc1 (the oven door) is an opening spot: "ff".
//   11 "ff"   Stop. If circle_hitted, show "d1". Otherwise mc5 (the slot) is the use spot of 40:
//             "d1" at once.
//   12 "d1"   Stop. If open12, show "end"; otherwise `sub` waits for its tap.
//   13 "end"  Stop. pt2 item 56 (button4_taken), retires hotspot 8.
class trSymbol15_730 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  rt::Clip* mc1 = nullptr;
  rt::Clip* mc5 = nullptr;
  rt::Clip* sub = nullptr;
  rt::Clip* pt2 = nullptr;

  trSymbol15_730() {
    bind("mc", mc, 1);
    bind("pt1", pt1, 9);
    bind("mc1", mc1, 10);
    bind("mc5", mc5, 11);
    bind("sub", sub, 12);
    bind("pt2", pt2, 13);
    requireLabel("s1");
    requireLabel("f1");
    requireLabel("ff");
    requireLabel("d1");
    requireLabel("end");
    requireFrame(2);
    frameScripts(this, {{1, &trSymbol15_730::frame1}, {2, &trSymbol15_730::frame2},
                        {3, &trSymbol15_730::frame3}, {9, &trSymbol15_730::frame9},
                        {10, &trSymbol15_730::frame10}, {11, &trSymbol15_730::frame11},
                        {12, &trSymbol15_730::frame12}, {13, &trSymbol15_730::frame13}});
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::cot2_hitted, "s1")) return;
    useSpot(this, mc, 31, MyVar::cot2_hitted, playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame3() { lockOff(); }
  void frame9() {
    stop();
    if (chainTo(this, MyVar::water_taken, "f1")) return;
    pickupSpot(this, pt1, 33, MyVar::water_taken).then(show("f1"));
  }
  void frame10() {
    stop();
    if (chainTo(this, MyVar::open13, "ff")) return;
    openingSpot(this, mc1, MyVar::open13, show("ff"));
  }
  void frame11() {
    stop();
    if (chainTo(this, MyVar::circle_hitted, "d1")) return;
    useSpot(this, mc5, 40, MyVar::circle_hitted, show("d1"));
  }
  void frame12() {
    stop();
    chainTo(this, MyVar::open12, "end");
  }
  void frame13() {
    stop();
    pickupSpot(this, pt2, 56, MyVar::button4_taken).retires(8);
  }
};

// The wheel in the stove's slot, a sub-animation clip on frame 12 of trSymbol15_730.
//   1         Stop. If open12, show "d1". Otherwise mc2 (the wheel) is an opening spot that acts
//             only once open21 is set: open12, plays from 2.
//   2         Input lock on (2 to 8: the wheel turns, it and the plate behind it drop away).
//   8         Input lock off.
//   9 "d1"    Stop; the stove shows "end".
class Symbol273_734 : public rt::Clip {
 public:
  rt::Clip* mc2 = nullptr;

  Symbol273_734() {
    bind("mc2", mc2, 1);
    requireLabel("d1");
    requireFrame(2);
    frameScripts(this, {{1, &Symbol273_734::frame1}, {2, &Symbol273_734::frame2},
                        {8, &Symbol273_734::frame8}, {9, &Symbol273_734::frame9}});
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::open12, "d1")) return;
    openingSpot(this, mc2, MyVar::open12, playFrom(2)).needs(MyVar::open21);
  }
  void frame2() { lockOn(); }
  void frame8() { lockOff(); }
  void frame9() {
    stop();
    parentShows(this, "end");  // discards this clip with frame 12 of the stove
  }
};

}  // namespace

void registerF3Views(rt::ClassRegistry& reg) {
  ESCAPE_CLIP(reg, trSymbol13_725);
  ESCAPE_CLIP(reg, trSymbol9_709);
  ESCAPE_CLIP(reg, trSymbol8_715);
  ESCAPE_CLIP(reg, trSymbol11_720);
  ESCAPE_CLIP(reg, trSymbol15_730);
  ESCAPE_CLIP(reg, Symbol273_734);
}
}  // namespace game
