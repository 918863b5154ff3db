// Scene "f5", the Attic: the close-ups of hotspots 1, 2, 3, 5 and 6 of the hotspot manager
// Symbol48_817 (the dial safe of hotspot 4 is in DialLock.cpp).
//
//   hotspot  close-up          needs                          gives
//   1        oiuSymbol10_841   a tap (open7)                  item 23
//   2        oiuSymbol14_851   nothing                        item 54
//   3        oiuSymbol6_830    item 39 (star_hitted)          item 40
//   4        oiuSymbol2_820    dials on 1, 8, 6 and the clues one unit of 43
//                              board1_hitted, glass3_hitted
//   5        oiuSymbol8_835    a tap (open25)                 item 2
//   6        oiuSymbol12_846   item 11, shared (rumbam2_hitted) item 46
//
// Every hotspot retires itself when its item is taken. Drawn content:
// assets/content/scenes/f5.json.
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// ---------------------------------------------------------------- hotspot 1: the old trunk

// A trunk with a broken clasp: a tap opens it at once (no animation); the iron hook (23) lies
// inside.
//   1        Stop. If open7, show "s1". Otherwise mc (the lid) is an opening spot, showing
//            frame 2 at once.
//   2 "s1"   Stop. pt1 item 23 (hook1_taken), retires hotspot 1.
class oiuSymbol10_841 : public OneStepView {
 public:
  oiuSymbol10_841()
      : OneStepView(OneStepRule::opening(MyVar::open7)
                        .end(2, "s1")
                        .pickup("pt1", 23, MyVar::hook1_taken)
                        .retires(1)) {}
};

// ---------------------------------------------------------------- hotspot 2: the board

// The board with three windows (54) leans behind the crate, there for the taking.
//   1        Stop. pt1 item 54 (board_taken), retires hotspot 2.
class oiuSymbol14_851 : public rt::Clip {
 public:
  oiuSymbol14_851() {
    bind("pt1", pt1, 1);
    frameScripts(this, {{1, &oiuSymbol14_851::frame1}});
  }
  rt::Clip* pt1 = nullptr;

  void frame1() {
    stop();
    pickupSpot(this, pt1, 54, MyVar::board_taken).retires(2);
  }
};

// ---------------------------------------------------------------- hotspot 3: the star plaque

// A wooden plaque with a star-shaped hollow; the star (39) opens it on the round disc (40).
//   1        Stop. If star_hitted, show "end". Otherwise mc is the use spot of item 39.
//   2        Input lock on (2 to 4: the plaque swings open).
//   4        Input lock off.
//   5 "end"  Stop. pt1 item 40 (circle_taken), retires hotspot 3.
class oiuSymbol6_830 : public OneStepView {
 public:
  oiuSymbol6_830()
      : OneStepView(OneStepRule::use(39, MyVar::star_hitted)
                        .sequence(2, 4)
                        .end(5)
                        .pickup("pt1", 40, MyVar::circle_taken)
                        .retires(3)) {}
};

// ---------------------------------------------------------------- hotspot 5: the chimney

// A loose brick in the chimney: a tap slides it out; the stone (2) was hidden behind it.
//   1        Stop. If open25, show "end". Otherwise mc (the brick) is an opening spot.
//   2        Input lock on (2 to 5: the brick slides out and falls).
//   5        Input lock off.
//   6 "end"  Stop. pt1 item 2 (stone_taken), retires hotspot 5.
class oiuSymbol8_835 : public OneStepView {
 public:
  oiuSymbol8_835()
      : OneStepView(OneStepRule::opening(MyVar::open25)
                        .sequence(2, 5)
                        .end(6)
                        .pickup("pt1", 2, MyVar::stone_taken)
                        .retires(5)) {}
};

// ---------------------------------------------------------------- hotspot 6: the winch box

// An iron box with a square socket beside a shut flap. The crank handle (item 11, shared with
// the Library's iron box) winds the flap up; the spring (46) lies behind it.
//   1        Stop. If rumbam2_hitted, show "end". Otherwise mc (the socket) is the shared-use
//            spot of item 11.
//   2        Input lock on (2 to 3: the flap winds up).
//   3        Input lock off; md11 opaque again.
//   4 "end"  Stop. pt1 item 46 (zzz_taken), retires hotspot 6.
class oiuSymbol12_846 : public OneStepView {
 public:
  oiuSymbol12_846()
      : OneStepView(OneStepRule::sharedUse(11, MyVar::rumbam2_hitted)
                        .sequence(2, 3)
                        .end(4)
                        .pickup("pt1", 46, MyVar::zzz_taken)
                        .retires(6)) {}
};

}  // namespace

void registerF5Views(rt::ClassRegistry& reg) {
  ESCAPE_CLIP(reg, oiuSymbol10_841);
  ESCAPE_CLIP(reg, oiuSymbol14_851);
  ESCAPE_CLIP(reg, oiuSymbol6_830);
  ESCAPE_CLIP(reg, oiuSymbol8_835);
  ESCAPE_CLIP(reg, oiuSymbol12_846);
}

}  // namespace game
