// The simulated ad, video and rating extensions: their events in the order the game relies on,
// in every mode, answered on the stage clock and drawn above the game where a player can tap
// their controls.
#include <gtest/gtest.h>

#include "platform/sim.h"
#include "rt/stage.h"
#include "support/driver_client.h"

using namespace platform;

namespace {

// Milliseconds between a request and its simulated answer. Tests step to kDelay - 1, see nothing,
// then step 1 more to pin the moment.
const double kDelay = 300;

// A stage holding only the extensions' own symbols, 800 x 480 like the game's.
struct World {
  // The stage is built on lib and classes and declared after them, so it is destroyed before them.
  rt::Library lib;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Stage> stage;
  MemoryLog log;
  // The symbols are parsed into lib before the stage is made from it. A parse error is recorded as
  // a test failure but does not stop the constructor. The class registry stays empty.
  World(double w = 800, double h = 480) {
    std::string text = testsupport::readFile(std::string(ESCAPE_ASSETS) + "/content/platform.json");
    rt::ContentError err;
    EXPECT_TRUE(rt::parseContent("platform.json", text, lib, err)) << err.message();
    stage = std::make_unique<rt::Stage>(lib, classes, w, h);
  }
  // Looks at the overlay's direct children; the tests read null as "not on screen".
  rt::Clip* overlayChild(const std::string& name) const { return stage->overlay()->child(name); }
  // A finger's tap on the middle of what a clip shows.
  rt::Clip* tap(rt::Clip* c) {
    // A missing clip sends no touch and gives null back.
    if (!c) return nullptr;
    rt::Point p = c->visibleBounds().centre();
    // The hit is looked up before the touch, because letting go may close the overlay and take the
    // clip off the stage. Callers compare the result with the clip they aimed at, which shows that
    // nothing lies over it.
    rt::Clip* hit = stage->hitTest(p);
    stage->touchDown(p);
    stage->touchUp(p);
    return hit;
  }
  // Searches at any depth below one overlay, and gives null when either the overlay or the clip is
  // missing.
  rt::Clip* find(const std::string& overlayName, const std::string& inside) const {
    rt::Clip* o = overlayChild(overlayName);
    return o ? o->findDescendant(inside) : nullptr;
  }
  std::string text(const std::string& overlayName, const std::string& inside) const {
    auto* t = dynamic_cast<rt::TextField*>(find(overlayName, inside));
    return t ? t->text : "<none>";
  }
};

// Three strings in the order ads, video, rating; swapped arguments would still compile. Whatever
// is not set here keeps its default.
Settings settingsWith(const std::string& ads, const std::string& video, const std::string& rating) {
  Settings s = defaultSettings();
  s.adsMode = ads;
  s.videoMode = video;
  s.ratingMode = rating;
  s.simDelayMs = kDelay;
  return s;
}

// The ads extension's events as one text, in order.
struct AdEvents {
  // Each event adds one word and a space, so a single comparison such as "received presented "
  // checks order and number together.
  std::string log;
  // The handlers hold this, so the object must stay where it is after watch and outlive any event
  // still to come.
  void watch(AdsExtension& a) {
    a.received.connect([this] { log += "received "; });
    a.failedToReceive.connect([this](bool i) { log += i ? "failed(interstitial) " : "failed(banner) "; });
    a.presented.connect([this] { log += "presented "; });
    a.dismissed.connect([this] { log += "dismissed "; });
    a.leftApp.connect([this] { log += "leftApp "; });
  }
  // The swap empties the log, so each check sees just the events since the one before.
  std::string take() {
    std::string out;
    out.swap(log);
    return out;
  }
};

// These are the words emitEvent takes, so an event asked for by name is logged under the same
// name. There is no default case, which lets a compiler warn about a value added later; "?" is for
// a value outside the enum.
const char* videoType(VideoEventType t) {
  switch (t) {
    case VideoEventType::Filled: return "filled";
    case VideoEventType::NotFilled: return "notfilled";
    case VideoEventType::Closed: return "closed";
    case VideoEventType::Clicked: return "clicked";
    case VideoEventType::Opened: return "opened";
    case VideoEventType::Expiring: return "expiring";
    case VideoEventType::InAppPurchase: return "iap";
    case VideoEventType::LeftApp: return "leftapp";
  }
  return "?";
}

struct VideoEvents {
  std::string log;
  // The latest advertisement an event carried, kept because show needs it. An event that carries
  // only a zone leaves it unchanged.
  std::optional<VideoAd> lastAd;
  void watch(VideoExtension& v) {
    v.event.connect([this](const VideoEvent& e) {
      log += videoType(e.type);
      // An event with an advertisement reads "filled(ad 1 zoneA) ", one without reads
      // "notfilled(zone zoneA) ".
      if (e.ad) {
        log += "(ad " + std::to_string(e.ad->id) + " " + e.ad->zoneId + ")";
        lastAd = e.ad;
      } else {
        log += "(zone " + e.zone + ")";
      }
      log += " ";
    });
  }
  std::string take() {
    std::string out;
    out.swap(log);
    return out;
  }
};

const char* ratingName(RatingEvent e) {
  switch (e) {
    case RatingEvent::Rated: return "rated";
    case RatingEvent::Later: return "later";
    case RatingEvent::Never: return "never";
    case RatingEvent::NetworkUnavailable: return "networkunavailable";
    case RatingEvent::Shown: return "shown";
  }
  return "?";
}

}  // namespace

