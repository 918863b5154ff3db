// Scene "f2", the Kitchen: the close-ups of hotspots 2 to 6 and the thumbnails of hotspots 2
// and 6 (the safe of hotspot 1 is in SafeLock.cpp).
#include <array>
#include <string>

#include "hotspots/Blocks.h"
#include "scenes/f2/F2Views.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// ---------------------------------------------------------------- hotspot 2: the nail tin

// The blue tin on the counter, its lid stuck fast: the ring (17) hooks into its tab and pulls it
// open. Seven nails lie inside, each a unit of the stacked item 18 (counter aniCount), taken in
// any order and over several visits.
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
    addFrameScript(1, &iooSymbol7_621::frame1);
    addFrameScript(2, &iooSymbol7_621::frame2);
    addFrameScript(5, &iooSymbol7_621::frame5);
    addFrameScript(6, &iooSymbol7_621::frame6);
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
    const std::array<bool*, 8> taken{nullptr,           &MyVar::ani1_taken, &MyVar::ani2_taken,
                                     &MyVar::ani3_taken, &MyVar::ani4_taken, &MyVar::ani5_taken,
                                     &MyVar::ani6_taken, &MyVar::ani7_taken};
    Flags all{MyVar::ani1_taken, MyVar::ani2_taken, MyVar::ani3_taken, MyVar::ani4_taken,
              MyVar::ani5_taken, MyVar::ani6_taken, MyVar::ani7_taken};
    for (int k = 1; k <= 7; ++k)
      stackedPickupSpot(this, pt[k], 18, MyVar::aniCount, *taken[k]).retiresWhen(2, all);
  }
};

// ---------------------------------------------------------------- hotspot 3: the egg stand

