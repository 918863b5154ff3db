#include "scenes/f3/Symbol7_147.h"

#include "hotspots/Blocks.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

Symbol7_147::Symbol7_147() {
  bind("mc", mc, 1);
  bind("mc1", mc1, 2);
  bind("mc2", mc2, 3);
  requireLabel("end");
  requireLabel("s1");
  requireLabel("s2");
  requireFrame(2);
  requireFrame(3);
  requireFrame(4);
  addFrameScript(1, &Symbol7_147::frame1);
  addFrameScript(2, &Symbol7_147::frame2);
  addFrameScript(3, &Symbol7_147::frame3);
  addFrameScript(4, &Symbol7_147::frame4);
  addFrameScript(10, &Symbol7_147::frame10);
  addFrameScript(11, &Symbol7_147::frame11);
}

// 1: Stop. If villu_hitted, show "s1". Otherwise mc is the use spot for item 6: shows frame 2.
void Symbol7_147::frame1() {
  stop();
  if (chainTo(this, MyVar::villu_hitted, "s1")) return;
  useSpot(this, mc, 6, MyVar::villu_hitted, show(2));
}

// 2 ("s1"): Stop. If mini_hitted, show "s2". Otherwise mc1 is the use spot for item 7: shows
//    frame 3. (So item 7 is taken only after item 6.)
void Symbol7_147::frame2() {
  stop();
  if (chainTo(this, MyVar::mini_hitted, "s2")) return;
  useSpot(this, mc1, 7, MyVar::mini_hitted, show(3));
}

// 3 ("s2"): Stop. If open1, show "end". Otherwise mc2 is an opening spot: open1, plays from 4.
void Symbol7_147::frame3() {
  stop();
  if (chainTo(this, MyVar::open1, "end")) return;
  openingSpot(this, mc2, MyVar::open1, playFrom(4));
}

void Symbol7_147::frame4() { lockOn(); }    // frames 4 to 10: the arrow flies
void Symbol7_147::frame10() { lockOff(); }
void Symbol7_147::frame11() { stop(); }     // "end": the opened look; nothing to take

dvghSymbol7_148::dvghSymbol7_148() {
  bind("hit", hit);
  requireFrame(2);
  addFrameScript(1, &dvghSymbol7_148::frame1);
}

// 1: Stop; with open1 set, play from frame 2. The later frames have no scripts, so after the
// last one the clip comes round to frame 1 and this script starts the animation again. When it
// comes round by playing it simply plays on: the same loop, and the clip counts as a repeating
// one (it has wrapped) for whoever waits for the screen to come to rest. Frame 1 then shows the
// target with the arrow in it, as the animation does.
void dvghSymbol7_148::frame1() {
  if (hit) hit->visible = MyVar::open1;
  if (hasWrapped() && isPlaying() && MyVar::open1) return;
  stop();
  if (MyVar::open1) gotoAndPlay(2);
}

void registerThreeStepView(rt::ClassRegistry& reg) {
  reg.add<Symbol7_147>("Symbol7_147");
  reg.add<dvghSymbol7_148>("dvghSymbol7_148");
}

}  // namespace game
