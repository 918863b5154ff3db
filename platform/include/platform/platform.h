// The platform facilities the game uses, one interface each. Real implementations live in
// platform/src/desktop_* (SDL2, files, getifaddrs, xdg-open) and web/src/web_platform.* (browser);
// simulated and recording ones in platform/src/sim_* serve the headless driver and the tests,
// and stand in for the ad, video and rating extensions, which have no real counterpart here.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A list of listeners; connect returns an id for disconnect.
template <class... Args>
class Signal {
 public:
  int connect(std::function<void(Args...)> f) {
    slots_.push_back({next_, std::move(f)});
    return next_++;
  }
  void disconnect(int id) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
      if (it->first == id) { slots_.erase(it); return; }
  }
  void emit(Args... a) {
    auto copy = slots_;
    for (auto& s : copy) s.second(a...);
  }
  bool empty() const { return slots_.empty(); }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> slots_;
  int next_ = 1;
};

// ---------------------------------------------------------------- logging
class Log {
 public:
  virtual ~Log() = default;
  virtual void info(const std::string& msg) = 0;
  virtual void error(const std::string& msg) = 0;
};

// A text from outside (a file's content, a key, a command line) made fit for one log line:
// control characters are written as escapes (\n, \x1b, \u009b), so none reaches a terminal,
// and a text longer than `maxBytes` is cut there with its full length said.
std::string quoteForLog(const std::string& text, size_t maxBytes = 200);

// ---------------------------------------------------------------- sound
// A library of sounds looked up by name ("bgSound", "button", "object", "click", "gate", "escape").
class Audio {
 public:
  virtual ~Audio() = default;
  virtual bool has(const std::string& name) const = 0;
  // Plays the sound from `startMs`, `repeat` times in a row (2^31 - 1 loops for good).
  // Sounds may overlap. Returns a channel id (0 when nothing could play).
  virtual int play(const std::string& name, double startMs = 0, int repeat = 1) = 0;
  virtual void stopAll() = 0;
};

// ---------------------------------------------------------------- key-value store
// A value held by a store: flag, integer, real, text, or list of integers, texts and empty
// placeholders.
using ListItem = std::variant<std::monostate, int32_t, std::string>;
using List = std::vector<ListItem>;
using Value = std::variant<bool, int32_t, double, std::string, List>;

// Where a store's data lives between runs: a file, localStorage, or memory.
class StoreDevice {
 public:
  virtual ~StoreDevice() = default;
  // The text last written; nullopt when there is none. Sets `error` when something is there
  // that cannot be read for a reason other than what it holds (its permissions, an I/O error,
  // not a file): the store then leaves it as it is.
  virtual std::optional<std::string> read(std::string& error) = 0;
  // Replaces the device copy. False (with `error`) when it failed; the old copy is then intact.
  virtual bool write(const std::string& data, std::string& error) = 0;
  virtual bool remove(std::string& error) = 0;
  // Keeps an unreadable copy aside under another name (so nothing is lost).
  virtual void quarantine(const std::string& reason) = 0;
  // Where the last quarantine put the copy, for messages ("" when unknown).
  virtual std::string quarantinedAs() const { return {}; }
  // Why the last quarantine could not keep the copy aside; "" when it did.
  virtual std::string quarantineError() const { return {}; }
};

// Shows the player a short notice on the screen (a line or two of plain text).
using Notify = std::function<void(const std::string&)>;

