// Scene "f6", hotspot 1: the gate. Its close-up, the brass reader that holds the bolts, takes the
// paper roll (item 61) and then a turn of its handle; the view closes itself, and its zoom view,
// the ending clip, plays the escape through the gate in the room and hands over to the ending
// screen.
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "shell/Ads.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// The gate's reader, a self-closing view.
//   1         Stop. If roll_hitted, show "s1". Otherwise mc (the slot) is the use spot of item 61,
//             showing frame 2 at once.
//   2 "s1"    Stop. If open23, show "end". Otherwise mc2 (the handle) is an opening spot playing
//             from frame 3.
//   3         Input lock on (3 to 25: the roll feeds through, the bolts draw back).
//   25        Input lock off; hotspot 1 retired; the view closes, and the ending clip plays on.
//   26 "end"  Stop. Reached only when a game saved in the middle of the turn is continued:
//             hotspot 1 is retired here too; the back button then closes the view and the ending
//             clip plays the escape.
class rrSymbol19_916 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* mc2 = nullptr;

  rrSymbol19_916() {
    bind("mc", mc, 1);
    bind("mc2", mc2, 2);
    requireLabel("s1");
    requireLabel("end");
    requireFrame(2);
    requireFrame(3);
    frameScripts(this, {{1, &rrSymbol19_916::frame1}, {2, &rrSymbol19_916::frame2},
                        {3, &rrSymbol19_916::frame3}, {25, &rrSymbol19_916::frame25},
                        {26, &rrSymbol19_916::frame26}});
  }

  void frame1() {
    stop();
    if (chainTo(this, MyVar::roll_hitted, "s1")) return;
    useSpot(this, mc, 61, MyVar::roll_hitted, show(2));
  }
  void frame2() {
    stop();
    if (chainTo(this, MyVar::open23, "end")) return;
    openingSpot(this, mc2, MyVar::open23, playFrom(3));
  }
  void frame3() { lockOn(); }
  void frame25() {
    lockOff();
    selfClose(this, 1);  // discards this view: nothing of it may be touched after
  }
  void frame26() {
    stop();
    retireHotspot(this, 1);
  }
};

// The ending clip, the zoom view of hotspot 1 (its thumbnail).
//   1         Stop. If open24, show "end". Otherwise, once open23 is set, play from frame 3;
//             before that it holds the bolted gate.
//   2         Stop. The exit's close-up (`view`).
//   3         open24 set: the escape has begun; input lock on.
//   4         Input lock on; the left arrow hidden; the break timer stopped; TopCount 0; the
//             shell's gameStatus set (no break screen comes any more). 4 to 57: the bolts slide
//             off, the gate swings open, the player walks out into the light. The clip stands
//             above everything else of the room from here, so that the light it ends in covers
//             the room whole: the hotspots' marks and the loose things on the floor too.
//   8         The gate's sound as it swings open.
//   57 "end"  Stop. Input lock off; the clock stops and the bar's items stop reacting
//             (allremovedfuns); the shell shows the ending, "finalpages", with the score.
// A continued game saved after frame 3 lands on "end" at once and so shows the ending again.
class rrSymbol18_914 : public rt::Clip {
 public:
  rrSymbol18_914() {
    requireLabel("end");
    requireFrame(3);
    frameScripts(this, {{1, &rrSymbol18_914::frame1}, {2, &rrSymbol18_914::frame2},
                        {3, &rrSymbol18_914::frame3}, {4, &rrSymbol18_914::frame4},
                        {8, &rrSymbol18_914::frame8}, {57, &rrSymbol18_914::frame57}});
  }

  void frame1() {
    stop();
    if (chainTo(this, MyVar::open24, "end")) return;
    if (MyVar::open23) gotoAndPlay(3);
  }
  void frame2() { stop(); }
  // The gate's view has just closed itself with the input lock off (its frame 25): the lock goes
  // on here, as the escape begins, so that no tap falls between the two (a press on the left
  // arrow walked out of the escape, a hotspot opened a view over it).
  void frame3() {
    MyVar::open24 = true;
    lockOn();
  }
  void frame4() {
    lockOn();
    if (rt::Clip* room = parent()) room->bringToTop(this);
    Ads* a = shell();
    if (!a) return;
    if (a->Left_btn) a->Left_btn->visible = false;
    a->stopBreakTimer();
    MyVar::TopCount = 0;
    a->gameStatus = true;
  }
  void frame8() {
    if (Ads* a = shell()) a->playSound("gate");
  }
  void frame57() {
    stop();
    lockOff();
    Ads* a = shell();
    if (!a) return;
    a->allremovedfuns();
    a->gotoAndStop("finalpages");  // takes the scene, and this clip, off the stage
  }
};

}  // namespace

void registerF6Gate(rt::ClassRegistry& reg) {
  ESCAPE_CLIP(reg, rrSymbol19_916);
  ESCAPE_CLIP(reg, rrSymbol18_914);
}
}  // namespace game
