// Scene "f3": the close-ups of hotspots 1, 2, 3, 5 and 8, and the wheel of hotspot 8's stove.
#include "hotspots/Blocks.h"
#include "scenes/f3/F3Views.h"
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
class trSymbol13_725 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;

  trSymbol13_725() {
    bind("mc", mc, 1);
    bind("pt1", pt1, 4);
    addFrameScript(1, &trSymbol13_725::frame1);
    addFrameScript(2, &trSymbol13_725::frame2);
    addFrameScript(3, &trSymbol13_725::frame3);
    addFrameScript(4, &trSymbol13_725::frame4);
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::water1_hitted, "end")) return;
    sharedUseSpot(this, mc, 33, MyVar::water1_hitted, {}, playFrom(2));  // never leaves here
  }
  void frame2() { lockOn(); }
  void frame3() {
    lockOff();
    opaque(33);
  }
  void frame4() {
    stop();
    pickupSpot(this, pt1, 34, MyVar::neem_taken).retires(1);
  }
};

// ---------------------------------------------------------------- hotspot 2: the jar

// A jar with a screw lid; a tap takes the lid off at once. A piece (a unit of 43) lies inside.
//   1        Stop. If open15, show "end". Otherwise mc (the lid) is an opening spot: frame 2.
//   2 "end"  Stop. Stacked pickup pt2: a unit of 43 (pees2_taken), retires hotspot 2.
class trSymbol9_709 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* pt2 = nullptr;

  trSymbol9_709() {
    bind("mc", mc, 1);
    bind("pt2", pt2, 2);
    addFrameScript(1, &trSymbol9_709::frame1);
    addFrameScript(2, &trSymbol9_709::frame2);
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::open15, "end")) return;
    openingSpot(this, mc, MyVar::open15, show(2));
  }
  void frame2() {
    stop();
    stackedPickupSpot(this, pt2, 43, MyVar::peesCount, MyVar::pees2_taken).retires(2);
  }
};

// ---------------------------------------------------------------- hotspot 3: the crate

// A crate nailed shut. The crowbar (item 14, shared with scene "f6") prises its boards off; a
// locked box (15) was packed inside.
//   1        Stop. If crow_hitted, show "end". Otherwise mc (the boards) is the shared-use spot
//            of 14.
//   2        Input lock on (2 to 8: the boards come off).
//   8        Input lock off; md14 opaque again.
//   9 "end"  Stop. pt1 item 15 (on1_taken), retires hotspot 3.
class trSymbol8_715 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;

  trSymbol8_715() {
    bind("mc", mc, 1);
    bind("pt1", pt1, 9);
    addFrameScript(1, &trSymbol8_715::frame1);
    addFrameScript(2, &trSymbol8_715::frame2);
    addFrameScript(8, &trSymbol8_715::frame8);
    addFrameScript(9, &trSymbol8_715::frame9);
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::crow_hitted, "end")) return;
    sharedUseSpot(this, mc, 14, MyVar::crow_hitted, {MyVar::crow_hitted, MyVar::crow1_hitted},
                  playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame8() {
    lockOff();
    opaque(14);
  }
  void frame9() {
    stop();
    pickupSpot(this, pt1, 15, MyVar::on1_taken).retires(3);
  }
};

// ---------------------------------------------------------------- hotspot 5: the clockwork

// A clockwork on the wall with a gear missing. The gear wheel (44) goes on the empty axle; the
// works turn and push a drawer out with an icon in it (a unit of 42).
//   1        Stop. If one1_hitted, show "end". Otherwise mc (the axle) is the use spot of 44.
//   2        Input lock on (2 to 5: the gears turn, the drawer slides out).
//   5        Input lock off.
//   6 "end"  Stop. Stacked pickup pt1: a unit of 42 (icon3_taken), retires hotspot 5.
class trSymbol11_720 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;

  trSymbol11_720() {
    bind("mc", mc, 1);
    bind("pt1", pt1, 6);
    addFrameScript(1, &trSymbol11_720::frame1);
    addFrameScript(2, &trSymbol11_720::frame2);
    addFrameScript(5, &trSymbol11_720::frame5);
    addFrameScript(6, &trSymbol11_720::frame6);
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::one1_hitted, "end")) return;
    useSpot(this, mc, 44, MyVar::one1_hitted, playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame5() { lockOff(); }
  void frame6() {
    stop();
    stackedPickupSpot(this, pt1, 42, MyVar::iconCount, MyVar::icon3_taken).retires(5);
  }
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
    addFrameScript(1, &trSymbol15_730::frame1);
    addFrameScript(2, &trSymbol15_730::frame2);
    addFrameScript(3, &trSymbol15_730::frame3);
    addFrameScript(9, &trSymbol15_730::frame9);
    addFrameScript(10, &trSymbol15_730::frame10);
    addFrameScript(11, &trSymbol15_730::frame11);
    addFrameScript(12, &trSymbol15_730::frame12);
    addFrameScript(13, &trSymbol15_730::frame13);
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
    addFrameScript(1, &Symbol273_734::frame1);
    addFrameScript(2, &Symbol273_734::frame2);
    addFrameScript(8, &Symbol273_734::frame8);
    addFrameScript(9, &Symbol273_734::frame9);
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

namespace f3 {

void registerViews(rt::ClassRegistry& reg) {
  reg.add<trSymbol13_725>("trSymbol13_725");
  reg.add<trSymbol9_709>("trSymbol9_709");
  reg.add<trSymbol8_715>("trSymbol8_715");
  reg.add<trSymbol11_720>("trSymbol11_720");
  reg.add<trSymbol15_730>("trSymbol15_730");
  reg.add<Symbol273_734>("Symbol273_734");
}

}  // namespace f3
}  // namespace game
