// The pages of the inspection panel: one clip class per page, placed on the panel's frames
// (assets/content/inventory.json places them, assets/content/panel.json draws them):
//
//   panel frame  item  page class            applied, in order                gives
//    2            1    wqSymbol28_177        2 (shared), 4 (shared)           5
//    3           12    wqSymbol21copy_185    13; six 10; twelve 18; 5 (shared) 19
//    4           48    wqSymbol25_224        22, 56, 21 in any order          sets seen_1
//    5           23    wqSymbol32_231        4 (shared)                       24
//    6           26    wqSymbol27_234        a tap                            28
//    7           29    wqSymbol20_237        27 (shared)                      31
//    8           32    wqSymbol33_241        28, 34, 35, 30                   36
//    9           41    wqSymbol31_244        a tap                            sets open14
//   10           49    wqSymbol26_246        50, 51                           a unit of 42
//   11           52    wqSymbol24_249        59, 57                           60
//   12           53    wqSymbol23_252        (nothing: being shown is enough) sets seen_2
//   13            9    wqSymbol30_253        8                                11
//   14           15    wqSymbol29_257        16                               17
//   18           33    wqSymbol34_261        36                               37
//
// Every page is built afresh each time the panel shows its frame and resumes from the record
// through its state chain; its result pickup takes the inspected item out of the bar and closes
// the panel. The spots are the children `mc`, `mc1`..`mc5` and `pt1`; `s1`..`s12` are slot
// clips (frame 1 empty, last frame filled).
//
// Each script is the page's table: which block, which clip, which flag, which item, which frame.
// A page of one step is one row instead (OneStepView, hotspots/Blocks.h).
#include <array>
#include <string>

#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "shell/Ads.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// Page of item 1: the stick takes the stone, then the rope, and becomes the hammer.
class wqSymbol28_177 : public rt::Clip {
 public:
  wqSymbol28_177();
  rt::Clip* mc = nullptr;   // where the stone goes (frame 1)
  rt::Clip* mc1 = nullptr;  // where the rope goes ("s1")
  rt::Clip* pt1 = nullptr;  // the hammer ("end")
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
  void frame8();
  void frame9();
};

class Symbol117_196;
class Symbol176_220;

// Page of item 12, the ladder page: the long pipe takes the short pipe, six sticks, twelve nails
// and the hammer, and becomes the ladder.
class wqSymbol21copy_185 : public rt::Clip {
 public:
  wqSymbol21copy_185();
  rt::Clip* mc1 = nullptr;  // the joint for the short pipe (frame 1)
  rt::Clip* mc2 = nullptr;  // collection spot for the sticks ("s1")
  rt::Clip* mc3 = nullptr;  // collection spot for the nails ("d1")
  rt::Clip* mc5 = nullptr;  // where the hammer strikes ("d2")
  rt::Clip* pt1 = nullptr;  // the ladder ("end")
  // Slot clips s1..s6 of the stick row ("s1") and s1..s12 of the nail row ("d1"); index 0 unused.
  std::array<Symbol117_196*, 7> stickSlot{};
  std::array<Symbol176_220*, 13> nailSlot{};
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
  void frame40();
  void frame41();
  // Completion tests, called by the slot clips when they show their filled frame.
  void checks();   // all six sticks: Allsti, frame 3
  void checks1();  // all twelve nails: Allani, frame 4
};

// A stick slot of the ladder page: frame 1 empty, frame 2 filled (calls the page's checks).
class Symbol117_196 : public rt::Clip {
 public:
  Symbol117_196();
  void frame1();
  void frame2();
};

// A nail slot of the ladder page: frame 1 empty, frame 2 filled (calls the page's checks1).
class Symbol176_220 : public rt::Clip {
 public:
  Symbol176_220();
  void frame1();
  void frame2();
};

// Page of item 48, the button page: a board with three sockets for the blue, green and red
// buttons; with all three in it lights up and shows the code.
class wqSymbol25_224 : public rt::Clip {
 public:
  wqSymbol25_224();
  rt::Clip* mc2 = nullptr;  // the socket (frame 1)
  rt::Clip* s1 = nullptr;   // slot of item 22
  rt::Clip* s2 = nullptr;   // slot of item 56
  rt::Clip* s3 = nullptr;   // slot of item 21
  void frame1();
  void frame2();
  void frame4();
  void frame5();
};

