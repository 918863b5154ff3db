// Simulated and recording backends: the headless driver and the tests run the game on these, and
// the desktop window uses the simulated ad, video and rating extensions, which have no real
// counterpart on a desktop.
//
// The simulated extensions answer on the runtime clock (rt::Stage timers, `simDelayMs` of the
// settings) and draw themselves in the stage's overlay layer, above the game: a banner strip, a
// full-screen interstitial, a "video" with a countdown and the rating dialog. Their symbols live
// in assets/content/platform.json. Without a stage they draw nothing and their answers wait in a
// queue until runPending() (answering at once could recurse: a failure that makes the game ask
// again). A stage given to setStage must outlive its use (or be taken back with
// setStage(nullptr)); answers still queued or timed when the stage changes are dropped.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

#include "rt/clip.h"

namespace rt {
class Stage;
}  // namespace rt

namespace platform {

// ---------------------------------------------------------------- logs
// Writes "[escape] info: ..." / "[escape] error: ..." lines to standard error.
class StderrLog : public Log {
 public:
  static constexpr size_t kMaxLine = 4096;  // bytes of one message shown; the rest is cut
  void info(const std::string& msg) override;
  void error(const std::string& msg) override;
};

// Keeps every line (prefixed "info: " or "error: "); optionally passes them on.
class MemoryLog : public Log {
 public:
  explicit MemoryLog(Log* next = nullptr) : next_(next) {}
  void info(const std::string& msg) override;
  void error(const std::string& msg) override;
  std::vector<std::string> lines;
  int errors() const;
  // Lines holding `part`.
  int count(const std::string& part) const;

 private:
  Log* next_;
};

// ---------------------------------------------------------------- store device in memory
// What a memory device holds; shared so that a test can look at it, break it, or open a new
// store on it as a relaunch would.
struct MemoryDisk {
  std::optional<std::string> copy;       // the device copy
  std::vector<std::string> quarantined;  // copies kept aside, oldest first
  bool failWrites = false;               // every write fails (old copy untouched)
  bool failReads = false;                // reading reports an error
  int writes = 0;                        // successful writes
};

class MemoryDevice : public StoreDevice {
 public:
  explicit MemoryDevice(std::shared_ptr<MemoryDisk> disk = std::make_shared<MemoryDisk>());
  std::optional<std::string> read(std::string& error) override;
  bool write(const std::string& data, std::string& error) override;
  bool remove(std::string& error) override;
  void quarantine(const std::string& reason) override;
  std::string quarantinedAs() const override;
  const std::shared_ptr<MemoryDisk>& disk() const { return disk_; }

 private:
  std::shared_ptr<MemoryDisk> disk_;
};

// ---------------------------------------------------------------- recording sound
// Remembers what played. An effect is a play with repeat 1 or less; a play with a repeat count
// above 1 starts the background loop, which runs until stopAll.
class RecordingAudio : public Audio {
 public:
  // Sounds it knows; by default the game's six.
  RecordingAudio();
  explicit RecordingAudio(std::set<std::string> names);
  bool has(const std::string& name) const override;
  int play(const std::string& name, double startMs = 0, int repeat = 1) override;
  void stopAll() override;

  struct Play {
    std::string name;
    double startMs = 0;
    int repeat = 1;
  };
  // Effect names played since the last call.
  std::vector<std::string> takePlayed();
  bool musicPlaying() const { return loopRunning_; }
  const std::string& musicName() const { return loopName_; }
  const std::vector<Play>& history() const { return history_; }  // every play, loops too
  int stops() const { return stops_; }
  // Every name played since the last stopAll (or since the start), in order: what can still
  // be heard after a stop.
  const std::vector<std::string>& sinceStop() const { return sinceStop_; }

 private:
  std::set<std::string> names_;
  std::vector<std::string> played_;
  std::vector<Play> history_;
  std::vector<std::string> sinceStop_;
  bool loopRunning_ = false;
  std::string loopName_;
  int nextChannel_ = 1;
  int stops_ = 0;
};

// ---------------------------------------------------------------- app, network, browser
class SimApp : public App {
 public:
  explicit SimApp(std::string architecture = "ARM") : arch_(std::move(architecture)) {}
  void setKeepAwake(bool on) override { keepAwake_ = on; }
  bool keepAwake() const override { return keepAwake_; }
  // The app is left (deactivate, once), then the run ends.
  void quit() override;
  std::string architecture() const override { return arch_; }
  void setArchitecture(std::string a) { arch_ = std::move(a); }
  bool quitRequested() const { return quit_; }

