#include "hotspots/Manager.h"

#include <algorithm>

#include "inventory/InventoryClips.h"
#include "shell/Ads.h"
#include "shell/Registry.h"

namespace game {

using rt::TouchKind;

namespace {

// Laid under an open zoom view: takes every touch that reaches it, wherever it is, and draws
// nothing, so the scene around and under the close-up cannot be tapped.
class ZoomCover : public rt::Clip {
 public:
  bool hitsOwnArt(rt::Point) const override { return true; }
};

void showArrows(bool on) {
  if (Ads* a = doc()) {
    if (a->Right_btn) a->Right_btn->visible = on;
    if (a->Left_btn) a->Left_btn->visible = on;
  }
}

// The scene's back button: `Down_btn` of the container that holds the manager.
rt::Clip* backButtonOf(const rt::Clip* manager) {
  rt::Clip* box = manager->parent();
  if (!box) return nullptr;
  if (auto* b = dynamic_cast<dorBox*>(box)) return b->Down_btn;
  return box->child("Down_btn");
}

}  // namespace

void spliceHotspot(std::vector<int>& list, int h) {
  if (list.size() <= 1) return;
  list.erase(std::remove(list.begin() + 1, list.end(), h), list.end());
}

// ---------------------------------------------------------------- the manager

HotspotManager::HotspotManager(std::vector<int>& list, int count)
    : arr_(list), count_(std::clamp(count, 0, kMaxHotspots)) {
  for (int n = 1; n <= count_; ++n) {
    bind("d" + std::to_string(n), d[n]);
    bind("m" + std::to_string(n), m[n]);
  }
  addFrameScript(1, &HotspotManager::frame1);
}

void HotspotManager::frame1() {
  stop();
  MoveFun1();
}

void HotspotManager::setActive(rt::Clip* hotspot, bool active) {
  hotspot->gotoAndStop(active ? 1 : 2);
  // The clear outline exists on the active frame only; it shows when the player asked for it.
  if (rt::Clip* outline = hotspot->child("outline")) {
    const platform::Settings* s = plat().settings;
    outline->visible = s && s->hotspotOutlines;
  }
  // An inactive hotspot takes no touch at all: what stands under it stays reachable.
  hotspot->mouseEnabled = active;
  hotspot->mouseChildren = active;
  hotspot->buttonMode = active;
}

bool HotspotManager::armed(int n) const {
  if (n < 1 || n > count_ || !d[n]) return false;
  return d[n]->mouseEnabled && d[n]->currentFrame() == 1 && d[n]->hasListener(TouchKind::Click);
}

void HotspotManager::MoveFun1() {
  for (int n = 1; n <= count_; ++n) {
    if (!d[n]) continue;
    d[n]->setVar("num", n);
    setActive(d[n], false);
  }
  // The list may grow under us (a reopened view's entry script may add a hotspot): index it.
  for (size_t p = 1; p < arr_.size(); ++p) {
    int h = arr_[p];
    if (h < 1 || h > count_ || !d[h]) continue;  // not a hotspot of this scene
    rt::Clip* hotspot = d[h];
    setActive(hotspot, true);
    hotspot->setVar("num", h);
    if (m[h]) ind[h] = getChildIndex(m[h]);
    hotspot->addListener(TouchKind::Click, this, &HotspotManager::m_fun1);

    // The view that was open when the game was saved opens again.
    if (MyVar::TopCount >= 1 && MyVar::TopCount == h && m[h] && openNum_ != h) {
      hot_ = hotspot;
      view_ = m[h];
      openNum_ = h;
      setActive(hotspot, false);
      MyVar::HitClip = true;
      showArrows(false);
      if (rt::Clip* back = backButtonOf(this)) back->visible = true;
      setFun();
    }
  }
}

void HotspotManager::m_fun1(rt::TouchEvent& e) {
  if (MyVar::HitClip) return;
  rt::Clip* hotspot = e.currentTarget;
  if (!hotspot || hotspot->parent() != this) return;
  int n = static_cast<int>(hotspot->var("num"));
  if (n < 1 || n > count_ || !m[n]) return;

  setActive(hotspot, false);
  hot_ = hotspot;
  view_ = m[n];
  openNum_ = n;
  MyVar::TopCount = n;
  MyVar::HitClip = true;

  showArrows(false);
  if (rt::Clip* back = backButtonOf(this)) back->visible = true;
  setFun();
}

void HotspotManager::cover(bool on) {
  if (!on) {
    if (rt::Clip* c = cover_.get()) removeChild(c);
    cover_.reset();
    return;
  }
  if (!cover_) cover_ = addChild(std::make_shared<ZoomCover>());
}

void HotspotManager::setFun() {
  rt::Clip* view = view_.get();
  if (!view || view->parent() != this) return;
  cover(true);
  bringToTop(view);
  if (rt::Clip* c = cover_.get()) setChildIndex(c, numChildren() - 2);
  view->gotoAndStop(2);
}

void HotspotManager::endFun() {
  MyVar::TopCount = 0;
  showArrows(true);
  if (rt::Clip* back = backButtonOf(this)) back->visible = false;

  // Every zoom view back to its closed look: the open close-up is discarded, and each
  // thumbnail's entry script reads the record again.
  for (int n = 1; n <= count_; ++n)
    if (m[n]) m[n]->gotoAndStop(1);

  cover(false);
  if (rt::Clip* view = view_.get(); view && view->parent() == this && openNum_ >= 1)
    setChildIndex(view, ind[openNum_]);
  openNum_ = 0;
  MyVar::HitClip = false;

  MoveFun1();
}

void HotspotManager::arrSpliceFun(int h) {
  MyVar::TopCount = 0;
  MyVar::HitClip = false;
  bool listed = arr_.size() > 1 && std::find(arr_.begin() + 1, arr_.end(), h) != arr_.end();
  if (!listed) return;
  if (h >= 1 && h <= count_ && d[h]) {
    d[h]->mouseEnabled = false;
    d[h]->mouseChildren = false;
    d[h]->buttonMode = false;
    d[h]->removeListener(TouchKind::Click, this, &HotspotManager::m_fun1);
  }
  spliceHotspot(arr_, h);
}

void HotspotManager::addObjFun(int h) {
  arr_.push_back(h);
  MoveFun1();
}

// ---------------------------------------------------------------- the back-button container

dorBox::dorBox() {
  bind("Down_btn", Down_btn);
  bind("dor", dor);
  addFrameScript(1, &dorBox::frame1);
}

// Runs before the manager's own first script, which shows the button again for a view that
// reopens.
void dorBox::frame1() {
  stop();
  // A scene entered while a page of the inspection panel is open stays under it, out of reach.
  mouseChildren = InvPanel::sceneTouches();
  if (Down_btn) {
    Down_btn->visible = false;
    Down_btn->addListener(TouchKind::Click, this, &dorBox::dfun);
  }
}

void dorBox::dfun(rt::TouchEvent&) {
  if (Ads* a = doc()) a->playSound("button");
  MyVar::TopCount = 0;
  if (Down_btn) Down_btn->visible = false;
  if (dor) dor->endFun();
}

// ---------------------------------------------------------------- the shell's retirements

void Ads::MarrSpliceFun1(int h) { spliceHotspot(MyVar::MArr1, h); }
void Ads::MarrSpliceFun2(int h) { spliceHotspot(MyVar::MArr2, h); }
void Ads::MarrSpliceFun3(int h) { spliceHotspot(MyVar::MArr3, h); }
void Ads::MarrSpliceFun4(int h) { spliceHotspot(MyVar::MArr4, h); }
void Ads::MarrSpliceFun5(int h) { spliceHotspot(MyVar::MArr5, h); }
void Ads::MarrSpliceFun6(int h) { spliceHotspot(MyVar::MArr6, h); }
void Ads::MarrSpliceFun7(int h) { spliceHotspot(MyVar::MArr7, h); }

// ---------------------------------------------------------------- registration

void registerPlaceholderViews(rt::ClassRegistry& reg);  // Placeholders.cpp

void registerHotspotClasses(rt::ClassRegistry& reg) {
  reg.add<Symbol9_91>("Symbol9_91");
  reg.add<Symbol15_560>("Symbol15_560");
  reg.add<Symbol21_618>("Symbol21_618");
  reg.add<Symbol28_678>("Symbol28_678");
  reg.add<Symbol38_753>("Symbol38_753");
  reg.add<Symbol48_817>("Symbol48_817");
  reg.add<Symbol52_862>("Symbol52_862");
  for (int k = 1; k <= 7; ++k) reg.add<dorBox>("dorBox" + std::to_string(k));
  registerPlaceholderViews(reg);
}

}  // namespace game
