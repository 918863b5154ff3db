// Scene "main": the thumbnails, the zoom views whose closed look in the room follows their
// close-up. Frame 1: the look before the decisive step; frame 2 holds the close-up; frame 3: the
// look after it, without the pictures of the items already taken.
#include "hotspots/Blocks.h"
#include "scenes/main/MainViews.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

// Hotspot 1: the painting, its fine print readable once the glass has passed over it.
wqSymbol6_111::wqSymbol6_111() {
  addFrameScript(1, &wqSymbol6_111::frame1);
  addFrameScript(3, &wqSymbol6_111::frame3);
}
void wqSymbol6_111::frame1() {
  stop();
  chainTo(this, MyVar::glass3_hitted, "end");
}
void wqSymbol6_111::frame3() { stop(); }

// Hotspot 2: the chest, open once its lid was lifted.
wqSymbol7_140::wqSymbol7_140() {
  bind("pt1", pt1, 3);
  bind("pt2", pt2, 3);
  addFrameScript(1, &wqSymbol7_140::frame1);
  addFrameScript(3, &wqSymbol7_140::frame3);
}
void wqSymbol7_140::frame1() {
  stop();
  chainTo(this, MyVar::open9, "s1");
}
void wqSymbol7_140::frame3() {
  stop();
  hideTaken({{pt1, MyVar::vaali_taken}, {pt2, MyVar::kal_taken}});
}

// Hotspot 3: the table's drawer, pulled out.
wqSymbol5_107::wqSymbol5_107() {
  addFrameScript(1, &wqSymbol5_107::frame1);
  addFrameScript(3, &wqSymbol5_107::frame3);
}
void wqSymbol5_107::frame1() {
  stop();
  chainTo(this, MyVar::open16, "end");
}
void wqSymbol5_107::frame3() { stop(); }

// Hotspot 4: the box on the table, its lid up.
wqSymbol3_99::wqSymbol3_99() {
  bind("pt1", pt1, 3);
  addFrameScript(1, &wqSymbol3_99::frame1);
  addFrameScript(3, &wqSymbol3_99::frame3);
}
void wqSymbol3_99::frame1() {
  stop();
  chainTo(this, MyVar::open17, "end");
}
void wqSymbol3_99::frame3() {
  stop();
  hideTaken({{pt1, MyVar::button3_taken}});
}

// Hotspot 5: the cupboard, its door open.
wqSymbol2_92::wqSymbol2_92() {
  bind("pt1", pt1, 3);
  addFrameScript(1, &wqSymbol2_92::frame1);
  addFrameScript(3, &wqSymbol2_92::frame3);
}
void wqSymbol2_92::frame1() {
  stop();
  chainTo(this, MyVar::open18, "end");
}
void wqSymbol2_92::frame3() {
  stop();
  hideTaken({{pt1, MyVar::paste_taken}});
}

// Hotspot 6: the wall panel, swung open once the sequence was right.
wqSymbol1_117::wqSymbol1_117() {
  bind("pt1", pt1, 3);
  addFrameScript(1, &wqSymbol1_117::frame1);
  addFrameScript(3, &wqSymbol1_117::frame3);
}
void wqSymbol1_117::frame1() {
  stop();
  chainTo(this, MyVar::puzzlesolved6, "end");
}
void wqSymbol1_117::frame3() {
  stop();
  hideTaken({{pt1, MyVar::needle_taken}});
}

}  // namespace game