TEST(SimContent, TheExtensionsSymbolsPassTheContentCheck) {
  World w;
  // Validate returns a list of problems. The registry is empty here, so the symbols must pass
  // without any class being registered.
  EXPECT_TRUE(rt::validate(w.lib, w.classes).empty());
  for (const char* s : {"SimBannerSmart", "SimBannerStandard", "SimInterstitial", "SimVideo", "SimRatingDialog"})
    EXPECT_NE(w.lib.find(s), nullptr) << s;
}

// ---------------------------------------------------------------- ads
TEST(SimAds, FillingBannerAppearsAtTheBottomCentreAfterTheDelayAndLetsTouchesThrough) {
  World w;
  SimAds ads(settingsWith("fill", "fill", "supported"));
  // From here on answers fall due as advance moves the stage's clock, and drawings go on its
  // overlay.
  ads.setStage(w.stage.get());
  AdEvents ev;
  ev.watch(ads);
  ASSERT_TRUE(ads.isSupported());
  ads.init(defaultSettings().bannerUnitId);
  ads.showBanner(BannerKind::Smart, HAlign::Center, VAlign::Bottom);
  EXPECT_EQ(ads.takeCalls(), (std::vector<std::string>{"init " + defaultSettings().bannerUnitId,
                                                       "showBanner smart center bottom"}));
  // 299 ms of the 300 pass first; the single millisecond afterwards brings the answer.
  w.stage->advance(kDelay - 1);
  EXPECT_EQ(ev.take(), "") << "the answer comes after the delay";
  EXPECT_FALSE(ads.bannerShown());
  w.stage->advance(1);
  EXPECT_EQ(ev.take(), "received ");
  rt::Clip* banner = w.overlayChild("SimBannerSmart");
  ASSERT_NE(banner, nullptr);
  rt::Rect b = banner->getBounds();
  // The stage is 480 high and 800 wide, so the banner's lower edge belongs at 480 and its middle
  // at x = 400.
  EXPECT_NEAR(b.bottom(), 480, 1);
  EXPECT_NEAR(b.centre().x, 400, 0.5);
  EXPECT_EQ(w.stage->hitTest(b.centre()), nullptr) << "the game under the banner stays playable";
  // The fallback banner is a standard-size strip, also at the bottom centre.
  ads.destroyBanner();
  // Gone at once, without an advance.
  EXPECT_EQ(w.overlayChild("SimBannerSmart"), nullptr);
  ads.showBanner(BannerKind::Standard, HAlign::Center, VAlign::Bottom);
  w.stage->advance(kDelay);
  rt::Clip* standard = w.overlayChild("SimBannerStandard");
  ASSERT_NE(standard, nullptr);
  EXPECT_NEAR(standard->getBounds().centre().x, 400, 0.5);
  EXPECT_NEAR(standard->getBounds().w, 320, 1.5);  // with its outline
  // The first takeCalls emptied the record, so only what was called since then is listed.
  EXPECT_EQ(ads.takeCalls(), (std::vector<std::string>{"destroyBanner", "showBanner standard center bottom"}));
}

TEST(SimAds, DestroyingABannerBeforeItArrivesCancelsIt) {
  World w;
  SimAds ads(settingsWith("fill", "fill", "supported"));
  ads.setStage(w.stage.get());
  AdEvents ev;
  ev.watch(ads);
  ads.showBanner(BannerKind::Smart, HAlign::Center, VAlign::Bottom);
  ads.destroyBanner();
  // Three delays go well past the due moment, so the answer is known to be cancelled and not just
  // late.
  w.stage->advance(kDelay * 3);
  EXPECT_EQ(ev.take(), "");
  EXPECT_FALSE(ads.showing());
}

