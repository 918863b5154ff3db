// The tests' one way of driving a game by the headless driver's command lines, as a player would:
// through the splash, Play and Next; taps that must land on what they name; the clock run until
// everything is still; an item selected in the bar (paged to first); a dial or wheel turned to a
// frame. The same helpers serve a game in this process (app::Driver) and the `escape --headless`
// program (DriverClient); every wait is bounded and a failure says what it waited for.
//
//   testsupport::SpawnedGame g(dir.path());  // or InProcessGame g;
//   g.newGame();                             // scene "main"
//   g.tap("Right_btn");                      // must land on Right_btn
//   g.turnTo("@Symbol15_560/m3/view/d1", 9); // at most one full turn of taps
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rt/stage.h"
#include "shell/ShellClips.h"
#include "support/driver_client.h"

namespace app {
class Driver;
}

namespace testsupport {

// From the start to the menu: the splash's hold, its animation up to the frame that shows the
// menu at the stage's frame rate, and a few frames to spare. The game's own numbers.
constexpr int kSplashMs = game::Symbol1copy173_27::kHoldMs +
                          (game::Symbol1copy173_27::kMenuFrame - 1) * 1000 / rt::kFps + 200;

// Where a tap must land for the test to go on.
enum class Landing {
  Exactly,  // the driver names the clip hit with the very path tapped
  OnIt,     // the clip meant; a path through @Class, ^overlay or #index by its last segment
  Inside,   // the clip meant or one of its children
};

// Whether a tap on `path` that the driver reports as landing on `hit` (the full path of the clip
// it reached) landed as `landing` asks.
bool tapLanded(const std::string& path, const json& hit, Landing landing);

class GameDriver {
 public:
  virtual ~GameDriver() = default;
  // One command line; the reply as it comes (ok or not).
  virtual json send(const std::string& line) = 0;

  // One command that must succeed; the reply.
  json cmd(const std::string& line);
  json get(const std::string& field) { return cmd("get " + field)["value"]; }
  void set(const std::string& field, const json& v) { cmd("set " + field + " " + v.dump()); }
  json clip(const std::string& path) { return cmd("clip " + path); }
  int frame(const std::string& path) { return clip(path)["frame"].get<int>(); }
  std::string label();
  bool locked() { return cmd("screen")["lock"].get<bool>(); }
  void wait(double ms);
  // Runs the clock until nothing plays and the input lock is off (at most `ms`).
  void settle(int ms = 20000) { cmd("settle " + std::to_string(ms)); }

  // How the player taps: with a finger (the driver's `tap PATH`) unless `keyboard` is set, then
  // with the keyboard alone (keyTap). The reply is as the driver's `tap` gives it.
  bool keyboard = false;
  json tapReply(const std::string& path);
  // What clip a tap on `path` lands on (null when none); the tap must reach the screen.
  json tapHit(const std::string& path) {
    json r = tapReply(path);
    EXPECT_TRUE(r.value("ok", false)) << where << (where.empty() ? "" : ": ") << "tap " << path << " -> " << r.dump();
    return r["hit"];
  }
  // A tap that must land on the clip named.
  void tap(const std::string& path, Landing landing = Landing::Exactly);

  // Through the splash to the menu: the interstitial the splash shows is closed, and the rating
  // prompt (which asks on the third launch) answered "later".
  void toMenu();
  // The menu's Play, the introduction's Next: scene "main".
  void newGame();

  // Item clips in the bar.
  static std::string md(int id) { return "pannals/content/md" + std::to_string(id); }
  bool selected(int id) { return frame(md(id)) == 2; }
  // Taps item `id` in the bar, paging the bar to it first (at most once through all its pages);
  // the tap must be taken.
  void tapInBar(int id);
  // Selects item `id` in the bar, paging the bar to it first; it must end up selected.
  void select(int id);

  // Taps the clip at `path` (a dial, a wheel) until it shows `target`, at most once round all its
  // frames; fails naming the clip and where it stopped.
  void turnTo(const std::string& path, int target);

  // Said before every failure (which test step, which player).
  std::string where;
};

// A tap on `path` made with the keyboard alone, as a switch device makes it: Tab or Shift+Tab
// (the shorter way round the focus ring) until the ring stands on the clip that a tap on `path`
// would reach, then Enter. The reply is as the driver's `tap PATH` gives it ("hit"), or an error
// when the ring cannot reach that clip.
json keyTap(GameDriver& g, const std::string& path);

// The game in this process, through the same commands as the program.
class InProcessGame : public GameDriver {
 public:
  InProcessGame();
  ~InProcessGame() override;
  json send(const std::string& line) override;
  app::Driver& driver() { return *d_; }

 private:
  std::unique_ptr<app::Driver> d_;
};

// The game as the program `escape --headless` on a store folder.
class SpawnedGame : public GameDriver {
 public:
  explicit SpawnedGame(const std::string& storeDir, const std::vector<std::string>& args = {})
      : d(storeDir, args) {}
  json send(const std::string& line) override { return d.cmd(line); }
  DriverClient d;
};

}  // namespace testsupport