// The egg stand with three empty cups s1..s3 (frame 1 empty, frame 2 with an egg). A tap on the
// stand while the eggs (38) are selected places one egg in the first empty cup; the player
// selects the eggs again for the next one. With all three in, a drawer slides out of the stand
// on the star (39).
//   1        Stop. If Allegg, show "end". Otherwise the filled cups show filled and mc2 collects
//            the three units of item 38 (eggCount, ytextFun), one per tap (egg1..egg3_hitted).
//   2        Input lock on (2 to 3: the drawer slides out).
//   3        Input lock off.
//   4 "end"  Stop. pt1 item 39 (star_taken), retires hotspot 3.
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
    addFrameScript(1, &iooSymbol4_655::frame1);
    addFrameScript(2, &iooSymbol4_655::frame2);
    addFrameScript(3, &iooSymbol4_655::frame3);
    addFrameScript(4, &iooSymbol4_655::frame4);
  }

  void frame1() {
    stop();
    if (chainTo(this, MyVar::Allegg, "end")) return;
    // The completion test (checks) is the block's: with the third egg in, Allegg and frame 2.
    collectionSpot(this, mc2, 38, MyVar::eggCount,
                   {MyVar::egg1_hitted, MyVar::egg2_hitted, MyVar::egg3_hitted}, {s1, s2, s3},
                   MyVar::Allegg, playFrom(2));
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
// scene "f1") pulls it down; the key (25) was in it.
//   1        Stop. If hook1_hitted, show "end". Otherwise mc (the basket) is the shared-use spot
//            of 24.
//   2        Input lock on (2 to 5: the hook flies up, catches the basket and pulls it down).
//   5        Input lock off; md24 opaque again.
//   6 "end"  Stop. pt1 item 25 (key_taken), retires hotspot 4.
class iooSymbol9_667 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;

  iooSymbol9_667() {
    bind("mc", mc, 1);
    bind("pt1", pt1, 6);
    addFrameScript(1, &iooSymbol9_667::frame1);
    addFrameScript(2, &iooSymbol9_667::frame2);
    addFrameScript(5, &iooSymbol9_667::frame5);
    addFrameScript(6, &iooSymbol9_667::frame6);
  }

  void frame1() {
    stop();
    if (chainTo(this, MyVar::hook1_hitted, "end")) return;
    sharedUseSpot(this, mc, 24, MyVar::hook1_hitted, {MyVar::hook1_hitted, MyVar::hook2_hitted},
                  playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame5() {
    lockOff();
    opaque(24);
  }
  void frame6() {
    stop();
    pickupSpot(this, pt1, 25, MyVar::key_taken).retires(4);
  }
};

// ---------------------------------------------------------------- hotspot 5: the comb board

// A carved board with three empty comb cells, a clue view. Honey (20) poured into the cells
// brings out the numbers at their bottoms, 8, 4 and 5: the code of the three-dial lock of scene
// "f6", whose solution retires this hotspot (MarrSpliceFun3(5)); until then it stays open.
//   1        Stop. If honey_hitted, show "end". Otherwise mc (the board) is the use spot of 20.
//   2        Input lock on (2 to 6: the honey runs into the cells).
//   6        Input lock off.
//   7 "end"  Stop. The numbers in the honey; nothing to take.
class iooSymbol11_672 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;

  iooSymbol11_672() {
    bind("mc", mc, 1);
    addFrameScript(1, &iooSymbol11_672::frame1);
    addFrameScript(2, &iooSymbol11_672::frame2);
    addFrameScript(6, &iooSymbol11_672::frame6);
    addFrameScript(7, &iooSymbol11_672::frame7);
  }

  void frame1() {
    stop();
    if (chainTo(this, MyVar::honey_hitted, "end")) return;
    useSpot(this, mc, 20, MyVar::honey_hitted, playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame6() { lockOff(); }
  void frame7() { stop(); }
};

// ---------------------------------------------------------------- hotspot 6: the counter drawer

// The drawer under the counter, pulled open at once by its handle; the broad leaf (35) lies in it.
//   1        Stop. If open11, show "s1". Otherwise mc (the handle) is an opening spot.
//   2 "s1"   Stop. pt1 item 35 (leaf_taken), retires hotspot 6.
class iooSymbol5_640 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;

  iooSymbol5_640() {
    bind("mc", mc, 1);
    bind("pt1", pt1, 2);
    addFrameScript(1, &iooSymbol5_640::frame1);
    addFrameScript(2, &iooSymbol5_640::frame2);
  }

  void frame1() {
    stop();
    if (chainTo(this, MyVar::open11, "s1")) return;
    openingSpot(this, mc, MyVar::open11, show(2));
  }
  void frame2() {
    stop();
    pickupSpot(this, pt1, 35, MyVar::leaf_taken).retires(6);
  }
};

// ---------------------------------------------------------------- thumbnails

// Hotspot 2: the tin, open ("end" once the ring was used), with the nails not yet taken.
class iooSymbol6_619 : public rt::Clip {
 public:
  std::array<rt::Clip*, 8> pt{};

  iooSymbol6_619() {
    for (int k = 1; k <= 7; ++k) bind("pt" + std::to_string(k), pt[k], 3);
    addFrameScript(1, &iooSymbol6_619::frame1);
    addFrameScript(3, &iooSymbol6_619::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::ant_hitted, "end");
  }
  void frame3() {
    stop();
    hideTaken({{pt[1], MyVar::ani1_taken},
               {pt[2], MyVar::ani2_taken},
               {pt[3], MyVar::ani3_taken},
               {pt[4], MyVar::ani4_taken},
               {pt[5], MyVar::ani5_taken},
               {pt[6], MyVar::ani6_taken},
               {pt[7], MyVar::ani7_taken}});
  }
};

// Hotspot 6: the drawer, open ("s1"), with the leaf until it is taken.
class iooSymbol1_638 : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;

  iooSymbol1_638() {
    bind("pt1", pt1, 3);
    addFrameScript(1, &iooSymbol1_638::frame1);
    addFrameScript(3, &iooSymbol1_638::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::open11, "s1");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::leaf_taken}});
  }
};

}  // namespace

void registerF2Views(rt::ClassRegistry& reg) {
  registerF2Safe(reg);
  reg.add<iooSymbol7_621>("iooSymbol7_621");
  reg.add<iooSymbol4_655>("iooSymbol4_655");
  reg.add<iooSymbol9_667>("iooSymbol9_667");
  reg.add<iooSymbol11_672>("iooSymbol11_672");
  reg.add<iooSymbol5_640>("iooSymbol5_640");
  reg.add<iooSymbol6_619>("iooSymbol6_619");
  reg.add<iooSymbol1_638>("iooSymbol1_638");
}

}  // namespace game