// Page of item 23: the iron hook takes the rope and becomes the hook on a rope.
class wqSymbol32_231 : public rt::Clip {
 public:
  wqSymbol32_231();
  rt::Clip* mc1 = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame4();
  void frame5();
};

// Page of item 26: the clay pot's lid comes off; inside is the salt.
//   1        Stop. If open8, show "s1". Otherwise mc (the lid) is an opening spot: frame 2.
//   2 "s1"   Stop. pt1 gives item 28 (pot3_taken), takes item 26 out and closes the page.
class wqSymbol27_234 : public OneStepView {
 public:
  wqSymbol27_234()
      : OneStepView(OneStepRule::opening(MyVar::open8)
                        .end(2, "s1")
                        .pagePickup("pt1", 28, MyVar::pot3_taken, 26)) {}
};

// Page of item 29: the bucket takes the oil pot; the cotton in it soaks up the oil.
//   1        Stop. If cot1_hitted, show "s1". Otherwise mc is the shared-use spot of item 27 (it
//            leaves the bar only once cot3_hitted is set too).
//   2        Input lock on (2 to 4: the oil is poured).
//   4        Input lock off; md27 opaque again.
//   5 "s1"   Stop. pt1 gives item 31 (cot_taken), takes item 29 out and closes the page.
class wqSymbol20_237 : public OneStepView {
 public:
  wqSymbol20_237()
      : OneStepView(OneStepRule::sharedUse(27, MyVar::cot1_hitted)
                        .sequence(2, 4)
                        .end(5, "s1")
                        .pagePickup("pt1", 31, MyVar::cot_taken, 29)) {}
};

// Page of item 32: the mortar takes salt, neem leaves, the broad leaf and the pestle stone, and
// gives the green paste.
class wqSymbol33_241 : public rt::Clip {
 public:
  wqSymbol33_241();
  rt::Clip* mc = nullptr;   // salt (frame 1)
  rt::Clip* mc1 = nullptr;  // neem leaves ("s1")
  rt::Clip* mc2 = nullptr;  // broad leaf ("s2")
  rt::Clip* mc4 = nullptr;  // pestle stone ("s3")
  rt::Clip* pt1 = nullptr;  // the paste ("end")
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
  void frame6();
  void frame7();
  void frame10();
  void frame11();
};

// Page of item 41, a clue page: the folded note opens and shows the order of the tiles.
//   1        Stop. If open14, show "end". Otherwise mc is an opening spot.
//   2        Input lock on (2 to 3: the note unfolds).
//   3        Input lock off.
//   4 "end"  Stop. The clue stays shown.
class wqSymbol31_244 : public OneStepView {
 public:
  wqSymbol31_244() : OneStepView(OneStepRule::opening(MyVar::open14).sequence(2, 3).end(4)) {}
};

// Page of item 49: the hollow ball takes the small ball, then the glue, and gives an icon.
class wqSymbol26_246 : public rt::Clip {
 public:
  wqSymbol26_246();
  rt::Clip* mc = nullptr;   // the opening for the small ball (frame 1)
  rt::Clip* mc1 = nullptr;  // the seam for the glue ("s1")
  rt::Clip* pt1 = nullptr;  // the icon ("end")
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
};

// Page of item 52: the pocket watch takes the needle, then the clock hand, and is mended.
class wqSymbol24_249 : public rt::Clip {
 public:
  wqSymbol24_249();
  rt::Clip* mc = nullptr;   // the centre pin (frame 1)
  rt::Clip* mc2 = nullptr;  // the hand's place ("s1")
  rt::Clip* pt1 = nullptr;  // the mended watch ("end")
  void frame1();
  void frame2();
  void frame3();
  void frame5();
  void frame6();
};

// The clue on the page of item 53 (the old photo): showing it is enough.
class wqSymbol23_252 : public rt::Clip {
 public:
  wqSymbol23_252();
  void frame1();
};

// Page of item 9: the broken tile takes the missing piece; the crank handle was hidden under it.
//   1        Stop. If load_hitted, show "end". Otherwise mc is the use spot of item 8.
//   2        Input lock on (2 to 4: the piece fits, the tile lifts).
//   4        Input lock off.
//   5 "end"  Stop. pt1 gives item 11 (rumbam_taken), takes item 9 out and closes the page. When
//            the crank handle was taken at its loose pickup first, the spot stays hidden and
//            item 9 stays.
class wqSymbol30_253 : public OneStepView {
 public:
  wqSymbol30_253()
      : OneStepView(OneStepRule::use(8, MyVar::load_hitted)
                        .sequence(2, 4)
                        .end(5)
                        .pagePickup("pt1", 11, MyVar::rumbam_taken, 9)) {}
};

