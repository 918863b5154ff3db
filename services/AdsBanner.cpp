// Banner and interstitial ads with their re-requests, the break screen's countdown clip, and
// the registration of the services' clip classes.
#include <algorithm>

#include "services/ServiceClips.h"
#include "shell/Ads.h"
#include "shell/Registry.h"

namespace game {

namespace {
platform::AdsExtension* adsExt() { return plat().ads; }
bool adsSupported() { return adsExt() && adsExt()->isSupported(); }
std::string settingText(std::string platform::Settings::*field) {
  const platform::Settings* s = plat().settings;
  return s ? s->*field : std::string();
}
constexpr double kFirstRetryMs = 1000;
constexpr double kLongestRetryMs = 60000;
}  // namespace

// Construction of the shell: the three extensions are set up before frame 1 runs.
void Ads::initServices() {
  platform::Platform& p = plat();
  if (adsSupported()) {
    p.ads->init(settingText(&platform::Settings::bannerUnitId));
    listen(p.ads->received, [this] { onAdReceived(); });
    listen(p.ads->failedToReceive, [this](bool interstitial) { onAdFailed(interstitial); });
    listen(p.ads->dismissed, [this] { onAdDismissed(); });
    // Presented and left-the-app need nothing.
  }
  initRating();
  if (p.video && p.video->isSupported()) {
    // Listening starts before configure, so an event raised during set-up already reaches the
    // handler.
    listen(p.video->event, [this](const platform::VideoEvent& ev) { handleInterstitialEvent(ev); });
    p.video->configure(settingText(&platform::Settings::videoAppId),
                       settingText(&platform::Settings::videoZoneId));
  }
}

void Ads::showSmartBanner() {
  if (!adsSupported() || smartVis2) return;
  smartVis1 = true;
  adsExt()->destroyBanner();
  adsExt()->showBanner(platform::BannerKind::Smart, platform::HAlign::Center, platform::VAlign::Bottom);
  bannerRetry.askedAs = ++adAsks;
}

void Ads::showAdBottomCenter() {
  if (!adsSupported() || smartVis1) return;
  smartVis2 = true;
  adsExt()->showBanner(platform::BannerKind::Standard, platform::HAlign::Center, platform::VAlign::Bottom);
  bannerRetry.askedAs = ++adAsks;
}

void Ads::destroyAd() {
  if (!adsSupported()) return;
  smartVis2 = false;
  adsExt()->destroyBanner();
  // No banner is wanted any more: neither an answer nor a re-request is waited for.
  bannerRetry.askedAs = 0;
  if (bannerRetry.timer && stage()) stage()->clearTimer(bannerRetry.timer);
  bannerRetry.timer = 0;
}

void Ads::preloadInterstitialAd() {
  if (!adsSupported()) return;
  if (adsExt()->loadInterstitial(settingText(&platform::Settings::interstitialUnitId), false))
    interstitialRetry.askedAs = ++adAsks;
}

// Requests nothing itself: an interstitial that is not ready is skipped, and ctxt, where present,
// shows which case it was.
void Ads::showPendingInterstitial() {
  if (!adsSupported()) return;
  bool ready = adsExt()->isInterstitialReady();
  if (ctxt) ctxt->text = ready ? "true" : "false";
  if (ready) adsExt()->showInterstitial();
}

void Ads::showInterstitialAd() {
  // Asked even where the extension is not supported; a refusal is ignored.
  if (adsExt() && adsExt()->loadInterstitial(settingText(&platform::Settings::interstitialUnitId), true))
    interstitialRetry.askedAs = ++adAsks;
}

void Ads::banner_new() {
  if (gametimeStart) showSmartBanner();
}

// The extension does not say which kind of ad arrived; it is taken as the answer to the oldest
// request still waiting, and that kind waits the shortest time again after its next failure.
void Ads::onAdReceived() {
  if (ftxt) ftxt->text = "success";
  if (smartVis1) smartVis2 = false;
  AdRetry* answered = nullptr;
  for (AdRetry* r : {&bannerRetry, &interstitialRetry})
    if (r->askedAs && (!answered || r->askedAs < answered->askedAs)) answered = r;
  if (answered) {
    answered->askedAs = 0;
    answered->waitMs = kFirstRetryMs;
  }
}

// Each failure leads to one more request, made later from a timer: an extension that fails at
// once (a phone without network) would otherwise be asked again and again inside its own
// failure event, and the game would never get its turn.
void Ads::onAdFailed(bool interstitial) {
  smartVis1 = false;
  (interstitial ? interstitialRetry : bannerRetry).askedAs = 0;
  if (interstitial) retryAd(interstitialRetry, [this] { preloadInterstitialAd(); });
  if (gametimeStart) retryAd(bannerRetry, [this] { if (gametimeStart) showAdBottomCenter(); });
  if (ftxt) ftxt->text = "Fail";
}

// A re-request already waiting stands (the failures since ask for nothing more); the next one
// waits twice as long, a minute at most.
void Ads::retryAd(AdRetry& r, std::function<void()> ask) {
  if (r.timer || !stage()) return;
  AdRetry* rp = &r;
  r.timer = stage()->setBackgroundTimeout(r.waitMs, [rp, ask = std::move(ask)] {
    rp->timer = 0;
    ask();
  }, this);
  r.waitMs = std::min(r.waitMs * 2, kLongestRetryMs);
}

void Ads::onAdDismissed() { preloadInterstitialAd(); }

// ---------------------------------------------------------------- break countdown

Symbol69copy2_30::Symbol69copy2_30() { addFrameScript(122, &Symbol69copy2_30::frame122); }

// The host moves to "ends" without waiting for the interstitial, so a refused or slow ad cannot
// hold up the break. With no document the clip does nothing, not even the jump.
void Symbol69copy2_30::frame122() {
  Ads* d = doc();
  if (!d) return;
  d->showInterstitialAd();
  if (parent()) parent()->gotoAndStop("ends");
}

void registerServiceClasses(rt::ClassRegistry& reg) {
  reg.add<Symbol69copy2_30>("Symbol69copy2_30");
  reg.add<Symbol2copy20_555>("Symbol2copy20_555");
  reg.add<Symbol2copy16_32>("Symbol2copy16_32");
  reg.add<morebg_7_33>("morebg_7_33");
  reg.add<Symbol1copy107_87>("Symbol1copy107_87");
  reg.add<hodwdcan_919>("hodwdcan_919");
  reg.add<OtherGameLink>("OtherGameLink");
  reg.add<Symbol1copy15_37>("Symbol1copy15_37");
  reg.add<Symbol6copy11_558>("Symbol6copy11_558");
}

}  // namespace game
