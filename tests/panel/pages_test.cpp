// The pages of the inspection panel, played through the headless driver: items given with
// `give`, selected in the bar and applied at the page's spots, the result taken.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "panel/panel_rig.h"

namespace paneltest {
namespace {

// ---------------------------------------------------------------- item 1

// The stick takes the stone, then the rope; both are shared items and stay in the bar unless
// their other place (scene "f1" for the stone, the page of item 23 for the rope) was used.
struct SharedCase {
  bool otherPlacesUsed;
};

void PrintTo(const SharedCase& c, std::ostream* os) { *os << (c.otherPlacesUsed ? "used" : "not used"); }

class Item1Page : public ::testing::TestWithParam<SharedCase> {};

TEST_P(Item1Page, StoneThenRopeGivesTheHammerAndTakesTheStick) {
  const bool others = GetParam().otherPlacesUsed;
  Game g;
  g.set("stone2_hitted", others);
  g.set("roap2_hitted", others);
  g.give(1);
  g.give(2);
  g.give(4);
  g.openPage(1);
  EXPECT_EQ(g.panelFrame(), 2);
  EXPECT_EQ(g.clip(Game::page())["class"], "wqSymbol28_177");
  EXPECT_FALSE(g.selected(1)) << "opening the page leaves the inspected item unselected";

  // The rope first does nothing: only the stone's place is there.
  g.use(4, "mc");
  EXPECT_EQ(g.frame(Game::page()), 1);
  EXPECT_FALSE(g.flag("roap1_hitted"));
  EXPECT_TRUE(g.selected(4));

  // The stone: the item turns transparent while the page animates under the lock.
  g.tapItem(2);
  g.tapNoWait(Game::page("mc"));
  EXPECT_TRUE(g.flag("stone1_hitted"));
  EXPECT_TRUE(g.locked());
  EXPECT_EQ(g.clip(Game::md(2))["alpha"], 0.0);
  g.settle();
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(g.clip(Game::page())["label"], "s1");
  EXPECT_EQ(g.holds(2), !others);
  if (!others) EXPECT_EQ(g.clip(Game::md(2))["alpha"], 1.0);

  // Closed and opened again, the page resumes at "s1" with only the rope's place armed.
  g.closePanel();
  g.openPage(1);
  EXPECT_EQ(g.frame(Game::page()), 4);
  EXPECT_EQ(g.send("clip " + Game::page("mc"))["error"], "no such clip");
  EXPECT_TRUE(g.armed(Game::page("mc1")));

  g.use(4, "mc1");
  EXPECT_EQ(g.clip(Game::page())["label"], "end");
  EXPECT_TRUE(g.flag("roap1_hitted"));
  EXPECT_EQ(g.holds(4), !others);
  EXPECT_FALSE(g.holds(5)) << "the hammer is given only when it is taken";

  g.tap(Game::page("pt1"));
  EXPECT_TRUE(g.flag("hammer_taken"));
  EXPECT_TRUE(g.holds(5));
  EXPECT_FALSE(g.holds(1));
  EXPECT_EQ(g.panelFrame(), 1);
  EXPECT_EQ(g.holds(2), !others);
  EXPECT_EQ(g.holds(4), !others);
}

INSTANTIATE_TEST_SUITE_P(OtherPlaces, Item1Page, ::testing::Values(SharedCase{false}, SharedCase{true}),
                         [](const auto& info) { return info.param.otherPlacesUsed ? "Used" : "NotUsed"; });

// ---------------------------------------------------------------- every page that gives an item

struct Step {
  int item;  // 0: a plain tap (an opening spot)
  const char* spot;
};

struct PageCase {
  const char* name;
  int inspected;
  int panelFrame;
  const char* cls;
  std::vector<Step> steps;
  int result;
  const char* taken;
  const char* endLabel;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class PagesGiveTheirItem : public ::testing::TestWithParam<PageCase> {};

// Each page: a wrong item does nothing; after the first step the page resumes where it was when
// closed and opened again; after the last step its result is taken, the inspected item leaves
// the bar and the panel closes.
TEST_P(PagesGiveTheirItem, StepsResumeAndTheResultReplacesTheInspectedItem) {
  const PageCase& c = GetParam();
  Game g;
  if (c.inspected == 33) g.set("water1_hitted", true);  // applied in scene "f3" before
  g.give(c.inspected);
  for (const Step& s : c.steps)
    if (s.item) g.give(s.item);
  g.openPage(c.inspected);
  EXPECT_EQ(g.panelFrame(), c.panelFrame);
  EXPECT_EQ(g.clip(Game::page())["class"], c.cls);
  EXPECT_EQ(g.frame(Game::page()), 1);

  if (c.steps.size() >= 2 && c.steps[1].item) {
    g.use(c.steps[1].item, c.steps[0].spot);
    EXPECT_EQ(g.frame(Game::page()), 1) << "item " << c.steps[1].item << " does not fit first";
    EXPECT_TRUE(g.holds(c.steps[1].item));
  }

  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Step& s = c.steps[i];
    if (s.item) g.use(s.item, s.spot);
    else g.tap(Game::page(s.spot));
    EXPECT_FALSE(g.locked());
    if (i == 0) {
      int reached = g.frame(Game::page());
      EXPECT_GT(reached, 1);
      g.closePanel();
      g.openPage(c.inspected);
      EXPECT_EQ(g.frame(Game::page()), reached) << "the page resumes where it was";
    }
  }
  EXPECT_EQ(g.clip(Game::page())["label"], c.endLabel);
  EXPECT_TRUE(g.visible(Game::page("pt1")));
  EXPECT_FALSE(g.flag(c.taken));