// Page of item 15: the pin opens the locked box; inside is the ring.
//   1        Stop. If pink_hitted, show "end". Otherwise mc is the use spot of item 16.
//   2        Input lock on (2 to 4: the lock springs open).
//   4        Input lock off.
//   5 "end"  Stop. pt1 gives item 17 (ring_taken), takes item 15 out and closes the page.
class wqSymbol29_257 : public OneStepView {
 public:
  wqSymbol29_257()
      : OneStepView(OneStepRule::use(16, MyVar::pink_hitted)
                        .sequence(2, 4)
                        .end(5)
                        .pagePickup("pt1", 17, MyVar::ring_taken, 15)) {}
};

// Page of item 33: the water bottle takes the green paste and becomes the green potion.
//   1        Stop. If green_hitted, show "s1". Otherwise mc is the use spot of item 36.
//   2        Input lock on (2 to 4: the paste dissolves).
//   4        Input lock off.
//   5 "s1"   Stop. pt1 gives item 37 (green1_taken), takes item 33 out and closes the page.
class wqSymbol34_261 : public OneStepView {
 public:
  wqSymbol34_261()
      : OneStepView(OneStepRule::use(36, MyVar::green_hitted)
                        .sequence(2, 4)
                        .end(5, "s1")
                        .pagePickup("pt1", 37, MyVar::green1_taken, 33)) {}
};

namespace {

// The end of a result pickup that gives a unit of a stacked item (the page of item 49): the
// inspected item leaves the bar, nothing stays selected and the panel closes.
std::function<void()> closesPage(int inspectedId) {
  return [inspectedId] {
    Ads* a = shell();
    if (!a) return;
    a->PanelSpliceFun(inspectedId);
    a->panMdFun();
    if (a->panel) a->panel->gotoAndStop(1);
  };
}

}  // namespace

// ================================================================ page of item 1

wqSymbol28_177::wqSymbol28_177() {
  bind("mc", mc, 1);
  bind("mc1", mc1, 4);
  bind("pt1", pt1, 9);
  requireLabel("end");
  requireLabel("ff");
  requireLabel("s1");
  requireFrame(2);
  addFrameScript(1, &wqSymbol28_177::frame1);
  addFrameScript(2, &wqSymbol28_177::frame2);
  addFrameScript(3, &wqSymbol28_177::frame3);
  addFrameScript(4, &wqSymbol28_177::frame4);
  addFrameScript(5, &wqSymbol28_177::frame5);
  addFrameScript(8, &wqSymbol28_177::frame8);
  addFrameScript(9, &wqSymbol28_177::frame9);
}

// 1: Stop. If stone1_hitted, show "s1". Otherwise mc is the shared-use spot for item 2 (it leaves
//    the bar only once stone2_hitted is set too); plays from frame 2.
void wqSymbol28_177::frame1() {
  stop();
  if (chainTo(this, MyVar::stone1_hitted, "s1")) return;
  sharedUseSpot(this, mc, 2, MyVar::stone1_hitted, playFrom(2));
}
void wqSymbol28_177::frame2() { lockOn(); }  // frames 2 to 3: the stone is tied on
void wqSymbol28_177::frame3() {
  lockOff();
  opaque(2);
}
// 4 ("s1"): Stop. If roap1_hitted, show "end". Otherwise mc1 is the shared-use spot for item 4
//    (it leaves the bar only once roap2_hitted is set too); plays from "ff".
void wqSymbol28_177::frame4() {
  stop();
  if (chainTo(this, MyVar::roap1_hitted, "end")) return;
  sharedUseSpot(this, mc1, 4, MyVar::roap1_hitted, playFrom("ff"));
}
void wqSymbol28_177::frame5() { lockOn(); }  // "ff" to 8: the rope winds round
void wqSymbol28_177::frame8() {
  lockOff();
  opaque(4);
}
// 9 ("end"): Stop. pt1 gives item 5 (hammer_taken), takes item 1 out and closes the page.
void wqSymbol28_177::frame9() {
  stop();
  panelPagePickup(this, pt1, 5, MyVar::hammer_taken, 1);
}

