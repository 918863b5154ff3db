/*
 * Drives the game by taps and driver commands and checks each step on the way. The constructor
 * starts a new game and brings it to scene "main"; the other helpers build on tap and settle, so
 * what one step starts has run out before the next.
 */
#include "panel/panel_rig.h"

#include <algorithm>


namespace paneltest {

Game::Game() {
  where = "new game";
  toMenu();
  tap("play_btn");
  wait(1000);
  tap("next_btn");
  EXPECT_EQ(label(), "main");
  where.clear();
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
  // A failed ASSERT leaves only this helper; the calling test runs on.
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