// A named key-value store: data in memory, flush to the device, clear both.
class KeyValueStore {
 public:
  // A device copy that is not a JSON object is kept aside whole and the store starts empty; in
  // one that is, a value of no kind the store holds costs only its key (see decode). One that
  // cannot be read for another reason, or a bad one that cannot be kept aside, is left as it is:
  // the store starts empty and this run neither writes nor removes the device copy (said once,
  // in the log and through `notify`). A flush that fails is logged and told through `notify`.
  KeyValueStore(std::string name, std::unique_ptr<StoreDevice> device, Log* log, Notify notify = {});
  const std::string& name() const { return name_; }
  const std::map<std::string, Value>& data() const { return data_; }
  std::map<std::string, Value>& data() { return data_; }
  void set(const std::string& key, Value v) { data_[key] = std::move(v); }
  const Value* get(const std::string& key) const;
  // Typed reads: a missing key or a value of another type reads as the type's empty value
  // (false, 0, 0.0, "", empty list).
  bool getBool(const std::string& key) const;
  int32_t getInt(const std::string& key) const;
  double getReal(const std::string& key) const;
  std::string getText(const std::string& key) const;
  List getList(const std::string& key) const;
  bool has(const std::string& key) const { return data_.count(key) != 0; }
  // Bytes the data takes when written; 0 when it holds nothing.
  size_t size() const;
  bool flush();  // writes all data to the device; false when the device failed (logged) or is left alone
  void clear();  // removes every key from memory and the device (memory only when left alone)
  // Keeps the device copy aside as the constructor does a bad one (`reason` says why, in the
  // log), so that a clear() after it loses nothing. False when there is no copy to keep or it
  // could not be kept aside.
  bool keepAside(const std::string& reason);
  // The device copy is left as it is for this run (see the constructor).
  bool leftAlone() const { return leftAlone_; }
  // What the device copy holds now (re-read), for the driver's `store` command.
  std::optional<std::map<std::string, Value>> deviceData() const;

  // The encoding of the data on the device (JSON object, one member per key).
  static std::string encode(const std::map<std::string, Value>& data);
  // False when the text is not a JSON object. A member whose value is of no kind the store
  // holds (null, an object) is left out, and a list item of no such kind dropped from its list
  // (a real that is a whole number is read as that integer): each is said in `notes`.
  static bool decode(const std::string& text, std::map<std::string, Value>& out, std::string& error,
                     std::vector<std::string>* notes = nullptr);

 private:
  std::string name_;
  std::unique_ptr<StoreDevice> device_;
  Log* log_;
  Notify notify_;
  bool leftAlone_ = false;
  std::map<std::string, Value> data_;
};

// ---------------------------------------------------------------- app lifecycle
class App {
 public:
  virtual ~App() = default;
  Signal<> activate;
  Signal<> deactivate;
  Signal<int> keyDown;  // key code; kBackKey for the back key
  Signal<> invoke;      // the app was launched or brought up by the system
  static constexpr int kBackKey = 0x01000016;
  virtual void setKeepAwake(bool on) = 0;
  virtual bool keepAwake() const = 0;
  // Ends the app as a player leaving it would: deactivate (when the app was active), then the
  // end of the run.
  virtual void quit() = 0;
  // The back key as a phone's platform delivers it: the key event, then its default handling
  // (quit: the app is left).
  void pressBack() {
    keyDown.emit(kBackKey);
    quit();
  }
  virtual std::string architecture() const = 0;  // "x86_64", "ARM", "wasm32", ...
};

// ---------------------------------------------------------------- network
struct NetInterface {
  std::string name;
  bool active = false;
};
class Network {
 public:
  virtual ~Network() = default;
  // nullopt when the platform offers no list.
  virtual std::optional<std::vector<NetInterface>> interfaces() = 0;
  Signal<> changed;
};

// ---------------------------------------------------------------- browser
class Browser {
 public:
  virtual ~Browser() = default;
  // Opens a web address in the external browser. Only http and https addresses are opened,
  // and the one shipped page allowed below; false when refused or when it could not be started.
  virtual bool open(const std::string& url) = 0;
  // Lets open() take this one address too: the hints page that ships with the game, as the
  // frontend found it (a file:// address in the assets folder, or the page beside the web game).
  void allowShippedPage(const std::string& url) { shipped_ = url; }

 protected:
  bool mayOpen(const std::string& url) const;

 private:
  std::string shipped_;
};
bool isWebAddress(const std::string& url);  // http:// or https:// with a host

// The hints page that ships with the game, named relative to the assets folder (and to the web
// page). It is the built-in walkthrough address; a settings file can never name it (or any
// address but an http or https one), so a settings file cannot send the browser to a local file.
constexpr const char* kShippedHintsPage = "hints.html";