// ================================================================ page of item 12, the ladder

wqSymbol21copy_185::wqSymbol21copy_185() {
  bind("mc1", mc1, 1);
  bind("mc2", mc2, 2);
  bind("mc3", mc3, 3);
  bind("mc5", mc5, 4);
  bind("pt1", pt1, 41);
  for (int k = 1; k <= 6; ++k) bind("s" + std::to_string(k), stickSlot[k], 2);
  for (int k = 1; k <= 12; ++k) bind("s" + std::to_string(k), nailSlot[k], 3);
  requireLabel("d1");
  requireLabel("d2");
  requireLabel("end");
  requireLabel("s1");
  requireFrame(2);
  requireFrame(3);
  requireFrame(4);
  requireFrame(5);
  addFrameScript(1, &wqSymbol21copy_185::frame1);
  addFrameScript(2, &wqSymbol21copy_185::frame2);
  addFrameScript(3, &wqSymbol21copy_185::frame3);
  addFrameScript(4, &wqSymbol21copy_185::frame4);
  addFrameScript(5, &wqSymbol21copy_185::frame5);
  addFrameScript(40, &wqSymbol21copy_185::frame40);
  addFrameScript(41, &wqSymbol21copy_185::frame41);
}

// 1: Stop. If pipe1_hitted, show "s1". Otherwise mc1 is the use spot for item 13: shows frame 2.
void wqSymbol21copy_185::frame1() {
  stop();
  if (chainTo(this, MyVar::pipe1_hitted, "s1")) return;
  useSpot(this, mc1, 13, MyVar::pipe1_hitted, show(2));
}

// 2 ("s1"): Stop. If Allsti, show "d1". Otherwise the filled stick slots show filled, and mc2
//    collects the six units of item 10 (its counter from the catalogue), one per tap.
void wqSymbol21copy_185::frame2() {
  stop();
  if (chainTo(this, MyVar::Allsti, "d1")) return;
  collectionSpot(this, mc2, 10,
                 {MyVar::sti1_hitted, MyVar::sti2_hitted, MyVar::sti3_hitted, MyVar::sti4_hitted,
                  MyVar::sti5_hitted, MyVar::sti6_hitted},
                 {stickSlot[1], stickSlot[2], stickSlot[3], stickSlot[4], stickSlot[5], stickSlot[6]},
                 MyVar::Allsti, show(3));
}

// 3 ("d1"): Stop. If Allani, show "d2". Otherwise the filled nail slots show filled, and mc3
//    collects the twelve units of item 18 (its counter from the catalogue), one per tap.
void wqSymbol21copy_185::frame3() {
  stop();
  if (chainTo(this, MyVar::Allani, "d2")) return;
  collectionSpot(this, mc3, 18,
                 {MyVar::ani1_hitted, MyVar::ani2_hitted, MyVar::ani3_hitted, MyVar::ani4_hitted,
                  MyVar::ani5_hitted, MyVar::ani6_hitted, MyVar::ani7_hitted, MyVar::ani8_hitted,
                  MyVar::ani9_hitted, MyVar::ani10_hitted, MyVar::ani11_hitted,
                  MyVar::ani12_hitted},
                 {nailSlot[1], nailSlot[2], nailSlot[3], nailSlot[4], nailSlot[5], nailSlot[6],
                  nailSlot[7], nailSlot[8], nailSlot[9], nailSlot[10], nailSlot[11], nailSlot[12]},
                 MyVar::Allani, show(4));
}

// 4 ("d2"): Stop. If hammer2_hitted, show "end". Otherwise mc5 is the shared-use spot for item 5
//    (it leaves the bar only once hammer1_hitted is set too); plays from frame 5.
void wqSymbol21copy_185::frame4() {
  stop();
  if (chainTo(this, MyVar::hammer2_hitted, "end")) return;
  sharedUseSpot(this, mc5, 5, MyVar::hammer2_hitted, playFrom(5));
}
void wqSymbol21copy_185::frame5() { lockOn(); }  // frames 5 to 40: the rungs are nailed on
void wqSymbol21copy_185::frame40() {
  lockOff();
  opaque(5);
}
// 41 ("end"): Stop. pt1 gives item 19 (lader_taken), takes item 12 out and closes the page.
void wqSymbol21copy_185::frame41() {
  stop();
  panelPagePickup(this, pt1, 19, MyVar::lader_taken, 12);
}

