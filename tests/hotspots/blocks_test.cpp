// The zoom view building blocks, each through a small test view (views.cpp) in the whole game,
// tapped as a player taps: items are given, selected in the bar and applied.
#include <gtest/gtest.h>

#include <algorithm>

#include "hotspots/Manager.h"
#include "hotspots/hot_rig.h"
#include "shell/Ads.h"

namespace hottest {
namespace {

using game::HotspotManager;
using game::MyVar;

// The hotspot lists keep a placeholder 0 in front, so the search starts at the second element. The
// list must not be empty, and asking for 0 in {0, 1, 2} gives false.
bool listed(const std::vector<int>& v, int x) { return std::find(v.begin() + 1, v.end(), x) != v.end(); }

// A path that finds no clip counts as not shown, so a false result does not tell hidden from
// absent. Tests that care about the difference also ask at().
bool shown(Rig& r, const std::string& path) {
  rt::Clip* c = r.at(path);
  return c && c->visibleOnStage();
}

rt::Clip* item(Rig& r, int id) { return r.at("pannals/content/md" + std::to_string(id)); }

TEST(Blocks, AUsedSpotReopensAfterTheUseWithOnlyTheRemainingPickups) {
  Rig r;
  r.newGame();
  HotspotManager* m = r.manager();
  r.give(37);
  r.tap("dorBox/dor/d2");
  rt::Clip* view = r.at("@TUseView");
  ASSERT_NE(view, nullptr);

  // Nothing selected: the use spot does nothing.
  r.tap("@TUseView/mc");
  EXPECT_EQ(view->currentFrame(), 1);
  EXPECT_FALSE(MyVar::green1_hitted);
  EXPECT_TRUE(r.held(37));

  r.select(37);
  r.tap("@TUseView/mc");
  EXPECT_TRUE(MyVar::green1_hitted);
  EXPECT_FALSE(r.held(37)) << "a used item leaves the bar";
  // Has to be checked before settle(): frame 2 turns the lock on and frame 4 turns it off again,
  // and settle() runs until it is off.
  EXPECT_TRUE(r.locked()) << "the opening sequence runs under the input lock";
  r.settle();
  EXPECT_EQ(view->currentFrame(), 5);
  EXPECT_TRUE(shown(r, "@TUseView/pt1"));
  EXPECT_TRUE(shown(r, "@TUseView/pt2"));

  r.tap("@TUseView/pt1");
  r.settle();
  EXPECT_TRUE(MyVar::vaali_taken);
  EXPECT_TRUE(r.held(29));
  EXPECT_FALSE(shown(r, "@TUseView/pt1"));
  // Both pickups pass the same two flags to retiresWhen, so hotspot 2 stays listed while kal_taken
  // is still false.
  EXPECT_TRUE(listed(MyVar::MArr1, 2)) << "one pickup is left";

  // Closed: the thumbnail shows the outcome without the taken picture.
  r.tap("dorBox/Down_btn");
  // Closing puts the thumbnail back on frame 1, whose script goes on to "s1" at frame 3 because
  // green1_hitted is set. Frame 2 is the open view.
  EXPECT_EQ(m->m[2]->currentFrame(), 3);
  EXPECT_FALSE(shown(r, "dorBox/dor/m2/pt1"));
  EXPECT_TRUE(shown(r, "dorBox/dor/m2/pt2"));

  // Reopened: straight to the state after the use, only the remaining pickup armed.
  r.tap("dorBox/dor/d2");
  // The view is looked up afresh, since a closed view leaves the stage and the earlier pointer may
  // no longer be valid.
  view = r.at("@TUseView");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->currentFrame(), 5);
  EXPECT_FALSE(r.locked());
  EXPECT_EQ(r.at("@TUseView/mc"), nullptr);
  EXPECT_FALSE(shown(r, "@TUseView/pt1"));
  EXPECT_FALSE(r.at("@TUseView/pt1")->hasAnyListener());
  EXPECT_TRUE(r.at("@TUseView/pt2")->hasListener(rt::TouchKind::Press));

