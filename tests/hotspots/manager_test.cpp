// The scene hotspot managers: opening and closing views, retirement, reopening after a save,
// additions and retirements from other scenes. In-process on the test views (views.cpp).
#include <gtest/gtest.h>

#include <algorithm>

#include "hotspots/Manager.h"
#include "hotspots/hot_rig.h"
#include "shell/Ads.h"

namespace hottest {
namespace {

using game::HotspotManager;
using game::MyVar;

std::vector<std::string> effects(Rig& r) { return r.sim->audio.takePlayed(); }

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin() + 1, v.end(), x) != v.end(); }

// The scene with no view open: every zoom view on its closed look, arrows shown, back button
// hidden.
void expectClosed(Rig& r) {
  HotspotManager* m = r.manager();
  ASSERT_NE(m, nullptr);
  for (int n = 1; n <= m->count(); ++n) EXPECT_NE(m->m[n]->currentFrame(), 2) << "m" << n;
  EXPECT_EQ(MyVar::TopCount, 0);
  EXPECT_FALSE(MyVar::HitClip);
  EXPECT_TRUE(r.at("Right_btn")->visible);
  EXPECT_TRUE(r.at("Left_btn")->visible);
  EXPECT_FALSE(r.at("dorBox/Down_btn")->visible);
}

// View n open: raised above everything of the scene, arrows hidden, back button shown.
void expectOpen(Rig& r, int n) {
  HotspotManager* m = r.manager();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->m[n]->currentFrame(), 2);
  EXPECT_EQ(m->getChildIndex(m->m[n]), m->numChildren() - 1) << "view " << n << " is not on top";
  EXPECT_EQ(MyVar::TopCount, n);
  EXPECT_TRUE(MyVar::HitClip);
  EXPECT_FALSE(r.at("Right_btn")->visible);
  EXPECT_FALSE(r.at("Left_btn")->visible);
  EXPECT_TRUE(r.at("dorBox/Down_btn")->visible);
}

// The middle of hotspot n's place (the test hotspots draw on both frames).
rt::Point placeOf(Rig& r, int n) { return r.manager()->d[n]->getBounds().centre(); }

// Nothing of the scene takes a touch at hotspot n's place.
void expectUnreachable(Rig& r, int n) {
  rt::Clip* hit = r.stage->hitTest(placeOf(r, n));
  EXPECT_NE(hit, r.manager()->d[n]) << "hotspot " << n << " takes a touch";
}

TEST(Manager, OneViewAtATimeAndTheBackButtonClosesIt) {
  Rig r;
  r.newGame();
  HotspotManager* m = r.manager();
  ASSERT_NE(dynamic_cast<game::Symbol9_91*>(m), nullptr);
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(m->armed(n)) << n;
  EXPECT_FALSE(m->armed(7));
  expectClosed(r);
  int placeOfM1 = m->getChildIndex(m->m[1]);

  EXPECT_EQ(r.tap("dorBox/dor/d1"), m->d[1]);
  expectOpen(r, 1);
  EXPECT_EQ(m->d[1]->currentFrame(), 2);

  // A second hotspot under the open view cannot be reached, and its tap changes nothing.
  expectUnreachable(r, 2);
  r.tap("dorBox/dor/d2");
  expectOpen(r, 1);
  EXPECT_EQ(m->m[2]->currentFrame(), 1);
  // Nor anything else of the scene around the close-up.
  rt::Clip* corner = r.stage->hitTest({700, 470});
  EXPECT_TRUE(corner == nullptr || corner->parent() == m) << corner->path();

  effects(r);
  EXPECT_EQ(r.tap("dorBox/Down_btn"), r.at("dorBox/Down_btn"));
  expectClosed(r);
  EXPECT_EQ(effects(r), std::vector<std::string>{"button"});
  EXPECT_EQ(m->getChildIndex(m->m[1]), placeOfM1) << "the closed view goes back to its place";
  EXPECT_TRUE(m->armed(1));

  // The next hotspot opens its view.
  r.tap("dorBox/dor/d2");
  expectOpen(r, 2);
}

