// The game as a screen reader gets it, driven as a player by names would drive it: the places of
// the screen with their names (the driver's `names`), a press on a place by its name (`press`),
// and what the game said meanwhile (`said`). What is said and named must match what the screen
// shows and what the catalogue calls things; nothing of the content's wording is written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/driver.h"
#include "frontend/accessible.h"
#include "inventory/Catalogue.h"
#include "support/game_driver.h"

namespace a11ytest {
namespace {

using nlohmann::json;

class Listener : public testsupport::InProcessGame {
 public:
  std::vector<std::string> names() {
    std::vector<std::string> out;
    const json r = cmd("names");
    for (const json& p : r["places"]) out.push_back(p["name"].get<std::string>());
    return out;
  }
  bool shows(const std::string& name) {
    std::vector<std::string> n = names();
    return std::find(n.begin(), n.end(), name) != n.end();
  }
  // The lines said since the last time asked.
  std::vector<std::string> heard() {
    std::vector<std::string> out;
    const json r = cmd("said");
    for (const json& l : r["said"]) out.push_back(l.get<std::string>());
    return out;
  }
  void press(const std::string& name) {
    cmd("press " + name);
    settle();
  }
  std::string listing() {
    std::string s;
    for (const std::string& n : names()) s += (s.empty() ? "" : " | ") + n;
    return s;
  }
};

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string caption(int id) { return game::catalogue::item(id)->caption; }

// Four close-ups of the Hall that open on a tap and give what lies inside: each says its title
// (the hotspot's name) and its line when it opens, a new line when it opens up, and the taken
// words of each item as it flies to the bar, where it then shows under its own name.
TEST(Words, ACloseUpSaysItsLineWhenItOpensAndChangesAndEachItemTaken) {
  Listener g;
  g.newGame();
  g.settle();
  for (const std::string title : {"Chest", "Table drawer", "Little box", "Cupboard"}) {
    SCOPED_TRACE(title);
    ASSERT_TRUE(g.shows(title)) << g.listing();
    g.heard();
    g.press(title);
    std::vector<std::string> opened = g.heard();
    auto line = std::find_if(opened.begin(), opened.end(),
                             [&](const std::string& l) { return l.rfind(title + ". ", 0) == 0 && l.size() > title.size() + 4; });
    ASSERT_NE(line, opened.end()) << ::testing::PrintToString(opened);
    const std::string first = *line;

    g.press("Open " + title);
    std::vector<std::string> changed = g.heard();
    EXPECT_FALSE(changed.empty()) << "nothing said when the close-up opened up";
    EXPECT_FALSE(has(changed, first));

    std::vector<std::string> takes;
    for (const std::string& n : g.names())
      if (n.rfind("Take ", 0) == 0) takes.push_back(n);
    ASSERT_FALSE(takes.empty()) << g.listing();
    for (const std::string& take : takes) {
      const std::string item = take.substr(5);
      g.press(take);
      EXPECT_TRUE(has(g.heard(), item + " taken")) << take;
      EXPECT_TRUE(g.shows(item)) << item << " not in the bar: " << g.listing();
    }
    g.press("Back");
  }
}

// The names of a few controls follow what the screen shows of them.
TEST(Words, ControlsAreNamedAsTheScreenShowsThem) {
  Listener g;
  g.newGame();
  g.settle();
  // An item in the bar: its catalogue caption, "selected" while it is, and said so both ways.
  for (int id : {2, 14, 16}) {
    SCOPED_TRACE(id);
    g.cmd("give " + std::to_string(id));
    g.settle();
    g.heard();
    const std::string name = caption(id);
    ASSERT_TRUE(g.shows(name)) << g.listing();
    g.press(name);
    EXPECT_TRUE(g.shows(name + ", selected")) << g.listing();
    EXPECT_TRUE(has(g.heard(), name + " selected"));
    g.press(name + ", selected");
    EXPECT_TRUE(g.shows(name)) << g.listing();
    EXPECT_TRUE(has(g.heard(), name + " put down"));
  }

  // An item with a page of its own opens it: the page is said by the item's name, and what is
  // applied on it is applied on that item, until the panel is closed.
  const std::string stick = caption(1);
  g.cmd("give 1");
  g.settle();
  g.heard();
  g.press(stick);
  std::vector<std::string> page = g.heard();
  EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                          [&](const std::string& l) { return l.rfind("Inspection panel: " + stick + ". ", 0) == 0; }))
      << ::testing::PrintToString(page);
  EXPECT_TRUE(g.shows("Use the selected item on " + stick)) << g.listing();
  g.press("Close the panel");
  EXPECT_FALSE(g.shows("Use the selected item on " + stick)) << g.listing();

