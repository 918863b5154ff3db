// Scene "f4", the Cellar: the close-ups of the hotspot manager Symbol38_753.
//
//   hotspot  close-up          needs                                  gives
//   1        uySymbol4_762     a tap (open3)                          three units of 10
//   2        uySymbol2_756     a tap (open6)                          item 22
//   3        uySymbol18_802    item 54 (board1_hitted)                the Attic lock's clue
//   4        uySymbol11_787    a tap (open22)                         item 58
//   5        uySymbol9_778     a tap, three units of 43, item 55,     open21 (the sluice for
//                              a tap (open21)                         the Workshop)
//   6        uySymbol20_805    three units of 42                      item 52
//   7        uySymbol16_796    item 3, shared by three places         item 4
//   8        uySymbol13_792    item 58 (tin_hitted)                   the Hall panel's clue
//   9        uySymbol6_770     a tap (a closer look), item 25         items 26 and 27
//
// Hotspots 3 and 8 stay open after their clue is shown: the Attic's dial lock retires 3 and the
// Hall's button panel retires 8. Drawn content: assets/content/scenes/f4.json.
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "shell/Accessibility.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// ---------------------------------------------------------------- hotspot 1: the stick crate

// A crate with its lid laid on; three sticks (units of the stacked item 10) lie inside, taken
// in any order over several visits; the last retires hotspot 1.
//   1        Stop. If open3, show "s1". Otherwise mc (the lid) is an opening spot.
//   2        Input lock on (2 to 3: the lid slides off).
//   3        Input lock off.
//   4 "s1"   Stop. Stacked pickups pt1..pt3 (sti1_taken..sti3_taken).
class uySymbol4_762 : public OneStepView {
 public:
  uySymbol4_762()
      : OneStepView(OneStepRule::opening(MyVar::open3)
                        .sequence(2, 3)
                        .end(4, "s1")
                        .stackedPickup("pt1", 10, MyVar::sti1_taken)
                        .stackedPickup("pt2", 10, MyVar::sti2_taken)
                        .stackedPickup("pt3", 10, MyVar::sti3_taken)
                        .retires(1)) {}
};

// ---------------------------------------------------------------- hotspot 2: the honey jar

// An old honey jar; a tap turns its lid off; the blue button (22) lies on the honey.
//   1        Stop. If open6, show "end". Otherwise mc (the lid) is an opening spot.
//   2        Input lock on (2 to 5: the lid turns and comes off).
//   5        Input lock off.
//   6 "end"  Stop. pt1 item 22 (button2_taken), retires hotspot 2.
class uySymbol2_756 : public OneStepView {
 public:
  uySymbol2_756()
      : OneStepView(OneStepRule::opening(MyVar::open6)
                        .sequence(2, 5)
                        .end(6)
                        .pickup("pt1", 22, MyVar::button2_taken)
                        .retires(2)) {}
};

// ---------------------------------------------------------------- hotspot 3: the scratched wall

// A patch of plaster scratched full of numbers, with two pegs. The board (54) hung on the pegs
// lets three numbers through its windows: 1, 8 and 6, the Attic lock's dials. The hotspot stays
// open, showing the clue, until that lock is solved.
//   1        Stop. If board1_hitted, show "end". Otherwise mc is the use spot of item 54.
//   2        Input lock on (2 to 5: the board goes up on the pegs).
//   5        Input lock off.
//   6 "end"  Stop. The clue.
class uySymbol18_802 : public OneStepView {
 public:
  uySymbol18_802()
      : OneStepView(OneStepRule::use(54, MyVar::board1_hitted)
                        .sequence(2, 5)
                        .end(6)) {}
};

// ---------------------------------------------------------------- hotspot 4: the chest

// A heavy chest, not locked; the tin can (58) lies inside.
//   1        Stop. If open22, show "end". Otherwise mc (the lid) is an opening spot.
//   2        Input lock on (2 to 3: the lid creaks up).
//   3        Input lock off.
//   4 "end"  Stop. pt1 item 58 (tin_taken), retires hotspot 4.
class uySymbol11_787 : public OneStepView {
 public:
  uySymbol11_787()
      : OneStepView(OneStepRule::opening(MyVar::open22)
                        .sequence(2, 3)
                        .end(4)
                        .pickup("pt1", 58, MyVar::tin_taken)
                        .retires(4)) {}
};

// ---------------------------------------------------------------- hotspot 5: the sluice gear

