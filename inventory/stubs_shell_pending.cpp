// TEMPORARY: empty bodies of the shell operations that belong to the inventory bar and to the
// hotspot managers, so that the game links while those areas are being written.
//
// Inventory engineer: implement these Ads methods in your own inventory/*.cpp files and delete
// the inventory block below (or this whole file once the hotspot block is gone too).
// Hotspots engineer: when you implement MarrSpliceFun1..7 and registerHotspotClasses (declared
// in shell/Registry.h) in hotspots/*.cpp, delete the hotspot block below in the same commit.
// The same for registerInventoryClasses (inventory) and registerSceneClasses (scenes).
#include "shell/Ads.h"
#include "shell/Registry.h"

namespace game {

// ---------------------------------------------------------------- scenes (pending)
// Scenes engineer: define registerSceneClasses in scenes/ and delete this line.
void registerSceneClasses(rt::ClassRegistry&) {}

}  // namespace game
