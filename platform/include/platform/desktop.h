// Desktop (Linux) backends: SDL2 sound, the store as a file written atomically, the network
// interfaces from getifaddrs, the browser through xdg-open, and the app lifecycle from SDL
// window events.
#pragma once
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

union SDL_Event;
struct ifaddrs;

namespace platform {

// ---------------------------------------------------------------- file operations
// The few file operations a save goes through, so that a test can make one of them fail.
// Each returns what the POSIX call returns (-1 with errno set on failure).
class FileOps {
 public:
  virtual ~FileOps() = default;
  virtual int open(const std::string& path, int flags, int mode);
  virtual ssize_t write(int fd, const void* data, size_t n);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int unlink(const std::string& path);
  static FileOps& real();
};

// Fails the N-th operation (counting from 1) with `err`; with `crash`, that one and every later
// one fail, as when the program dies there. Remembers the operations made, as "open PATH",
// "write", "fsync", "close", "rename FROM TO", "unlink PATH".
class FailingFileOps : public FileOps {
 public:
  explicit FailingFileOps(int failAt = 0, bool crash = false, int err = 5 /* EIO */)
      : failAt_(failAt), crash_(crash), err_(err) {}
  int open(const std::string& path, int flags, int mode) override;
  ssize_t write(int fd, const void* data, size_t n) override;
  int fsync(int fd) override;
  int close(int fd) override;
  int rename(const std::string& from, const std::string& to) override;
  int unlink(const std::string& path) override;
  void failAt(int n, bool crash = false) { failAt_ = n; crash_ = crash; count_ = 0; }
  int count() const { return count_; }
  const std::vector<std::string>& ops() const { return ops_; }

 private:
  bool fails(const std::string& op);
  int failAt_;
  bool crash_;
  int err_;
  int count_ = 0;
  std::vector<std::string> ops_;
};

// ---------------------------------------------------------------- the store as a file
// "<folder>/<name>.json". A write takes the lock "<folder>/.<name>.json.lock" (flock), goes to a
// temporary file of its own "<folder>/.<name>.json.tmp-<pid>-<n>" (made with O_EXCL), is synced,
// renamed over the file, and the folder is synced, so an interrupted write leaves the previous
// copy whole and two writers never share a temporary file. Temporary files of writers that died
// are removed by the next write. A copy that is not a valid save is kept aside as
// "<name>.json.bad-<YYYYmmdd-HHMMSS>[-n]"; one that is not a regular file is not read.
class FileDevice : public StoreDevice {
 public:
  FileDevice(std::string folder, const std::string& name, FileOps* ops = nullptr, Log* log = nullptr);
  std::optional<std::string> read(std::string& error) override;
  bool write(const std::string& data, std::string& error) override;
  bool remove(std::string& error) override;
  void quarantine(const std::string& reason) override;
  const std::string& path() const { return path_; }
  // The start of every temporary file's name (in the same folder).
  const std::string& tempNamePrefix() const { return tempName_; }
  const std::string& lockPath() const { return lock_; }
  std::string quarantinedAs() const override { return quarantined_; }
  std::string quarantineError() const override { return quarantineError_; }

 private:
  std::string folder_, path_, tempName_, lock_, quarantined_, quarantineError_;
  FileOps* ops_;
  Log* log_;
};

// Held by a running window or headless driver on its save folder for the whole run, so that a
// second copy started on the same folder can say so and stop instead of saving over the first
// one's game. Released when the object goes (or the process ends).
class FolderLock {
 public:
  // Null with a message when the folder is held by another copy or the lock cannot be taken.
  static std::unique_ptr<FolderLock> take(const std::string& folder, std::string& error);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  FolderLock() = default;
  int fd_ = -1;
};

// The game's data folder: $XDG_DATA_HOME/escape when that is an absolute path, else
// $HOME/.local/share/escape.
std::string defaultDataFolder();
// Makes a folder and its parents (mode 0700 for new ones). False with a message when it fails.
bool makeFolders(const std::string& path, std::string& error);
// Reads a settings file over `out` (see parseSettings). False with a message naming the file
// when it cannot be read or holds a bad value.
bool loadSettingsFile(const std::string& path, Settings& out, std::string& error);
// A store opener for Platform::openStore on a folder.
std::function<std::unique_ptr<StoreDevice>(const std::string&)> fileStores(std::string folder,
                                                                          Log* log = nullptr);

// ---------------------------------------------------------------- SDL2 sound
// Loads every *.wav in a folder as the sound of its file name ("button.wav" is "button") and
// mixes any number of playing channels into one SDL audio device. Works with
// SDL_AUDIODRIVER=dummy. When no device can be opened the sounds still load and play() reports
// channels that run silently through mix().
class SdlAudio : public Audio {
 public:
  static constexpr int kRate = 22050;
  // openDevice false: no device; the owner drives mix() (used by tests).
  SdlAudio(const std::string& folder, Log* log, bool openDevice = true);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  bool has(const std::string& name) const override;
  int play(const std::string& name, double startMs = 0, int repeat = 1) override;
  void stopAll() override;