// The iron cabinet of the sluice gear, four steps: a tap opens it; the gear ring takes three
// pieces (units of the stacked item 43, one per tap with the pieces selected); the lever (55)
// goes into its socket; a pull on the lever opens the sluice (open21), which the Workshop's
// water wheel needs. Nothing is given; the pull retires hotspot 5.
//   1        Stop. If open20, show "s1". Otherwise mc (the door) is an opening spot; it shows
//            frame 2, which stops at once.
//   2 "s1"   Stop. If Allpees, show "s2". Otherwise the filled slots s1..s3 show their last
//            frame and mc2 is the collection spot of item 43; the third piece shows "s2".
//   3 "s2"   Stop. If liver_hitted, show "ss". Otherwise mc4 is the use spot of item 55,
//            showing frame 4 at once.
//   4 "ss"   Stop. If open21, show "end". Otherwise mc5 (the lever): a tap sets open21,
//            retires hotspot 5 and plays from frame 5.
//   5        Input lock on (5 to 6: the ring turns).
//   6        Input lock off.
//   7 "end"  Stop. Nothing to take.
class uySymbol9_778 : public rt::Clip {
 public:
  uySymbol9_778() {
    bind("mc", mc, 1);
    bind("mc2", mc2, 2);
    bind("s1", s1, 2);
    bind("s2", s2, 2);
    bind("s3", s3, 2);
    bind("mc4", mc4, 3);
    bind("mc5", mc5, 4);
    requireLabel("s1");
    requireLabel("s2");
    requireLabel("ss");
    requireLabel("end");
    requireFrame(2);
    requireFrame(4);
    requireFrame(5);
    frameScripts(this, {{1, &uySymbol9_778::frame1}, {2, &uySymbol9_778::frame2},
                        {3, &uySymbol9_778::frame3}, {4, &uySymbol9_778::frame4},
                        {5, &uySymbol9_778::frame5}, {6, &uySymbol9_778::frame6},
                        {7, &uySymbol9_778::frame7}});
  }
  rt::Clip* mc = nullptr;
  rt::Clip* mc2 = nullptr;
  rt::Clip* s1 = nullptr;
  rt::Clip* s2 = nullptr;
  rt::Clip* s3 = nullptr;
  rt::Clip* mc4 = nullptr;
  rt::Clip* mc5 = nullptr;

  void frame1() {
    stop();
    if (chainTo(this, MyVar::open20, "s1")) return;
    openingSpot(this, mc, MyVar::open20, playFrom(2));
  }
  void frame2() {
    stop();
    if (chainTo(this, MyVar::Allpees, "s2")) return;
    collectionSpot(this, mc2, 43, {MyVar::pees1_hitted, MyVar::pees2_hitted, MyVar::pees3_hitted},
                   {s1, s2, s3}, MyVar::Allpees, show("s2"));
  }
  void frame3() {
    stop();
    if (chainTo(this, MyVar::liver_hitted, "ss")) return;
    useSpot(this, mc4, 55, MyVar::liver_hitted, show(4));
  }
  void frame4() {
    stop();
    if (chainTo(this, MyVar::open21, "end")) return;
    openingSpot(this, mc5, MyVar::open21, playFrom(5)).retires(5);
  }
  void frame5() { lockOn(); }
  void frame6() { lockOff(); }
  void frame7() { stop(); }
};

// ---------------------------------------------------------------- hotspot 6: the box of icons

// A box whose lid has three round recesses, one for each icon (units of the stacked item 42,
// all alike, filling the recesses in order); the third opens it on the pocket watch (52).
//   1        Stop. If Allicon, show "end". Otherwise the filled slots s1..s3 show their last
//            frame and mc2 is the collection spot of item 42; the third icon plays from 2.
//   2        Input lock on (2 to 4: the lid rises).
//   4        Input lock off.
//   5 "end"  Stop. pt1 item 52 (watch_taken), retires hotspot 6.
class uySymbol20_805 : public rt::Clip {
 public:
  uySymbol20_805() {
    bind("mc2", mc2, 1);
    bind("s1", s1, 1);
    bind("s2", s2, 1);
    bind("s3", s3, 1);
    bind("pt1", pt1, 5);
    requireLabel("end");
    requireFrame(2);
    frameScripts(this, {{1, &uySymbol20_805::frame1}, {2, &uySymbol20_805::frame2},
                        {4, &uySymbol20_805::frame4}, {5, &uySymbol20_805::frame5}});
  }
  rt::Clip* mc2 = nullptr;
  rt::Clip* s1 = nullptr;
  rt::Clip* s2 = nullptr;
  rt::Clip* s3 = nullptr;
  rt::Clip* pt1 = nullptr;