// Nothing until all six sticks are in; then Allsti and frame 3 at once.
void wqSymbol21copy_185::checks() {
  if (!allSet({MyVar::sti1_hitted, MyVar::sti2_hitted, MyVar::sti3_hitted, MyVar::sti4_hitted,
               MyVar::sti5_hitted, MyVar::sti6_hitted}))
    return;
  MyVar::Allsti = true;
  gotoAndStop(3);
}

// Nothing until all twelve nails are in; then Allani and frame 4 at once.
void wqSymbol21copy_185::checks1() {
  if (!allSet({MyVar::ani1_hitted, MyVar::ani2_hitted, MyVar::ani3_hitted, MyVar::ani4_hitted,
               MyVar::ani5_hitted, MyVar::ani6_hitted, MyVar::ani7_hitted, MyVar::ani8_hitted,
               MyVar::ani9_hitted, MyVar::ani10_hitted, MyVar::ani11_hitted, MyVar::ani12_hitted}))
    return;
  MyVar::Allani = true;
  gotoAndStop(4);
}

Symbol117_196::Symbol117_196() {
  addFrameScript(1, &Symbol117_196::frame1);
  addFrameScript(2, &Symbol117_196::frame2);
}
void Symbol117_196::frame1() { stop(); }
void Symbol117_196::frame2() {
  stop();
  if (auto* page = dynamic_cast<wqSymbol21copy_185*>(parent())) page->checks();
}

Symbol176_220::Symbol176_220() {
  addFrameScript(1, &Symbol176_220::frame1);
  addFrameScript(2, &Symbol176_220::frame2);
}
void Symbol176_220::frame1() { stop(); }
void Symbol176_220::frame2() {
  stop();
  if (auto* page = dynamic_cast<wqSymbol21copy_185*>(parent())) page->checks1();
}

// ================================================================ page of item 48, the buttons

wqSymbol25_224::wqSymbol25_224() {
  bind("mc2", mc2, 1);
  bind("s1", s1, 1);
  bind("s2", s2, 1);
  bind("s3", s3, 1);
  requireLabel("end");
  requireFrame(2);
  addFrameScript(1, &wqSymbol25_224::frame1);
  addFrameScript(2, &wqSymbol25_224::frame2);
  addFrameScript(4, &wqSymbol25_224::frame4);
  addFrameScript(5, &wqSymbol25_224::frame5);
}

// 1: Stop. If Allbut, show "end". Otherwise the placed buttons show in their slots, and mc2 is
//    the socket for items 22 (but1_hitted, s1), 56 (but2_hitted, s2) and 21 (but3_hitted, s3), in
//    any order; with all three in, Allbut and play from frame 2.
void wqSymbol25_224::frame1() {
  stop();
  if (chainTo(this, MyVar::Allbut, "end")) return;
  multiSocket(this, mc2,
              {{22, MyVar::but1_hitted, s1}, {56, MyVar::but2_hitted, s2}, {21, MyVar::but3_hitted, s3}},
              MyVar::Allbut, playFrom(2));
}
void wqSymbol25_224::frame2() { lockOn(); }  // frames 2 to 4: the board lights up
void wqSymbol25_224::frame4() { lockOff(); }
// 5 ("end"): Stop. The code is shown: seen_1, at every showing.
void wqSymbol25_224::frame5() {
  stop();
  MyVar::seen_1 = true;
}

// ================================================================ page of item 23

wqSymbol32_231::wqSymbol32_231() {
  bind("mc1", mc1, 1);
  bind("pt1", pt1, 5);
  requireLabel("end");
  requireLabel("ff");
  addFrameScript(1, &wqSymbol32_231::frame1);
  addFrameScript(2, &wqSymbol32_231::frame2);
  addFrameScript(4, &wqSymbol32_231::frame4);
  addFrameScript(5, &wqSymbol32_231::frame5);
}

