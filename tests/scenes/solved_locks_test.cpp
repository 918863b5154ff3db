// The dial locks of the nested close-ups, played through the headless driver at an awkward
// moment: the player solves a lock and at once leaves its closer look by the close-up's own back
// button, before the 200 ms wait after the solution is over. The lock stays solved: the view
// lands on its opened look with the pickup armed, and its opening sequence does not start again
// over it (which would close the door on the open look, lock the input and play it once more).
// The Workshop's safe and tile picture show the scene's back button at the solution, over the
// close-up's own one, so there this moment does not arise: the scene's button closes the view.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "scenes/scene_player.h"

namespace scenetest {
namespace {

struct SolvedLock {
  const char* what;
  const char* scene;
  int hotspot;
  std::vector<const char*> clues;               // flags the lock needs, found in other scenes
  std::vector<std::pair<int, int>> dials;       // dial n turned to frame f, in this order
  const char* solvedFlag;
  const char* pickup;                           // the pickup spot on "end"
};
void PrintTo(const SolvedLock& c, std::ostream* os) { *os << c.what; }

class LeftAtOnce : public ::testing::TestWithParam<SolvedLock> {
 protected:
  ScenePlayer g;
};

TEST_P(LeftAtOnce, TheSolvedLockStaysOpenAndItsSequenceDoesNotStartAgain) {
  const SolvedLock& c = GetParam();
  const std::string v = ScenePlayer::view(c.scene, c.hotspot);
  ASSERT_NO_FATAL_FAILURE(g.newGame());
  ASSERT_NO_FATAL_FAILURE(g.to(c.scene));
  for (const char* flag : c.clues) g.set(flag, true);
  g.open(ScenePlayer::hot(c.scene, c.hotspot));
  g.tapSettle(v + "/mc");
  ASSERT_EQ(g.frame(v), 2);
  for (auto [n, target] : c.dials) {
    const std::string dial = v + "/d" + std::to_string(n);
    g.turnTo(dial, target);
  }
  ASSERT_TRUE(g.flag(c.solvedFlag));

  // Straight out by the close-up's own back button: the state chain shows the opened look.
  g.tap(v + "/Down_btn");
  EXPECT_EQ(g.label(v), "end");
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));

  // Past the wait: still the opened look, nothing playing, the input free.
  g.wait(210);
  EXPECT_EQ(g.label(v), "end");
  EXPECT_FALSE(g.clip(v)["playing"].get<bool>());
  EXPECT_FALSE(g.locked());

  g.settle();
  EXPECT_EQ(g.label(v), "end");
  EXPECT_TRUE(g.visible(v + "/" + c.pickup));
  EXPECT_EQ(g.clip(v + "/" + c.pickup)["armed"], json::array({"press"}));
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
}

INSTANTIATE_TEST_SUITE_P(
    NestedCloseUps, LeftAtOnce,
    ::testing::Values(
        SolvedLock{"LibraryStrongbox", "f1", 9, {"clock_hitted"}, {{1, 9}, {2, 6}, {3, 10}},
                   "puzzlesolved7", "pt1"},
        SolvedLock{"KitchenSafe", "f2", 1, {"seen_1", "seen_2"}, {{1, 2}, {2, 6}, {3, 11}, {4, 9}},
                   "puzzlesolved5", "pt1"},
        SolvedLock{"AtticSafe", "f5", 4, {"board1_hitted", "glass3_hitted"}, {{2, 8}, {3, 6}},
                   "puzzlesolved4", "pt2"},
        SolvedLock{"GateSafe", "f6", 9, {"honey_hitted"}, {{1, 8}, {2, 4}, {3, 5}},
                   "puzzlesolved1", "pt1"}),
    [](const auto& info) { return std::string(info.param.what); });

// A dial or wheel turned to its last frame stays there when tapped again: it does not come round
// to its first.
struct LastFrame {
  const char* what;
  const char* scene;
  int hotspot;
  int dial;
  int atLeast;  // frames the dial has at least
};
void PrintTo(const LastFrame& c, std::ostream* os) { *os << c.what; }

class DialOnItsLastFrame : public ::testing::TestWithParam<LastFrame> {
 protected:
  ScenePlayer g;
};

TEST_P(DialOnItsLastFrame, StaysThere) {
  const LastFrame& c = GetParam();
  const std::string dial = ScenePlayer::view(c.scene, c.hotspot) + "/d" + std::to_string(c.dial);
  ASSERT_NO_FATAL_FAILURE(g.newGame());
  ASSERT_NO_FATAL_FAILURE(g.to(c.scene));
  g.open(ScenePlayer::hot(c.scene, c.hotspot));
  g.tapSettle(ScenePlayer::view(c.scene, c.hotspot) + "/mc");
  const int last = g.clip(dial)["frames"].get<int>();
  EXPECT_GE(last, c.atLeast);
  ASSERT_NO_FATAL_FAILURE(g.turnTo(dial, last));
  g.tap(dial);
  EXPECT_EQ(g.frame(dial), last);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, DialOnItsLastFrame,
    ::testing::Values(LastFrame{"LibraryStrongboxHour", "f1", 9, 2, 10}, LastFrame{"KitchenSafeWheel", "f2", 1, 3, 11},
                      LastFrame{"WorkshopSafeWheel", "f3", 4, 3, 9}, LastFrame{"AtticSafeDial", "f5", 4, 3, 8}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace scenetest
