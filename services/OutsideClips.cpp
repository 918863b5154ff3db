// The clips through which a player reaches outside the game: the countdown to an interstitial,
// the rate panel, the links to web and store pages, the exit clip and the network check.
#include "services/ServiceClips.h"
#include "shell/Ads.h"

namespace game {

using rt::TouchKind;

namespace {

// Opens one of the settings' addresses in the browser; an address that cannot be opened is
// not reported.
void openSetting(std::string platform::Settings::*page) {
  platform::Platform& p = plat();
  if (p.browser && p.settings) p.browser->open(p.settings->*page);
}

constexpr double kPressShrink = 0.3;
constexpr double kPressBackMs = 200;

}  // namespace

// ---------------------------------------------------------------- countdown to an interstitial

Symbol2copy16_32::Symbol2copy16_32() {
  addFrameScript(94, &Symbol2copy16_32::frame94);
  addFrameScript(100, &Symbol2copy16_32::frame100);
}

void Symbol2copy16_32::frame94() {
  if (Ads* d = doc()) d->showPendingInterstitial();
}

void Symbol2copy16_32::frame100() {
  stop();
  if (parent()) parent()->gotoAndStop("ends");
}

// ---------------------------------------------------------------- rate panel

morebg_7_33::morebg_7_33() {
  bind("rateBtn", rateBtn, 1, 1);
  bind("yes", yes, 1, 1);
  bind("no", no, 1, 1);
  addFrameScript(1, &morebg_7_33::frame1);
}

void morebg_7_33::frame1() {
  stop();
  auto arm = [this](rt::Clip* b, Rest& rest, void (morebg_7_33::*fn)(rt::TouchEvent&)) {
    if (!b) return;
    if (!rest.known) rest = {b->scaleX, b->scaleY, true};
    b->addListener(TouchKind::Press, this, fn);
  };
  arm(rateBtn, rateRest_, &morebg_7_33::rateBtn_fun);
  arm(yes, yesRest_, &morebg_7_33::yes_fun);
  arm(no, noRest_, &morebg_7_33::no_fun);
}

void morebg_7_33::pressed(rt::Clip* button, Rest& rest) {
  if (!button || !rest.known) return;
  button->scaleX = rest.x - kPressShrink;
  button->scaleY = rest.y - kPressShrink;
  if (stage()) {
    rt::TweenTo back;
    back.scaleX = rest.x;
    back.scaleY = rest.y;
    stage()->tween(button, back, kPressBackMs, rt::Easing::BackOut);
  }
}

void morebg_7_33::rateBtn_fun(rt::TouchEvent& e) {
  pressed(rateBtn, rateRest_);
  if (Ads* d = doc()) d->rateFun(e);
}

void morebg_7_33::yes_fun(rt::TouchEvent&) { pressed(yes, yesRest_); }

void morebg_7_33::no_fun(rt::TouchEvent&) { pressed(no, noRest_); }

// ---------------------------------------------------------------- links

Symbol1copy107_87::Symbol1copy107_87() { addFrameScript(1, &Symbol1copy107_87::frame1); }

void Symbol1copy107_87::frame1() {
  stop();
  buttonMode = true;
  addListener(TouchKind::Press, this, &Symbol1copy107_87::privacy_fun);
}

void Symbol1copy107_87::privacy_fun(rt::TouchEvent&) { openSetting(&platform::Settings::privacyUrl); }

hodwdcan_919::hodwdcan_919() { addFrameScript(1, &hodwdcan_919::frame1); }

void hodwdcan_919::frame1() {
  stop();
  buttonMode = true;
  addListener(TouchKind::Press, this, &hodwdcan_919::moreGames_fun);
}

void hodwdcan_919::moreGames_fun(rt::TouchEvent&) { openSetting(&platform::Settings::makerStoreUrl); }

OtherGameLink::OtherGameLink() {
  bind("store", store, 1, 1);
  addFrameScript(1, &OtherGameLink::frame1);
}

void OtherGameLink::frame1() {
  stop();
  if (store) store->addListener(TouchKind::Press, this, &OtherGameLink::store_fun);
}

void OtherGameLink::store_fun(rt::TouchEvent&) { openSetting(&platform::Settings::otherGameUrl); }

// ---------------------------------------------------------------- exit

Symbol1copy15_37::Symbol1copy15_37() {
  bind("okBtn", okBtn, 1, 1);
  addFrameScript(1, &Symbol1copy15_37::frame1);
}

void Symbol1copy15_37::frame1() {
  stop();
  if (okBtn) okBtn->addListener(TouchKind::Click, this, &Symbol1copy15_37::okBtn_fun);
}

// The platform leaves the app as a player closing it would; the deactivate that comes with
// leaving saves the game (the exit clip itself saves nothing).
void Symbol1copy15_37::okBtn_fun(rt::TouchEvent&) {
  if (platform::App* a = plat().app) a->quit();
}

// ---------------------------------------------------------------- network check

Symbol6copy11_558::Symbol6copy11_558() { addFrameScript(1, &Symbol6copy11_558::frame1); }

void Symbol6copy11_558::frame1() {
  stop();
  if (Ads* d = doc()) d->isConnectionOn();
}

}  // namespace game
