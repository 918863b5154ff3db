// Scene "f2", the Kitchen: the close-ups and thumbnails of the hotspot manager Symbol21_618.
//
//   hotspot  thumbnail        close-up          needs                            gives
//   1        iooSymbol2_644   iooSymbol14_645   wheels on 2, 6, 11, 9 with       item 57; items 48
//                                               seen_1 and seen_2                and 53 leave the bar
//   2        iooSymbol6_619   iooSymbol7_621    item 17 (ant_hitted)             seven units of 18
//   3        -                iooSymbol4_655    three units of 38 (Allegg)       item 39
//   4        -                iooSymbol9_667    item 24, shared (hook1_hitted)   item 25
//   5        -                iooSymbol11_672   item 20 (honey_hitted)           the code of "f6"'s
//                                                                                three-dial lock
//   6        iooSymbol1_638   iooSymbol5_640    a tap (open11)                   item 35
//
// Each close-up sits on frame 2 of its zoom view as `view`. Drawn content:
// assets/content/scenes/f2.json, written by tools/scenes/make_f2.py.
#include <array>
#include <string>

#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// ---------------------------------------------------------------- hotspot 1: the safe

// The safe under the counter, a nested close-up. Each wheel is a drum whose frame k shows the
// number k in its window (12 frames; a wheel on 12 stays there). The safe opens on 2, 6, 11 and
// 9 once both halves of the code have been seen: the first on the button board (the panel page
// of item 48, seen_1), the second on the old photo (the panel page of item 53, seen_2). Then
// both clue items leave the bar, wherever they stand in it.
//   1        Stop. If puzzlesolved5, show "end". Otherwise mc: a tap hides the scene's back
//            button and shows frame 2.
//   2        Stop. If puzzlesolved5, show "end"; otherwise arm the wheels d1..d4. Down_btn: the
//            scene's back button again, frame 1.
//   3        Input lock on; the scene's back button shown (3 to 7: the door swings open).
//   7        Input lock off.
//   8 "end"  Stop. pt1 item 57 (arrow_taken), retires hotspot 1.
// Solved: puzzlesolved5, items 48 and 53 out of the bar (PanelSpliceFun), newloops, the wheels
// disarmed, 200 ms later frame 3 plays.
class iooSymbol14_645 : public DialLock {
 public:
  iooSymbol14_645()
      : DialLock(DialLockRule(MyVar::puzzlesolved5, {2, 6, 11, 9})
                     .needs(MyVar::seen_1)
                     .needs(MyVar::seen_2)
                     .clueItemsLeave({48, 53})
                     .frames(7, 8)
                     .pickup("pt1", 57, MyVar::arrow_taken, 1)) {}
};

// ---------------------------------------------------------------- hotspot 2: the nail tin

// The blue tin on the counter, its lid stuck fast: the ring (17) hooks into its tab and pulls it
// open. Seven nails lie inside, each a unit of the stacked item 18, taken in any order and over
// several visits.
//   1        Stop. If ant_hitted, show "end". Otherwise mc (the tab) is the use spot of item 17.
//   2        Input lock on (2 to 5: the ring hooks in, the lid comes up).
//   5        Input lock off.
//   6 "end"  Stop. Stacked pickups pt1..pt7 (ani1_taken..ani7_taken); the one that leaves all
//            seven taken retires hotspot 2.
class iooSymbol7_621 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  std::array<rt::Clip*, 8> pt{};  // pt[k] is `pt<k>`, index 0 unused
  iooSymbol7_621() {
    bind("mc", mc, 1);
    for (int k = 1; k <= 7; ++k) bind("pt" + std::to_string(k), pt[k], 6);
    requireLabel("end");
    requireFrame(2);
    frameScripts(this, {{1, &iooSymbol7_621::frame1}, {2, &iooSymbol7_621::frame2},
                        {5, &iooSymbol7_621::frame5}, {6, &iooSymbol7_621::frame6}});
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::ant_hitted, "end")) return;
    useSpot(this, mc, 17, MyVar::ant_hitted, playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame5() { lockOff(); }
  void frame6() {
    stop();
    const Flags nails{MyVar::ani1_taken, MyVar::ani2_taken, MyVar::ani3_taken, MyVar::ani4_taken,
                      MyVar::ani5_taken, MyVar::ani6_taken, MyVar::ani7_taken};
    for (int k = 1; k <= 7; ++k)
      stackedPickupSpot(this, pt[k], 18, nails[k - 1].get()).retiresWhen(2, nails);
  }
};

// ---------------------------------------------------------------- hotspot 3: the egg stand