// 1: Stop. If roap2_hitted, show "end". Otherwise mc1 is the shared-use spot for item 4 (it
//    leaves the bar only once roap1_hitted is set too); plays from "ff".
void wqSymbol32_231::frame1() {
  stop();
  if (chainTo(this, MyVar::roap2_hitted, "end")) return;
  sharedUseSpot(this, mc1, 4, MyVar::roap2_hitted, playFrom("ff"));
}
void wqSymbol32_231::frame2() { lockOn(); }  // "ff" to 4: the rope is knotted on
void wqSymbol32_231::frame4() {
  lockOff();
  opaque(4);
}
// 5 ("end"): Stop. pt1 gives item 24 (hook2_taken), takes item 23 out and closes the page.
void wqSymbol32_231::frame5() {
  stop();
  panelPagePickup(this, pt1, 24, MyVar::hook2_taken, 23);
}

// ================================================================ page of item 32

wqSymbol33_241::wqSymbol33_241() {
  bind("mc", mc, 1);
  bind("mc1", mc1, 4);
  bind("mc2", mc2, 5);
  bind("mc4", mc4, 6);
  bind("pt1", pt1, 11);
  requireLabel("end");
  requireLabel("s1");
  requireLabel("s2");
  requireLabel("s3");
  requireLabel("s4");
  requireFrame(2);
  addFrameScript(1, &wqSymbol33_241::frame1);
  addFrameScript(2, &wqSymbol33_241::frame2);
  addFrameScript(3, &wqSymbol33_241::frame3);
  addFrameScript(4, &wqSymbol33_241::frame4);
  addFrameScript(5, &wqSymbol33_241::frame5);
  addFrameScript(6, &wqSymbol33_241::frame6);
  addFrameScript(7, &wqSymbol33_241::frame7);
  addFrameScript(10, &wqSymbol33_241::frame10);
  addFrameScript(11, &wqSymbol33_241::frame11);
}

// 1: Stop. If salt_hitted, show "s1". Otherwise mc is the use spot for item 28: plays from 2.
void wqSymbol33_241::frame1() {
  stop();
  if (chainTo(this, MyVar::salt_hitted, "s1")) return;
  useSpot(this, mc, 28, MyVar::salt_hitted, playFrom(2));
}
void wqSymbol33_241::frame2() { lockOn(); }  // frames 2 to 3: the salt pours in
void wqSymbol33_241::frame3() { lockOff(); }
// 4 ("s1"): Stop. If neem_hitted, show "s2". Otherwise mc1 is the use spot for item 34.
void wqSymbol33_241::frame4() {
  stop();
  if (chainTo(this, MyVar::neem_hitted, "s2")) return;
  useSpot(this, mc1, 34, MyVar::neem_hitted, show("s2"));
}
// 5 ("s2"): Stop. If leaf_hitted, show "s3". Otherwise mc2 is the use spot for item 35.
void wqSymbol33_241::frame5() {
  stop();
  if (chainTo(this, MyVar::leaf_hitted, "s3")) return;
  useSpot(this, mc2, 35, MyVar::leaf_hitted, show("s3"));
}
// 6 ("s3"): Stop. If vethick_hitted, show "end". Otherwise mc4 is the use spot for item 30:
//    plays from "s4".
void wqSymbol33_241::frame6() {
  stop();
  if (chainTo(this, MyVar::vethick_hitted, "end")) return;
  useSpot(this, mc4, 30, MyVar::vethick_hitted, playFrom("s4"));
}
void wqSymbol33_241::frame7() { lockOn(); }  // "s4" to 10: the pestle grinds
void wqSymbol33_241::frame10() { lockOff(); }
// 11 ("end"): Stop. pt1 gives item 36 (green_taken), takes item 32 out and closes the page.
void wqSymbol33_241::frame11() {
  stop();
  panelPagePickup(this, pt1, 36, MyVar::green_taken, 32);
}

// ================================================================ page of item 49

wqSymbol26_246::wqSymbol26_246() {
  bind("mc", mc, 1);
  bind("mc1", mc1, 2);
  bind("pt1", pt1, 5);
  requireLabel("end");
  requireLabel("s1");
  requireFrame(2);
  requireFrame(3);
  addFrameScript(1, &wqSymbol26_246::frame1);
  addFrameScript(2, &wqSymbol26_246::frame2);
  addFrameScript(3, &wqSymbol26_246::frame3);
  addFrameScript(4, &wqSymbol26_246::frame4);
  addFrameScript(5, &wqSymbol26_246::frame5);
}