  bool deviceOpen() const { return device_ != 0; }
  std::vector<std::string> names() const;
  size_t samples(const std::string& name) const;  // length of a sound in samples at kRate
  int activeChannels() const;
  // Mixes the next `n` mono 16-bit samples at kRate of every playing channel into `out`
  // (overwriting it) and moves the channels on; finished channels are dropped.
  void mix(int16_t* out, int n);

 private:
  struct Channel {
    int id;
    const std::vector<int16_t>* pcm;
    size_t start;  // where each repeat begins
    size_t pos;
    int64_t repeatsLeft;  // repeats after the current one
  };
  static void callback(void* self, uint8_t* stream, int len);
  bool load(const std::string& path, const std::string& name);
  Log* log_;
  std::map<std::string, std::vector<int16_t>> sounds_;
  std::vector<Channel> channels_;
  mutable std::mutex mutex_;
  uint32_t device_ = 0;
  bool ownsSubsystem_ = false;
  int nextId_ = 1;
  std::vector<int32_t> acc_;
};

// ---------------------------------------------------------------- network
// The interfaces of the machine (getifaddrs): active when up and running, loopback left out.
class DesktopNetwork : public Network {
 public:
  using Source = std::function<std::optional<std::vector<NetInterface>>()>;
  // A source replaces getifaddrs (tests).
  explicit DesktopNetwork(Source source = {});
  std::optional<std::vector<NetInterface>> interfaces() override;
  // Re-reads the interfaces; fires `changed` when they differ from the previous poll (the first
  // poll only takes note). The frontend calls it every few seconds.
  void poll();

  // One entry per interface name, in first-seen order; an interface is active when one of its
  // entries is up and running. Loopback entries are left out.
  static std::vector<NetInterface> fromIfaddrs(const struct ifaddrs* list);
  static std::optional<std::vector<NetInterface>> readSystem();

 private:
  Source source_;
  std::optional<std::optional<std::vector<NetInterface>>> last_;
};

// ---------------------------------------------------------------- browser
// Starts the system's opener ("xdg-open" found on PATH) with the address as its one argument,
// without a shell; only http and https addresses.
class DesktopBrowser : public Browser {
 public:
  explicit DesktopBrowser(std::string opener = "xdg-open", Log* log = nullptr);
  ~DesktopBrowser() override;
  bool open(const std::string& url) override;
  // The argument vector the opener is started with.
  static std::vector<std::string> argv(const std::string& opener, const std::string& url);
  // Waits for started openers to end, at most `ms`; true when none is left.
  bool waitAll(int ms);

 private:
  void reap();
  std::string opener_;
  Log* log_;
  std::vector<pid_t> children_;
};

// ---------------------------------------------------------------- app
// The processor architecture from uname ("ARM" for any arm or aarch64 machine), keep-awake
// through SDL's screen saver switch, and the lifecycle from SDL events.
class DesktopApp : public App {
 public:
  DesktopApp();
  void setKeepAwake(bool on) override;
  bool keepAwake() const override { return keepAwake_; }
  // Leaves the app as closing the window does: deactivate (once), then the window closes.
  void quit() override {
    setActive(false);
    quit_ = true;
  }
  std::string architecture() const override { return arch_; }
  // The frontend may report another architecture (for example "ARM" to run the phone
  // behaviour of saving on leaving the app).
  void setArchitecture(std::string a) { arch_ = std::move(a); }
  bool quitRequested() const { return quit_; }
  bool active() const { return active_; }

  // Turns SDL's window events into app events: focus gained or window restored → activate; focus
  // lost or minimised → deactivate (once per change); window closed or SDL_QUIT → deactivate,
  // then quit. Returns true when the event was one of these. Keys reach the app through the
  // frontend's input rules (frontend/input.h).
  bool handleSdlEvent(const SDL_Event& e);
  // Maps uname's machine text to the reported architecture.
  static std::string architectureOf(const std::string& machine);

 private:
  void setActive(bool on);
  std::string arch_;
  bool keepAwake_ = false;
  bool quit_ = false;
  bool active_ = true;
};

}  // namespace platform
