// Scene "f5", the Attic: the registration of its clip classes (the classes themselves live in
// scenes/f5/Views.cpp, DialLock.cpp and Thumbnails.cpp).
#pragma once
#include "rt/clip.h"

namespace game {

void registerF5Views(rt::ClassRegistry& reg);       // the five close-ups but the dial safe
void registerF5DialLock(rt::ClassRegistry& reg);    // the dial safe
void registerF5Thumbnails(rt::ClassRegistry& reg);  // the six thumbnails

// All of the above.
inline void registerF5(rt::ClassRegistry& reg) {
  registerF5Views(reg);
  registerF5DialLock(reg);
  registerF5Thumbnails(reg);
}

}  // namespace game
