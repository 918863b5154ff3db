// Stacked items: five items taken several times over and shown once in the bar, with the number
// of units held written on the item clip (`gtxt`). Each has a refresh that also takes the item
// out of the bar when no unit is left, and a refresh of the text only.
#include <string>

#include "inventory/BarParts.h"
#include "inventory/Catalogue.h"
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

void Ads::BtextFun() { refreshOrRemove(*this, 10, *catalogue::counter(10)); }
void Ads::ctextFun() { refreshOrRemove(*this, 18, *catalogue::counter(18)); }
void Ads::ytextFun() { refreshOrRemove(*this, 38, *catalogue::counter(38)); }
void Ads::dtextFun() { refreshOrRemove(*this, 42, *catalogue::counter(42)); }
void Ads::ptextFun() { refreshOrRemove(*this, 43, *catalogue::counter(43)); }

void Ads::ntxt_fun() { showCount(*this, 10, *catalogue::counter(10)); }
void Ads::ntxt1_fun() { showCount(*this, 18, *catalogue::counter(18)); }
void Ads::ntxt2_fun() { showCount(*this, 38, *catalogue::counter(38)); }
void Ads::ntxt3_fun() { showCount(*this, 42, *catalogue::counter(42)); }
void Ads::ntxt4_fun() { showCount(*this, 43, *catalogue::counter(43)); }

const std::vector<bar::StackedItem>& bar::stackedItems() {
  static const std::vector<StackedItem> table = {
      {10, &Ads::BtextFun, &Ads::ntxt_fun},  {18, &Ads::ctextFun, &Ads::ntxt1_fun},
      {38, &Ads::ytextFun, &Ads::ntxt2_fun}, {42, &Ads::dtextFun, &Ads::ntxt3_fun},
      {43, &Ads::ptextFun, &Ads::ntxt4_fun},
  };
  return table;
}

const bar::StackedItem* bar::stacked(int id) {
  for (const StackedItem& st : stackedItems())
    if (st.id == id) return &st;
  return nullptr;
}

void bar::refreshCounter(Ads& a, int id) {
  if (const StackedItem* st = stacked(id)) (a.*(st->refresh))();
}

void bar::refreshStacked(Ads& a) {
  for (const StackedItem& st : stackedItems()) (a.*(st.refresh))();
}

void bar::refreshStackedAndCounts(Ads& a) {
  refreshStacked(a);
  for (const StackedItem& st : stackedItems()) (a.*(st.showCount))();
}

}  // namespace game
