// The hotspot tests' small views (views.cpp) and the game they run in (rig.cpp).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sim.h"
#include "rt/stage.h"
#include "shell/Game.h"

namespace frontend {
class Inspector;
}
namespace game {
class HotspotManager;
}

namespace hottest {

// Registers the test views of content/test_scenes.json.
void registerTestViews(rt::ClassRegistry& reg);

// Splash hold (5 s) plus its 249 animation frames at 30 fps, rounded up.
constexpr double kSplashMs = 13500;

// The whole game in this process on the simulated platform: every shipped content file except
// the scenes' (assets/content/scenes/), whose managers come from content/test_scenes.json with
// the test views. The saved game lives on `disk`, so a second Rig on the same disk is a relaunch.
class Rig {
 public:
  explicit Rig(std::shared_ptr<platform::MemoryDisk> disk = std::make_shared<platform::MemoryDisk>());
  ~Rig();
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  // Splash, Play, the introduction and Next: scene "main".
  void newGame();
  // Splash, then Continue: the saved scene.
  void continueGame();
  // Leaving the app (the game saves itself).
  void leaveApp();

  void advance(double ms) { stage->advance(ms); }
  // Frames until the input lock is off and no tween or drawn animation runs (at most 10 s).
  void settle();

  // A clip by path (the headless driver's syntax: `@Symbol9_91/d2`, `dorBox/Down_btn`); null
  // when there is none.
  rt::Clip* at(const std::string& path) const;
  // Touch down and up at the centre of the clip's visible area. Returns the clip that took the
  // touch (null when nothing did); fails the test when the clip cannot be seen.
  rt::Clip* tap(const std::string& path);
  rt::Clip* tapAt(rt::Point p);
  // What a touch at the clip's centre would hit.
  rt::Clip* hitAt(const std::string& path) const;

  // Game helpers.
  game::HotspotManager* manager() const;  // the manager of the scene on show
  void give(int id);                       // as a pickup spot would, then settle
  void select(int id);                     // taps the item in the bar
  bool held(int id) const;                 // in MyVar::array
  std::string label() const;
  bool locked() const;

  std::shared_ptr<platform::MemoryDisk> disk;
  rt::ClassRegistry classes;
  rt::Library lib;
  std::unique_ptr<platform::SimServices> sim;
  platform::Platform plat;
  std::unique_ptr<rt::Stage> stage;
  std::unique_ptr<game::Game> game;
  std::unique_ptr<frontend::Inspector> inspector;
};

}  // namespace hottest