TEST(SimAds, AnInterstitialIsReceivedThenPresentedThenDismissedByItsCloseControl) {
  World w;
  SimAds ads(settingsWith("fill", "fill", "supported"));
  ads.setStage(w.stage.get());
  AdEvents ev;
  ev.watch(ads);
  // True means that the request was accepted; the interstitial is not ready until "received" has
  // come.
  EXPECT_TRUE(ads.loadInterstitial(defaultSettings().interstitialUnitId, false));
  EXPECT_FALSE(ads.isInterstitialReady());
  w.stage->advance(kDelay);
  EXPECT_EQ(ev.take(), "received ");
  EXPECT_TRUE(ads.isInterstitialReady());
  ads.showInterstitial();
  // Presenting happens inside showInterstitial, with no delay of its own.
  EXPECT_EQ(ev.take(), "presented ");
  rt::Clip* full = w.overlayChild("SimInterstitial");
  ASSERT_NE(full, nullptr);
  rt::Rect b = full->getBounds();
  EXPECT_NEAR(b.w, 800, 0.5);
  EXPECT_NEAR(b.h, 480, 0.5);
  EXPECT_NE(w.stage->hitTest({400, 240}), nullptr) << "a full-screen ad covers the game";
  EXPECT_FALSE(ads.isInterstitialReady()) << "a shown interstitial is used up";
  EXPECT_FALSE(ads.loadInterstitial("x", false)) << "no new load while one is on screen";
  rt::Clip* close = w.find("SimInterstitial", "closeBtn");
  ASSERT_NE(close, nullptr);
  // Equality shows that the touch lands on the close control itself and not on something above it.
  EXPECT_EQ(w.tap(close), close);
  EXPECT_EQ(ev.take(), "dismissed ");
  EXPECT_EQ(w.overlayChild("SimInterstitial"), nullptr);
  w.stage->advance(kDelay * 3);
  EXPECT_EQ(ev.take(), "");
  // The refused load is recorded too, as the last entry. The word "manual" stands for the false
  // argument, and the unit id is not part of the text, which is why it is checked separately
  // below.
  EXPECT_EQ(ads.takeCalls(), (std::vector<std::string>{"loadInterstitial manual", "isInterstitialReady",
                                                       "isInterstitialReady", "showInterstitial",
                                                       "isInterstitialReady", "loadInterstitial manual"}));
  EXPECT_EQ(ads.lastInterstitialUnit(), "x");
}

TEST(SimAds, AnAutomaticInterstitialShowsItselfWhenLoaded) {
  World w;
  SimAds ads(settingsWith("fill", "fill", "supported"));
  ads.setStage(w.stage.get());
  AdEvents ev;
  ev.watch(ads);
  // The game reloads after every dismissal: that must not loop by itself.
  ads.dismissed.connect([&] { ads.loadInterstitial("u", false); });
  ASSERT_TRUE(ads.loadInterstitial("u", true));
  w.stage->advance(kDelay);
  // A single advance brings both events: showing adds no second delay.
  EXPECT_EQ(ev.take(), "received presented ");
  EXPECT_TRUE(ads.interstitialShown());
  EXPECT_TRUE(ads.closeInterstitial());
  // The first call took the ad off the screen, so there is nothing left to close.
  EXPECT_FALSE(ads.closeInterstitial());
  w.stage->advance(kDelay);
  // The dismissal ran the handler above, which asked for a new ad; its answer came one delay
  // later. No "presented" follows, because that load passed false.
  EXPECT_EQ(ev.take(), "dismissed received ");
  EXPECT_TRUE(ads.isInterstitialReady());
  EXPECT_FALSE(ads.interstitialShown()) << "the reload was without automatic show";
}

