/*
 * Finds the clips of the inventory bar by names built from a number, and places the held items by
 * the order in `MyVar::array`. Each lookup starts again from `content`, so no clip is cached, and
 * a missing clip gives null or a skipped step. A position in the array, counted from 0, is also
 * the number of its `nn` marker. Changing the order moves no clip; that happens when `layout`
 * runs.
 */
#include "inventory/BarParts.h"

#include <algorithm>

#include "shell/Ads.h"
#include "state/MyVar.h"

namespace game::bar {

void requireParts(Ads& a) {
  const std::string content = "pannals/content";
  a.require(content, 4, 10);
  for (int id = 1; id <= kItems; ++id) a.require(content + "/md" + std::to_string(id), 4, 10);
  for (int i = 0; i < kSlots; ++i) a.require(content + "/nn" + std::to_string(i), 4, 10);
  for (const StackedItem& st : stackedItems())
    a.require(content + "/md" + std::to_string(st.id) + "/gtxt", 4, 10);
}

rt::Clip* content(const Ads& a) { return a.pannals ? a.pannals->child("content") : nullptr; }

rt::Clip* md(const Ads& a, int id) {
  rt::Clip* c = content(a);
  return c ? c->child("md" + std::to_string(id)) : nullptr;
}

rt::Clip* nn(const Ads& a, int i) {
  rt::Clip* c = content(a);
  return c ? c->child("nn" + std::to_string(i)) : nullptr;
}

rt::TextField* counterText(const Ads& a, int id) {
  rt::Clip* m = md(a, id);
  return m ? m->childAs<rt::TextField>("gtxt") : nullptr;
}

int positionOf(int id) {
  const auto& order = MyVar::array;
  auto it = std::find(order.begin(), order.end(), id);
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

// Later items move up to close the gap, so a position read earlier with `positionOf` may be stale.
// An id that is not held changes nothing.
void removeFromOrder(int id) {
  auto& order = MyVar::array;
  order.erase(std::remove(order.begin(), order.end(), id), order.end());
}

void allItemsIdle(const Ads& a) {
  rt::Clip* c = content(a);
  if (!c) return;
  for (int id = 1; id <= kItems; ++id)
    if (rt::Clip* m = c->child("md" + std::to_string(id))) m->gotoAndStop(1);
}

void markersIdle(const Ads& a, size_t n) {
  rt::Clip* c = content(a);
  if (!c) return;
  for (size_t i = 0; i < n && i < static_cast<size_t>(kSlots); ++i)
    if (rt::Clip* m = c->child("nn" + std::to_string(i))) m->gotoAndStop(1);
}

void heldMarkersIdle(const Ads& a) { markersIdle(a, MyVar::array.size()); }

void layout(const Ads& a) {
  rt::Clip* c = content(a);
  if (!c) return;
  const auto& order = MyVar::array;
  rt::Clip* last = nullptr;  // the last slot marker met, for positions past the markers
  int lastIndex = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    rt::Clip* m = c->child("md" + std::to_string(order[i]));
    rt::Clip* slot = c->child("nn" + std::to_string(i));
    if (slot) {
      last = slot;
      lastIndex = static_cast<int>(i);
    }
    // The marker is recorded before this skip, so a missing item clip does not spoil `last` for
    // later positions.
    if (!m) continue;
    if (slot) {
      m->x = slot->x;
      m->y = slot->y;
    } else if (last) {
      // More items than slot markers: keep to the same spacing below the last marker.
      m->x = last->x;
      // With all 35 markers present, position 36 lies (36 - 34) * 76 = 152 below marker 34.
      m->y = last->y + (static_cast<int>(i) - lastIndex) * kSlotPitch;
    }
  }
}

void caption(const Ads& a, int id) {
  if (a.ntxt) a.ntxt->gotoAndStop(id);
}

void captionEnd(const Ads& a) {
  if (a.ntxt) a.ntxt->gotoAndStop("end");
}

}  // namespace game::bar
