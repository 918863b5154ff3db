// Scene "f1": the thumbnails, the zoom views whose closed look in the room follows their
// close-up. Frame 1: the look before the decisive step; frame 2 holds the close-up; frame 3
// ("end"): the look after it, without the pictures of the items already taken.
#include "hotspots/Blocks.h"
#include "scenes/f1/F1Views.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

// Hotspot 1: the trinket box, its lid up.
uiSymbol3_582::uiSymbol3_582() {
  bind("pt1", pt1, 3);
  addFrameScript(1, &uiSymbol3_582::frame1);
  addFrameScript(3, &uiSymbol3_582::frame3);
}
void uiSymbol3_582::frame1() {
  stop();
  chainTo(this, MyVar::open5, "end");
}
void uiSymbol3_582::frame3() {
  stop();
  hideTaken({{pt1, MyVar::on2_taken}});
}

// Hotspot 2: the thorn bush, withered away from the nest.
uiSymbol7_591::uiSymbol7_591() {
  addFrameScript(1, &uiSymbol7_591::frame1);
  addFrameScript(3, &uiSymbol7_591::frame3);
}
void uiSymbol7_591::frame1() {
  stop();
  chainTo(this, MyVar::green1_hitted, "end");
}
void uiSymbol7_591::frame3() { stop(); }

// Hotspot 3: the glass case, its pane broken.
uiSymbol6_561::uiSymbol6_561() {
  addFrameScript(1, &uiSymbol6_561::frame1);
  addFrameScript(3, &uiSymbol6_561::frame3);
}
void uiSymbol6_561::frame1() {
  stop();
  chainTo(this, MyVar::stone2_hitted, "end");
}
void uiSymbol6_561::frame3() { stop(); }

// Hotspot 4: the tall cabinet, its door open.
uiSymbol9_602::uiSymbol9_602() {
  bind("pt1", pt1, 3);
  addFrameScript(1, &uiSymbol9_602::frame1);
  addFrameScript(3, &uiSymbol9_602::frame3);
}
void uiSymbol9_602::frame1() {
  stop();
  chainTo(this, MyVar::open4, "end");
}
void uiSymbol9_602::frame3() {
  stop();
  hideTaken({{pt1, MyVar::crow_taken}});
}

// Hotspot 5: the trapdoor, open.
uiSymbol2_576::uiSymbol2_576() {
  bind("pt1", pt1, 3);
  addFrameScript(1, &uiSymbol2_576::frame1);
  addFrameScript(3, &uiSymbol2_576::frame3);
}
void uiSymbol2_576::frame1() {
  stop();
  chainTo(this, MyVar::open19, "end");
}
void uiSymbol2_576::frame3() {
  stop();
  hideTaken({{pt1, MyVar::liver_taken}});
}

// Hotspot 6: the music box without its cover.
uiSymbol8_597::uiSymbol8_597() {
  addFrameScript(1, &uiSymbol8_597::frame1);
  addFrameScript(3, &uiSymbol8_597::frame3);
}
void uiSymbol8_597::frame1() {
  stop();
  chainTo(this, MyVar::tool_hitted, "end");
}
void uiSymbol8_597::frame3() { stop(); }

// Hotspot 7: the lamp without its note, and the note on the floor, taken right here.
uiSymbol5_587::uiSymbol5_587() {
  bind("pt1", pt1, 3);
  addFrameScript(1, &uiSymbol5_587::frame1);
  addFrameScript(3, &uiSymbol5_587::frame3);
}
void uiSymbol5_587::frame1() {
  stop();
  chainTo(this, MyVar::hook2_hitted, "end");
}
void uiSymbol5_587::frame3() {
  stop();
  pickupSpot(this, pt1, 41, MyVar::paper_taken);
}

// Hotspot 8: the crank box, its shutter up.
uiSymbol18_608::uiSymbol18_608() {
  bind("pt1", pt1, 3);
  bind("pt2", pt2, 3);
  addFrameScript(1, &uiSymbol18_608::frame1);
  addFrameScript(3, &uiSymbol18_608::frame3);
}
void uiSymbol18_608::frame1() {
  stop();
  chainTo(this, MyVar::rumbam1_hitted, "end");
}
void uiSymbol18_608::frame3() {
  stop();
  hideTaken({{pt1, MyVar::pipe1_taken}, {pt2, MyVar::pipe2_taken}});
}

// Hotspot 9: the strongbox, open.
uiSymbol1_566::uiSymbol1_566() {
  bind("pt1", pt1, 3);
  addFrameScript(1, &uiSymbol1_566::frame1);
  addFrameScript(3, &uiSymbol1_566::frame3);
}
void uiSymbol1_566::frame1() {
  stop();
  chainTo(this, MyVar::puzzlesolved7, "end");
}
void uiSymbol1_566::frame3() {
  stop();
  hideTaken({{pt1, MyVar::roll_taken}});
}

}  // namespace game
