/*
 * Plays the game without a window, turning one text command at a time into one JSON reply.
 * Driver::create builds content, settings, save-folder lock, simulated services, stage, game and
 * input helpers in that order, since later parts are made from earlier ones, and then launches the
 * game. Driver::handle parses a line and hands it to Driver::run, which refuses a finished run,
 * turns exceptions into replies and passes the rest to Impl::run. There the inspector is asked
 * first, then a chain of name checks. The commands share one stage; among those handled here, wait
 * and settle advance it.
 */
#include "driver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "frontend/input.h"
#include "frontend/accessible.h"
#include "frontend/startup.h"
#include "platform/desktop.h"
#include "shell/Game.h"
#include "state/MyVar.h"

namespace app {

// The frontend kit's command lines, replies and start-up, which the driver is made of.
using frontend::Command;
using frontend::errorReply;
using frontend::Inspector;
using frontend::json;
using frontend::launchGame;
using frontend::loadContent;
using frontend::loadSettings;
using frontend::okReply;
using frontend::Painter;
using frontend::parseCommand;
using frontend::parseInt;
using frontend::parseNumber;
using frontend::storeDataToJson;
using frontend::useShippedPages;

namespace {

// Used when settle gets no MAX. It counts stage time, not real time.
constexpr double kDefaultSettleMs = 60000;
// One command moves the clock by a day at most, so a slip of the finger cannot hang a run.
constexpr double kMaxWaitMs = 86400000;
// The same bound as the settings file's simDelayMs.
constexpr double kMaxExtensionDelayMs = 600000;

// Writes a screenshot only to a regular file (made when missing): opened without blocking, so
// that a FIFO or a device named as the file is refused at once instead of hanging the run.
bool writeRegularFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& err) {
  // There is no O_TRUNC, so an existing file keeps its content until its type is known. O_NOCTTY
  // keeps a terminal named as the file from becoming the controlling one.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    // With these flags a FIFO that nobody reads fails to open with ENXIO, whose system text would
    // not tell the user what is wrong.
    err = errno == ENXIO ? "not a regular file" : std::strerror(errno);
    return false;
  }
  struct stat st;
  // A FIFO with a reader, or a device, can open without error, so the type is tested too. Asking
  // the descriptor rather than the path means the file tested is the one written.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    err = "not a regular file";
    return false;
  }
  // Without this a shorter picture would leave the tail of a longer old one behind it.
  bool ok = ::ftruncate(fd, 0) == 0;
  // write may take fewer bytes than offered. If 600 of 1000 are taken, done becomes 600 and the
  // next round offers the other 400.
  for (size_t done = 0; ok && done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A return of 0 counts as failure as well, or the loop could go round forever without
    // progress.
    if (n <= 0) ok = false;
    else done += size_t(n);
  }
  // Read before close, which may overwrite errno.
  if (!ok) err = std::strerror(errno);
  // close can report a write error that came late. It is taken up only when nothing failed
  // earlier, so the first error is the one reported.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = std::strerror(errno);
  }
  return ok;
}

}  // namespace

// Owns everything one run needs and carries out its commands. Parts that create makes from other
// members are declared after those members, so they are also destroyed before them.
struct Driver::Impl {
  HeadlessOptions options;
  rt::ClassRegistry classes;
  rt::Library lib;
  platform::Settings settings;
  platform::StderrLog stderrLog;
  // Null until create has loaded content and settings and, with a save folder, taken its lock. The
  // destructor and finished() test for that.
  std::unique_ptr<platform::SimServices> sim;
  platform::Platform platform;
  std::unique_ptr<rt::Stage> stage;
  std::unique_ptr<game::Game> game;
  std::unique_ptr<Inspector> inspector;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<frontend::Input> keyboard;  // the window's keyboard rules, for `key`
  std::unique_ptr<platform::FolderLock> running;  // held on --store for the whole run
  // Set by the quit command alone; the app's own request to quit is read from sim in finished().
  bool quit = false;

  // The resets are needed because declaration order alone would destroy the game before the stage.
  // When create fails early the pointers are still null, which the test of sim and reset() both
  // allow.
  ~Impl() {
    // Overlays first, then the clips, then the game that the clips call into.
    if (sim) sim->setStage(nullptr);
    keyboard.reset();
    inspector.reset();
    stage.reset();
    game.reset();
  }

