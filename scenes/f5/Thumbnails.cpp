// Scene "f5": the thumbnails, the zoom views whose closed look in the attic follows their
// close-up. Frame 1: the look before the decisive step; frame 2 holds the close-up; frame 3
// ("end"): the look after it, without the pictures of the items already taken. The board's
// zoom view has one closed look only, whose board picture goes once the board is taken.
//   oiuSymbol9_839   hotspot 1  open7           pt1 hook1_taken
//   oiuSymbol13_849  hotspot 2  (one look)      pt1 board_taken
//   oiuSymbol5_829   hotspot 3  star_hitted     pt1 circle_taken
//   oiuSymbol1_818   hotspot 4  puzzlesolved4   pt2 pees3_taken
//   oiuSymbol7_834   hotspot 5  open25          pt1 stone_taken
//   oiuSymbol11_845  hotspot 6  rumbam2_hitted  nothing
#include "hotspots/Blocks.h"
#include "rt/clip.h"
#include "scenes/f5/F5Views.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// Hotspot 1: the trunk, open, and the hook while it lies there.
class oiuSymbol9_839 : public rt::Clip {
 public:
  oiuSymbol9_839() {
    bind("pt1", pt1, 3);
    addFrameScript(1, &oiuSymbol9_839::frame1);
    addFrameScript(3, &oiuSymbol9_839::frame3);
  }
  rt::Clip* pt1 = nullptr;
  void frame1() {
    stop();
    chainTo(this, MyVar::open7, "end");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::hook1_taken}});
  }
};

// Hotspot 2: the crate with the board leaning on it until the board is taken.
class oiuSymbol13_849 : public rt::Clip {
 public:
  oiuSymbol13_849() {
    bind("pt1", pt1, 1);
    addFrameScript(1, &oiuSymbol13_849::frame1);
  }
  rt::Clip* pt1 = nullptr;
  void frame1() {
    stop();
    hideTaken({{pt1, MyVar::board_taken}});
  }
};

// Hotspot 3: the star plaque, open on the disc.
class oiuSymbol5_829 : public rt::Clip {
 public:
  oiuSymbol5_829() {
    bind("pt1", pt1, 3);
    addFrameScript(1, &oiuSymbol5_829::frame1);
    addFrameScript(3, &oiuSymbol5_829::frame3);
  }
  rt::Clip* pt1 = nullptr;
  void frame1() {
    stop();
    chainTo(this, MyVar::star_hitted, "end");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::circle_taken}});
  }
};

// Hotspot 4: the dial safe, open on the gear piece.
class oiuSymbol1_818 : public rt::Clip {
 public:
  oiuSymbol1_818() {
    bind("pt2", pt2, 3);
    addFrameScript(1, &oiuSymbol1_818::frame1);
    addFrameScript(3, &oiuSymbol1_818::frame3);
  }
  rt::Clip* pt2 = nullptr;
  void frame1() {
    stop();
    chainTo(this, MyVar::puzzlesolved4, "end");
  }
  void frame3() {
    stop();
    hideTaken({{pt2, MyVar::pees3_taken}});
  }
};

// Hotspot 5: the chimney with its brick out, and the stone behind it.
class oiuSymbol7_834 : public rt::Clip {
 public:
  oiuSymbol7_834() {
    bind("pt1", pt1, 3);
    addFrameScript(1, &oiuSymbol7_834::frame1);
    addFrameScript(3, &oiuSymbol7_834::frame3);
  }
  rt::Clip* pt1 = nullptr;
  void frame1() {
    stop();
    chainTo(this, MyVar::open25, "end");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::stone_taken}});
  }
};

// Hotspot 6: the winch box, its flap up.
class oiuSymbol11_845 : public rt::Clip {
 public:
  oiuSymbol11_845() {
    addFrameScript(1, &oiuSymbol11_845::frame1);
    addFrameScript(3, &oiuSymbol11_845::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::rumbam2_hitted, "end");
  }
  void frame3() { stop(); }
};

}  // namespace

void registerF5Thumbnails(rt::ClassRegistry& reg) {
  reg.add<oiuSymbol9_839>("oiuSymbol9_839");
  reg.add<oiuSymbol13_849>("oiuSymbol13_849");
  reg.add<oiuSymbol5_829>("oiuSymbol5_829");
  reg.add<oiuSymbol1_818>("oiuSymbol1_818");
  reg.add<oiuSymbol7_834>("oiuSymbol7_834");
  reg.add<oiuSymbol11_845>("oiuSymbol11_845");
}

}  // namespace game
