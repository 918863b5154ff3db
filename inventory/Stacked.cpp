// Stacked items: five items taken several times over and shown once in the bar, with the number
// of units held written on the item clip (`gtxt`). Each has a refresh that also takes the item
// out of the bar when no unit is left, and a refresh of the text only.
#include <string>

#include "inventory/BarParts.h"
#include "shell/Ads.h"
#include "state/MyVar.h"

namespace game {

namespace {

void showCount(const Ads& a, int id, int32_t count) {
  if (rt::TextField* t = bar::counterText(a, id)) {
    t->visible = true;
    t->text = std::to_string(count);
  }
}

// With no unit left the item leaves the bar and the others close up. The bar is laid out again
// only when the item was in it: these refreshes run on every item tap, and a stacked item that
// is not held must not clear the slot marker the tap has just highlighted.
void refreshOrRemove(const Ads& a, int id, int32_t count) {
  if (count <= 0) {
    if (rt::Clip* m = bar::md(a, id)) m->x = bar::kOffScreen;
    bool held = bar::positionOf(id) >= 0;
    bar::removeFromOrder(id);
    if (held && !MyVar::array.empty()) {
      bar::layout(a);
      bar::heldMarkersIdle(a);
    }
  }
  showCount(a, id, count);
}

}  // namespace

void Ads::BtextFun() { refreshOrRemove(*this, 10, MyVar::stickCount); }
void Ads::ctextFun() { refreshOrRemove(*this, 18, MyVar::aniCount); }
void Ads::ytextFun() { refreshOrRemove(*this, 38, MyVar::eggCount); }
void Ads::dtextFun() { refreshOrRemove(*this, 42, MyVar::iconCount); }
void Ads::ptextFun() { refreshOrRemove(*this, 43, MyVar::peesCount); }

void Ads::ntxt_fun() { showCount(*this, 10, MyVar::stickCount); }
void Ads::ntxt1_fun() { showCount(*this, 18, MyVar::aniCount); }
void Ads::ntxt2_fun() { showCount(*this, 38, MyVar::eggCount); }
void Ads::ntxt3_fun() { showCount(*this, 42, MyVar::iconCount); }
void Ads::ntxt4_fun() { showCount(*this, 43, MyVar::peesCount); }

void bar::refreshStacked(Ads& a) {
  a.ctextFun();
  a.BtextFun();
  a.ytextFun();
  a.dtextFun();
  a.ptextFun();
}

void bar::refreshStackedAndCounts(Ads& a) {
  refreshStacked(a);
  a.ntxt_fun();
  a.ntxt1_fun();
  a.ntxt2_fun();
  a.ntxt3_fun();
  a.ntxt4_fun();
}

}  // namespace game