  r.tap("@TUseView/pt2");
  r.settle();
  EXPECT_TRUE(r.held(30));
  EXPECT_FALSE(listed(MyVar::MArr1, 2)) << "the last pickup retires the hotspot";
  r.tap("dorBox/Down_btn");
  EXPECT_FALSE(shown(r, "dorBox/dor/m2/pt1"));
  EXPECT_FALSE(shown(r, "dorBox/dor/m2/pt2"));
  EXPECT_FALSE(m->armed(2));
}

TEST(Blocks, ASharedItemStaysInTheBarUntilItsLastUse) {
  Rig r;
  r.newGame();
  r.give(3);
  r.tap("dorBox/dor/d3");
  r.select(3);
  r.tap("@TShareView/mc");
  EXPECT_TRUE(MyVar::glass2_hitted);
  EXPECT_TRUE(r.held(3)) << "the first use keeps the item";
  EXPECT_EQ(item(r, 3)->currentFrame(), 1);
  EXPECT_EQ(item(r, 3)->alpha, 0) << "hidden while its sequence plays";
  r.settle();
  // Frame 4 of the sequence calls opaque(3); without it the kept item would stay invisible in the
  // bar for its second use.
  EXPECT_EQ(item(r, 3)->alpha, 1);
  EXPECT_EQ(r.at("@TShareView")->currentLabel(), "end");
  r.tap("dorBox/Down_btn");

  // The view had to be closed first, because the arrows are hidden while one is open. Hotspot 1 of
  // "f1" is the other place of item 3, and with both flags set the item goes.
  r.tap("Right_btn");
  ASSERT_EQ(r.label(), "f1");
  r.tap("dorBox/dor/d1");
  r.select(3);
  r.tap("@TShareView2/mc");
  EXPECT_TRUE(MyVar::glass3_hitted);
  EXPECT_FALSE(r.held(3)) << "the last use removes it";
  r.settle();
}

TEST(Blocks, ACollectionSpotTakesOneUnitPerTapAndTheItemLeavesAtZero) {
  Rig r;
  r.newGame();
  for (int i = 0; i < 3; ++i) r.give(38);
  ASSERT_EQ(MyVar::eggCount, 3);
  r.tap("dorBox/dor/d5");
  r.tap("@TCollectView/mc");  // nothing selected
  EXPECT_EQ(MyVar::eggCount, 3);

  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE("unit " + std::to_string(i));
    // Placing a unit deselects the item, so every round has to select it again.
    r.select(38);
    r.tap("@TCollectView/mc");
    EXPECT_EQ(MyVar::eggCount, 3 - i);
    EXPECT_EQ(item(r, 38)->currentFrame(), 1);
    // Slots fill from s1 on: after unit 2, s1 and s2 are on frame 2 and s3 is still on frame 1.
    for (int s = 1; s <= 3; ++s)
      EXPECT_EQ(r.at("@TCollectView/s" + std::to_string(s))->currentFrame(), s <= i ? 2 : 1) << "s" << s;
    EXPECT_EQ(r.held(38), i < 3);
    if (i < 3) {
      r.tap("@TCollectView/mc");  // deselected by the placing: a second tap takes nothing
      EXPECT_EQ(MyVar::eggCount, 3 - i);
    }
    if (i == 2) {
      // Reopened half-filled: the filled slots show, the spot takes the next unit.
      r.tap("dorBox/Down_btn");
      r.tap("dorBox/dor/d5");
      // Reopening runs frame 1 again, and collectionSpot shows the slots whose egg flags are set,
      // here egg1_hitted and egg2_hitted.
      EXPECT_EQ(r.at("@TCollectView/s1")->currentFrame(), 2);
      EXPECT_EQ(r.at("@TCollectView/s2")->currentFrame(), 2);
      EXPECT_EQ(r.at("@TCollectView/s3")->currentFrame(), 1);
    }
  }
  EXPECT_TRUE(MyVar::egg1_hitted && MyVar::egg2_hitted && MyVar::egg3_hitted);
  EXPECT_TRUE(MyVar::Allegg);
  EXPECT_EQ(r.at("@TCollectView")->currentLabel(), "end");
}

TEST(Blocks, StackedPickupsCountTheirUnits) {
  Rig r;
  r.newGame();
  // Another item goes in first, so that 38 at the front of the array is a real result and not just
  // the only entry.
  r.give(44);
  r.tap("dorBox/dor/d6");
  r.tap("@TStackView/pt1");
  r.settle();
  EXPECT_EQ(MyVar::eggCount, 1);
  ASSERT_FALSE(MyVar::array.empty());
  EXPECT_EQ(MyVar::array.front(), 38) << "the first unit comes in at the front";
  std::vector<int> order = MyVar::array;
  r.tap("@TStackView/pt2");
  r.settle();
  EXPECT_EQ(MyVar::eggCount, 2);
  EXPECT_EQ(MyVar::array, order) << "a further unit leaves the order as it is";

  r.tap("dorBox/Down_btn");
  r.tap("dorBox/dor/d6");
  EXPECT_FALSE(shown(r, "@TStackView/pt1"));
  EXPECT_FALSE(shown(r, "@TStackView/pt2"));
  EXPECT_TRUE(shown(r, "@TStackView/pt3"));
  EXPECT_TRUE(listed(MyVar::MArr1, 6));
  r.tap("@TStackView/pt3");
  r.settle();
  EXPECT_EQ(MyVar::eggCount, 3);
  EXPECT_FALSE(listed(MyVar::MArr1, 6));
}

