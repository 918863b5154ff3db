// The rating prompt, the rate buttons and the network check with its offline pause.
#include "shell/Ads.h"

namespace game {

namespace {
// When the rating prompt may show itself, on a launch the app reports: all three must hold. The
// extension counts launches and days itself, across runs; "Ask Me Later" starts its counts anew.
struct RatingPromptRule {
  int daysSinceFirstLaunch;
  int launchesBefore;  // launches reported since the first one or since "Ask Me Later"
  int daysSinceLater;
};
// The third launch, and three launches after each "Ask Me Later", whatever the days.
constexpr RatingPromptRule kRatingPromptRule{0, 3, 0};
}  // namespace

void Ads::initRating() {
  platform::Platform& p = plat();
  if (!p.rating || !p.rating->isSupported()) return;
  platform::RatingTexts t;
  t.title = "Rate This App";
  t.message = "If you like this app, please rate it!";
  t.rate = "Rate Now";
  t.later = "Ask Me Later";
  t.never = "Don't ask again";
  const RatingPromptRule& when = kRatingPromptRule;
  p.rating->create(p.settings ? p.settings->ratingAppId : std::string(), t,
                   when.daysSinceFirstLaunch, when.launchesBefore, when.daysSinceLater);
  if (p.app) listen(p.app->invoke, [] {
    if (plat().rating) plat().rating->reportLaunch();
  });
  // Rated, later, never, network unavailable and shown are the extension's own business.
  listen(p.rating->event, [](platform::RatingEvent) {});
}

void Ads::rateFun(rt::TouchEvent&) {
  platform::RatingExtension* r = plat().rating;
  if (r && r->isSupported()) r->openRatingPage();
}

namespace {
// Interface names that mobile data connections carry on the platforms we know.
bool looksMobile(const std::string& n) {
  for (const char* p : {"rmnet", "pdp", "wwan", "ppp", "ccmni", "mobile", "cell"})
    if (n.rfind(p, 0) == 0) return true;
  return false;
}
}  // namespace

void Ads::isConnectionOn() {
  platform::Network* net = plat().network;
  std::optional<std::vector<platform::NetInterface>> list;
  if (net) list = net->interfaces();
  if (list && !list->empty()) {
    hasWifi = false;
    hasMobile = false;
    for (const auto& i : *list) {
      if (!i.active) continue;
      if (looksMobile(i.name))
        hasMobile = true;
      else
        hasWifi = true;
    }
    netOnline = hasWifi || hasMobile;
  }
  // No list, or an empty one: the previous finding stands.

  bool inGame = MyVar::monopen || once;
  if (netOnline) {
    if (popUp) popUp->visible = false;
    if (offlineTimer && stage()) stage()->clearTimer(offlineTimer);
    offlineTimer = 0;
    if (inGame && MyVar::monVal) {
      MyVar::monVal = false;
      if (gametimeStart) {
        banner_new();
        soundFun_new();
      }
    }
  } else if (inGame) {
    MyVar::monVal = true;
    // A check while the pop-up is already on its way (a scene entered meanwhile) leaves its
    // time as it was: the pop-up shows 2 s after the network was first found missing.
    if (stage() && !offlineTimer) {
      offlineTimer = stage()->setTimeout(2000, [this] {
        offlineTimer = 0;
        if (!MyVar::monVal) return;
        stopAllSound();
        if (popUp) popUp->visible = true;
      }, this);
    }
  }
}

void Ads::onNetwork_ChangeHandler() { isConnectionOn(); }

}  // namespace game
