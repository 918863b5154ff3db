// Clip classes of the shell's own screens: the splash, the fade overlay, the break host and the
// mute panel.
#pragma once
#include "rt/clip.h"

namespace game {

// Splash clip on frame 1: holds 5 s, plays its animation, offers the preloaded interstitial at
// frame 245 and shows the menu at frame 250.
class Symbol1copy173_27 : public rt::Clip {
 public:
  static constexpr int kHoldMs = 5000;    // the still logo before the animation
  static constexpr int kAdFrame = 245;    // the preloaded interstitial is offered
  static constexpr int kMenuFrame = 250;  // the menu shows
  Symbol1copy173_27();
  void frame1();
  void frame245();
  void frame250();
};

// The dark fade between menu, introduction and scene 1. One instance stays on stage from the
// menu to scene 1 and goes on playing while the shell changes frame under it.
class waedsads_79 : public rt::Clip {
 public:
  waedsads_79();
  void frame1();
  void frame2();
  void frame3();
  void frame6();
  void frame7();
};

// Host of the break screen: label "adv" holds the countdown `ins`, label "ends" follows it.
// Frame 1 takes no touches; while "adv" shows, the host takes all of them.
class Symbol70copy2_29 : public rt::Clip {
 public:
  Symbol70copy2_29();
  rt::Clip* ins = nullptr;
  void frame1();
  void frameAdv();   // "adv": the break screen takes the touches
  void frameEnds();  // "ends": it takes none again
  void frameStop();
};

// The mute panel: music switch, effects switch, close button and a rate button.
class Symbol199copy_409 : public rt::Clip {
 public:
  Symbol199copy_409();
  rt::Clip* bg_snd = nullptr;
  rt::Clip* e_snd = nullptr;
  rt::Clip* cls = nullptr;
  rt::Clip* rateBtn = nullptr;
  void frame1();
};

}  // namespace game