 private:
  std::string arch_;
  bool keepAwake_ = false;
  bool quit_ = false;
  bool leaving_ = false;
};

// Online by default: one active interface "sim0".
class SimNetwork : public Network {
 public:
  SimNetwork();
  std::optional<std::vector<NetInterface>> interfaces() override { return list_; }
  // Sets every interface active or not (adding "sim0" when the list is empty) and fires
  // `changed`.
  void setOnline(bool on);
  bool online() const;
  // Replaces the list (nullopt: the platform offers none) and fires `changed`.
  void setInterfaces(std::optional<std::vector<NetInterface>> list);

 private:
  std::optional<std::vector<NetInterface>> list_;
};

class RecordingBrowser : public Browser {
 public:
  bool open(const std::string& url) override;
  const std::vector<std::string>& urls() const { return urls_; }          // opened, since start
  const std::vector<std::string>& refused() const { return refused_; }    // not web addresses

 private:
  std::vector<std::string> urls_;
  std::vector<std::string> refused_;
};

// ---------------------------------------------------------------- simulated extensions
// What the three simulated extensions share: the record of calls, the mode, the delay, the
// stage they draw on and answer through.
class SimExtensionBase {
 public:
  explicit SimExtensionBase(double delayMs) : delayMs_(delayMs) {}
  virtual ~SimExtensionBase();
  SimExtensionBase(const SimExtensionBase&) = delete;
  SimExtensionBase& operator=(const SimExtensionBase&) = delete;

  void setStage(rt::Stage* stage);
  rt::Stage* stage() const { return stage_; }
  void setDelay(double ms) { delayMs_ = ms; }
  double delay() const { return delayMs_; }
  void setLog(Log* log) { log_ = log; }

  // The calls the game made since the last ask, each as a short text ("showBanner smart center
  // bottom", "loadInterstitial auto", "create 0 3 0", ...).
  std::vector<std::string> takeCalls();
  const std::vector<std::string>& allCalls() const { return all_; }
  // Without a stage: delivers the queued answers, including those they queue in turn, at most
  // `max` of them. Returns how many ran.
  int runPending(int max = 1000);
  int pending() const { return static_cast<int>(queue_.size()); }

  // "supported", "unsupported", and for ads and video "fill", "nofill". False for another word.
  virtual bool setMode(const std::string& mode) = 0;
  // Delivers one of the extension's events now, as if the extension had sent it. False with a
  // message for an unknown event or argument.
  virtual bool emitEvent(const std::string& event, const std::string& arg, std::string& error) = 0;
  // Whether something of it is drawn over the game right now.
  virtual bool showing() const = 0;

 protected:
  void record(std::string call);
  // The modes of an ad extension that can fill or not: "supported", "unsupported", "fill"
  // (supported and filling) and "nofill" (supported, not filling). False for another word, with
  // both flags left as they were.
  static bool setFillMode(const std::string& mode, bool& supported, bool& fill);
  // Runs fn after the delay on the stage clock (queued for runPending without a stage); nothing
  // runs once the extension is gone. Returns a handle for cancel (never 0).
  int64_t later(std::function<void()> fn, double ms = -1);
  // Drops what `later` set up, and sets the handle to 0.
  void cancel(int64_t& handle);
  // Builds an overlay clip of `symbol`, fitted to the stage size when `fullScreen`. Null when
  // there is no stage or the symbol is missing from the library (logged once).
  rt::Clip* addOverlay(const std::string& symbol, bool fullScreen);
  void removeOverlay(rt::Ref<rt::Clip>& clip);
  void setText(rt::Clip* parent, const std::string& child, const std::string& text);
  // Adds a click listener on a child of an overlay clip; `name` is what a screen reader calls it
  // (empty: the words it draws).
  void onClick(rt::Clip* parent, const std::string& child, std::function<void()> fn, const std::string& name = "");
  void logInfo(const std::string& msg);
  std::shared_ptr<bool> token_ = std::make_shared<bool>(true);

 private:
  rt::Stage* stage_ = nullptr;
  double delayMs_;
  Log* log_ = nullptr;
  std::vector<std::string> calls_, all_;
  std::set<std::string> missingLogged_;
  std::vector<std::pair<int64_t, std::function<void()>>> queue_;
  int64_t nextQueued_ = -1;
};

// Banner and interstitial ads.
// Fill mode: a banner request draws the banner after the delay and sends `received`; an
// interstitial load sends `received` after the delay and is then ready (shown at once when
// loaded with automatic show); showing it sends `presented`, and its close control
// `dismissed`. No-fill mode: every request sends `failedToReceive` after the delay (true for an
// interstitial). Unsupported: nothing is drawn, loads are refused, no event comes.
class SimAds : public AdsExtension, public SimExtensionBase {
 public:
  explicit SimAds(const Settings& s);
  ~SimAds() override;
  bool isSupported() override;
  void init(const std::string& bannerUnitId) override;
  void showBanner(BannerKind kind, HAlign h, VAlign v) override;
  void destroyBanner() override;
  bool loadInterstitial(const std::string& unitId, bool autoShow) override;
  bool isInterstitialReady() override;
  void showInterstitial() override;

