// Scene navigation: the seven scene frames 4..10 in a row from "main" to "f6", their entry
// script and the two arrows.
#include <array>

#include "inventory/BarParts.h"
#include "shell/Ads.h"

namespace game {

using rt::TouchKind;

namespace {

struct SceneInfo {
  int frame;
  const char* label;
  const char* left;   // "" = none
  const char* right;
  bool showLeft;      // the entry makes the left arrow visible
};

constexpr std::array<SceneInfo, 7> kScenes{{
    {4, "main", "", "f1", false},
    {5, "f1", "main", "f2", true},
    {6, "f2", "f1", "f3", true},
    {7, "f3", "f2", "f4", false},
    {8, "f4", "f3", "f5", false},
    {9, "f5", "f4", "f6", false},
    {10, "f6", "f5", "f6", false},
}};

const SceneInfo* sceneOf(int frame) {
  for (const auto& s : kScenes)
    if (s.frame == frame) return &s;
  return nullptr;
}

}  // namespace

void Ads::sceneEntry() {
  stop();
  const SceneInfo* s = sceneOf(currentFrame());
  if (!s) return;
  bool isMain = s->frame == 4;

  if (isMain) {
    if (watch_vid) watch_vid->visible = false;
    if (walk_btn) walk_btn->addListener(TouchKind::Click, this, &Ads::walk_fun);
    coomonfunscalls();
  }

  // An arrow the entry does not mention keeps its visibility.
  if (Right_btn) {
    Right_btn->visible = true;
    Right_btn->addListener(TouchKind::Press, this, &Ads::Right_btnFun);
  }
  if (Left_btn) {
    if (s->showLeft) Left_btn->visible = true;
    if (!isMain) Left_btn->addListener(TouchKind::Press, this, &Ads::Left_btnFun);
  }

  Rstr = s->right;
  Tstr = s->left;
  MyVar::ZoomCount = s->label;

  if (isMain) {
    if (MyVar::bgf == 2)
      MyVar::bgf = 3;
    else if (BlackTw1)
      BlackTw1->visible = false;
  }

  // The scene is remembered for Continue; the write reaches the device with the next save.
  MyVar::lastFrame = s->frame;
  if (MyVar::so) MyVar::so->set("lastFrame", static_cast<int32_t>(s->frame));

  coomonfunscalls();
}

void Ads::Right_btnFun(rt::TouchEvent&) {
  // No item stays selected and the caption is blanked.
  if (ntxt) ntxt->gotoAndStop("end");
  bar::allItemsIdle(*this);
  bar::heldMarkersIdle(*this);
  playSound("button");
  if (!Rstr.empty()) gotoAndStop(Rstr);
}

void Ads::Left_btnFun(rt::TouchEvent&) {
  playSound("button");
  if (!Tstr.empty()) gotoAndStop(Tstr);
}

void Ads::Down_btnFun(rt::TouchEvent&) { playSound("button"); }

}  // namespace game
