// Helpers for the tests of the panel pages, the loose pickups and the three-step view: the whole
// game driven through the headless driver's commands, in this process, as a player would (with
// `give` and `set` standing in for items and flags that other scenes provide).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/game_driver.h"

namespace paneltest {

using nlohmann::json;

// Taps land on the clip they name (a path through @Class by its last segment); after a tap
// everything it started runs to its end.
class Game : public testsupport::InProcessGame {
 public:
  Game();  // started and walked into scene "main" with a new game

  json get(const std::string& field) { return cmd("get MyVar." + field)["value"]; }
  bool flag(const std::string& field) { return get(field).get<bool>(); }
  int num(const std::string& field) { return get(field).get<int>(); }
  void set(const std::string& field, const json& v) { cmd("set MyVar." + field + " " + v.dump()); }
  bool visible(const std::string& path) { return clip(path)["visible"].get<bool>(); }
  bool armed(const std::string& path) { return !clip(path)["armed"].empty(); }
  void settle() { cmd("settle"); }
  // A tap that must land on the clip it names; then everything it started runs to its end.
  void tap(const std::string& path) {
    GameDriver::tap(path, testsupport::Landing::OnIt);
    settle();
  }
  // A tap that lands wherever it lands; nothing is waited for.
  json tapNoWait(const std::string& path) { return cmd("tap " + path); }

  // Items: give (the whole pickup), tap in the bar, the order of held items.
  void give(int id);
  void tapItem(int id) { tap(md(id)); }
  std::vector<int> order() { return get("array").get<std::vector<int>>(); }
  bool holds(int id);
  bool selected(int id) { return frame(md(id)) == 2; }

  // The inspection panel: opened by tapping an inspectable item; `page` is its page clip.
  int panelFrame() { return frame("panel"); }
  void openPage(int id);  // taps the item with the panel closed; the page must open
  void closePanel() { tap("panel/close_btn"); }
  static std::string page(const std::string& child = "") {
    return child.empty() ? "panel/page" : "panel/page/" + child;
  }
  // Selects item `id` and taps the page's spot with it.
  void use(int id, const std::string& spot);

  // Scenes: the right or left arrow `n` times; the back button of the scene whose hotspot
  // manager is `manager`.
  void walkRight(int n);
  void walkLeft(int n);
  void back(const std::string& manager) { tap("@" + manager + "/../Down_btn"); }

};

}  // namespace paneltest
