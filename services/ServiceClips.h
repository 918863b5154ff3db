// Clip classes of the outside services: the break countdown and the hint offer's answer clip.
#pragma once
#include "rt/clip.h"

namespace game {

// The break screen's countdown: plays from its start whenever the host shows "adv"; at frame
// 122 it asks for an interstitial and ends the break (host label "ends").
class Symbol69copy2_30 : public rt::Clip {
 public:
  Symbol69copy2_30();
  void frame122();
};

// The hint offer's answer clip with the yes and no buttons.
class Symbol2copy20_555 : public rt::Clip {
 public:
  Symbol2copy20_555();
  rt::Clip* vid_Btn = nullptr;
  rt::Clip* vidNo_Btn = nullptr;
  void frame1();
};

}  // namespace game
