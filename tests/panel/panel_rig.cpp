/*
 * Plays the real game inside the test process by passing text commands to one driver and parsing
 * its JSON replies. Every helper ends in send; cmd adds a test failure when a reply is not ok, and
 * tap also checks which clip was hit and then settles, so the next command meets a game at rest.
 * The constructor has to get past the splash and into a new game before the item and scene helpers
 * can work.
 */
#include "panel/panel_rig.h"

#include <algorithm>

#include "app/driver.h"

namespace paneltest {

Game::Game() {
  std::string error;
  d_ = app::Driver::create({ESCAPE_ASSETS, "", ""}, error);
  // With d_ left null, send answers later commands with an error object instead of reaching
  // through the pointer.
  if (!d_) {
    ADD_FAILURE() << "the game did not start: " << error;
    return;
  }
  wait(13500);                                    // the splash
  send("tap ^overlay/SimInterstitial/closeBtn");  // only there when the splash showed one
  tap("play_btn");
  wait(1000);
  tap("next_btn");
  settle();
  EXPECT_EQ(label(), "main");
}

Game::~Game() = default;

json Game::send(const std::string& line) {
  if (!d_) return json{{"ok", false}, {"error", "no game"}};
  // The false turns off parse exceptions, so a malformed reply becomes a discarded value.
  return json::parse(d_->handle(line), nullptr, false);
}

json Game::cmd(const std::string& line) {
  json r = send(line);
  EXPECT_TRUE(r.value("ok", false)) << line << " -> " << r.dump();
  return r;
}

void Game::tap(const std::string& path) {
  json r = cmd("tap " + path);
  // The reply names the clip by instance names; a path through @Class must end the same way.
  std::string hit = r["hit"].is_string() ? r["hit"].get<std::string>() : "";
  if (path.find('@') == std::string::npos) {
    EXPECT_EQ(hit, path) << "tap " << path;
  } else {
    std::string last = path.substr(path.rfind('/') + 1);
    // For "@Symbol28_678/d7" the hit must end in "/d7"; the slash stops a name like "xd7" from
    // matching, and testing the size first keeps the subtraction from wrapping.
    EXPECT_TRUE(hit.size() > last.size() && hit.compare(hit.size() - last.size() - 1, std::string::npos,
                                                        "/" + last) == 0)
        << "tap " << path << " hit " << r["hit"];
  }
  settle();
}

void Game::give(int id) {
  cmd("give " + std::to_string(id));
  settle();
  EXPECT_FALSE(locked()) << "the pickup of item " << id << " is still running";
}

bool Game::holds(int id) {
  std::vector<int> o = order();
  return std::find(o.begin(), o.end(), id) != o.end();
}

void Game::openPage(int id) {
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_EQ(panelFrame(), 1) << "the panel is open already";
  tapItem(id);
  ASSERT_NE(panelFrame(), 1) << "item " << id << " opened no page";
}

void Game::use(int id, const std::string& spot) {
  if (!selected(id)) tapItem(id);
  EXPECT_TRUE(selected(id)) << "item " << id << " is not selected";
  tap(page(spot));
}

void Game::walkRight(int n) {
  for (int i = 0; i < n; ++i) tap("Right_btn");
}

void Game::walkLeft(int n) {
  for (int i = 0; i < n; ++i) tap("Left_btn");
}

}  // namespace paneltest
