// Pieces of the inventory bar shared by the shell's inventory operations (inventory/*.cpp):
// finding the item clips and slot markers inside the bar, the order of held items, the looks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rt/clip.h"
#include "state/MyVar.h"

namespace game {
class Ads;
}

namespace game::bar {

constexpr double kOffScreen = -500;   // x of parked item clips, the flying item and the glow
constexpr int kItems = kItemCount;    // item clips md1..md61
// Slot markers nn0..nn34: five slots to a page of 380 units, seven pages. The game can put up to
// 31 items in the bar at once, more than the 22 slots once planned, so every page is full of
// slots.
constexpr int kSlots = 35;
// The stacked items, whose clips show their counts in `gtxt`: the item, the shell's refresh that
// also takes it out of the bar when no unit is left, and the refresh of its count alone. Their
// counters are the catalogue's (catalogue::counter). Written once, in inventory/Stacked.cpp.
struct StackedItem {
  int id;
  void (Ads::*refresh)();
  void (Ads::*showCount)();
};
const std::vector<StackedItem>& stackedItems();
const StackedItem* stacked(int id);  // null for an item that is not stacked
constexpr double kSlotPitch = 76;     // 380 / 5
constexpr double kPageStep = 380;     // one scroll step
constexpr double kScrollUpLimit = -2000;   // scrolling up only while content.y >= this
constexpr double kScrollDownLimit = -380;  // scrolling down only while content.y <= this
constexpr double kCentreX = 390, kCentreY = 200;  // where the flying item shows itself
constexpr double kEntryX = 40, kEntryY = 90;      // where it enters the bar (first slot)

// Declares on the shell every clip the bar's code finds by name below the shell's `pannals`:
// `content`, its item clips md1..md61 and slot markers nn0..nn34, and the stacked items'
// `gtxt`, on the frames the bar is up.
void requireParts(Ads& a);

rt::Clip* content(const Ads& a);
rt::Clip* md(const Ads& a, int id);  // item clip, null when missing
rt::Clip* nn(const Ads& a, int i);   // slot marker of position i, null when missing
rt::TextField* counterText(const Ads& a, int id);  // `gtxt` of a stacked item's clip

int positionOf(int id);  // position of id in the inventory order, -1 when not held
void removeFromOrder(int id);

// Every item clip md<k> to frame 1.
void allItemsIdle(const Ads& a);
// Slot markers of positions 0..n-1 to frame 1 (n clamped to the markers there are).
void markersIdle(const Ads& a, size_t n);
// The slot markers of all held positions to frame 1.
void heldMarkersIdle(const Ads& a);
// Each held item clip takes the x and y of the slot marker of its position.
void layout(const Ads& a);
// Caption to the frame of an item, or to "end" (no caption).
void caption(const Ads& a, int id);
void captionEnd(const Ads& a);

// The shell's refresh (with removal at no unit left) of stacked item `id`; nothing for another.
void refreshCounter(Ads& a, int id);
// The refreshes of the five stacked items (inventory/Stacked.cpp): an item with no unit left
// leaves the bar, the others show their counts.
void refreshStacked(Ads& a);
// The same, then every stacked item's counter text once more.
void refreshStackedAndCounts(Ads& a);

// The inspection panel's opening rules, run on every tap of item clip `x` with id `k` after the
// selection has been toggled (inventory/Panel.cpp).
void inspect(Ads& a, rt::Clip* x, int k);
// The item whose page the inspection panel shows on `frame`; 0 for the closed panel.
int pageItem(int frame);

}  // namespace game::bar