TEST(SimAds, NoFillAnswersEveryRequestWithAFailureAndDrawsNothing) {
  World w;
  SimAds ads(settingsWith("nofill", "fill", "supported"));
  ads.setStage(w.stage.get());
  AdEvents ev;
  ev.watch(ads);
  ASSERT_TRUE(ads.isSupported());
  ads.showBanner(BannerKind::Smart, HAlign::Center, VAlign::Bottom);
  EXPECT_TRUE(ads.loadInterstitial("u", true));
  w.stage->advance(kDelay);
  // Both requests fall due in the same advance and are answered in the order they were made.
  EXPECT_EQ(ev.take(), "failed(banner) failed(interstitial) ");
  EXPECT_FALSE(ads.isInterstitialReady());
  // With nothing loaded, showing sends no event.
  ads.showInterstitial();
  EXPECT_EQ(ev.take(), "");
  EXPECT_EQ(w.stage->overlay()->numChildren(), 0);
  // Switched to fill, the next request is served.
  ASSERT_TRUE(ads.setMode("fill"));
  ads.showBanner(BannerKind::Smart, HAlign::Center, VAlign::Bottom);
  w.stage->advance(kDelay);
  EXPECT_EQ(ev.take(), "received ");
}

TEST(SimAds, UnsupportedRefusesLoadsAndSendsNothing) {
  World w;
  SimAds ads(settingsWith("unsupported", "fill", "supported"));
  ads.setStage(w.stage.get());
  AdEvents ev;
  ev.watch(ads);
  EXPECT_FALSE(ads.isSupported());
  ads.showBanner(BannerKind::Smart, HAlign::Center, VAlign::Bottom);
  EXPECT_FALSE(ads.loadInterstitial("u", true));
  EXPECT_FALSE(ads.isInterstitialReady());
  ads.showInterstitial();
  w.stage->advance(kDelay * 3);
  EXPECT_EQ(ev.take(), "");
  EXPECT_EQ(w.stage->overlay()->numChildren(), 0);
  // The four are showBanner, loadInterstitial, isInterstitialReady and showInterstitial; asking
  // isSupported is not recorded.
  EXPECT_EQ(ads.takeCalls().size(), 4u) << "calls are recorded in every mode";
  // An unknown mode is refused, while "supported" is accepted here beside "fill" and "nofill".
  EXPECT_FALSE(ads.setMode("sometimes"));
  EXPECT_TRUE(ads.setMode("supported"));
  EXPECT_TRUE(ads.isSupported());
}

TEST(SimAds, EventsOnDemand) {
  World w;
  SimAds ads(settingsWith("fill", "fill", "supported"));
  ads.setStage(w.stage.get());
  AdEvents ev;
  ev.watch(ads);
  std::string err;
  // Forced events go out at once and ignore the current state: "presented" is sent although
  // nothing was loaded.
  for (const char* e : {"received", "presented", "leftapp"}) EXPECT_TRUE(ads.emitEvent(e, "", err)) << err;
  EXPECT_TRUE(ads.emitEvent("failed", "interstitial", err));
  // An empty second argument means the banner.
  EXPECT_TRUE(ads.emitEvent("failed", "", err));
  EXPECT_EQ(ev.take(), "received presented leftApp failed(interstitial) failed(banner) ");
  // Only a known kind may follow "failed", and the error text repeats the word that was refused.
  EXPECT_FALSE(ads.emitEvent("failed", "video", err));
  EXPECT_NE(err.find("video"), std::string::npos);
  EXPECT_FALSE(ads.emitEvent("exploded", "", err));
  EXPECT_NE(err.find("exploded"), std::string::npos);
  // Dismissing on demand also takes a shown interstitial off the screen.
  ads.loadInterstitial("u", true);
  w.stage->advance(kDelay);
  ASSERT_TRUE(ads.interstitialShown());
  // Drops the "received presented " of the load, so the next check sees the dismissal alone.
  ev.take();
  EXPECT_TRUE(ads.emitEvent("dismissed", "", err));
  EXPECT_EQ(ev.take(), "dismissed ");
  EXPECT_FALSE(ads.interstitialShown());
}

TEST(SimAds, WithoutAStageAnswersWaitForRunPendingAndRetriesDoNotRecurse) {
  SimAds ads(settingsWith("nofill", "fill", "supported"));
  AdEvents ev;
  ev.watch(ads);
  int failures = 0;
  // As the game does: every failed interstitial is preloaded again at once.
  ads.failedToReceive.connect([&](bool interstitial) {
    ++failures;
    if (interstitial) ads.loadInterstitial("u", false);
  });
  ads.loadInterstitial("u", false);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(ads.pending(), 1);
  // Each failure asks for a new load from inside its own handler. That load is queued and not
  // answered on the spot, so five answers make five failures with one request left over. Answering
  // at once would nest the retries without end.
  EXPECT_EQ(ads.runPending(5), 5);
  EXPECT_EQ(failures, 5);
  EXPECT_EQ(ads.pending(), 1) << "one retry waits, nothing piles up";
  ads.setMode("fill");
  ads.runPending();
  EXPECT_TRUE(ads.isInterstitialReady());
  ads.showInterstitial();
  ads.runPending();
  // Searched for and not compared whole, because the log still holds the failures from before the
  // switch.
  EXPECT_NE(ev.take().find("received presented dismissed"), std::string::npos)
      << "with nothing drawn the ad closes as soon as it has been presented";
}