TEST(Manager, ARetiredHotspotShowsInactiveAndASaveThenReopensNoView) {
  auto disk = std::make_shared<platform::MemoryDisk>();
  {
    Rig r(disk);
    r.newGame();
    HotspotManager* m = r.manager();
    r.tap("dorBox/dor/d1");
    ASSERT_NE(r.tap("@TPickupView/pt1"), nullptr);
    r.settle();
    EXPECT_TRUE(r.held(44));
    EXPECT_FALSE(contains(MyVar::MArr1, 1));

    // The view stays open: the back button still closes it, and the scene stays covered even
    // though the retirement cleared TopCount and HitClip.
    EXPECT_EQ(MyVar::TopCount, 0);
    EXPECT_FALSE(MyVar::HitClip);
    EXPECT_EQ(m->m[1]->currentFrame(), 2);
    EXPECT_TRUE(r.at("dorBox/Down_btn")->visible);
    expectUnreachable(r, 2);
    r.tap("dorBox/dor/d2");
    EXPECT_EQ(m->m[2]->currentFrame(), 1);

    r.leaveApp();  // saved at this moment

    r.tap("dorBox/Down_btn");
    expectClosed(r);
    EXPECT_EQ(m->d[1]->currentFrame(), 2);
    EXPECT_FALSE(m->armed(1));
    expectUnreachable(r, 1);
  }
  Rig again(disk);
  again.continueGame();
  ASSERT_EQ(again.label(), "main");
  expectClosed(again);
  HotspotManager* m = again.manager();
  EXPECT_EQ(m->d[1]->currentFrame(), 2);
  EXPECT_FALSE(m->armed(1));
  EXPECT_TRUE(m->armed(2));
}

TEST(Manager, AGameSavedWithAViewOpenReopensThatViewOnEntry) {
  auto disk = std::make_shared<platform::MemoryDisk>();
  {
    Rig r(disk);
    r.newGame();
    r.tap("dorBox/dor/d4");
    expectOpen(r, 4);
    r.leaveApp();
  }
  Rig again(disk);
  again.continueGame();
  ASSERT_EQ(again.label(), "main");
  expectOpen(again, 4);
  HotspotManager* m = again.manager();
  EXPECT_EQ(m->d[4]->currentFrame(), 2);
  expectUnreachable(again, 5);

  again.tap("dorBox/Down_btn");
  expectClosed(again);
  EXPECT_TRUE(m->armed(4));
}

TEST(Manager, AnAddedHotspotIsActiveAtOnceAndAnInactiveOneLetsTouchesThrough) {
  Rig r;
  r.newGame();
  HotspotManager* m = r.manager();
  // Hotspot 7 is inactive: the pickup standing under it takes the touch.
  rt::Clip* loose = r.at("dorBox/dor/loose/pt1");
  ASSERT_NE(loose, nullptr);
  rt::Point p = loose->getBounds().centre();
  EXPECT_EQ(r.tapAt(p), loose);
  r.settle();
  EXPECT_TRUE(r.held(45));
  EXPECT_EQ(MyVar::TopCount, 0);

  m->addObjFun(7);
  EXPECT_EQ(MyVar::MArr1, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(m->armed(7));
  EXPECT_EQ(r.stage->hitTest(p), m->d[7]);
  EXPECT_EQ(r.tap("dorBox/dor/d7"), m->d[7]);
  expectOpen(r, 7);
}

TEST(Manager, ARetirementFromAnotherSceneShowsOnItsNextEntry) {
  Rig r;
  r.newGame();
  game::doc()->MarrSpliceFun2(3);
  game::doc()->MarrSpliceFun2(42);  // not listed: nothing
  EXPECT_EQ(MyVar::MArr2, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(MyVar::MArr1, (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << "only the named scene's list changes";

  r.tap("Right_btn");
  ASSERT_EQ(r.label(), "f1");
  HotspotManager* f1 = r.manager();
  ASSERT_NE(dynamic_cast<game::Symbol15_560*>(f1), nullptr);
  EXPECT_EQ(f1->d[3]->currentFrame(), 2);
  EXPECT_FALSE(f1->armed(3));
  expectUnreachable(r, 3);
  for (int n : {1, 2, 4, 9}) EXPECT_TRUE(f1->armed(n)) << n;
}

TEST(Manager, RetirementTakesEveryCopyOfTheNumberAndNothingElse) {
  struct Case {
    std::vector<int> list;
    int h;
    std::vector<int> expect;
  } cases[] = {
      {{0, 1, 2, 3}, 2, {0, 1, 3}},
      {{0, 1, 7, 2, 7}, 7, {0, 1, 2}},  // added twice, retired once
      {{0, 1, 2}, 5, {0, 1, 2}},
      {{0}, 0, {0}},  // the placeholder is never removed
      {{0, 3}, 0, {0, 3}},
  };
  for (auto& c : cases) {
    std::vector<int> l = c.list;
    game::spliceHotspot(l, c.h);
    EXPECT_EQ(l, c.expect) << "retiring " << c.h;
  }
}

}  // namespace
}  // namespace hottest
