// Clip classes of the outside services: the break countdown, the hint offer's answer clip, the
// second countdown clip, the rate panel, the links, the exit clip and the network-check clip.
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

// A countdown that ends in the preloaded interstitial: at frame 94 it shows that ad when one is
// ready, at frame 100 its host shows "ends" (which no longer holds the countdown).
class Symbol2copy16_32 : public rt::Clip {
 public:
  Symbol2copy16_32();
  void frame94();
  void frame100();
};

// The rate panel. Its three buttons shrink by 0.3 of a scale on a press and spring back to the
// scale they rest at; rateBtn also opens the rating page, yes and no do nothing more.
class morebg_7_33 : public rt::Clip {
 public:
  morebg_7_33();
  rt::Clip* rateBtn = nullptr;
  rt::Clip* yes = nullptr;
  rt::Clip* no = nullptr;
  void frame1();
  void rateBtn_fun(rt::TouchEvent& e);
  void yes_fun(rt::TouchEvent& e);
  void no_fun(rt::TouchEvent& e);

 private:
  struct Rest {
    double x = 1, y = 1;
    bool known = false;
  };
  Rest rateRest_, yesRest_, noRest_;
  void pressed(rt::Clip* button, Rest& rest);
};

// The privacy-policy link: the whole clip is the button.
class Symbol1copy107_87 : public rt::Clip {
 public:
  Symbol1copy107_87();
  void frame1();
  void privacy_fun(rt::TouchEvent& e);
};

// The more-games link to the maker's page in the store: the whole clip is the button.
class hodwdcan_919 : public rt::Clip {
 public:
  hodwdcan_919();
  void frame1();
  void moreGames_fun(rt::TouchEvent& e);
};

// The other-game link: its `store` button opens that game's page in the store.
class OtherGameLink : public rt::Clip {
 public:
  OtherGameLink();
  rt::Clip* store = nullptr;
  void frame1();
  void store_fun(rt::TouchEvent& e);
};

// The exit clip: a tap on okBtn quits the app, as leaving it any other way does.
class Symbol1copy15_37 : public rt::Clip {
 public:
  Symbol1copy15_37();
  rt::Clip* okBtn = nullptr;
  void frame1();
  void okBtn_fun(rt::TouchEvent& e);
};

// The network check: each time its first frame shows it stops there and checks the network.
class Symbol6copy11_558 : public rt::Clip {
 public:
  Symbol6copy11_558();
  void frame1();
};

}  // namespace game
