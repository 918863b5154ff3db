// The simulated video ad extension.
#include "platform/sim.h"
#include "rt/stage.h"

namespace platform {

SimVideo::SimVideo(const Settings& s) : SimExtensionBase(s.simDelayMs) { setMode(s.videoMode); }

SimVideo::~SimVideo() { removeOverlay(video_); }

bool SimVideo::setMode(const std::string& mode) { return setFillMode(mode, supported_, fill_); }

bool SimVideo::isSupported() { return supported_; }

void SimVideo::configure(const std::string& appId, const std::string& zoneId) {
  record("configure " + appId + " " + zoneId);
  appId_ = appId;
  zoneId_ = zoneId;
}

void SimVideo::requestVideo(const std::string& zoneId) {
  record("requestVideo " + zoneId);
  if (!supported_) return;
  // A new request replaces one still waiting, so only the latest zone gets an answer.
  cancel(requestTimer_);
  requestTimer_ = later([this, zoneId] {
    requestTimer_ = 0;
    // A filled answer carries the ad, which knows its zone, and leaves the event's own zone empty;
    // an unfilled one has no ad and names the zone.
    VideoEvent e{fill_ ? VideoEventType::Filled : VideoEventType::NotFilled, std::nullopt, zoneId};
    if (fill_) {
      VideoAd ad{nextAd_++, zoneId};
      filled_[ad.id] = zoneId;
      e.ad = ad;
      e.zone.clear();
    }
    event.emit(e);
  });
}

void SimVideo::show(const VideoAd& ad) {
  record("show " + std::to_string(ad.id));
  // Ignored without an event: an ad that was never filled or was shown before, and any ad while
  // another plays.
  if (!supported_ || playing_ || !filled_.count(ad.id)) return;
  // Each fill plays once.
  filled_.erase(ad.id);
  playing_ = ad;
  // A length of 0 or less gives a video that can be closed at once.
  left_ = seconds_ > 0 ? seconds_ : 0;
  rt::Clip* c = addOverlay("SimVideo", true);
  event.emit(VideoEvent{VideoEventType::Opened, ad, ""});
  if (!c) {
    // Nothing to watch without a stage: the video runs down and closes by itself.
    later([this] { endVideo(true); }, 0);
    return;
  }
  video_ = c;
  // Brings the clip in line with left_, and does nothing once the clip is gone. The close button
  // shows only at 0. With 30 seconds and 20 left, the bar stands at 10 / 30, a third; the cast to
  // double keeps that from being cut to 0.
  auto refresh = [this] {
    rt::Clip* v = video_.get();
    if (!v) return;
    setText(v, "countdown", left_ > 0 ? "Video ends in " + std::to_string(left_) + " s" : "Video finished");
    if (rt::Clip* close = v->findDescendant("closeBtn")) close->visible = left_ == 0;
    if (rt::Clip* bar = v->findDescendant("bar"))
      bar->scaleX = seconds_ > 0 ? double(seconds_ - left_) / seconds_ : 1.0;
  };
  refresh();
  onClick(c, "closeBtn", [this] { closeVideo(); }, "Close the video");
  if (left_ > 0) {
    // This interval is set on the stage directly, not through later(), so it carries its own check
    // of the token.
    std::weak_ptr<bool> alive = token_;
    // The tick needs its own id to clear itself, but the id is known only after setInterval()
    // returns; the shared cell passes it in.
    auto id = std::make_shared<int64_t>(0);
    rt::Stage* st = stage();
    *id = st->setInterval(1000, [this, alive, refresh, st, id] {
      // Gone with its extension: the tick takes itself off the stage (which is alive, since
      // its timer runs).
      if (!alive.lock()) {
        st->clearTimer(*id);
        return;
      }
      if (left_ > 0) --left_;
      refresh();
      // The countdown is over, but the video stays up until closeVideo() is called.
      if (left_ == 0) cancel(tickTimer_);
    });
    tickTimer_ = *id;
  }
}

bool SimVideo::closeVideo() {
  if (!video_ || left_ > 0) return false;
  endVideo(true);
  return true;
}

void SimVideo::endVideo(bool sendClosed) {
  cancel(tickTimer_);
  removeOverlay(video_);
  // Copied and cleared before the event goes out, so a listener of Closed can show the next ad
  // right away.
  std::optional<VideoAd> ad = playing_;
  playing_.reset();
  left_ = 0;
  if (sendClosed && ad) event.emit(VideoEvent{VideoEventType::Closed, ad, ""});
}

bool SimVideo::emitEvent(const std::string& ev, const std::string& arg, std::string& error) {
  std::string zone = arg.empty() ? zoneId_ : arg;
  std::optional<VideoAd> current = playing_;
  // With nothing playing, the event is about the last entry of filled_; with none there either, it
  // carries only the zone.
  if (!current && !filled_.empty()) current = VideoAd{filled_.rbegin()->first, filled_.rbegin()->second};
  auto withAd = [&](VideoEventType t) {
    VideoEvent e{t, current, current ? "" : zone};
    event.emit(e);
  };
  // Sent by hand, a fill ignores the mode, but the ad is entered in filled_ and so can be shown
  // like a requested one.
  if (ev == "filled") {
    VideoAd ad{nextAd_++, zone};
    filled_[ad.id] = zone;
    event.emit(VideoEvent{VideoEventType::Filled, ad, ""});
  } else if (ev == "notfilled") {
    event.emit(VideoEvent{VideoEventType::NotFilled, std::nullopt, zone});
  } else if (ev == "closed") {
    // A playing video is really ended, clip and countdown included; otherwise only the event is
    // sent.
    if (playing_) endVideo(true);
    else withAd(VideoEventType::Closed);
  } else if (ev == "clicked") withAd(VideoEventType::Clicked);
  else if (ev == "opened") withAd(VideoEventType::Opened);
  else if (ev == "expiring") withAd(VideoEventType::Expiring);
  else if (ev == "iap") withAd(VideoEventType::InAppPurchase);
  else if (ev == "leftapp") withAd(VideoEventType::LeftApp);
  else {
    error = "unknown video event \"" + ev + "\" (filled [ZONE], notfilled [ZONE], closed, clicked, opened, expiring, iap, leftapp)";
    return false;
  }
  return true;
}

}  // namespace platform