  bool finished() const { return quit || (sim && sim->app.quitRequested()); }

  // On failure returns null and fills err with the finished reply; on success err is left as it
  // was.
  rt::Clip* clipAt(const std::string& path, json& err) {
    std::string e;
    rt::Clip* c = inspector->resolve(path, e);
    if (!c) err = errorReply(e);
    return c;
  }

  // The centre of a clip's visible area, or an error reply.
  bool centreOf(const std::string& path, rt::Point& p, json& err) {
    rt::Clip* c = clipAt(path, err);
    if (!c) return false;
    rt::Rect r = c->visibleBounds();
    // Both tests are needed before taking a centre: the clip must show on the stage and also have
    // some area left to touch.
    if (!c->visibleOnStage() || r.empty()) {
      err = errorReply("not visible");
      return false;
    }
    p = r.centre();
    return true;
  }

  enum class Half { Down, Up, Both };
  json touch(rt::Point p, Half half) {
    // Read before the touch, since the touch may take the clip off the stage.
    json hit = inspector->takerAt(p);
    // Both is neither Up nor Down, so it passes both tests and makes a whole tap, while Down
    // passes only the first and Up only the second.
    if (half != Half::Up) stage->touchDown(p);
    if (half != Half::Down) stage->touchUp(p);
    return okReply({{"hit", hit}});
  }

  bool settled() const {
    return !game->inputLocked() && stage->runningTweens() == 0 && stage->pendingTimeouts() == 0 &&
           stage->playingClips() == 0;
  }

  // Quiet is tested before the limit, so a stage already at rest replies waited 0 even with MAX 0.
  // The limit is looked at between whole frames and can be overrun: with frames of 40 ms, MAX 100
  // gives up at 120, unless the stage is quiet by then.
  json settle(double maxMs) {
    double start = stage->now();
    while (!settled()) {
      if (stage->now() - start >= maxMs) return errorReply("timeout");
      stage->advanceFrame();
    }
    return okReply({{"waited", stage->now() - start}});
  }

  // press NAME [#K]: the place of that accessible name (the K-th of that name in reading order,
  // from 1) tapped where a finger reaches it, as a screen reader's click does in the page.
  json press(const Command& c) {
    // The name is the rest of the line, so it may contain spaces.
    std::string name = c.after(1);
    size_t k = 1;
    // Only the last " #" splits off the number: "Door #2" means the second Door, while "Door #2
    // #1" means the first place named "Door #2".
    size_t hash = name.rfind(" #");
    if (hash != std::string::npos) {
      long long v = 0;
      if (!parseInt(name.substr(hash + 2), v) || v < 1) return errorReply("bad place number: " + name.substr(hash + 2));
      k = size_t(v);
      name = name.substr(0, hash);
    }
    if (name.empty()) return errorReply("usage: press NAME [#K]");
    size_t seen = 0;
    for (const frontend::NamedPlace& p : frontend::namedPlaces(*stage)) {
      // seen grows only on a matching name, because the || stops at a mismatch. With K = 2 the
      // first match makes it 1 and is skipped, the second makes it 2 and goes on to the tap.
      if (p.name != name || ++seen < k) continue;
      auto place = frontend::tapPlaceOf(*stage, p.clip.get());
      if (!place) break;
      stage->touchMove(place->at);
      return touch(place->at, Half::Both);
    }
    return errorReply(seen ? "only " + std::to_string(seen) + " places named " + name : "no place named " + name);
  }

  json appEvent(const Command& c) {
    const auto& a = c.args;
    if (a.empty()) return errorReply("usage: event activate|deactivate|key [back|CODE]|invoke");
    const std::string& what = a[0];
    if ((what == "activate" || what == "deactivate" || what == "invoke") && a.size() == 1) {
      if (what == "activate") sim->app.activate.emit();
      else if (what == "deactivate") sim->app.deactivate.emit();
      else sim->app.invoke.emit();
      return okReply();
    }
    if (what == "key" && a.size() <= 2) {
      // The word back goes through pressBack, while a CODE only emits keyDown, even if it is the
      // back key's own number.
      if (a.size() == 1 || a[1] == "back") {
        sim->app.pressBack();
        return okReply({{"key", platform::App::kBackKey}});
      }
      long long code = 0;
      // Parsed as long long so that the range can be tested before narrowing: 2147483648 is
      // refused instead of wrapping in the cast to int.
      if (!parseInt(a[1], code) || code < 0 || code > 0x7fffffff)
        return errorReply("bad key code: " + a[1]);
      sim->app.keyDown.emit(int(code));
      return okReply({{"key", code}});
    }
    return errorReply("usage: event activate|deactivate|key [back|CODE]|invoke");
  }

