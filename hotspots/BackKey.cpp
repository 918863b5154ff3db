#include "hotspots/BackKey.h"

#include "hotspots/Manager.h"
#include "shell/Ads.h"

namespace game {

namespace {

// The first clip named `Down_btn` inside c that shows on the stage.
rt::Clip* shownBackButton(rt::Clip* c) {
  for (const auto& k : c->children()) {
    if (!k || !k->visible) continue;
    if (k->name() == "Down_btn" && k->visibleOnStage()) return k.get();
    if (rt::Clip* b = shownBackButton(k.get())) return b;
  }
  return nullptr;
}

}  // namespace

rt::Clip* backControl() {
  Ads* a = doc();
  if (!a) return nullptr;
  if (a->mutStart && a->mute_bg)
    if (rt::Clip* close = a->mute_bg->child("cls")) return close;
  if (a->panel && a->panel->currentFrame() != 1)
    if (rt::Clip* closer = a->panel->child("close_btn")) return closer;
  auto* box = a->childAs<dorBox>("dorBox");
  if (!box || !box->visibleOnStage()) return nullptr;
  if (box->Down_btn && box->Down_btn->visibleOnStage()) return box->Down_btn;
  // A closer look inside the open close-up, with its own back button. While a close-up is open
  // the key stays its Back even when no back button shows for a moment (an opening sequence):
  // it then presses nothing, rather than leaving the game from inside a close-up.
  HotspotManager* m = box->dor;
  rt::Clip* view = m ? m->viewClip() : nullptr;
  if (!view || view->currentFrame() != 2) return nullptr;
  rt::Clip* own = shownBackButton(view);
  return own ? own : box->Down_btn;
}

}  // namespace game
