/*
 * Builds the game inside the test process on simulated services and drives it by touches and clock
 * steps. The constructor fills the class registry first, because loading the content takes it,
 * then sets up the services, the stage and last the game, which starts on that stage. A test then
 * names a clip through find and hands it to tap, letting time pass with advance.
 */
#include "shell/shell_support.h"

#include <sstream>

#include "frontend/startup.h"
#include "shell/Ads.h"
#include "state/Fields.h"
#include "state/MyVar.h"

namespace shelltest {

void loadContent(rt::Library& lib, const rt::ClassRegistry& classes) {
  std::string error;
  ASSERT_TRUE(frontend::loadContent(ESCAPE_ASSETS, classes, lib, error)) << error;
}

json recordSnapshot() {
  json j;
  for (const auto& f : game::MyVar::fields()) j[f.name] = game::fieldToJson(f);
  return j;
}

Local::Local(std::shared_ptr<platform::MemoryDisk> d, const std::string& architecture)
    : disk(std::move(d)) {
  game::registerClasses(classes);
  loadContent(lib, classes);
  sim = std::make_unique<platform::SimServices>();
  sim->disks["quovelt"] = disk;  // the saved game; every other store starts empty
  sim->app.setArchitecture(architecture);
  plat = sim->platform();
  stage = std::make_unique<rt::Stage>(lib, classes);
  sim->setStage(stage.get());
  game = std::make_unique<game::Game>(plat);
  game->start(*stage);
}

Local::~Local() {
  // The services drop their pointer before the stage it refers to is destroyed. Left to member
  // order, the game would go first, being declared last.
  sim->setStage(nullptr);
  stage.reset();
  game.reset();
}

void Local::newGame() {
  advance(kSplashMs);
  sim->ads.closeInterstitial();
  ASSERT_EQ(label(), "playpage");
  ASSERT_TRUE(tap(find("play_btn")));
  advance(1000);
  ASSERT_TRUE(tap(find("next_btn")));
  advance(400);
  ASSERT_EQ(label(), "main");
}

bool Local::tap(rt::Clip* c) {
  if (!c) return false;
  // The touch lands on the centre of the visible part, so a clip with nothing visible gives false
  // and sends no touch.
  rt::Rect r = c->visibleBounds();
  if (r.empty()) return false;
  stage->touchDown(r.centre());
  stage->touchUp(r.centre());
  return true;
}

rt::Clip* Local::find(const std::string& path) {
  rt::Clip* c = stage->root();
  // "mute_bg/bg_snd" looks up mute_bg under the root, then bg_snd under that. A null child ends
  // the walk, and tap turns that null into false.
  std::stringstream ss(path);
  std::string seg;
  while (c && std::getline(ss, seg, '/')) c = c->child(seg);
  return c;
}

std::string Local::label() { return stage->root() ? stage->root()->currentLabel() : ""; }

}  // namespace shelltest
