// The item catalogue: every item of the game in one table, with the flag or flags that mark it
// as picked up, the clips that give it, the places where it is applied and how it leaves the bar.
//
// The captions and picture names of the drawn content (assets/content/inventory.json, written by
// tools/make_inventory.py from this table) and the inventory tests read this table. Item id k
// has the item clip `md<k>` in the bar, frame k of the caption `ntxt` and frame k of the flying
// item `called`.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "state/MyVar.h"

namespace game::catalogue {

// Where a clip that gives or takes an item stands.
enum class Where {
  Main,   // scene "main"
  F1,     // scenes "f1" .. "f6"
  F2,
  F3,
  F4,
  F5,
  F6,
  Loose,  // a loose pickup or the three-step view (placed in one of the scenes)
  Page,   // a page of the inspection panel
};
const char* whereName(Where w);  // "main", "f1", ..., "loose", "panel"

// How a place takes the item.
enum class UseKind {
  Use,         // a use spot: the item leaves the bar there
  Shared,      // one of two or three places of a shared item: it leaves at the last of them
  Kept,        // applied without leaving the bar (item 33)
  Collection,  // a collection spot taking the units of a stacked item one by one
  Socket,      // the multi-item socket of the button page
  Inspect,     // the item's own page of the inspection panel
};

// How the item leaves the bar.
enum class Leaves {
  Use,        // at its use spot (coomonremo)
  LastUse,    // at the last of its places (shared items)
  CountZero,  // when its counter reaches 0 (stacked items)
  OwnPage,    // by the result pickup of its own panel page (PanelSpliceFun)
  Puzzle,     // when the puzzle that needs its clue is solved (PanelSpliceFun)
};

// The table is constant data: its lists are the arrays of the table's own braces, which live
// as long as the table (no copies made at start-up).

// A clip that gives the item, with the taken flags it sets (one per unit of a stacked item).
struct Giver {
  const char* cls;
  Where where;
  std::initializer_list<const char*> taken;
};

// A place where the item is applied, with the used flags set there (a collection spot lists
// its slots in filling order; an inspection page sets none).
struct Place {
  const char* cls;
  Where where;
  UseKind kind;
  std::initializer_list<const char*> used;
};

struct Item {
  int id;
  const char* key;      // short name: pictures are "pic_<key>", item clip symbols "item_<key>"
  const char* caption;  // the text frame `id` of the caption shows
  std::initializer_list<Giver> given;
  std::initializer_list<Place> applied;
  Leaves leaves;
  int panelFrame = 0;    // the inspection panel frame the item opens (0: none)
  bool clue = false;     // its page shows a clue that a puzzle needs
  const char* counter = nullptr;     // stacked items: the record's unit counter
  const char* completion = nullptr;  // stacked items: the record's flag for all slots filled
  bool slowPopIn = false;  // a single item that pops into the bar like a stacked one (item 12)
};

// Every item, ids 1 to 61 in order.
const std::vector<Item>& items();
// The item of that id; null outside 1..61.
const Item* item(int id);

using game::kItemCount;  // 61, named in state/MyVar.h

// The record's fields the table names, for the building blocks: a shared item's used flags at
// all its places (the item leaves the bar once every one is set; empty for an item that never
// leaves at a place, such as 33), and a stacked item's unit counter (null for another item).
// A name the record does not have is a fault of the table that the catalogue tests catch.
std::vector<std::reference_wrapper<bool>> sharedUseFlags(int id);
int32_t* counter(int id);

bool isStacked(int id);
// The item's clip pops into the bar from 0.4 with the default easing at the end of a pickup (the
// stacked items, and a single item marked so); any other pops in from 0.8, bouncing.
bool popsInSlowly(int id);
// Units of a stacked item in the whole game (1 for any other item).
int units(const Item& it);
// Names of the drawn symbols of an item.
std::string pictureSymbol(int id);  // "pic_<key>": the picture, drawn around (0, 0), 150 wide
std::string itemSymbol(int id);     // "item_<key>": the item clip of the bar

}  // namespace game::catalogue
