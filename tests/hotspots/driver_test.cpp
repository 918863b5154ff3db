// The hotspot managers in the shipped game, through the headless driver, as a player would: only
// what holds whichever views the scenes hold (opening, covering, closing, reopening after a
// save).
#include <gtest/gtest.h>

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
  explicit Player(const std::string& store) : SpawnedGame(store) {}
  bool visible(const std::string& path) { return clip(path).value("visible", false); }
  json tap(const std::string& path) { return tapHit(path); }
};

const std::string kM = "@Symbol9_91";

TEST(HotspotsDriver, AnOpenViewCoversTheSceneAndHidesTheArrowsUntilTheBackButton) {
  TempDir dir;
  Player p(dir.path());
  p.newGame();
  EXPECT_FALSE(p.visible("dorBox/Down_btn"));
  EXPECT_EQ(p.clip(kM + "/d1")["armed"], json::array({"click"}));

  EXPECT_EQ(p.tap(kM + "/d1"), "dorBox/dor/d1");
  EXPECT_EQ(p.get("MyVar.TopCount"), 1);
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
    Player p(dir.path());
    p.newGame();
    p.tap("Right_btn");  // to "f1"
    ASSERT_EQ(p.cmd("screen")["label"], "f1");
    EXPECT_EQ(p.tap("@Symbol15_560/d4"), "dorBox/dor/d4");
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
  EXPECT_EQ(again.clip(m + "/d4")["armed"], json::array({"click"}));
}

}  // namespace
}  // namespace hottest
