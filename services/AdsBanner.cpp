// Banner and interstitial ads, and the break screen's countdown clip.
#include "services/ServiceClips.h"
#include "shell/Ads.h"
#include "shell/Registry.h"

namespace game {

namespace {
platform::AdsExtension* adsExt() { return plat().ads; }
bool adsSupported() { return adsExt() && adsExt()->isSupported(); }
// The pointer to member lets one function serve every text setting. Without a settings object the
// result is an empty string, not a null dereference.
std::string settingText(std::string platform::Settings::*field) {
  const platform::Settings* s = plat().settings;
  return s ? s->*field : std::string();
}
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
  // The two flags keep the banner kinds apart: smartVis2 marks the standard banner and blocks this
  // one, while smartVis1 marks the smart banner and blocks showAdBottomCenter.
  if (!adsSupported() || smartVis2) return;
  smartVis1 = true;
  // A repeated call, as after the network returns, is not stopped by smartVis1, so the old banner
  // is destroyed first and replaced.
  adsExt()->destroyBanner();
  adsExt()->showBanner(platform::BannerKind::Smart, platform::HAlign::Center, platform::VAlign::Bottom);
}

void Ads::showAdBottomCenter() {
  if (!adsSupported() || smartVis1) return;
  smartVis2 = true;
  adsExt()->showBanner(platform::BannerKind::Standard, platform::HAlign::Center, platform::VAlign::Bottom);
}

void Ads::destroyAd() {
  if (!adsSupported()) return;
  smartVis2 = false;
  adsExt()->destroyBanner();
}

void Ads::preloadInterstitialAd() {
  if (!adsSupported()) return;
  adsExt()->loadInterstitial(settingText(&platform::Settings::interstitialUnitId), false);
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
  if (adsExt()) adsExt()->loadInterstitial(settingText(&platform::Settings::interstitialUnitId), true);
}

void Ads::banner_new() {
  if (gametimeStart) showSmartBanner();
}

void Ads::onAdReceived() {
  if (ftxt) ftxt->text = "success";
  if (smartVis1) smartVis2 = false;
}

void Ads::onAdFailed(bool interstitial) {
  // Must be cleared before showAdBottomCenter, which returns at once while smartVis1 is set. That
  // is how a failed smart banner falls back to the standard one during a game.
  smartVis1 = false;
  if (interstitial) preloadInterstitialAd();
  if (gametimeStart) showAdBottomCenter();
  if (ftxt) ftxt->text = "Fail";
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

// Symbol2copy20_555 is implemented in HintVideo.cpp but registered here with the countdown.
void registerServiceClasses(rt::ClassRegistry& reg) {
  reg.add<Symbol69copy2_30>("Symbol69copy2_30");
  reg.add<Symbol2copy20_555>("Symbol2copy20_555");
}

}  // namespace game
