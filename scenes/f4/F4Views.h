// Scene "f4", the Cellar: the registration of its clip classes (the classes themselves live in
// scenes/f4/Views.cpp and Thumbnails.cpp).
#pragma once
#include "rt/clip.h"

namespace game {

void registerF4Views(rt::ClassRegistry& reg);       // the nine close-ups
void registerF4Thumbnails(rt::ClassRegistry& reg);  // the five thumbnails

// Both of the above.
inline void registerF4(rt::ClassRegistry& reg) {
  registerF4Views(reg);
  registerF4Thumbnails(reg);
}

}  // namespace game