  bool setMode(const std::string& mode) override;
  // received, failed [interstitial|banner], presented, dismissed, leftapp
  bool emitEvent(const std::string& event, const std::string& arg, std::string& error) override;
  bool showing() const override;

  bool supported() const { return supported_; }
  bool fills() const { return fill_; }
  bool bannerShown() const;
  bool interstitialShown() const;
  const std::string& bannerUnit() const { return bannerUnit_; }
  const std::string& lastInterstitialUnit() const { return interstitialUnit_; }
  // The close control of the interstitial, as a tap on it would.
  bool closeInterstitial();

 private:
  void presentInterstitial();
  bool supported_ = true, fill_ = true;
  std::string bannerUnit_, interstitialUnit_;
  rt::Ref<rt::Clip> banner_;
  rt::Ref<rt::Clip> interstitial_;
  int64_t bannerTimer_ = 0, loadTimer_ = 0;
  bool ready_ = false, autoShow_ = false;
  BannerKind bannerKind_ = BannerKind::Smart;
  HAlign bannerH_ = HAlign::Center;
  VAlign bannerV_ = VAlign::Bottom;
};

// Video ads. Fill mode: a request sends `Filled` (with an advertisement of the zone) after the
// delay; showing that advertisement sends `Opened` and draws the video with a countdown; once it
// has run down, the close control sends `Closed`. No-fill mode: a request sends `NotFilled`
// (with the zone) after the delay. Unsupported: nothing happens.
class SimVideo : public VideoExtension, public SimExtensionBase {
 public:
  explicit SimVideo(const Settings& s);
  ~SimVideo() override;
  bool isSupported() override;
  void configure(const std::string& appId, const std::string& zoneId) override;
  void requestVideo(const std::string& zoneId) override;
  void show(const VideoAd& ad) override;

  bool setMode(const std::string& mode) override;
  // filled [ZONE], notfilled [ZONE], closed, clicked, opened, expiring, iap, leftapp
  bool emitEvent(const std::string& event, const std::string& arg, std::string& error) override;
  bool showing() const override { return bool(video_); }

  void setVideoSeconds(int s) { seconds_ = s; }
  int secondsLeft() const { return left_; }
  // The close control, as a tap on it would (only once the countdown has run down).
  bool closeVideo();
  const std::string& appId() const { return appId_; }
  const std::string& zoneId() const { return zoneId_; }

 private:
  void endVideo(bool sendClosed);
  bool supported_ = true, fill_ = true;
  std::string appId_, zoneId_;
  int nextAd_ = 1;
  std::map<int, std::string> filled_;  // ads filled and not yet shown → zone
  rt::Ref<rt::Clip> video_;
  std::optional<VideoAd> playing_;
  int seconds_ = 5, left_ = 0;
  int64_t requestTimer_ = 0, tickTimer_ = 0;
};

// The rating prompt. There is no app store on a desktop or a web page: the rating page is the
// web address `ratingUrl` of the settings, opened in the browser given by setBrowser. Its own rule, from the three numbers of create (a, b, c): it shows itself
// on a reported launch when it has been asked neither to stop nor been rated, at least `b`
// launches have been reported since the first launch (or since "Ask Me Later"), at least `a`
// days have passed since the first launch and at least `c` days since "Ask Me Later". With 0, 3
// and 0 that is the third launch, and three launches after each "Ask Me Later". "Rate Now" and
// "Don't ask again" end it for good. What it counts is kept on a device of its own, so launches
// count across runs.
class SimRating : public RatingExtension, public SimExtensionBase {
 public:
  explicit SimRating(const Settings& s, std::unique_ptr<StoreDevice> state = nullptr,
                     Log* log = nullptr);
  ~SimRating() override;
  bool isSupported() override { return supported_; }
  void create(const std::string& appId, const RatingTexts& texts, int a, int b, int c) override;
  void reportLaunch() override;
  void openRatingPage() override;

