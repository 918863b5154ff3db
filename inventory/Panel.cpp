// The inspection panel `panel`: frame 1 closed, frames 2..14 the pages of the items of
// MyVar.InwArr in list order, frame 18 the page of item 33 once it has been applied. A tap on an
// inspectable item while the panel is closed opens its page; the closer shuts it again.
#include "inventory/InventoryClips.h"

#include "inventory/BarParts.h"
#include "shell/Ads.h"
#include "state/MyVar.h"

namespace game {

namespace bar {

namespace {
constexpr int kWaterPageFrame = 18;  // the page of item 33, once applied
}  // namespace

void inspect(Ads& a, rt::Clip* x, int k) {
  rt::Clip* panel = a.panel;
  if (!panel || !x) return;

  // Item 33, once applied, opens its page over any page that is not one of frames 2..4, 6..11.
  if (x->name() == "md33" && MyVar::water1_hitted) {
    int f = panel->currentFrame();
    bool keeps = (f >= 2 && f <= 4) || (f >= 6 && f <= 11);
    if (!keeps) panel->gotoAndStop(kWaterPageFrame);
  }

  // An inspectable item opens its page only while the panel is closed, and is then left
  // unselected (the caption and the slot marker keep showing it).
  const auto& list = MyVar::InwArr;
  for (size_t p = 1; p < list.size() && p <= 13; ++p) {
    if (k == list[p] && panel->currentFrame() == 1) {
      x->gotoAndStop(1);
      panel->gotoAndStop(static_cast<int>(p) + 1);
    }
  }
}

int pageItem(int frame) {
  if (frame == kWaterPageFrame) return 33;
  const auto& list = MyVar::InwArr;
  return frame >= 2 && size_t(frame - 1) < list.size() ? list[size_t(frame - 1)] : 0;
}

}  // namespace bar

// ---------------------------------------------------------------- the panel as a modal

InvPanel::InvPanel() {
  addFrameScript(1, &InvPanel::closedFrame);
  for (int f = 2; f <= 18; ++f) addFrameScript(f, &InvPanel::pageFrame);
}

void InvPanel::closedFrame() {
  stop();
  applyToScene();
}

void InvPanel::pageFrame() {
  stop();
  applyToScene();
}

bool InvPanel::sceneTouches() {
  Ads* d = doc();
  return !d || !d->panel || d->panel->currentFrame() == 1;
}

void InvPanel::applyToScene() {
  Ads* d = doc();
  if (!d) return;
  bool on = sceneTouches();
  for (const auto& c : d->children())
    if (c && c->name() == "dorBox") c->mouseChildren = on;
}

// ---------------------------------------------------------------- the closer

fgdxgdfg_181::fgdxgdfg_181() { addFrameScript(1, &fgdxgdfg_181::frame1); }

void fgdxgdfg_181::frame1() {
  buttonMode = true;
  addListener(rt::TouchKind::Click, this, &fgdxgdfg_181::closeFun);
}

void fgdxgdfg_181::closeFun(rt::TouchEvent&) {
  Ads* d = doc();
  if (!d) return;
  d->panMdFun();
  bar::captionEnd(*d);
  if (d->panel) d->panel->gotoAndStop(1);
}

}  // namespace game
