// The back key inside the game: which control Back is on the screen shown now.
//
//   the sound panel open                  its close button
//   a page of the inspection panel open   the panel's closer (the page is a modal over the
//                                         scene and any close-up in it)
//   a close-up open in a room             the back button it shows: the scene's back button,
//                                         or a closer look's own back button (a nested close-up
//                                         hides the scene's while it shows its own)
//   anything else                         none: a room with no close-up, the menu, the
//                                         introduction and the ending have no Back of their own,
//                                         and the back key is the app's (it leaves the game,
//                                         saving it)
//
// The game hands this to the stage (rt::Stage::setBackControl) when it starts; a frontend then
// taps the control it names, exactly as a finger on that button would.
#pragma once
#include "rt/clip.h"

namespace game {

rt::Clip* backControl();

}  // namespace game
