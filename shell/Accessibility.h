// The game in words, for a player who hears it instead of seeing it: the name of every control a
// touch can reach, and the lines said as the screen changes. The runtime carries them (a clip's
// accessible name, the stage's describer and its announcements) and the frontends read them; the
// words are the game's own, taken from the content and the catalogue as the screen shows them.
//
// Names, one rule each:
//   a hotspot            its close-up's title ("Chest"), read from the content of its zoom view
//   an item in the bar   its catalogue caption, its count when stacked, "selected" when it is
//   the arrows           "Go to" the room they lead to (the room's name as the scene shows it)
//   the bar's scrolling  "Earlier items", "More items"
//   the top strip        "Hint", "Sound"; the close buttons of the inspection panel and the
//                        sound panel
//   a pickup spot        "Take" the item's caption ("Take Wooden stick")
//   a use spot           "Use the selected item on" the close-up's title
//   an opening spot      "Open" the close-up's title
//   a closer look        "Look closer at" the close-up's title
//   a dial               "Dial 2 of 3, shows 8" (its number as drawn, else its frame)
//   anything else        the words it draws ("Play", "Back", "Step back", "Yes")
// Lines said (the words the screen shows, or the spoken form of what it draws):
//   a close-up opening (its title and line) and its line changing; the room entered; the menu,
//   the introduction and the ending (with the time and the score); a page of the inspection
//   panel; the break screen, the connectivity pop-up, the hint offer and the sound panel as they
//   come; an item taken ("Wooden stick taken"); an item selected or put down; a lock opening.
#pragma once
#include <string>

#include "rt/stage.h"

namespace game::access {

// Registers the describer and the narrator on the stage (at the game's start).
void install(rt::Stage& stage);

// ---- names the building blocks give their spots as they arm them
void namePickup(rt::Clip* spot, int id);
void nameUseSpot(rt::Clip* spot);
void nameOpening(rt::Clip* spot);
void nameCloserLook(rt::Clip* spot);
// Dial `k` (from 1) of `count`.
void nameDial(rt::Clip* dial, int k, int count);
// A control of a puzzle of its own (a tile, a coloured button): `what` names it in the game's
// words, and its state follows as the clip shows it (a tile's picture number: its frame; a
// glowing part is the one chosen).
void namePuzzlePart(rt::Clip* part, std::string what, bool withFrame);

// ---- lines said when something happens that the screen shows by moving it
void sayTaken(int id);
void saySelected(int id, bool selected);
void sayLockOpens(const rt::Clip* from);

// The title of the close-up that a clip stands in (or that a zoom view opens), as the content
// draws it above the close-up ("Chest  ·  Hall" gives "Chest"); empty when it has none.
std::string closeUpTitle(const rt::Clip* c);

}  // namespace game::access