// ---------------------------------------------------------------- banner and interstitial ads
enum class BannerKind { Smart, Standard };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
class AdsExtension {
 public:
  virtual ~AdsExtension() = default;
  virtual bool isSupported() = 0;
  virtual void init(const std::string& bannerUnitId) = 0;
  virtual void showBanner(BannerKind kind, HAlign h, VAlign v) = 0;
  virtual void destroyBanner() = 0;
  // False when the extension refuses the request.
  virtual bool loadInterstitial(const std::string& unitId, bool autoShow) = 0;
  virtual bool isInterstitialReady() = 0;
  virtual void showInterstitial() = 0;
  Signal<> received;
  Signal<bool> failedToReceive;  // true when the ad was an interstitial
  Signal<> presented;
  Signal<> dismissed;
  Signal<> leftApp;
};

// ---------------------------------------------------------------- video ads
struct VideoAd {
  int id = 0;
  std::string zoneId;
};
enum class VideoEventType { Filled, NotFilled, Closed, Clicked, Opened, Expiring, InAppPurchase, LeftApp };
struct VideoEvent {
  VideoEventType type;
  std::optional<VideoAd> ad;  // carried by filled/closed and others
  std::string zone;           // carried when there is no ad
};
class VideoExtension {
 public:
  virtual ~VideoExtension() = default;
  virtual bool isSupported() = 0;
  virtual void configure(const std::string& appId, const std::string& zoneId) = 0;
  virtual void requestVideo(const std::string& zoneId) = 0;
  virtual void show(const VideoAd& ad) = 0;
  Signal<const VideoEvent&> event;
};

// ---------------------------------------------------------------- rating prompt
enum class RatingEvent { Rated, Later, Never, NetworkUnavailable, Shown };
struct RatingTexts {
  std::string title, message, rate, later, never;
};
class RatingExtension {
 public:
  virtual ~RatingExtension() = default;
  virtual bool isSupported() = 0;
  virtual void create(const std::string& appId, const RatingTexts& texts, int a, int b, int c) = 0;
  virtual void reportLaunch() = 0;
  virtual void openRatingPage() = 0;
  Signal<RatingEvent> event;
};

// ---------------------------------------------------------------- settings
// What the build leaves open; defaults are built in (settings.cpp), a JSON file may override.
struct Settings {
  std::string bannerUnitId;
  std::string interstitialUnitId;
  std::string videoAppId;
  std::string videoZoneId;
  std::string walkthroughUrl;
  std::string ratingAppId;
  std::string privacyUrl;
  std::string makerStoreUrl;
  std::string otherGameUrl;
  // The app's rating page: where there is no app store (desktop, web page) the rating prompt
  // opens this address in the browser.
  std::string ratingUrl;
  // Simulated extensions: "supported" or "unsupported"; ads/video also "fill" or "nofill".
  std::string adsMode = "fill";
  std::string videoMode = "fill";
  std::string ratingMode = "supported";
  double simDelayMs = 500;  // delay before a simulated extension answers
  // Whether every active hotspot of a room shows a clear outline, for players who want to see at
  // once where they can look closer.
  bool hotspotOutlines = false;
};
Settings defaultSettings();
// Reads a settings file's text over the defaults. False with a message naming the file, the key
// and the problem.
bool parseSettings(const std::string& file, const std::string& text, Settings& out, std::string& error);

// ---------------------------------------------------------------- all of it
struct Platform {
  Log* log = nullptr;
  Audio* audio = nullptr;
  App* app = nullptr;
  Network* network = nullptr;
  Browser* browser = nullptr;
  AdsExtension* ads = nullptr;
  VideoExtension* video = nullptr;
  RatingExtension* rating = nullptr;
  const Settings* settings = nullptr;
  // Opens the device copy of a named store.
  std::function<std::unique_ptr<StoreDevice>(const std::string& name)> openStore;
  // Shows the player a short notice (a save that could not be written or read); may be empty.
  Notify notify;
};

}  // namespace platform