// The egg stand with three empty cups s1..s3 (frame 1 empty, frame 2 with an egg). A tap on the
// stand while the eggs (38) are selected puts one egg in the first empty cup; the player selects
// the eggs again for the next one. With all three in, a drawer slides out of the stand on the
// star (39).
//   1        Stop. If Allegg, show "end". Otherwise the filled cups show filled and mc2 collects
//            the three units of item 38, one per tap (egg1_hitted..egg3_hitted).
//   2        Input lock on (2 to 3: the drawer slides out).
//   3        Input lock off.
//   4 "end"  Stop. pt1 item 39 (star_taken), retires hotspot 3.
// The completion test (checks) is the collection block's: with the third egg in, Allegg and
// frame 2 plays.
class iooSymbol4_655 : public rt::Clip {
 public:
  rt::Clip* mc2 = nullptr;
  rt::Clip* s1 = nullptr;
  rt::Clip* s2 = nullptr;
  rt::Clip* s3 = nullptr;
  rt::Clip* pt1 = nullptr;
  iooSymbol4_655() {
    bind("mc2", mc2, 1);
    bind("s1", s1, 1);
    bind("s2", s2, 1);
    bind("s3", s3, 1);
    bind("pt1", pt1, 4);
    requireLabel("end");
    requireFrame(2);
    frameScripts(this, {{1, &iooSymbol4_655::frame1}, {2, &iooSymbol4_655::frame2},
                        {3, &iooSymbol4_655::frame3}, {4, &iooSymbol4_655::frame4}});
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::Allegg, "end")) return;
    collectionSpot(this, mc2, 38, {MyVar::egg1_hitted, MyVar::egg2_hitted, MyVar::egg3_hitted},
                   {s1, s2, s3}, MyVar::Allegg, playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame3() { lockOff(); }
  void frame4() {
    stop();
    pickupSpot(this, pt1, 39, MyVar::star_taken).retires(3);
  }
};

// ---------------------------------------------------------------- hotspot 4: the high shelf

// A basket on the high shelf, out of reach. The hook on a rope (item 24, shared with the lamp of
// scene "f1") pulls it down; the key (25) falls out of it.
//   1        Stop. If hook1_hitted, show "end". Otherwise mc (the basket) is the shared-use spot
//            of 24.
//   2        Input lock on (2 to 5: the hook flies up, catches the basket and pulls it down).
//   5        Input lock off; md24 opaque again.
//   6 "end"  Stop. pt1 item 25 (key_taken), retires hotspot 4.
class iooSymbol9_667 : public OneStepView {
 public:
  iooSymbol9_667()
      : OneStepView(OneStepRule::sharedUse(24, MyVar::hook1_hitted)
                        .sequence(2, 5)
                        .end(6)
                        .pickup("pt1", 25, MyVar::key_taken)
                        .retires(4)) {}
};

// ---------------------------------------------------------------- hotspot 5: the comb board

// A carved board with three empty comb cells, a clue view. Honey (20) poured into the cells
// brings out the numbers at their bottoms, 8, 4 and 5: the code of the three-dial lock of scene
// "f6", whose solution retires this hotspot (MarrSpliceFun3(5)); until then it stays open.
//   1        Stop. If honey_hitted, show "end". Otherwise mc (the board) is the use spot of 20.
//   2        Input lock on (2 to 6: the honey runs into the cells).
//   6        Input lock off.
//   7 "end"  Stop. The numbers in the honey; nothing to take.
class iooSymbol11_672 : public OneStepView {
 public:
  iooSymbol11_672()
      : OneStepView(OneStepRule::use(20, MyVar::honey_hitted)
                        .sequence(2, 6)
                        .end(7)) {}
};

// ---------------------------------------------------------------- hotspot 6: the counter drawer

// The drawer under the counter, pulled open at once by its handle; the broad leaf (35) lies in it.
//   1        Stop. If open11, show "s1". Otherwise mc (the handle) is an opening spot.
//   2 "s1"   Stop. pt1 item 35 (leaf_taken), retires hotspot 6.
class iooSymbol5_640 : public OneStepView {
 public:
  iooSymbol5_640()
      : OneStepView(OneStepRule::opening(MyVar::open11)
                        .end(2, "s1")
                        .pickup("pt1", 35, MyVar::leaf_taken)
                        .retires(6)) {}
};

}  // namespace

void registerF2Views(rt::ClassRegistry& reg) {
  ESCAPE_CLIP(reg, iooSymbol14_645);  // 1
  ESCAPE_CLIP(reg, iooSymbol7_621);   // 2
  ESCAPE_CLIP(reg, iooSymbol4_655);   // 3
  ESCAPE_CLIP(reg, iooSymbol9_667);   // 4
  ESCAPE_CLIP(reg, iooSymbol11_672);  // 5
  ESCAPE_CLIP(reg, iooSymbol5_640);   // 6
  // The thumbnails: symbol, decisive flag, label of frame 3, pictures hidden there once their
  // item is taken. Hotspots 3, 4 and 5 keep one closed look in the room.
  thumbnails(reg, {
      {"iooSymbol2_644", MyVar::puzzlesolved5, "end", {{"pt1", MyVar::arrow_taken}}},  // 1 safe
      {"iooSymbol6_619", MyVar::ant_hitted, "end",                                       // 2 tin
       {{"pt1", MyVar::ani1_taken},
        {"pt2", MyVar::ani2_taken},
        {"pt3", MyVar::ani3_taken},
        {"pt4", MyVar::ani4_taken},
        {"pt5", MyVar::ani5_taken},
        {"pt6", MyVar::ani6_taken},
        {"pt7", MyVar::ani7_taken}}},
      {"iooSymbol1_638", MyVar::open11, "s1", {{"pt1", MyVar::leaf_taken}}},  // 6 drawer
  });
}

}  // namespace game