// ---------------------------------------------------------------- video
TEST(SimVideo, FilledThenShownWithACountdownThenClosed) {
  World w;
  Settings s = settingsWith("fill", "fill", "supported");
  SimVideo video(s);
  video.setStage(w.stage.get());
  // Shortens the video to 3 seconds, which the advances of 1000 and 2000 ms below use up exactly.
  video.setVideoSeconds(3);
  VideoEvents ev;
  ev.watch(video);
  ASSERT_TRUE(video.isSupported());
  video.configure(s.videoAppId, s.videoZoneId);
  video.requestVideo(s.videoZoneId);
  EXPECT_EQ(video.takeCalls(), (std::vector<std::string>{"configure " + s.videoAppId + " " + s.videoZoneId,
                                                         "requestVideo " + s.videoZoneId}));
  w.stage->advance(kDelay - 1);
  EXPECT_EQ(ev.take(), "");
  w.stage->advance(1);
  EXPECT_EQ(ev.take(), "filled(ad 1 " + s.videoZoneId + ") ");
  // Must be an ASSERT: reading an empty optional on the next line would be undefined.
  ASSERT_TRUE(ev.lastAd);
  video.show(*ev.lastAd);
  EXPECT_EQ(video.takeCalls(), std::vector<std::string>{"show 1"});
  EXPECT_EQ(ev.take(), "opened(ad 1 " + s.videoZoneId + ") ");
  ASSERT_NE(w.overlayChild("SimVideo"), nullptr);
  EXPECT_NEAR(w.overlayChild("SimVideo")->getBounds().w, 800, 0.5);
  EXPECT_EQ(w.text("SimVideo", "countdown"), "Video ends in 3 s");
  // The close control is part of the overlay from the start and is merely hidden, so it can be
  // looked up now and tested again after the countdown.
  rt::Clip* close = w.find("SimVideo", "closeBtn");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->visibleOnStage()) << "no close control before the video has run";
  // Closing is refused while the countdown runs.
  EXPECT_FALSE(video.closeVideo());
  w.stage->advance(1000);
  EXPECT_EQ(w.text("SimVideo", "countdown"), "Video ends in 2 s");
  w.stage->advance(2000);
  EXPECT_EQ(w.text("SimVideo", "countdown"), "Video finished");
  EXPECT_TRUE(close->visibleOnStage());
  // The end of the countdown sends nothing by itself; "closed" comes with the tap.
  EXPECT_EQ(ev.take(), "") << "the video waits for its close control";
  EXPECT_EQ(w.tap(close), close);
  EXPECT_EQ(ev.take(), "closed(ad 1 " + s.videoZoneId + ") ");
  EXPECT_EQ(w.overlayChild("SimVideo"), nullptr);
  // The same advertisement cannot be shown twice.
  video.show(*ev.lastAd);
  // lastAd still names advertisement 1, whose one showing is used up, so show is ignored.
  EXPECT_EQ(ev.take(), "");
  EXPECT_FALSE(video.showing());
}

TEST(SimVideo, NoFillAnswersNotFilledWithTheZone) {
  World w;
  SimVideo video(settingsWith("fill", "nofill", "supported"));
  video.setStage(w.stage.get());
  VideoEvents ev;
  ev.watch(video);
  video.configure("app1", "zoneA");
  video.requestVideo("zoneA");
  w.stage->advance(kDelay);
  // No advertisement exists in this answer, so the event names the zone instead and lastAd stays
  // empty.
  EXPECT_EQ(ev.take(), "notfilled(zone zoneA) ");
  EXPECT_EQ(w.stage->overlay()->numChildren(), 0);
  // Built by hand with the number a first fill would have carried, to show that a matching id
  // alone is not enough.
  video.show(VideoAd{1, "zoneA"});
  EXPECT_EQ(ev.take(), "") << "an advertisement that was never filled does not play";
}