  // The arrows by the room they lead to: the room says its name as it comes, and its arrow back
  // names the room left.
  const std::string next = "Go to Library";
  ASSERT_TRUE(g.shows(next)) << g.listing();
  g.heard();
  g.press(next);
  EXPECT_TRUE(has(g.heard(), "Library"));
  EXPECT_TRUE(g.shows("Go to Hall")) << g.listing();

  // A place of the layer that the game does not name and that draws no words is none of these.
  for (const std::string& n : g.names()) EXPECT_NE(n, frontend::kUnnamedPlace) << g.listing();
}

// A dial says the number it shows, and the next after a press.
TEST(Words, ADialSaysTheNumberItShows) {
  Listener g;
  g.newGame();
  g.settle();
  g.press("Go to Library");
  // The Library's dial lock (its ninth place), by the name of its closer look.
  g.tap("@Symbol15_560/d9", testsupport::Landing::OnIt);
  g.settle();
  std::string closer;
  for (const std::string& n : g.names())
    if (n.rfind("Look closer at ", 0) == 0) closer = n;
  ASSERT_FALSE(closer.empty()) << g.listing();
  g.press(closer);
  std::vector<std::string> dials;
  for (const std::string& n : g.names())
    if (n.rfind("Dial ", 0) == 0) dials.push_back(n);
  ASSERT_EQ(dials.size(), 3u) << g.listing();
  EXPECT_EQ(dials[0].rfind("Dial 1 of 3, shows ", 0), 0u) << dials[0];
  const std::string before = dials[1];
  const int shown = g.frame("@Symbol15_560/m9/view/d2");
  g.press(before);
  EXPECT_FALSE(g.shows(before)) << g.listing();
  EXPECT_EQ(g.frame("@Symbol15_560/m9/view/d2"), shown + 1);
  const std::vector<std::string> after = g.names();
  EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const std::string& n) { return n.rfind("Dial 2 of 3, shows ", 0) == 0; }))
      << g.listing();
}

// A screen that comes over the game (the break, the connectivity pop-up) is said once as it
// comes, in the words it shows.
TEST(Words, TheBreakScreenAndTheConnectivityPopUpAreSaidAsTheyCome) {
  struct Case {
    const char* clip;            // the shell's clip that shows it
    std::vector<const char*> bring;  // driver commands that bring it
  };
  for (const Case& c : {Case{"nMc", {"wait 481000"}}, Case{"popUp", {"network offline", "wait 3000"}}}) {
    SCOPED_TRACE(c.clip);
    Listener g;
    g.newGame();
    g.settle();
    g.heard();
    for (const char* line : c.bring) g.cmd(line);
    std::vector<std::string> lines = g.heard();
    rt::Clip* screen = g.driver().stage().root()->child(c.clip);
    ASSERT_NE(screen, nullptr);
    std::vector<rt::DrawnWords> words = rt::wordsOf(*screen);
    ASSERT_FALSE(words.empty()) << "it shows no words";
    auto said = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return std::all_of(words.begin(), words.end(), [&](const rt::DrawnWords& w) { return l.find(w.text) != std::string::npos; });
    });
    EXPECT_NE(said, lines.end()) << ::testing::PrintToString(lines);
    g.cmd("wait 1000");
    std::vector<std::string> again = g.heard();
    if (said != lines.end()) EXPECT_FALSE(has(again, *said)) << "said again while it stays";
  }
}

// The page's layer looks again only when something ran, and keeps a place's id while it stays.
TEST(Words, TheLayerChangesOnlyWithTheScreenAndKeepsItsPlaces) {
  Listener g;
  g.newGame();
  g.settle();
  rt::Stage& stage = g.driver().stage();
  frontend::AccessibleLayer layer(stage);
  ASSERT_TRUE(layer.update());
  EXPECT_FALSE(layer.update()) << "a still screen looked at again";
  auto idOf = [&](const std::string& name) {
    for (const frontend::NamedPlace& p : layer.places())
      if (p.name == name) return p.id;
    return 0;
  };
  const int hint = idOf("Hint");
  ASSERT_NE(hint, 0);

  g.press("Chest");
  EXPECT_TRUE(layer.update());
  EXPECT_EQ(idOf("Hint"), hint) << "a place that stayed got a new id";
  EXPECT_EQ(idOf("Chest"), 0) << "the open close-up covers the hotspot";
  EXPECT_NE(idOf("Open Chest"), 0);
  rt::Clip* lid = layer.clipOf(idOf("Open Chest"));
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(lid->name(), "mc");
  g.heard();
  EXPECT_TRUE(layer.said().empty()) << "lines said twice";
}

}  // namespace
}  // namespace a11ytest
