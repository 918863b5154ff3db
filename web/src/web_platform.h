// Browser backends of the platform services, for the web page (Emscripten): the console as the
// log, WebAudio for sound (started on the first touch), localStorage for the stores, page
// visibility and pagehide for the app lifecycle, navigator.onLine and its online/offline events
// as the network, window.open with noopener as the browser, the Screen Wake Lock for keep-awake.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "platform/platform.h"
#include "platform/synth.h"

namespace web {

class ConsoleLog : public platform::Log {
 public:
  void info(const std::string& msg) override;
  void error(const std::string& msg) override;
};

// Every sound file in a folder of the page's file system: WAV decoded by WebAudio, Ogg Vorbis
// decoded here, a score rendered here in slices after start-up (a loop asked for before it is
// ready starts when it is). Until the player's first touch the browser keeps the audio context
// suspended: effects asked for before then are dropped, a loop starts once it resumes.
// The sound files are found at once (their names) and decoded one at a time, then the scores
// rendered in slices, by loadNext(), which the page calls after its first frame, between frames;
// a sound file asked for before its turn is decoded then. The browser's audio is set up with the
// first sound decoded.
class WebAudio : public platform::Audio {
 public:
  WebAudio(const std::string& folder, platform::Log* log);
  bool has(const std::string& name) const override;
  int play(const std::string& name, double startMs = 0, int repeat = 1) override;
  void stopAll() override;
  // One step of the sound work left (the next file decoded, or a slice of a score's
  // synthesis); false when none is left.
  bool loadNext();

 private:
  struct Rendering {
    std::string name;
    platform::Score score;                          // until its rendering starts
    std::unique_ptr<platform::ScoreRender> render;  // made at the first step
  };
  platform::Log* log_;
  std::set<std::string> names_;
  std::map<std::string, std::string> waiting_;  // name -> file, not yet decoded
  std::vector<Rendering> rendering_;
  void load(const std::string& name, const std::string& path);
};

// Lifecycle: the page's visibility (and pagehide/pageshow) give deactivate and activate, once
// per change. A page cannot end itself: quit leaves the app as hiding the page does
// (deactivate, once) and remembers it was asked.
class WebApp : public platform::App {
 public:
  explicit WebApp(std::string architecture = "ARM") : arch_(std::move(architecture)) {}
  void setKeepAwake(bool on) override;
  bool keepAwake() const override { return keepAwake_; }
  void quit() override {
    setActive(false);
    quit_ = true;
  }
  std::string architecture() const override { return arch_; }
  bool quitRequested() const { return quit_; }
  // From the page's events.
  void setActive(bool on);
  bool active() const { return active_; }

 private:
  std::string arch_;
  bool keepAwake_ = false;
  bool quit_ = false;
  bool active_ = true;
};

// One interface "browser", active while navigator.onLine; `changed` fires on the online and
// offline events (the page glue calls notify()).
class WebNetwork : public platform::Network {
 public:
  std::optional<std::vector<platform::NetInterface>> interfaces() override;
  void notify() { changed.emit(); }
};

class WebBrowser : public platform::Browser {
 public:
  explicit WebBrowser(platform::Log* log) : log_(log) {}
  bool open(const std::string& url) override;

 private:
  platform::Log* log_;
};

// A store kept in localStorage under "escape.<name>". Writes that the browser refuses (the
// quota is about 5 MiB an origin) fail with the browser's reason and leave the old copy.
class LocalStorageDevice : public platform::StoreDevice {
 public:
  LocalStorageDevice(const std::string& name, platform::Log* log);
  std::optional<std::string> read(std::string& error) override;
  bool write(const std::string& data, std::string& error) override;
  bool remove(std::string& error) override;
  // Moves the unreadable value, whole, to "<key>.bad-<ms since 1970>" (a -2, -3 ... suffix when
  // that is taken) and removes it from the key. A value kept aside before is not copied again,
  // and at most kKeptCopies copies are kept, the oldest removed first, so that visit after
  // visit cannot fill localStorage.
  static constexpr int kKeptCopies = 3;
  void quarantine(const std::string& reason) override;
  std::string quarantinedAs() const override { return quarantined_; }
  std::string quarantineError() const override { return quarantineError_; }

 private:
  std::string key_;
  platform::Log* log_;
  std::string quarantined_;  // "localStorage key <key>" of the last copy kept aside
  std::string quarantineError_;
};

}  // namespace web
