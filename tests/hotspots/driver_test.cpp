// The hotspot managers in the shipped game, through the headless driver, as a player would: only
// what holds whichever views the scenes hold (opening, covering, closing, reopening after a
// save).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/driver_client.h"
#include "support/game_driver.h"

namespace hottest {
namespace {

using nlohmann::json;
using testsupport::DriverClient;
using testsupport::TempDir;

// The clip a tap lands on is what these tests check.
class Player : public testsupport::SpawnedGame {
 public:
  explicit Player(const std::string& store, const std::vector<std::string>& args = {})
      : SpawnedGame(store, args) {}
  bool visible(const std::string& path) { return clip(path).value("visible", false); }
  json tap(const std::string& path) { return tapHit(path); }
};

// The manager of scene "main", found by class name. Replies name the clip by its place instead, so
// a tap on @Symbol9_91/d1 reports dorBox/dor/d1.
const std::string kM = "@Symbol9_91";

TEST(HotspotsDriver, AnOpenViewCoversTheSceneAndHidesTheArrowsUntilTheBackButton) {
  TempDir dir;
  Player p(dir.path());
  p.newGame();
  EXPECT_FALSE(p.visible("dorBox/Down_btn"));
  EXPECT_EQ(p.clip(kM + "/d1")["armed"], json::array({"click"}));

  EXPECT_EQ(p.tap(kM + "/d1"), "dorBox/dor/d1");
  EXPECT_EQ(p.get("MyVar.TopCount"), 1);
  // Frame 2 of m1 is the open view and frame 1 its closed look. TopCount holds the number of the
  // open view, or 0 when none is open.
  EXPECT_EQ(p.clip(kM + "/m1")["frame"], 2);
  EXPECT_FALSE(p.visible("Right_btn"));
  EXPECT_FALSE(p.visible("Left_btn"));
  EXPECT_TRUE(p.visible("dorBox/Down_btn"));

  // Hotspot 3 lies under the open view: the tap does not reach it.
  json hit = p.tap(kM + "/d3");
  EXPECT_NE(hit, "dorBox/dor/d3");
  EXPECT_EQ(p.get("MyVar.TopCount"), 1);
  EXPECT_EQ(p.clip(kM + "/m3")["frame"], 1);

  EXPECT_EQ(p.tap("dorBox/Down_btn"), "dorBox/Down_btn");
  EXPECT_EQ(p.get("MyVar.TopCount"), 0);
  EXPECT_FALSE(p.get("MyVar.HitClip").get<bool>());
  EXPECT_EQ(p.clip(kM + "/m1")["frame"], 1);
  EXPECT_TRUE(p.visible("Right_btn"));
  EXPECT_TRUE(p.visible("Left_btn"));
  EXPECT_FALSE(p.visible("dorBox/Down_btn"));

  EXPECT_EQ(p.tap(kM + "/d3"), "dorBox/dor/d3");
  EXPECT_EQ(p.get("MyVar.TopCount"), 3);
}

TEST(HotspotsDriver, AGameSavedWithView4OpenReopensItOnContinue) {
  TempDir dir;
  {
    // This player lives in its own block so that its driver client is gone before a second one
    // starts on the same directory.
    Player p(dir.path());
    p.newGame();
    p.tap("Right_btn");  // to "f1"
    ASSERT_EQ(p.cmd("screen")["label"], "f1");
    EXPECT_EQ(p.tap("@Symbol15_560/d4"), "dorBox/dor/d4");
    // The game saves itself when the app is deactivated, so this has to come before quit.
    p.cmd("event deactivate");
    p.cmd("quit");
  }
  Player again(dir.path());
  again.toMenu();
  ASSERT_EQ(again.tap("loadbtn"), "loadbtn");
  again.cmd("wait 300");
  ASSERT_EQ(again.cmd("screen")["label"], "f1");
  const std::string m = "@Symbol15_560";
  EXPECT_EQ(again.get("MyVar.TopCount"), 4);
  EXPECT_TRUE(again.get("MyVar.HitClip").get<bool>());
  EXPECT_EQ(again.clip(m + "/m4")["frame"], 2);
  EXPECT_FALSE(again.visible("Right_btn"));
  EXPECT_FALSE(again.visible("Left_btn"));
  EXPECT_TRUE(again.visible("dorBox/Down_btn"));
  EXPECT_NE(again.tap(m + "/d5"), "dorBox/dor/d5");

  EXPECT_EQ(again.tap("dorBox/Down_btn"), "dorBox/Down_btn");
  EXPECT_EQ(again.get("MyVar.TopCount"), 0);
  EXPECT_TRUE(again.visible("Right_btn"));
  // View 4 was opened and closed without being retired, so its hotspot takes taps again.
  EXPECT_EQ(again.clip(m + "/d4")["armed"], json::array({"click"}));
}

// ---------------------------------------------------------------- the outline setting

// Whether hotspot `hot` (a path) shows its clear outline: its child `outline` exists and is
// visible; it then spans the hotspot's width and lies within what the hotspot draws (its rim and
// glint reach a little above the box).
bool outlineShown(Player& p, const std::string& hot) {
  json o = p.send("clip " + hot + "/outline");
  if (!o.value("ok", false) || !o.value("visible", false)) return false;
  std::vector<double> b = o["bounds"], own = p.clip(hot)["bounds"];
  EXPECT_EQ(b[0], own[0]) << hot;
  EXPECT_EQ(b[2], own[2]) << hot;
  EXPECT_GE(b[1], own[1]) << hot;
  EXPECT_LE(b[1] + b[3], own[1] + own[3]) << hot;
  EXPECT_GT(b[3], 20) << hot;
  return true;
}

// Active: on its frame 1 and listening for a click.
bool armed(Player& p, const std::string& hot) {
  json c = p.clip(hot);
  return c["frame"] == 1 && c["armed"] == json::array({"click"});
}

struct OutlineCase {
  const char* name;
  const char* file;  // the settings file's text, "" for none
  bool shown;
};
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class HotspotOutlines : public ::testing::TestWithParam<OutlineCase> {};

// With the setting on, every active hotspot of a room shows its outline, also after its view
// was opened and closed; off (or not given), none does; an inactive one never does.
TEST_P(HotspotOutlines, ShowOnActiveHotspotsOnlyWhenAskedFor) {
  const OutlineCase& c = GetParam();
  TempDir dir;
  std::vector<std::string> args;
  if (*c.file) args = {"--settings", dir.write("settings.json", c.file)};
  Player p(dir.path(), args);
  p.newGame();

  struct Room {
    const char* label;
    std::string manager;
    int count;
  };
  const Room rooms[] = {{"main", kM, 7}, {"f1", "@Symbol15_560", 9}};
  for (const Room& room : rooms) {
    if (room.label != std::string("main")) p.tap("Right_btn");
    ASSERT_EQ(p.cmd("screen")["label"], room.label);
    int active = 0, inactive = 0;
    for (int n = 1; n <= room.count; ++n) {
      std::string hot = room.manager + "/d" + std::to_string(n);
      bool on = armed(p, hot);
      (on ? active : inactive) += 1;
      EXPECT_EQ(outlineShown(p, hot), on && c.shown) << room.label << " " << hot << (on ? " active" : " inactive");
    }
    EXPECT_GT(active, 0) << room.label;
    if (room.label == std::string("main")) EXPECT_GT(inactive, 0) << "hotspot 7 joins the Hall's list later";
  }

  // A hotspot whose view is open is inactive: no outline; closed again, it has it as before.
  const std::string d = "@Symbol15_560/d4";
  EXPECT_EQ(p.tap(d), "dorBox/dor/d4");
  EXPECT_FALSE(armed(p, d));
  EXPECT_FALSE(outlineShown(p, d));
  EXPECT_EQ(p.tap("dorBox/Down_btn"), "dorBox/Down_btn");
  EXPECT_TRUE(armed(p, d));
  EXPECT_EQ(outlineShown(p, d), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Settings, HotspotOutlines,
                         ::testing::Values(OutlineCase{"builtIn", "", false},
                                           OutlineCase{"off", R"({"hotspotOutlines": false})", false},
                                           OutlineCase{"on", R"({"hotspotOutlines": true})", true}),
                         [](const ::testing::TestParamInfo<OutlineCase>& i) { return i.param.name; });

}  // namespace
}  // namespace hottest