  // A key press as the window gets it, through the keyboard's rules (frontend/input.h): Tab
  // and Shift+Tab walk the focus ring, Enter and Space tap its place, the arrows tap the
  // shell's, Escape presses a screen's Back or else is the back key.
  json key(const Command& c) {
    using K = frontend::Key;
    // The browser's key codes, which are the app's key events of the page.
    static const struct {
      // Compared exactly with the argument, so "Tab" with a capital is refused.
      const char* word;
      K::Name name;
      int code;
      // The only difference between tab and shift+tab, which share a name and the code 9.
      bool shift;
    } keys[] = {{"tab", K::Tab, 9, false},     {"shift+tab", K::Tab, 9, true}, {"enter", K::Enter, 13, false},
                {"space", K::Space, 32, false}, {"left", K::Left, 37, false},  {"right", K::Right, 39, false},
                {"escape", K::Escape, 27, false}};
    const char* usage = "usage: key tab|shift+tab|enter|space|left|right|escape";
    if (c.args.size() != 1) return errorReply(usage);
    for (const auto& k : keys)
      if (c.args[0] == k.word) {
        K press;
        press.name = k.name;
        press.code = k.code;
        press.shift = k.shift;
        keyboard->key(press);
        // Read after the key has acted, so the reply tells where the focus went. While no ring is
        // shown the focus is reported as null.
        rt::Clip* on = keyboard->focus().ring() ? keyboard->focus().focused() : nullptr;
        return okReply({{"focus", on ? json(inspector->pathOf(on)) : json()}});
      }
    return errorReply(usage);
  }

  // The words calls, event and delay are matched before anything is tried as a mode, so a mode
  // with one of those names could not be set here.
  json ext(const Command& c) {
    const auto& a = c.args;
    if (a.size() < 2) return errorReply("usage: ext NAME MODE|calls|event EVENT [ARG]|delay MS");
    platform::SimExtensionBase* e = sim->extension(a[0]);
    if (!e) return errorReply("unknown extension: " + a[0] + " (ads, video or rating)");
    if (a[1] == "calls") {
      if (a.size() != 2) return errorReply("usage: ext NAME calls");
      return okReply({{"calls", e->takeCalls()}});
    }
    if (a[1] == "event") {
      if (a.size() < 3 || a.size() > 4) return errorReply("usage: ext NAME event EVENT [ARG]");
      std::string err;
      // An empty err after a failure is reported as an unknown event; otherwise the extension's
      // own reason is passed on.
      if (!e->emitEvent(a[2], a.size() == 4 ? a[3] : "", err))
        return errorReply(err.empty() ? "unknown event: " + a[2] : err);
      return okReply();
    }
    if (a[1] == "delay") {
      double ms = 0;
      if (a.size() != 3 || !parseNumber(a[2], ms) || ms < 0 || ms > kMaxExtensionDelayMs)
        return errorReply("usage: ext NAME delay MS (0 to 600000)");
      e->setDelay(ms);
      return okReply();
    }
    if (a.size() != 2) return errorReply("usage: ext NAME MODE");
    if (!e->setMode(a[1])) return errorReply("bad mode for " + a[0] + ": " + a[1]);
    return okReply();
  }

  json screenshot(const Command& c) {
    std::string file = c.after(1);
    if (file.empty()) return errorReply("usage: screenshot FILE");
    // A new canvas each time, so nothing is carried over from an earlier screenshot.
    render::Canvas canvas;
    painter->draw(*stage, canvas);
    std::vector<uint8_t> png = render::encodePng(canvas);
    // Tested before the file is opened, so a failed encoding leaves an existing file as it was.
    if (png.empty()) return errorReply("could not encode the picture");
    std::string err;
    if (!writeRegularFile(file, png, err)) return errorReply("cannot write " + file + ": " + err);
    return okReply({{"file", file}, {"width", canvas.width}, {"height", canvas.height}});
  }