  g.tap(Game::page("pt1"));
  EXPECT_TRUE(g.flag(c.taken));
  EXPECT_TRUE(g.holds(c.result));
  EXPECT_FALSE(g.holds(c.inspected));
  EXPECT_EQ(g.panelFrame(), 1);
  EXPECT_FALSE(g.locked());
  std::vector<int> shared = {2, 4, 5, 27};
  for (const Step& s : c.steps)
    if (s.item && std::find(shared.begin(), shared.end(), s.item) == shared.end())
      EXPECT_FALSE(g.holds(s.item)) << "item " << s.item << " was used up";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PagesGiveTheirItem,
    ::testing::Values(
        PageCase{"Stick", 1, 2, "wqSymbol28_177", {{2, "mc"}, {4, "mc1"}}, 5, "hammer_taken", "end"},
        PageCase{"Hook", 23, 5, "wqSymbol32_231", {{4, "mc1"}}, 24, "hook2_taken", "end"},
        PageCase{"ClayPot", 26, 6, "wqSymbol27_234", {{0, "mc"}}, 28, "pot3_taken", "s1"},
        PageCase{"Bucket", 29, 7, "wqSymbol20_237", {{27, "mc"}}, 31, "cot_taken", "s1"},
        PageCase{"Mortar", 32, 8, "wqSymbol33_241", {{28, "mc"}, {34, "mc1"}, {35, "mc2"}, {30, "mc4"}}, 36,
                 "green_taken", "end"},
        PageCase{"HollowBall", 49, 10, "wqSymbol26_246", {{50, "mc"}, {51, "mc1"}}, 42, "icon2_taken", "end"},
        PageCase{"Watch", 52, 11, "wqSymbol24_249", {{59, "mc"}, {57, "mc2"}}, 60, "time1_taken", "end"},
        PageCase{"BrokenTile", 9, 13, "wqSymbol30_253", {{8, "mc"}}, 11, "rumbam_taken", "end"},
        PageCase{"LockedBox", 15, 14, "wqSymbol29_257", {{16, "mc"}}, 17, "ring_taken", "end"},
        PageCase{"WaterBottle", 33, 18, "wqSymbol34_261", {{36, "mc"}}, 37, "green1_taken", "s1"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- shared items at their last use

struct LastUseCase {
  const char* name;
  int inspected;
  int item;
  const char* spot;
  const char* otherPlace;  // the item's used flag at its other place
};

void PrintTo(const LastUseCase& c, std::ostream* os) { *os << c.name; }

class SharedItemOnAPage : public ::testing::TestWithParam<LastUseCase> {};

TEST_P(SharedItemOnAPage, LeavesTheBarOnlyWhenItsOtherPlaceWasUsed) {
  const LastUseCase& c = GetParam();
  for (bool other : {false, true}) {
    SCOPED_TRACE(other ? "other place used" : "other place not used");
    Game g;
    g.set(c.otherPlace, other);
    g.give(c.inspected);
    g.give(c.item);
    g.openPage(c.inspected);
    g.use(c.item, c.spot);
    EXPECT_EQ(g.holds(c.item), !other);
    if (!other) EXPECT_EQ(g.clip(Game::md(c.item))["alpha"], 1.0) << "opaque again after the sequence";
  }
}

INSTANTIATE_TEST_SUITE_P(Items, SharedItemOnAPage,
                         ::testing::Values(LastUseCase{"Rope", 23, 4, "mc1", "roap1_hitted"},
                                           LastUseCase{"OilPot", 29, 27, "mc", "cot3_hitted"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the button page and the clues

class ButtonPage : public ::testing::TestWithParam<std::vector<int>> {};

// Items 22, 56 and 21 go into the one socket in any order, each into its own slot; the third
// lights the board (frames 2 to 4 under the lock) and frame 5 sets seen_1, at every showing.
TEST_P(ButtonPage, TakesTheThreeButtonsInAnyOrderAndSetsSeen1) {
  const std::vector<int>& order = GetParam();
  const std::vector<std::pair<int, std::string>> slotOf = {{22, "s1"}, {56, "s2"}, {21, "s3"}};
  auto slot = [&](int id) {
    for (auto& [i, s] : slotOf)
      if (i == id) return s;
    return std::string();
  };
  auto flagOf = [](int id) { return id == 22 ? "but1_hitted" : id == 56 ? "but2_hitted" : "but3_hitted"; };

  Game g;
  g.give(48);
  for (int id : order) g.give(id);
  g.openPage(48);
  EXPECT_EQ(g.panelFrame(), 4);
  EXPECT_EQ(g.clip(Game::page())["class"], "wqSymbol25_224");

  // Nothing selected: the socket takes nothing.
  g.tap(Game::page("mc2"));
  EXPECT_FALSE(g.flag("but1_hitted") || g.flag("but2_hitted") || g.flag("but3_hitted"));

  for (size_t i = 0; i < order.size(); ++i) {
    int id = order[i];
    bool last = i + 1 == order.size();
    g.tapItem(id);
    g.tapNoWait(Game::page("mc2"));
    EXPECT_TRUE(g.flag(flagOf(id)));
    EXPECT_FALSE(g.holds(id));
    if (!last) {
      EXPECT_EQ(g.frame(Game::page(slot(id))), 2);
      EXPECT_TRUE(g.armed(Game::page("mc2"))) << "the socket stays armed";
      EXPECT_FALSE(g.flag("Allbut"));
      EXPECT_FALSE(g.flag("seen_1"));
    } else {
      EXPECT_TRUE(g.flag("Allbut"));
      EXPECT_TRUE(g.locked()) << "the board lights up under the lock";
      EXPECT_FALSE(g.flag("seen_1"));
    }
    g.settle();
  }
  EXPECT_EQ(g.clip(Game::page())["label"], "end");
  EXPECT_TRUE(g.flag("seen_1"));
  EXPECT_TRUE(g.holds(48)) << "the board stays for the lock of scene f2";

  g.closePanel();
  g.set("seen_1", false);
  g.openPage(48);
  EXPECT_EQ(g.clip(Game::page())["label"], "end");
  EXPECT_TRUE(g.flag("seen_1"));
}

INSTANTIATE_TEST_SUITE_P(Orders, ButtonPage,
                         ::testing::Values(std::vector<int>{22, 56, 21}, std::vector<int>{21, 22, 56},
                                           std::vector<int>{56, 21, 22}),
                         [](const auto& info) {
                           std::string n;
                           for (int id : info.param) n += "_" + std::to_string(id);
                           return n.substr(1);
                         });

TEST(CluePages, ThePhotoSetsSeen2ByBeingShown) {
  Game g;
  g.give(53);
  EXPECT_FALSE(g.flag("seen_2"));
  g.openPage(53);
  EXPECT_EQ(g.panelFrame(), 12);
  EXPECT_TRUE(g.flag("seen_2"));
  g.closePanel();
  g.set("seen_2", false);
  g.openPage(53);
  EXPECT_TRUE(g.flag("seen_2")) << "every showing sets it";
  EXPECT_TRUE(g.holds(53));
}

TEST(CluePages, TheNoteOpensWithATapAndStaysOpen) {
  Game g;
  g.give(41);
  g.openPage(41);
  EXPECT_EQ(g.panelFrame(), 9);
  EXPECT_FALSE(g.flag("open14"));
  g.tapNoWait(Game::page("mc"));
  EXPECT_TRUE(g.flag("open14"));
  EXPECT_TRUE(g.locked());
  g.settle();
  EXPECT_EQ(g.clip(Game::page())["label"], "end");
  g.closePanel();
  g.openPage(41);
  EXPECT_EQ(g.clip(Game::page())["label"], "end");
  EXPECT_EQ(g.send("clip " + Game::page("mc"))["error"], "no such clip");
  EXPECT_TRUE(g.holds(41)) << "the note stays for the swap puzzle";
}

// ---------------------------------------------------------------- more states

TEST(MortarPage, OpenedAfterSaltAndNeemShowsTheLeafSpot) {
  Game g;
  g.set("salt_hitted", true);
  g.set("neem_hitted", true);
  g.give(32);
  g.give(35);
  g.openPage(32);
  EXPECT_EQ(g.frame(Game::page()), 5);
  EXPECT_TRUE(g.armed(Game::page("mc2")));
  g.use(35, "mc2");
  EXPECT_EQ(g.clip(Game::page())["label"], "s3");
  EXPECT_TRUE(g.armed(Game::page("mc4")));
}

// The icon from the hollow ball is one unit of a stacked item: the first unit held comes with the
// full pickup, a further one with the repeat pickup (the bar's order stays).
TEST(HollowBallPage, GivesAFirstOrAFurtherUnitOfTheIcons) {
  for (int held : {0, 1}) {
    SCOPED_TRACE(held ? "one icon held" : "no icon held");
    Game g;
    g.set("boll2_hitted", true);
    g.set("paste_hitted", true);
    if (held) g.give(42);  // one unit, as a pickup in scene "f3" gives it
    g.give(49);
    std::vector<int> before = g.order();
    g.openPage(49);
    EXPECT_EQ(g.clip(Game::page())["label"], "end");
    g.tap(Game::page("pt1"));
    EXPECT_EQ(g.num("iconCount"), held + 1);
    EXPECT_TRUE(g.flag("icon2_taken"));
    EXPECT_FALSE(g.holds(49));
    EXPECT_EQ(g.panelFrame(), 1);
    std::vector<int> now = g.order();
    if (held) {
      EXPECT_EQ(now, std::vector<int>{42}) << "a repeat pickup keeps the order";
    } else {
      EXPECT_EQ(now.front(), 42);
    }
    EXPECT_EQ(g.cmd("text " + Game::md(42) + "/gtxt")["text"], std::to_string(held + 1));
  }
}

}  // namespace
}  // namespace paneltest
