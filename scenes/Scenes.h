// Registration of the scene views' clip classes: one function per file that defines classes,
// each naming its classes once (ESCAPE_CLIP, thumbnails); scenes/SceneClips.cpp calls them all.
// The classes themselves live in their .cpp files.
#pragma once
#include "rt/clip.h"

namespace game {

void registerPanelPages(rt::ClassRegistry& reg);      // scenes/panel/Pages.cpp
void registerLoosePickups(rt::ClassRegistry& reg);    // scenes/loose/LoosePickups.cpp
void registerMainViews(rt::ClassRegistry& reg);       // scenes/main/Views.cpp
void registerSequenceLock(rt::ClassRegistry& reg);    // scenes/main/SequenceLock.cpp
void registerMainThumbnails(rt::ClassRegistry& reg);  // scenes/main/Thumbnails.cpp
void registerF1Views(rt::ClassRegistry& reg);         // scenes/f1/Views.cpp
void registerF1DialLock(rt::ClassRegistry& reg);      // scenes/f1/DialLock.cpp
void registerF1Thumbnails(rt::ClassRegistry& reg);    // scenes/f1/Thumbnails.cpp
void registerF2Views(rt::ClassRegistry& reg);         // scenes/f2/Views.cpp
void registerF3Views(rt::ClassRegistry& reg);         // scenes/f3/Views.cpp
void registerF3DialLock(rt::ClassRegistry& reg);      // scenes/f3/DialLock.cpp
void registerF3SwapPuzzle(rt::ClassRegistry& reg);    // scenes/f3/SwapPuzzle.cpp
void registerF3Thumbnails(rt::ClassRegistry& reg);    // scenes/f3/Thumbnails.cpp
void registerF4Views(rt::ClassRegistry& reg);         // scenes/f4/Views.cpp
void registerF4Thumbnails(rt::ClassRegistry& reg);    // scenes/f4/Thumbnails.cpp
void registerF5Views(rt::ClassRegistry& reg);         // scenes/f5/Views.cpp
void registerF5DialLock(rt::ClassRegistry& reg);      // scenes/f5/DialLock.cpp
void registerF5Thumbnails(rt::ClassRegistry& reg);    // scenes/f5/Thumbnails.cpp
void registerF6Gate(rt::ClassRegistry& reg);          // scenes/f6/Gate.cpp
void registerF6Views(rt::ClassRegistry& reg);         // scenes/f6/Views.cpp
void registerF6Safe(rt::ClassRegistry& reg);          // scenes/f6/Safe.cpp
void registerF6Thumbnails(rt::ClassRegistry& reg);    // scenes/f6/Thumbnails.cpp

}  // namespace game