TEST(SimVideo, UnsupportedSendsNothing) {
  World w;
  SimVideo video(settingsWith("fill", "unsupported", "supported"));
  video.setStage(w.stage.get());
  VideoEvents ev;
  ev.watch(video);
  EXPECT_FALSE(video.isSupported());
  video.configure("app1", "zoneA");
  video.requestVideo("zoneA");
  w.stage->advance(kDelay * 3);
  EXPECT_EQ(ev.take(), "");
  // configure and requestVideo are recorded although neither leads to an event.
  EXPECT_EQ(video.takeCalls().size(), 2u);
}

TEST(SimVideo, EventsOnDemand) {
  World w;
  SimVideo video(settingsWith("fill", "fill", "supported"));
  video.setStage(w.stage.get());
  VideoEvents ev;
  ev.watch(video);
  video.configure("app1", "zoneA");
  std::string err;
  // An empty second argument falls back on the configured zone, "zoneA"; the next line replaces it
  // with "zoneB".
  EXPECT_TRUE(video.emitEvent("notfilled", "", err));
  EXPECT_TRUE(video.emitEvent("notfilled", "zoneB", err));
  // A forced fill makes a real advertisement that show accepts. It has number 1, so the two
  // "notfilled" events before it used up no numbers.
  EXPECT_TRUE(video.emitEvent("filled", "", err));
  EXPECT_EQ(ev.take(), "notfilled(zone zoneA) notfilled(zone zoneB) filled(ad 1 zoneA) ");
  video.show(*ev.lastAd);
  ASSERT_TRUE(video.showing());
  // Discards the "opened" event of the showing.
  ev.take();
  EXPECT_TRUE(video.emitEvent("closed", "", err)) << "closing on demand ends a video before its countdown";
  EXPECT_EQ(ev.take(), "closed(ad 1 zoneA) ");
  EXPECT_FALSE(video.showing());
  for (const char* e : {"clicked", "opened", "expiring", "iap", "leftapp"}) EXPECT_TRUE(video.emitEvent(e, "", err)) << e;
  // No video is on screen any more, so each of these carries the zone and no advertisement.
  EXPECT_EQ(ev.take(), "clicked(zone zoneA) opened(zone zoneA) expiring(zone zoneA) iap(zone zoneA) leftapp(zone zoneA) ");
  EXPECT_FALSE(video.emitEvent("rewarded", "", err));
}

