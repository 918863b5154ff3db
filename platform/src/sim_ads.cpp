// The simulated banner and interstitial ad extension.
#include "platform/sim.h"
#include "rt/stage.h"

namespace platform {

namespace {
const char* kindText(BannerKind k) { return k == BannerKind::Smart ? "smart" : "standard"; }
const char* hText(HAlign h) { return h == HAlign::Left ? "left" : h == HAlign::Center ? "center" : "right"; }
const char* vText(VAlign v) { return v == VAlign::Top ? "top" : v == VAlign::Center ? "center" : "bottom"; }
}  // namespace

SimAds::SimAds(const Settings& s) : SimExtensionBase(s.simDelayMs) { setMode(s.adsMode); }

// Both clips sit in the stage's overlay, so the extension takes them down when it goes.
// removeOverlay() accepts an empty reference, so this also holds when no ad was shown.
SimAds::~SimAds() {
  removeOverlay(banner_);
  removeOverlay(interstitial_);
}

// An unknown mode returns false and leaves both flags as they were.
bool SimAds::setMode(const std::string& mode) { return setFillMode(mode, supported_, fill_); }

bool SimAds::isSupported() { return supported_; }

void SimAds::init(const std::string& bannerUnitId) {
  record("init " + bannerUnitId);
  bannerUnit_ = bannerUnitId;
}

void SimAds::showBanner(BannerKind kind, HAlign h, VAlign v) {
  record(std::string("showBanner ") + kindText(kind) + " " + hText(h) + " " + vText(v));
  // The call is on record by now: even an unsupported extension shows what the game asked for, but
  // it gives no answer.
  if (!supported_) return;
  // A second call within the delay replaces the first, so one answer comes for the two, with the
  // latest kind and place.
  cancel(bannerTimer_);
  bannerKind_ = kind;
  bannerH_ = h;
  bannerV_ = v;
  bannerTimer_ = later([this] {
    bannerTimer_ = 0;
    // The fill mode is read when the answer comes, not when the banner was asked for. Without a
    // fill, a banner already on screen stays.
    if (!fill_) {
      failedToReceive.emit(false);
      return;
    }
    removeOverlay(banner_);
    bool smart = bannerKind_ == BannerKind::Smart;
    rt::Clip* c = addOverlay(smart ? "SimBannerSmart" : "SimBannerStandard", false);
    if (c && stage()) {
      // The strip ignores touches: the game beneath it stays playable.
      c->mouseEnabled = false;
      c->mouseChildren = false;
      double sw = stage()->width(), sh = stage()->height();
      // A smart banner spans the stage, a standard one is 320 wide, and both count as 50 high. On
      // a stage 800 wide, a centred standard banner gets x = (800 - 320) / 2 = 240 and a
      // right-aligned one 480.
      double w = smart ? sw : 320, hgt = 50;
      if (smart) c->scaleX = sw / rt::kStageWidth;
      c->x = bannerH_ == HAlign::Left ? 0 : bannerH_ == HAlign::Center ? (sw - w) / 2 : sw - w;
      c->y = bannerV_ == VAlign::Top ? 0 : bannerV_ == VAlign::Center ? (sh - hgt) / 2 : sh - hgt;
      banner_ = c;
      // A full-screen ad stays on top of the banner.
      if (rt::Clip* i = interstitial_.get()) stage()->overlay()->bringToTop(i);
    }
    // Sent even when no clip could be drawn, so the game's logic runs the same without a stage.
    received.emit();
  });
}

void SimAds::destroyBanner() {
  record("destroyBanner");
  // Without this, a banner still on its way would appear after the game had destroyed it.
  cancel(bannerTimer_);
  removeOverlay(banner_);
}

bool SimAds::bannerShown() const { return bool(banner_); }
bool SimAds::interstitialShown() const { return bool(interstitial_); }
bool SimAds::showing() const { return bannerShown() || interstitialShown(); }

bool SimAds::loadInterstitial(const std::string& unitId, bool autoShow) {
  record(std::string("loadInterstitial ") + (autoShow ? "auto" : "manual"));
  interstitialUnit_ = unitId;
  if (!supported_ || interstitial_) return false;  // refused: none here, or one is on screen
  cancel(loadTimer_);
  // A new load gives up the ad that was ready: until the answer comes, isInterstitialReady() is
  // false.
  ready_ = false;
  autoShow_ = autoShow;
  loadTimer_ = later([this] {
    loadTimer_ = 0;
    if (!fill_) {
      failedToReceive.emit(true);
      return;
    }
    ready_ = true;
    received.emit();
    // ready_ is tested again because a listener of received may have called showInterstitial()
    // already, which uses the ad up; without the test it would be presented twice.
    if (autoShow_ && ready_) presentInterstitial();
  });
  return true;
}

bool SimAds::isInterstitialReady() {
  record("isInterstitialReady");
  return supported_ && ready_ && !interstitial_;
}

void SimAds::showInterstitial() {
  record("showInterstitial");
  if (!supported_ || !ready_ || interstitial_) return;
  presentInterstitial();
}

void SimAds::presentInterstitial() {
  // Each load is good for one showing.
  ready_ = false;
  rt::Clip* c = addOverlay("SimInterstitial", true);
  if (c) {
    interstitial_ = c;
    onClick(c, "closeBtn", [this] { closeInterstitial(); }, "Close the advertisement");
  } else {
    interstitial_.reset();
  }
  presented.emit();
  // Without a stage nothing is drawn: the ad closes as soon as it has been presented.
  if (!c) later([this] { dismissed.emit(); }, 0);
}

bool SimAds::closeInterstitial() {
  if (!interstitial_) return false;
  // The clip goes before the event, so a listener that asks interstitialShown() gets false.
  removeOverlay(interstitial_);
  dismissed.emit();
  return true;
}

bool SimAds::emitEvent(const std::string& event, const std::string& arg, std::string& error) {
  if (event == "received") received.emit();
  else if (event == "failed") {
    if (!arg.empty() && arg != "interstitial" && arg != "banner") {
      error = "ads failed takes \"interstitial\" or \"banner\", not \"" + arg + "\"";
      return false;
    }
    // An empty argument counts as the banner.
    failedToReceive.emit(arg == "interstitial");
  } else if (event == "presented") presented.emit();
  else if (event == "dismissed") {
    removeOverlay(interstitial_);
    dismissed.emit();
  } else if (event == "leftapp") leftApp.emit();
  else {
    error = "unknown ads event \"" + event + "\" (received, failed [interstitial|banner], presented, dismissed, leftapp)";
    return false;
  }
  return true;
}

}  // namespace platform
