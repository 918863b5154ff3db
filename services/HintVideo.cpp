// The hint offer: the walkthrough button pauses the game and offers a video; yes plays a video
// ad and then opens the walkthrough page, no resumes play.
#include "services/ServiceClips.h"
#include "shell/Ads.h"

namespace game {

using rt::TouchKind;

namespace {
std::string videoZoneSetting() { return plat().settings ? plat().settings->videoZoneId : std::string(); }
void openWalkthrough() {
  platform::Platform& p = plat();
  if (p.browser && p.settings) p.browser->open(p.settings->walkthroughUrl);
}
// The hint offer goes away and its answer is forgotten.
void closeHintOffer(Ads& a) {
  // All answer flags fall together. In playVideo's yes branch this also clears no_Clicked, so the
  // no branch below it is skipped.
  MyVar::no_Clicked = false;
  if (a.watch_vid) a.watch_vid->visible = false;
  MyVar::Hint_clicked = false;
  MyVar::yes_Clicked = false;
}
}  // namespace

Symbol2copy20_555::Symbol2copy20_555() {
  bind("vid_Btn", vid_Btn, 1, 1);
  bind("vidNo_Btn", vidNo_Btn, 1, 1);
  addFrameScript(1, &Symbol2copy20_555::frame1);
}

void Symbol2copy20_555::frame1() {
  stop();
  Ads* d = doc();
  if (!d) return;
  // Clicks go to the document's methods, not to this clip, so without a document the buttons stay
  // unwired.
  if (vid_Btn) vid_Btn->addListener(TouchKind::Click, d, &Ads::videocall_Fun);
  if (vidNo_Btn) vidNo_Btn->addListener(TouchKind::Click, d, &Ads::videoNo_Fun);
}

// Sound stopped here comes back through soundFun_new when the player answers no.
void Ads::walk_fun(rt::TouchEvent&) {
  MyVar::Hint_clicked = true;
  stopAllSound();
  if (watch_vid) watch_vid->visible = true;
}

void Ads::videocall_Fun(rt::TouchEvent&) {
  MyVar::yes_Clicked = true;
  playVideo();
}

void Ads::videoNo_Fun(rt::TouchEvent&) {
  MyVar::no_Clicked = true;
  playVideo();
}

// On a first yes screenDismiss is still false, so a video is requested and the walkthrough waits
// for handleInterstitialEvent. Once a video has been closed, a later yes opens the page directly.
void Ads::playVideo() {
  platform::VideoExtension* v = plat().video;
  if (MyVar::yes_Clicked) {
    MyVar::yes_Clicked = false;
    if (v && v->isSupported() && !MyVar::screenDismiss) {
      // monVal marks the offline pause, during which no video is requested.
      if (!MyVar::monVal) v->requestVideo(videoZoneSetting());
    } else if (MyVar::screenDismiss) {
      closeHintOffer(*this);
      openWalkthrough();
    }
  }
  if (MyVar::no_Clicked) {
    closeHintOffer(*this);
    soundFun_new();
  }
}

void Ads::handleInterstitialEvent(const platform::VideoEvent& ev) {
  if (ev.ad) {
    videoZone = ev.ad->zoneId;
    // An ad from another zone updates videoZone but leaves videoAd as it was.
    if (videoZone == videoZoneSetting()) videoAd = ev.ad;
  } else if (!ev.zone.empty()) {
    videoZone = ev.zone;
  }
  platform::VideoExtension* v = plat().video;
  switch (ev.type) {
    case platform::VideoEventType::Filled:
      if (videoAd && v) v->show(*videoAd);
      break;
    case platform::VideoEventType::Closed:
      // Setting screenDismiss on the first close keeps a further Closed event from opening the
      // page again.
      if (!MyVar::screenDismiss) {
        MyVar::screenDismiss = true;
        closeHintOffer(*this);
        openWalkthrough();
      }
      break;
    // With no ad to show, the walkthrough opens anyway.
    case platform::VideoEventType::NotFilled:
      if (MyVar::Hint_clicked) {
        closeHintOffer(*this);
      }
      openWalkthrough();
      break;
    default:
      break;
  }
}

}  // namespace game