TEST(Blocks, LeavingANestedCloseUpByItsOwnBackButtonResetsItsDials) {
  Rig r;
  r.newGame();
  r.tap("dorBox/dor/d4");
  rt::Clip* view = r.at("@TDialView");
  r.tap("@TDialView/mc");
  EXPECT_EQ(view->currentFrame(), 2);
  EXPECT_FALSE(r.at("dorBox/Down_btn")->visible) << "the scene's back button hides in the closer look";

  // Empties the record of played sounds, so that the next call returns only the two dial clicks.
  r.sim->audio.takePlayed();
  r.tap("@TDialView/d1");
  r.tap("@TDialView/d1");
  EXPECT_EQ(r.at("@TDialView/d1")->currentFrame(), 3);
  EXPECT_EQ(r.sim->audio.takePlayed(), (std::vector<std::string>{"click", "click"}));

  r.tap("@TDialView/Down_btn");
  EXPECT_EQ(view->currentFrame(), 1);
  EXPECT_TRUE(r.at("dorBox/Down_btn")->visible);
  r.tap("@TDialView/mc");
  // Back on frame 1 although the dial was left on 3: half-entered positions do not survive leaving
  // the closer look.
  EXPECT_EQ(r.at("@TDialView/d1")->currentFrame(), 1);
  EXPECT_EQ(r.at("@TDialView/d2")->currentFrame(), 1);
}

TEST(Blocks, ADialPuzzleNeedsItsClueThenRetiresAnotherScenesHotspot) {
  Rig r;
  r.newGame();
  r.tap("dorBox/dor/d4");
  rt::Clip* view = r.at("@TDialView");
  r.tap("@TDialView/mc");

  // Right positions without the clue: nothing.
  r.tap("@TDialView/d1");
  r.tap("@TDialView/d1");
  r.tap("@TDialView/d2");
  // Two taps bring d1 from 1 to 3 and one brings d2 to 2, which is the solution; test() still
  // refuses because clock_hitted is false.
  EXPECT_FALSE(MyVar::puzzlesolved7);
  // A dial on its last frame stays there.
  for (int i = 0; i < 5; ++i) r.tap("@TDialView/d2");
  // d2 stood on 2, so five more taps would pass 4 if it did not stop at its end. Tapping cannot
  // turn it back either, which is why the next steps leave the closer look to reset it.
  EXPECT_EQ(r.at("@TDialView/d2")->currentFrame(), 4);

  // Set before the dials are turned, because the flag is read when a dial tap runs test(); setting
  // it alone solves nothing.
  MyVar::clock_hitted = true;
  r.tap("@TDialView/Down_btn");
  r.tap("@TDialView/mc");
  r.tap("@TDialView/d1");
  r.tap("@TDialView/d1");
  r.tap("@TDialView/d2");  // the test runs after every dial tap
  EXPECT_TRUE(MyVar::puzzlesolved7);
  EXPECT_FALSE(listed(MyVar::MArr2, 3)) << "the clue's hotspot in the other scene is retired";
  EXPECT_FALSE(r.at("@TDialView/d1")->hasAnyListener());
  r.tap("@TDialView/d1");
  EXPECT_EQ(r.at("@TDialView/d1")->currentFrame(), 3) << "dials are disarmed";

  r.advance(150);
  EXPECT_EQ(view->currentFrame(), 2) << "the sequence waits 200 ms";
  // 150 + 100 = 250 ms, so the wait is over and the view has left frame 2. The exact frame reached
  // is not fixed, hence at least 3.
  r.advance(100);
  EXPECT_GE(view->currentFrame(), 3);
  EXPECT_TRUE(r.at("dorBox/Down_btn")->visible);
  r.settle();
  EXPECT_EQ(view->currentLabel(), "end");
  r.tap("@TDialView/pt1");
  r.settle();
  EXPECT_TRUE(r.held(61));
  EXPECT_FALSE(listed(MyVar::MArr1, 4));
}

