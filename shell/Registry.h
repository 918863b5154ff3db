// Registration of the game's clip classes, one function per area; registerClasses (Game.cpp)
// calls them all.
#pragma once
#include "rt/clip.h"

namespace game {

void registerShellClasses(rt::ClassRegistry& reg);      // shell/ShellClips.cpp
void registerServiceClasses(rt::ClassRegistry& reg);    // services/
void registerInventoryClasses(rt::ClassRegistry& reg);  // inventory/
void registerHotspotClasses(rt::ClassRegistry& reg);    // hotspots/
void registerSceneClasses(rt::ClassRegistry& reg);      // scenes/

}  // namespace game
