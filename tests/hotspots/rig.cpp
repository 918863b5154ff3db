/*
 * Builds the game in memory and drives it by simulated time and touches. The constructor registers
 * classes, loads and checks content, attaches a stage to the simulated platform, then starts the
 * game. Paths are resolved to clips by the inspector, and taps go through the stage's hit test, so
 * a covering clip takes the touch as it would in play. Failures are reported to the running test
 * from inside the helpers.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/queries.h"
#include "hotspots/Manager.h"
#include "hotspots/hot_rig.h"
#include "shell/Ads.h"

namespace hottest {

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A file such as content/scenes/x.json has "scenes" as its first relative component and is
// skipped. A failed ASSERT leaves only this function, so the constructor still carries on.
void loadTestContent(rt::Library& lib, const rt::ClassRegistry& classes) {
  std::vector<fs::path> files;
  fs::path shipped = fs::path(ESCAPE_ASSETS) / "content";
  for (auto& e : fs::recursive_directory_iterator(shipped)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    // The scenes' managers and views are replaced by the test ones.
    if (e.path().lexically_relative(shipped).begin()->string() == "scenes") continue;
    files.push_back(e.path());
  }
  // Directory iteration has no set order; sorting keeps the load order the same on each run, with
  // the test scenes last.
  std::sort(files.begin(), files.end());
  files.push_back(fs::path(__FILE__).parent_path() / "content" / "test_scenes.json");
  for (const auto& f : files) {
    rt::ContentError err;
    ASSERT_TRUE(rt::parseContent(f.filename().string(), readAll(f), lib, err)) << err.message();
  }
  // Views of the real scenes are registered by the game but not loaded here.
  for (const rt::ContentError& p : rt::validate(lib, classes)) {
    // This matches the wording of the problem, so rewording that message would turn these expected
    // gaps into failures.
    if (p.problem.find("no content file defines it") != std::string::npos) continue;
    ADD_FAILURE() << p.message();
  }
}

}  // namespace

Rig::Rig(std::shared_ptr<platform::MemoryDisk> d) : disk(std::move(d)) {
  game::registerClasses(classes);
  registerTestViews(classes);
  loadTestContent(lib, classes);
  sim = std::make_unique<platform::SimServices>();
  sim->disks["quovelt"] = disk;  // the saved game; every other store starts empty
  sim->app.setArchitecture("ARM");
  plat = sim->platform();
  stage = std::make_unique<rt::Stage>(lib, classes);
  sim->setStage(stage.get());
  game = std::make_unique<game::Game>(plat);
  inspector = std::make_unique<frontend::Inspector>(*stage, game.get());
  game->start(*stage);
}

Rig::~Rig() {
  // The simulator was given a bare pointer, so it must let go before the stage is destroyed. The
  // inspector, built on both stage and game, goes next.
  sim->setStage(nullptr);
  inspector.reset();
  stage.reset();
  game.reset();
}

void Rig::newGame() {
  advance(kSplashMs);
  sim->ads.closeInterstitial();
  ASSERT_EQ(label(), "playpage");
  ASSERT_NE(tap("play_btn"), nullptr);
  advance(1000);
  ASSERT_NE(tap("next_btn"), nullptr);
  advance(400);
  ASSERT_EQ(label(), "main");
}

void Rig::continueGame() {
  advance(kSplashMs);
  sim->ads.closeInterstitial();
  ASSERT_EQ(label(), "playpage");
  ASSERT_NE(tap("loadbtn"), nullptr);
  advance(300);
}

void Rig::leaveApp() { sim->app.deactivate.emit(); }

void Rig::settle() {
  // Counts simulated time, not real time; a game already at rest returns without advancing a
  // frame.
  for (double waited = 0; waited < 10000; waited += 1000.0 / rt::kFps) {
    if (!locked() && stage->runningTweens() == 0 && stage->playingClips() == 0) return;
    stage->advanceFrame();
  }
  ADD_FAILURE() << "the game did not settle within 10 s";
}

rt::Clip* Rig::at(const std::string& path) const {
  std::string err;
  return inspector->resolve(path, err);
}

rt::Clip* Rig::tapAt(rt::Point p) {
  // Hit-tested before the touch, since the touch itself may change what lies at this point.
  rt::Clip* hit = stage->hitTest(p);
  stage->touchDown(p);
  stage->touchUp(p);
  return hit;
}

rt::Clip* Rig::tap(const std::string& path) {
  rt::Clip* c = at(path);
  if (!c) {
    ADD_FAILURE() << "no clip " << path;
    return nullptr;
  }
  // A non-null result does not prove that this clip was hit: another may cover its centre, so
  // callers compare the result.
  rt::Rect r = c->visibleBounds();
  if (r.empty()) {
    ADD_FAILURE() << path << " cannot be seen";
    return nullptr;
  }
  return tapAt(r.centre());
}

rt::Clip* Rig::hitAt(const std::string& path) const {
  rt::Clip* c = at(path);
  if (!c) return nullptr;
  return stage->hitTest(c->getBounds().centre());
}

game::HotspotManager* Rig::manager() const {
  rt::Clip* box = at("dorBox");
  return box ? dynamic_cast<game::HotspotManager*>(box->child("dor")) : nullptr;
}

void Rig::give(int id) {
  std::string err;
  ASSERT_TRUE(game->give(id, err)) << err;
  settle();
}

void Rig::select(int id) {
  std::string path = "pannals/content/md" + std::to_string(id);
  ASSERT_NE(tap(path), nullptr);
  ASSERT_EQ(at(path)->currentFrame(), 2) << "item " << id << " is not selected";
}

bool Rig::held(int id) const {
  return std::find(game::MyVar::array.begin(), game::MyVar::array.end(), id) != game::MyVar::array.end();
}

std::string Rig::label() const { return stage->root() ? stage->root()->currentLabel() : ""; }

bool Rig::locked() const { return game->inputLocked(); }

}  // namespace hottest