  bool setMode(const std::string& mode) override;
  // rated, later, never, networkunavailable, shown
  bool emitEvent(const std::string& event, const std::string& arg, std::string& error) override;
  bool showing() const override { return bool(dialog_); }

  enum class Button { Rate, Later, Never };
  // A tap on one of the dialog's buttons; false when the dialog is not up.
  bool press(Button b);
  int launches() const;
  bool stopped() const;  // "Don't ask again" or "Rate Now" happened
  // Seconds since the epoch; the rule's days are counted with it.
  void setClock(std::function<double()> now) { clock_ = std::move(now); }
  const RatingTexts& texts() const { return texts_; }
  // Where the rating page opens ("Rate Now", openRatingPage): the settings' ratingUrl in this
  // browser. Without one the page is only logged.
  void setBrowser(Browser* b) { browser_ = b; }

 private:
  void checkState(Log* log);
  bool due() const;
  void openPage();
  void showDialog();
  void closeDialog();
  void answer(RatingEvent e);
  bool supported_ = true;
  bool created_ = false;
  std::string appId_;
  RatingTexts texts_;
  int a_ = 0, b_ = 0, c_ = 0;
  std::unique_ptr<KeyValueStore> state_;
  std::function<double()> clock_;
  rt::Ref<rt::Clip> dialog_;
  int64_t showTimer_ = 0;
  Browser* browser_ = nullptr;
  std::string pageUrl_;
};

// ---------------------------------------------------------------- notices to the player
// A short notice drawn over the game for kShowMs (the overlay symbol "PlatformNotice" with its
// text "message"; it takes no touches), as a phone shows a system message. A newer notice takes
// the place of the one shown. A notice given before there is a stage waits for it.
class ScreenNotice {
 public:
  static constexpr double kShowMs = 8000;
  explicit ScreenNotice(Log* log = nullptr) : log_(log) {}
  ScreenNotice(const ScreenNotice&) = delete;
  ScreenNotice& operator=(const ScreenNotice&) = delete;
  void setStage(rt::Stage* stage);
  void show(const std::string& text);
  // show() as a Platform::notify.
  Notify notifier() {
    return [this](const std::string& t) { show(t); };
  }
  // The clip shown now; null when none.
  rt::Clip* clip() const { return clip_.get(); }

 private:
  void present(const std::string& text);
  rt::Stage* stage_ = nullptr;
  Log* log_;
  std::vector<std::string> pending_;
  rt::Ref<rt::Clip> clip_;
};

// ---------------------------------------------------------------- the three extensions together
// The simulated ad, video and rating extensions as a frontend runs them: made from the settings,
// logging to `log`, the rating prompt keeping its counts on `ratingState`.
struct SimExtensions {
  SimExtensions(const Settings& s, std::unique_ptr<StoreDevice> ratingState, Log* log);
  // Attaches the three to a stage (null detaches them).
  void setStage(rt::Stage* stage);
  // The extension of that name ("ads", "video", "rating"); null for another name.
  SimExtensionBase* byName(const std::string& name);
  // Makes them the platform's ads, video and rating extensions.
  void plugInto(Platform& p);

  SimAds ads;
  SimVideo video;
  SimRating rating;
  ScreenNotice notice;
};

// ---------------------------------------------------------------- all simulated services
// Every simulated backend in one place, for the headless driver and the tests. Stores open on
// memory disks kept by name in `disks`, unless a device maker is given.
// The rating prompt keeps its counts in the store named kRatingStateStore.
struct SimServices {
  using DeviceMaker = std::function<std::unique_ptr<StoreDevice>(const std::string& name)>;
  explicit SimServices(const Settings& s = defaultSettings(), Log* next = nullptr,
                       DeviceMaker devices = {});
  SimServices(const SimServices&) = delete;
  SimServices& operator=(const SimServices&) = delete;
  // Attaches the extensions to a stage (null detaches them).
  void setStage(rt::Stage* stage);
  Platform platform();

  static constexpr const char* kRatingStateStore = "rating-prompt";
  Settings settings;
  MemoryLog log;
  std::map<std::string, std::shared_ptr<MemoryDisk>> disks;
  DeviceMaker openStore;
  RecordingAudio audio;
  SimApp app;
  SimNetwork network;
  RecordingBrowser browser;
  SimExtensions extensions;
  SimAds& ads = extensions.ads;
  SimVideo& video = extensions.video;
  SimRating& rating = extensions.rating;
  // The extension of that name ("ads", "video", "rating"); null for another name.
  SimExtensionBase* extension(const std::string& name) { return extensions.byName(name); }
};

}  // namespace platform