  void frame1() {
    stop();
    if (chainTo(this, MyVar::Allicon, "end")) return;
    collectionSpot(this, mc2, 42, {MyVar::icon1_hitted, MyVar::icon2_hitted, MyVar::icon3_hitted},
                   {s1, s2, s3}, MyVar::Allicon, playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame4() { lockOff(); }
  void frame5() {
    stop();
    pickupSpot(this, pt1, 52, MyVar::watch_taken).retires(6);
  }
};

// ---------------------------------------------------------------- hotspot 7: the sealed basket

// A basket sealed with wax beside a burning candle. The magnifying glass (item 3, shared with
// the Hall's painting and shelf) gathers the candle's light on the seal; the rope (4) lies
// inside.
//   1        Stop. If glass1_hitted, show "s1". Otherwise mc (the seal) is the shared-use spot
//            of item 3.
//   2        Input lock on (2 to 4: the wax melts).
//   4        Input lock off; md3 opaque again.
//   5 "s1"   Stop. pt1 item 4 (roap_taken), retires hotspot 7.
class uySymbol16_796 : public OneStepView {
 public:
  uySymbol16_796()
      : OneStepView(OneStepRule::sharedUse(3, MyVar::glass1_hitted)
                        .sequence(2, 4)
                        .end(5, "s1")
                        .pickup("pt1", 4, MyVar::roap_taken)
                        .retires(7)) {}
};

// ---------------------------------------------------------------- hotspot 8: the sooty plate

// A plate black with soot under a dripping pipe. The tin can (58) catches the drips and washes
// it: painted beneath are seven red and then two blue buttons, the order of the Hall's button
// panel. The hotspot stays open, showing the clue, until that panel is solved.
//   1        Stop. If tin_hitted, show "end". Otherwise mc (the soot) is the use spot of 58.
//   2        Input lock on (2 to 4: the soot washes off).
//   4        Input lock off.
//   5 "end"  Stop. The clue.
class uySymbol13_792 : public OneStepView {
 public:
  uySymbol13_792()
      : OneStepView(OneStepRule::use(58, MyVar::tin_hitted)
                        .sequence(2, 4)
                        .end(5)) {}
};

// ---------------------------------------------------------------- hotspot 9: the cupboard

// A cupboard shut with a padlock. A tap on the lock looks closer (no flag: the next opening
// starts from afar again); there the key (25) opens it on two pots (26 and 27).
//   1        Stop. If key_hitted, show "s1". Otherwise mc1 (the lock, from afar): a tap shows
//            frame 2.
//   2        Stop. If key_hitted, show "s1". Otherwise mc (the padlock) is the use spot of 25.
//   3        Input lock on (3 to 6: the key turns, the doors swing open).
//   6        Input lock off.
//   7 "s1"   Stop. pt1 item 26 (pot1_taken), pt2 item 27 (pot2_taken); the tap that leaves
//            both taken retires hotspot 9.
class uySymbol6_770 : public rt::Clip {
 public:
  uySymbol6_770() {
    bind("mc1", mc1, 1);
    bind("mc", mc, 2);
    bind("pt1", pt1, 7);
    bind("pt2", pt2, 7);
    requireLabel("s1");
    requireFrame(2);
    requireFrame(3);
    frameScripts(this, {{1, &uySymbol6_770::frame1}, {2, &uySymbol6_770::frame2},
                        {3, &uySymbol6_770::frame3}, {6, &uySymbol6_770::frame6},
                        {7, &uySymbol6_770::frame7}});
  }
  rt::Clip* mc1 = nullptr;
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;

  void frame1() {
    stop();
    if (chainTo(this, MyVar::key_hitted, "s1")) return;
    onTap(mc1, [this] { show(2).run(this); });
    access::nameCloserLook(mc1);
  }
  void frame2() {
    stop();
    if (chainTo(this, MyVar::key_hitted, "s1")) return;
    useSpot(this, mc, 25, MyVar::key_hitted, playFrom(3));
  }
  void frame3() { lockOn(); }
  void frame6() { lockOff(); }
  void frame7() {
    stop();
    Flags both{MyVar::pot1_taken, MyVar::pot2_taken};
    pickupSpot(this, pt1, 26, MyVar::pot1_taken).retiresWhen(9, both);
    pickupSpot(this, pt2, 27, MyVar::pot2_taken).retiresWhen(9, both);
  }
};

}  // namespace

void registerF4Views(rt::ClassRegistry& reg) {
  ESCAPE_CLIP(reg, uySymbol4_762);
  ESCAPE_CLIP(reg, uySymbol2_756);
  ESCAPE_CLIP(reg, uySymbol18_802);
  ESCAPE_CLIP(reg, uySymbol11_787);
  ESCAPE_CLIP(reg, uySymbol9_778);
  ESCAPE_CLIP(reg, uySymbol20_805);
  ESCAPE_CLIP(reg, uySymbol16_796);
  ESCAPE_CLIP(reg, uySymbol13_792);
  ESCAPE_CLIP(reg, uySymbol6_770);
}

}  // namespace game