  json run(const Command& c) {
    const auto& a = c.args;
    const std::string& n = c.name;
    // A command the inspector answers ends here, so a name it takes never reaches the checks
    // below.
    if (auto r = inspector->answer(c)) return *r;

    if (n == "wait") {
      double ms = 0;
      if (a.size() != 1 || !parseNumber(a[0], ms) || ms < 0 || ms > kMaxWaitMs)
        return errorReply("usage: wait MS (0 to 86400000)");
      stage->advance(ms);
      return okReply({{"t", stage->now()}});
    }
    if (n == "settle") {
      double ms = kDefaultSettleMs;
      // Without an argument the parse is skipped and ms keeps its default.
      if (a.size() > 1 || (a.size() == 1 && (!parseNumber(a[0], ms) || ms < 0 || ms > kMaxWaitMs)))
        return errorReply("usage: settle [MAX] (0 to 86400000)");
      return settle(ms);
    }
    // Must come before the PATH form, which accepts one argument only. "down 100 200" touches that
    // point with no visibility check, while "down play_btn" goes through centreOf and can fail.
    if ((n == "down" || n == "up") && a.size() == 2) {
      rt::Point p;
      if (!parseNumber(a[0], p.x) || !parseNumber(a[1], p.y)) return errorReply("usage: " + n + " PATH | " + n + " X Y");
      return touch(p, n == "down" ? Half::Down : Half::Up);
    }
    if (n == "tap" || n == "down" || n == "up") {
      if (a.size() != 1) return errorReply(n == "tap" ? "usage: tap PATH" : "usage: " + n + " PATH | " + n + " X Y");
      rt::Point p;
      json err;
      if (!centreOf(a[0], p, err)) return err;
      return touch(p, n == "tap" ? Half::Both : n == "down" ? Half::Down : Half::Up);
    }
    if (n == "said") {
      if (!a.empty()) return errorReply("usage: said");
      return okReply({{"said", stage->takeAnnouncements()}});
    }
    if (n == "press") return press(c);
    if (n == "touch") {
      rt::Point p;
      if (a.size() != 2 || !parseNumber(a[0], p.x) || !parseNumber(a[1], p.y)) return errorReply("usage: touch X Y");
      return touch(p, Half::Both);
    }
    if (n == "set") {
      if (a.size() < 2) return errorReply("usage: set NAME JSON");
      // The false turns off exceptions, so bad text gives a discarded value to test for. Taking
      // the rest of the line keeps JSON that contains spaces whole.
      json value = json::parse(c.after(2), nullptr, false);
      if (value.is_discarded()) return errorReply("bad JSON value: " + c.after(2));
      std::string err;
      if (!game->setField(a[0], value, err)) return errorReply(err.empty() ? "cannot set " + a[0] : err);
      return okReply();
    }
    if (n == "give") {
      long long id = 0;
      if (a.size() != 1 || !parseInt(a[0], id)) return errorReply("usage: give ID");
      // Tested while still a long long, so a huge number cannot wrap into a valid id in the cast
      // below.
      if (id < 1 || id > game::kItemCount) return errorReply("no such item: " + a[0]);
      std::string err;
      if (!game->give(int(id), err)) return errorReply(err.empty() ? "cannot give item " + a[0] : err);
      return okReply();
    }
    if (n == "store") {
      if (!a.empty()) return errorReply("usage: store");
      platform::KeyValueStore* s = game->store();
      // Both stay null in the reply when the game has no store; device also stays null when the
      // store has no device data.
      json memory = nullptr, device = nullptr;
      if (s) {
        memory = storeDataToJson(s->data());
        if (auto d = s->deviceData()) device = storeDataToJson(*d);
      }
      return okReply({{"memory", memory}, {"device", device}});
    }
    if (n == "event") return appEvent(c);
    if (n == "key") return key(c);
    if (n == "network") {
      if (a.size() != 1 || (a[0] != "online" && a[0] != "offline")) return errorReply("usage: network online|offline");
      sim->network.setOnline(a[0] == "online");
      return okReply();
    }
    if (n == "ext") return ext(c);
    if (n == "sounds") {
      if (!a.empty()) return errorReply("usage: sounds");
      return okReply({{"played", sim->audio.takePlayed()}, {"music", sim->audio.musicPlaying()}});
    }
    if (n == "opened") {
      if (!a.empty()) return errorReply("usage: opened");
      return okReply({{"urls", sim->browser.urls()}});
    }
    if (n == "screenshot") return screenshot(c);
    if (n == "quit") {
      if (!a.empty()) return errorReply("usage: quit");
      // This command still gets its ok reply; the next one is told that the run is over.
      quit = true;
      return okReply();
    }
    return errorReply("unknown command: " + n);
  }
};

