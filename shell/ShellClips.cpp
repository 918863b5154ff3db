/*
 * Drives the shell's own screens from scripts tied to frame numbers: when a clip reaches such a
 * frame, the script stops it, switches its touch flags or calls the shell. The shell is looked up
 * through doc() each time and skipped when absent, so the clips keep no pointer of their own to
 * it. registerShellClasses makes these classes, and the shell itself, available by symbol name.
 */
#include "shell/ShellClips.h"

#include "shell/Ads.h"
#include "shell/Registry.h"

namespace game {

using rt::TouchKind;

// ---------------------------------------------------------------- splash

Symbol1copy173_27::Symbol1copy173_27() {
  addFrameScript(1, &Symbol1copy173_27::frame1);
  addFrameScript(kAdFrame, &Symbol1copy173_27::frame245);
  addFrameScript(kMenuFrame, &Symbol1copy173_27::frame250);
}

void Symbol1copy173_27::frame1() {
  stop();
  // Asked for before the hold, so the ad has the 5 s and the frames up to 245 to load.
  if (Ads* d = doc()) d->preloadInterstitialAd();
  if (stage()) stage()->setTimeout(kHoldMs, [this] { gotoAndPlay(2); }, this);
}

void Symbol1copy173_27::frame245() {
  if (Ads* d = doc()) d->showPendingInterstitial();
}

void Symbol1copy173_27::frame250() {
  stop();
  if (Ads* d = doc()) d->gotoAndStop("playpage");
}

// ---------------------------------------------------------------- fade overlay

waedsads_79::waedsads_79() {
  addFrameScript(1, &waedsads_79::frame1);
  addFrameScript(2, &waedsads_79::frame2);
  addFrameScript(3, &waedsads_79::frame3);
  addFrameScript(6, &waedsads_79::frame6);
  addFrameScript(7, &waedsads_79::frame7);
}

void waedsads_79::frame1() {
  mouseEnabled = false;
  mouseChildren = false;
  stop();
}

void waedsads_79::frame2() {
  // Disables comes one frame before the switch in frame 3 and Enables three frames after it, so
  // the pair brackets the change of screen.
  if (Ads* d = doc()) d->Disables();
}

void waedsads_79::frame3() {
  // Any bgf other than 1 leads to "main", whose entry script turns a 2 into 3.
  if (Ads* d = doc()) d->gotoAndStop(MyVar::bgf == 1 ? "inst" : "main");
}

void waedsads_79::frame6() {
  if (Ads* d = doc()) d->Enables();
}

void waedsads_79::frame7() { stop(); }

// ---------------------------------------------------------------- break host

Symbol70copy2_29::Symbol70copy2_29() {
  bind("ins", ins, 2, 3);
  addFrameScript(1, &Symbol70copy2_29::frame1);
  // Frames 2 and 4 only switch the touch flag; the stop sits on the frame after each, 3 and 5, for
  // when the clip is playing.
  addFrameScript(2, &Symbol70copy2_29::frameAdv);
  addFrameScript(3, &Symbol70copy2_29::frameStop);
  addFrameScript(4, &Symbol70copy2_29::frameEnds);
  addFrameScript(5, &Symbol70copy2_29::frameStop);
}

void Symbol70copy2_29::frame1() {
  mouseEnabled = false;
  // Stays false in the later frames too, so once frameAdv enables touches they go to the host and
  // not to the countdown inside it.
  mouseChildren = false;
  stop();
}

void Symbol70copy2_29::frameStop() { stop(); }

// The break screen is modal: the host takes every touch that lands on the countdown's drawing
// (the whole screen) and does nothing with it, so the game beneath cannot be played.
void Symbol70copy2_29::frameAdv() { mouseEnabled = true; }

void Symbol70copy2_29::frameEnds() { mouseEnabled = false; }

// ---------------------------------------------------------------- mute panel

Symbol199copy_409::Symbol199copy_409() {
  bind("bg_snd", bg_snd, 1, 1);
  bind("e_snd", e_snd, 1, 1);
  bind("cls", cls, 1, 1);
  bind("rateBtn", rateBtn, 1, 1);
  addFrameScript(1, &Symbol199copy_409::frame1);
}

// Run whenever the panel is created: it re-reads the switches.
void Symbol199copy_409::frame1() {
  Ads* d = doc();
  if (!d) return;
  if (bg_snd) {
    bg_snd->addListener(TouchKind::Click, d, &Ads::bg_fun);
    bg_snd->gotoAndStop(d->bg_mut ? 2 : 1);
  }
  if (e_snd) {
    e_snd->addListener(TouchKind::Click, d, &Ads::e_fun);
    e_snd->gotoAndStop(d->ef_mut ? 2 : 1);
  }
  if (cls) cls->addListener(TouchKind::Click, d, &Ads::cls_fun);
  if (rateBtn) rateBtn->addListener(TouchKind::Press, d, &Ads::rateFun);
}

// ---------------------------------------------------------------- registration

void registerShellClasses(rt::ClassRegistry& reg) {
  // This name must match the one Game::start passes to setRoot.
  reg.add<Ads>("Ads");
  reg.add<Symbol1copy173_27>("Symbol1copy173_27");
  reg.add<waedsads_79>("waedsads_79");
  reg.add<Symbol70copy2_29>("Symbol70copy2_29");
  reg.add<Symbol199copy_409>("Symbol199copy_409");
}

}  // namespace game