TEST(Blocks, ASelfClosingViewRetiresItselfAndItsThumbnailOffersThePickup) {
  Rig r;
  r.newGame();
  HotspotManager* m = r.manager();
  // Hotspot 7 is not in the list of a new game, so it has to be added before its place can be
  // tapped.
  m->addObjFun(7);
  r.tap("dorBox/dor/d7");
  r.tap("@TSelfCloseView/mc");
  EXPECT_TRUE(MyVar::hook2_hitted);
  r.settle();
  EXPECT_EQ(MyVar::TopCount, 0);
  EXPECT_FALSE(MyVar::HitClip);
  EXPECT_EQ(r.at("@TSelfCloseView"), nullptr) << "the view closed itself";
  EXPECT_FALSE(listed(MyVar::MArr1, 7));
  EXPECT_FALSE(m->armed(7));
  EXPECT_TRUE(r.at("Right_btn")->visible);
  EXPECT_FALSE(r.at("dorBox/Down_btn")->visible);

  // The thumbnail's pickup under the retired hotspot can be taken in the scene.
  EXPECT_EQ(m->m[7]->currentFrame(), 3);
  rt::Clip* pt = r.at("dorBox/dor/m7/pt1");
  EXPECT_EQ(r.tap("dorBox/dor/m7/pt1"), pt);
  r.settle();
  EXPECT_TRUE(MyVar::paper_taken);
  EXPECT_TRUE(r.held(41));
  EXPECT_FALSE(shown(r, "dorBox/dor/m7/pt1"));
}

// To scene "f2" (the third scene) from "main".
void toF2(Rig& r) {
  r.tap("Right_btn");
  r.tap("Right_btn");
  ASSERT_EQ(r.label(), "f2");
}

TEST(Blocks, AMultiItemSocketTakesItsItemsInAnyOrder) {
  Rig r;
  r.newGame();
  for (int id : {22, 56, 21}) r.give(id);
  toF2(r);
  r.tap("dorBox/dor/d1");
  // The second of the socket's three items goes first, to show that the slot follows the item and
  // not the order of placing: 56 fills s2.
  r.select(56);
  r.tap("@TSocketView/mc");
  EXPECT_TRUE(MyVar::but2_hitted);
  EXPECT_FALSE(r.held(56));
  EXPECT_EQ(r.at("@TSocketView/s2")->currentFrame(), 2);
  EXPECT_EQ(r.at("@TSocketView/s1")->currentFrame(), 1);
  r.tap("@TSocketView/mc");  // nothing selected
  EXPECT_FALSE(MyVar::but1_hitted || MyVar::but3_hitted);

  r.tap("dorBox/Down_btn");
  r.tap("dorBox/dor/d1");
  EXPECT_EQ(r.at("@TSocketView/s2")->currentFrame(), 2) << "a used item's slot shows on reopening";
  r.select(22);
  r.tap("@TSocketView/mc");
  EXPECT_FALSE(MyVar::Allbut);
  r.select(21);
  r.tap("@TSocketView/mc");
  EXPECT_TRUE(MyVar::but1_hitted && MyVar::but3_hitted);
  EXPECT_TRUE(MyVar::Allbut);
  EXPECT_EQ(r.at("@TSocketView")->currentLabel(), "end");
  for (int id : {22, 56, 21}) EXPECT_FALSE(r.held(id)) << id;
}

TEST(Blocks, APagePickupGivesTheResultAndTakesTheInspectedItem) {
  Rig r;
  r.newGame();
  r.give(1);
  r.give(44);
  toF2(r);
  r.tap("dorBox/dor/d2");
  r.tap("@TPageView/pt1");
  EXPECT_TRUE(MyVar::hammer_taken);
  EXPECT_FALSE(r.held(1)) << "the inspected item leaves";
  EXPECT_EQ(r.at("panel")->currentFrame(), 1);
  r.settle();
  EXPECT_TRUE(r.held(5));
  EXPECT_TRUE(r.held(44));
  EXPECT_FALSE(shown(r, "@TPageView/pt1"));
}

TEST(Blocks, ASubAnimationWaitsForItsFlagThenMovesItsParentOn) {
  Rig r;
  r.newGame();
  toF2(r);
  r.tap("dorBox/dor/d3");
  rt::Clip* view = r.at("@TSubAnimView");
  r.tap("@TSubAnim/mc2");
  EXPECT_FALSE(MyVar::open12) << "the tap does nothing before open21";
  EXPECT_EQ(r.at("@TSubAnim")->currentFrame(), 1);

  // Set while the view is already open: needs() is tested at the tap and not when the spot is
  // armed, so no reopening is required.
  MyVar::open21 = true;
  r.tap("@TSubAnim/mc2");
  EXPECT_TRUE(MyVar::open12);
  EXPECT_TRUE(r.locked());
  r.settle();
  EXPECT_EQ(view->currentLabel(), "end");
  EXPECT_FALSE(r.locked());

  r.tap("dorBox/Down_btn");
  r.tap("dorBox/dor/d3");
  EXPECT_EQ(r.at("@TSubAnimView")->currentLabel(), "end");
}

}  // namespace
}  // namespace hottest