// Leaves the pointers in Impl null; create does the building, so that a failure can be returned
// with a message.
Driver::Driver() : impl_(std::make_unique<Impl>()) {}
// Defined here because the unique_ptr can delete Impl only where its full definition is known.
Driver::~Driver() = default;

std::unique_ptr<Driver> Driver::create(const HeadlessOptions& options, std::string& error) {
  // make_unique cannot reach the private constructor, hence the plain new. Any early return below
  // destroys d, which also lets go of a lock already taken.
  std::unique_ptr<Driver> d(new Driver());
  Impl& m = *d->impl_;
  m.options = options;
  // Comes first because loadContent is handed the filled registry.
  game::registerClasses(m.classes);
  if (!loadContent(options.assetsDir, m.classes, m.lib, error)) return nullptr;
  if (!loadSettings(options.settingsFile, m.settings, error)) return nullptr;
  // As the window does: the hints page is opened from the assets folder.
  std::string hintsPage = useShippedPages(options.assetsDir, m.settings);

  // Stays empty without a store folder and is passed on like that, which leaves the stores in
  // memory only.
  platform::SimServices::DeviceMaker devices;
  if (!options.storeDir.empty()) {
    std::string err;
    if (!platform::makeFolders(options.storeDir, err)) {
      error = "--store " + options.storeDir + ": " + err;
      return nullptr;
    }
    // One running copy per save folder, as for the window.
    m.running = platform::FolderLock::take(options.storeDir, err);
    if (!m.running) {
      error = err;
      return nullptr;
    }
    // Made only once the lock is held, so a second run on the same folder ends before it gets any
    // stores.
    devices = platform::fileStores(options.storeDir, &m.stderrLog);
  }
  m.sim = std::make_unique<platform::SimServices>(m.settings, &m.stderrLog, devices);
  if (!hintsPage.empty()) m.sim->browser.allowShippedPage(hintsPage);
  // Made at start-up, as the window's is, so that a missing font is reported at once.
  m.painter = std::make_unique<Painter>(options.assetsDir, &m.sim->log);
  // Set before the launch, so the game finds the chosen value from its start.
  if (!options.architecture.empty()) m.sim->app.setArchitecture(options.architecture);
  m.platform = m.sim->platform();
  m.stage = std::make_unique<rt::Stage>(m.lib, m.classes);
  // Hands over a plain pointer that sim does not own, which is why the destructor clears it before
  // the stage goes.
  m.sim->setStage(m.stage.get());
  m.game = std::make_unique<game::Game>(m.platform);
  m.inspector = std::make_unique<Inspector>(*m.stage, m.game.get());
  m.keyboard = std::make_unique<frontend::Input>(*m.stage, m.sim->app, frontend::Input::Options{/*escapeIsBack=*/true});
  m.inspector->watchFocus(&m.keyboard->focus());
  launchGame(*m.game, *m.stage, m.sim->app);
  // The launch itself returns no result here, so an empty stage is how its failure is noticed.
  if (!m.stage->root()) {
    error = "the game did not put its shell on stage";
    return nullptr;
  }
  return d;
}

std::string Driver::handle(const std::string& line) {
  Command c;
  if (!parseCommand(line, c)) return {};
  // An indent of -1 keeps the reply on one line. The replace handler puts a substitute character
  // for invalid UTF-8, for example in an echoed command name; the default would throw, and this
  // call lies outside the try in run.
  return run(c).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Once the run is over even plain queries are refused. An exception becomes an error reply, but
// whatever the command changed before throwing stays changed.
json Driver::run(const Command& c) {
  if (impl_->finished()) return errorReply("the run is over");
  try {
    return impl_->run(c);
  } catch (const std::exception& e) {
    return errorReply(std::string("internal error: ") + e.what());
  }
}

bool Driver::finished() const { return impl_->finished(); }
// The pointers behind this and the next two are set in any Driver that create returns. The
// references last only as long as the Driver.
rt::Stage& Driver::stage() { return *impl_->stage; }
game::Game& Driver::game() { return *impl_->game; }
platform::SimServices& Driver::sim() { return *impl_->sim; }

}  // namespace app