// ---------------------------------------------------------------- rating
namespace {
// In order: title, message, then the captions of the rate, later and never buttons.
const RatingTexts kTexts{"Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                         "Don't ask again"};

// One run of the app. The disk comes from the caller, so a second RatingRun on the same disk
// behaves like a restart: what the first one stored is the only thing carried over. w is declared
// before rating, so the stage is still there when the rating extension is destroyed.
struct RatingRun {
  World w;
  SimRating rating;
  std::string events;
  RatingRun(std::shared_ptr<MemoryDisk> disk, const std::string& mode = "supported")
      : rating(settingsWith("fill", "fill", mode), std::make_unique<MemoryDevice>(disk)) {
    rating.setStage(w.stage.get());
    rating.event.connect([this](RatingEvent e) { events += std::string(ratingName(e)) + " "; });
    // The rule asks for 0 days and 3 launches. Without support nothing is created here, so a test
    // that wants the call has to make it itself.
    if (rating.isSupported()) rating.create("1234567890", kTexts, 0, 3, 0);
  }
  // One launch of the app as the game reports it, then time for the prompt to come.
  void launch() {
    // The prompt is not drawn inside reportLaunch but after the delay, so the clock has to move
    // before the result can be checked.
    rating.reportLaunch();
    w.stage->advance(kDelay);
  }
  // Gives null while no dialog is up.
  rt::Clip* button(const std::string& name) { return w.find("SimRatingDialog", name); }
  std::string take() {
    std::string out;
    out.swap(events);
    return out;
  }
};
}  // namespace

TEST(SimRating, ShowsItselfOnTheThirdLaunchWithTheGamesTextsAndButtons) {
  auto disk = std::make_shared<MemoryDisk>();
  RatingRun r(disk);
  // The record keeps the three numbers of the rule and leaves out the app's id and the texts.
  EXPECT_EQ(r.rating.takeCalls(), std::vector<std::string>{"create 0 3 0"});
  r.launch();
  r.launch();
  EXPECT_EQ(r.take(), "");
  EXPECT_FALSE(r.rating.showing());
  r.launch();
  EXPECT_EQ(r.take(), "shown ");
  ASSERT_TRUE(r.rating.showing());
  EXPECT_EQ(r.w.text("SimRatingDialog", "title"), "Rate This App");
  EXPECT_EQ(r.w.text("SimRatingDialog", "message"), "If you like this app, please rate it!");
  for (auto [btn, label] : std::vector<std::pair<std::string, std::string>>{
           {"rateNowBtn", "Rate Now"}, {"laterBtn", "Ask Me Later"}, {"neverBtn", "Don't ask again"}}) {
    ASSERT_NE(r.button(btn), nullptr) << btn;
    // The caption is a text field inside the button; a child of another kind turns into null and
    // stops at the ASSERT.
    auto* t = dynamic_cast<rt::TextField*>(r.button(btn)->child("label"));
    ASSERT_NE(t, nullptr) << btn;
    EXPECT_EQ(t->text, label);
  }
  // A point near the stage's corner: a hit there shows that touches are held back beyond the
  // dialog's buttons too.
  EXPECT_NE(r.w.stage->hitTest({20, 20}), nullptr) << "the dialog keeps touches from the game";
  // The "create" entry was taken by the check at the start, which leaves the three launches.
  EXPECT_EQ(r.rating.takeCalls(), (std::vector<std::string>{"reportLaunch", "reportLaunch", "reportLaunch"}));
}

TEST(SimRating, AskMeLaterAsksAgainThreeLaunchesOnAndDontAskAgainEndsItForGood) {
  auto disk = std::make_shared<MemoryDisk>();
  {
    RatingRun r(disk);
    for (int i = 0; i < 3; ++i) r.launch();
    ASSERT_EQ(r.take(), "shown ");
    rt::Clip* later = r.button("laterBtn");
    EXPECT_EQ(r.w.tap(later), later);
    EXPECT_EQ(r.take(), "later ");
    EXPECT_FALSE(r.rating.showing());
    // "Later" starts the count again: launches 4 and 5 stay quiet and launch 6 asks.
    r.launch();
    r.launch();
    EXPECT_EQ(r.take(), "");
    r.launch();
    EXPECT_EQ(r.take(), "shown ");
    rt::Clip* never = r.button("neverBtn");
    EXPECT_EQ(r.w.tap(never), never);
    EXPECT_EQ(r.take(), "never ");
    // Six launches would be enough for two more prompts if the rule of three still applied.
    for (int i = 0; i < 6; ++i) r.launch();
    EXPECT_EQ(r.take(), "");
  }
  // Nor in a later run of the app.
  RatingRun again(disk);
  // The new run has called create again with the same rule; that must not undo the refusal kept on
  // the disk.
  for (int i = 0; i < 6; ++i) again.launch();
  EXPECT_EQ(again.take(), "");
  EXPECT_TRUE(again.rating.stopped());
}

TEST(SimRating, LaunchesCountAcrossRunsAndRateNowEndsIt) {
  auto disk = std::make_shared<MemoryDisk>();
  {
    RatingRun first(disk);
    first.launch();
    first.launch();
    EXPECT_EQ(first.take(), "");
  }
  RatingRun second(disk);
  // Two launches in the first run and this one make the three that the rule asks for.
  second.launch();
  EXPECT_EQ(second.take(), "shown ");
  rt::Clip* rate = second.button("rateNowBtn");
  EXPECT_EQ(second.w.tap(rate), rate);
  EXPECT_EQ(second.take(), "rated ");
  // Four launches, one more than the rule needs, so a count begun anew would have shown the
  // dialog.
  for (int i = 0; i < 4; ++i) second.launch();
  EXPECT_EQ(second.take(), "");
}

TEST(SimRating, DaysInTheRuleAreCountedFromTheFirstLaunch) {
  auto disk = std::make_shared<MemoryDisk>();
  World w;
  SimRating rating(settingsWith("fill", "fill", "supported"), std::make_unique<MemoryDevice>(disk));
  rating.setStage(w.stage.get());
  double now = 1000000;
  // The lambda reads now by reference, so changing the variable moves this clock. It counts
  // seconds for the rule's days and is separate from the stage's clock, which drives the delay.
  rating.setClock([&] { return now; });
  std::string events;
  rating.event.connect([&](RatingEvent e) { events += ratingName(e); });
  rating.create("1", kTexts, 2, 1, 0);  // two days and one launch
  rating.reportLaunch();
  w.stage->advance(kDelay);
  // The launch count of 1 is already met, but no day has passed; both parts of the rule must hold.
  EXPECT_EQ(events, "");
  // 2 * 86400 = 172800 seconds is exactly two days, and the next launch must already count that as
  // enough.
  now += 2 * 86400;
  rating.reportLaunch();
  w.stage->advance(kDelay);
  EXPECT_EQ(events, "shown");
}

TEST(SimRating, UnsupportedNeverShows) {
  auto disk = std::make_shared<MemoryDisk>();
  RatingRun r(disk, "unsupported");
  EXPECT_FALSE(r.rating.isSupported());
  // Called here because the constructor skips it in this mode; even with a rule in place, five
  // launches show nothing.
  r.rating.create("1", kTexts, 0, 3, 0);
  for (int i = 0; i < 5; ++i) r.launch();
  r.rating.openRatingPage();
  EXPECT_EQ(r.take(), "");
  EXPECT_EQ(r.w.stage->overlay()->numChildren(), 0);
  // Opening the rating page is recorded although it has no other effect the test can see.
  EXPECT_EQ(r.rating.takeCalls().back(), "openRatingPage");
}

TEST(SimRating, EventsOnDemand) {
  auto disk = std::make_shared<MemoryDisk>();
  RatingRun r(disk);
  std::string err;
  // A forced "shown" puts up the dialog itself, with no launch reported and no delay.
  EXPECT_TRUE(r.rating.emitEvent("shown", "", err));
  EXPECT_TRUE(r.rating.showing());
  EXPECT_TRUE(r.rating.emitEvent("networkunavailable", "", err));
  // Works like the button: it sends the event and takes the dialog down.
  EXPECT_TRUE(r.rating.emitEvent("later", "", err));
  EXPECT_FALSE(r.rating.showing());
  EXPECT_EQ(r.take(), "shown networkunavailable later ");
  EXPECT_FALSE(r.rating.emitEvent("maybe", "", err));
  EXPECT_NE(err.find("maybe"), std::string::npos);
}

// ---------------------------------------------------------------- together
TEST(SimServices, OverlaysFitAStageOfAnotherSizeAndGoWithTheExtensions) {
  // Neither size matches the usual 800 x 480, so drawings laid out with fixed numbers would miss
  // the edges.
  World w(1024, 768);
  {
    // sim lives in this inner block and w outside it, so the stage outlasts the extensions and can
    // be inspected after they are gone.
    SimServices sim(settingsWith("fill", "fill", "supported"));
    sim.setStage(w.stage.get());
    sim.ads.showBanner(BannerKind::Smart, HAlign::Center, VAlign::Bottom);
    sim.ads.loadInterstitial("u", true);
    // The banner and the interstitial both fall due here, so they are on screen together for the
    // order check below.
    w.stage->advance(kDelay);
    rt::Rect full = w.overlayChild("SimInterstitial")->getBounds();
    EXPECT_NEAR(full.w, 1024, 0.5);
    EXPECT_NEAR(full.h, 768, 0.5);
    rt::Rect banner = w.overlayChild("SimBannerSmart")->getBounds();
    EXPECT_NEAR(banner.bottom(), 768, 1);
    EXPECT_NEAR(banner.w, 1024, 1.5);  // with its outline
    // The full-screen ad is above the banner.
    EXPECT_GT(w.stage->overlay()->getChildIndex(w.overlayChild("SimInterstitial")),
              w.stage->overlay()->getChildIndex(w.overlayChild("SimBannerSmart")));
    // Looks an extension up by name and gives null for an unknown one.
    EXPECT_EQ(sim.extension("ads"), &sim.ads);
    EXPECT_EQ(sim.extension("nothing"), nullptr);
    Platform p = sim.platform();
    EXPECT_EQ(p.ads, &sim.ads);
    // Has to be an ASSERT, because calling an empty function on the next line would throw.
    ASSERT_TRUE(p.openStore);
    KeyValueStore s("quovelt", p.openStore("quovelt"), p.log);
    s.set("lastFrame", int32_t(4));
    // The value is written out before the disk is examined; the store and the disk are matched by
    // the same name.
    s.flush();
    EXPECT_TRUE(sim.disks.at("quovelt")->copy.has_value());
  }
  // The clock moves on after sim is destroyed, so a timer left behind would run now or during the
  // longer advance below, and would then use an object that no longer exists.
  w.stage->advance(1);
  EXPECT_EQ(w.stage->overlay()->numChildren(), 0) << "extensions take their drawings with them";
  w.stage->advance(kDelay * 3);  // and their timers do nothing more
}