// 1: Stop. If boll2_hitted, show "s1". Otherwise mc is the use spot for item 50: frame 2.
void wqSymbol26_246::frame1() {
  stop();
  if (chainTo(this, MyVar::boll2_hitted, "s1")) return;
  useSpot(this, mc, 50, MyVar::boll2_hitted, show(2));
}
// 2 ("s1"): Stop. If paste_hitted, show "end". Otherwise mc1 is the use spot for item 51:
//    plays from frame 3.
void wqSymbol26_246::frame2() {
  stop();
  if (chainTo(this, MyVar::paste_hitted, "end")) return;
  useSpot(this, mc1, 51, MyVar::paste_hitted, playFrom(3));
}
void wqSymbol26_246::frame3() { lockOn(); }  // frames 3 to 4: the halves are glued
void wqSymbol26_246::frame4() { lockOff(); }
// 5 ("end"): Stop. pt1 gives one unit of stacked item 42 (icon2_taken, iconCount), takes item 49
//    out and closes the page.
void wqSymbol26_246::frame5() {
  stop();
  stackedPickupSpot(this, pt1, 42, MyVar::icon2_taken).also(closesPage(49));
}

// ================================================================ page of item 52

wqSymbol24_249::wqSymbol24_249() {
  bind("mc", mc, 1);
  bind("mc2", mc2, 2);
  bind("pt1", pt1, 6);
  requireLabel("end");
  requireLabel("s1");
  requireFrame(2);
  requireFrame(3);
  addFrameScript(1, &wqSymbol24_249::frame1);
  addFrameScript(2, &wqSymbol24_249::frame2);
  addFrameScript(3, &wqSymbol24_249::frame3);
  addFrameScript(5, &wqSymbol24_249::frame5);
  addFrameScript(6, &wqSymbol24_249::frame6);
}

// 1: Stop. If a1_hitted, show "s1". Otherwise mc is the use spot for item 59: frame 2.
void wqSymbol24_249::frame1() {
  stop();
  if (chainTo(this, MyVar::a1_hitted, "s1")) return;
  useSpot(this, mc, 59, MyVar::a1_hitted, show(2));
}
// 2 ("s1"): Stop. If a2_hitted, show "end". Otherwise mc2 is the use spot for item 57: plays
//    from frame 3.
void wqSymbol24_249::frame2() {
  stop();
  if (chainTo(this, MyVar::a2_hitted, "end")) return;
  useSpot(this, mc2, 57, MyVar::a2_hitted, playFrom(3));
}
void wqSymbol24_249::frame3() { lockOn(); }  // frames 3 to 5: the watch starts ticking
void wqSymbol24_249::frame5() { lockOff(); }
// 6 ("end"): Stop. pt1 gives item 60 (time1_taken), takes item 52 out and closes the page.
void wqSymbol24_249::frame6() {
  stop();
  panelPagePickup(this, pt1, 60, MyVar::time1_taken, 52);
}

// ================================================================ page of item 53, a clue

wqSymbol23_252::wqSymbol23_252() { addFrameScript(1, &wqSymbol23_252::frame1); }
void wqSymbol23_252::frame1() { MyVar::seen_2 = true; }

// ================================================================ registration

}  // namespace

void registerPanelPages(rt::ClassRegistry& reg) {
  ESCAPE_CLIP(reg, wqSymbol28_177);
  ESCAPE_CLIP(reg, wqSymbol21copy_185);
  ESCAPE_CLIP(reg, Symbol117_196);
  ESCAPE_CLIP(reg, Symbol176_220);
  ESCAPE_CLIP(reg, wqSymbol25_224);
  ESCAPE_CLIP(reg, wqSymbol32_231);
  ESCAPE_CLIP(reg, wqSymbol27_234);
  ESCAPE_CLIP(reg, wqSymbol20_237);
  ESCAPE_CLIP(reg, wqSymbol33_241);
  ESCAPE_CLIP(reg, wqSymbol31_244);
  ESCAPE_CLIP(reg, wqSymbol26_246);
  ESCAPE_CLIP(reg, wqSymbol24_249);
  ESCAPE_CLIP(reg, wqSymbol23_252);
  ESCAPE_CLIP(reg, wqSymbol30_253);
  ESCAPE_CLIP(reg, wqSymbol29_257);
  ESCAPE_CLIP(reg, wqSymbol34_261);
}

}  // namespace game
