// The game state record: start values, reset, and the field table that saving, loading and the
// driver go through.
#include <set>

#include "shell/shell_support.h"
#include "inventory/Catalogue.h"
#include "shell/Ads.h"
#include "state/Fields.h"
#include "state/MyVar.h"

namespace shelltest {
namespace {

using game::FieldDesc;
using game::FieldKind;
using game::MyVar;

// A value of the field's kind that differs from `now` and fits the field's rule.
json otherValue(const FieldDesc& f, const json& now) {
  // Each branch must yield JSON that fieldFromJson accepts, because the reset test asserts that
  // every one of these values is taken.
  switch (f.kind) {
    case FieldKind::Bool: return !now.get<bool>();
    // A one-value range has no alternative, so the value stays as it is. Otherwise the result is
    // lo, or lo + 1 when the field already holds lo; both fit because the range has at least two
    // values.
    case FieldKind::Int: return f.rule.lo == f.rule.hi ? now : json(now.get<int>() == f.rule.lo ? f.rule.lo + 1 : f.rule.lo);
    case FieldKind::Real: return now.get<double>() + 2.5;
    case FieldKind::Text: return now.get<std::string>() + "x";
    // INT32_MIN as lower bound means the list has no real minimum, so 5 stands in. These lists
    // carry no leading placeholder, unlike the Slots below.
    case FieldKind::Ids: return json::array({f.rule.lo == INT32_MIN ? 5 : f.rule.lo});
    case FieldKind::Slots: return json::array({"", f.rule.lo});
    case FieldKind::Any: return json::array({"", 3, "z"});
  }
  // Reached only if kind holds none of the values listed above.
  return now;
}

// The game names the break interval and the item count once each; they are what the tests hold
// the game to.
TEST(Record, BreakIntervalAndItemCountAreTheGames) {
  EXPECT_EQ(game::Ads::kBreakSeconds, testsupport::kBreakSeconds);
  EXPECT_EQ(game::kItemCount, testsupport::kItemCount);
  EXPECT_EQ(game::catalogue::kItemCount, testsupport::kItemCount);
}

// Each field's start value is a rule of the record (Ntotal 21 is the highest slot marker, INVCount
// and cframe start at 100 and 1), so the numbers stand here as the rules give them.
TEST(Record, StartValues) {
  MyVar::reset_fun();
  const std::vector<std::pair<const char*, json>> table = {
      {"lastFrame", 0}, {"ZoomCount", ""}, {"bgf", 1}, {"TopCount", 0}, {"HitClip", false},
      {"array", json::array()},
      {"InwArr", json::array({"", 1, 12, 48, 23, 26, 29, 32, 41, 49, 52, 53, 9, 15})},
      {"total", testsupport::kItemCount}, {"Ntotal", 21}, {"ObjArr", json::array()},
      {"MArr1", json::array({"", 1, 2, 3, 4, 5, 6})},
      {"MArr2", json::array({"", 1, 2, 3, 4, 5, 6, 7, 8, 9})},
      {"MArr3", json::array({"", 1, 2, 3, 4, 5, 6})},
      {"MArr4", json::array({"", 1, 2, 3, 4, 5, 6, 7, 8})},
      {"MArr5", json::array({"", 1, 2, 3, 4, 5, 6, 7, 8, 9})},
      {"MArr6", json::array({"", 1, 2, 3, 4, 5, 6})},
      {"MArr7", json::array({"", 1, 2, 3, 4, 5, 6, 7, 8, 9})},
      {"panelFrame", 1.0}, {"cframe", 1}, {"INVCount", 100}, {"down_num", 0},
      {"stickCount", 0}, {"peesCount", 0}, {"Allbut", false}, {"ring_taken", false},
      {"pink_hitted", false}, {"open25", false}, {"puzzlesolved7", false}, {"seen_2", false},
  };
  for (const auto& [name, want] : table) {
    const FieldDesc* f = MyVar::field(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(game::fieldToJson(*f), want) << name;
  }
  // The placeholder is the 0 game code skips; the lists read naturally from element 1.
  EXPECT_EQ(MyVar::MArr1[0], 0);
  EXPECT_EQ(MyVar::InwArr[1], 1);
}

TEST(Record, HoldsEveryFlagGroup) {
  int taken = 0, hitted = 0, open = 0, solved = 0, unsaved = 0;
  std::set<std::string> names;
  for (const auto& f : MyVar::fields()) {
    EXPECT_TRUE(names.insert(f.name).second) << "twice: " << f.name;
    std::string n = f.name;
    // The size test comes first so that the subtraction cannot wrap around; a name made of the
    // suffix alone does not count.
    auto ends = [&](const std::string& s) { return n.size() > s.size() && n.compare(n.size() - s.size(), s.size(), s) == 0; };
    if (ends("_taken")) ++taken;
    if (ends("_hitted")) ++hitted;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (n.rfind("open", 0) == 0) ++open;
    if (n.rfind("puzzlesolved", 0) == 0) ++solved;
    if (!f.saved) ++unsaved;
  }
  EXPECT_EQ(taken, 56 + 6 + 12 + 3 + 3 + 3);       // single items and the five sets
  EXPECT_EQ(hitted, 49 + 6 + 12 + 3 + 3 + 3 + 3);  // and the three-button socket
  EXPECT_EQ(open, 25);
  EXPECT_EQ(solved, 7);
  EXPECT_EQ(unsaved, 6);  // the flow fields
  // Together with the count of six above, this shows that exactly these fields are left out of a
  // save.
  for (const char* flow : {"yes_Clicked", "no_Clicked", "screenDismiss", "Hint_clicked", "monopen", "monVal"})
    EXPECT_FALSE(MyVar::field(flow)->saved) << flow;
}

TEST(Record, ResetPutsEveryFieldBackAndReplacesLists) {
  MyVar::reset_fun();
  json start = recordSnapshot();
  for (const auto& f : MyVar::fields()) {
    json now = game::fieldToJson(f);
    json other = otherValue(f, now);
    std::string why;
    ASSERT_TRUE(game::fieldFromJson(f, other, why)) << f.name << ": " << why;
  }
  json changed = recordSnapshot();
  int differ = 0;
  // Adds 1 for each key whose value has changed.
  for (auto it = start.begin(); it != start.end(); ++it) differ += changed[it.key()] != it.value();
  EXPECT_EQ(differ, static_cast<int>(start.size()) - 2);  // total and Ntotal take one value only
  std::vector<int> held = MyVar::MArr2;  // a holder of the old list keeps its contents
  MyVar::reset_fun();
  EXPECT_EQ(recordSnapshot(), start);
  // otherValue gave MArr2 the placeholder and its lowest number, 1; in memory the placeholder
  // reads as 0.
  EXPECT_EQ(held, std::vector<int>({0, 1}));
}

TEST(Record, FieldsRefuseValuesThatDoNotFit) {
  struct Case {
    const char* field;
    json value;
  };
  // The cases cover wrong types, numbers outside the range, repeated ids, a placeholder where none
  // belongs, and slot lists that lack theirs, the empty list included.
  const Case bad[] = {
      {"open1", 1}, {"lastFrame", "7"}, {"lastFrame", 11}, {"TopCount", -1}, {"bgf", 4},
      {"ZoomCount", json::array()}, {"array", json::array({0})}, {"array", json::array({62})},
      {"array", json::array({3, 3})}, {"array", json::array({"", 3})}, {"MArr1", json::array({1, 2})},
      {"MArr1", json::array({"", 8})}, {"MArr7", json::array({"", 10})}, {"MArr4", json::array()},
      {"InwArr", json::array({"", "a"})}, {"panelFrame", "1"}, {"stickCount", 2.5},
      {"ObjArr", json::array({"x"})}, {"total", 62},
  };
  MyVar::reset_fun();
  json start = recordSnapshot();
  for (const auto& c : bad) {
    std::string why;
    EXPECT_FALSE(game::fieldFromJson(*MyVar::field(c.field), c.value, why)) << c.field << " " << c.value.dump();
    EXPECT_FALSE(why.empty()) << c.field;
  }
  // A refused value must leave its field untouched, even when part of a list was valid, as in [3,
  // 3].
  EXPECT_EQ(recordSnapshot(), start);
  // And some that do.
  std::string why;
  // 7 is not in the start list but lies within the range, since only 8 was refused above; the
  // given order is kept.
  EXPECT_TRUE(game::fieldFromJson(*MyVar::field("MArr1"), json::array({"", 7, 2}), why)) << why;
  EXPECT_EQ(MyVar::MArr1, std::vector<int>({0, 7, 2}));
  // A real field takes a whole number, though it refused the text "1".
  EXPECT_TRUE(game::fieldFromJson(*MyVar::field("panelFrame"), 3, why)) << why;
  EXPECT_EQ(MyVar::panelFrame, 3.0);
  MyVar::reset_fun();
}

TEST(Record, StoreValuesShowThePlaceholderAsEmpty) {
  MyVar::reset_fun();
  platform::Value v = game::fieldToValue(*MyVar::field("MArr6"));
  const auto& l = std::get<platform::List>(v);
  // One placeholder and six numbers; checked first because the lines below index up to 6.
  ASSERT_EQ(l.size(), 7u);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(l[0]));
  EXPECT_EQ(std::get<int32_t>(l[6]), 6);
  // A stored placeholder may also come back as an empty text.
  std::string why;
  platform::List fromText{std::string(), int32_t(4)};
  EXPECT_TRUE(game::fieldFromValue(*MyVar::field("MArr6"), fromText, why)) << why;
  EXPECT_EQ(MyVar::MArr6, std::vector<int>({0, 4}));
  // Puts the start list back so that later tests do not inherit the short one.
  MyVar::reset_fun();
}

}  // namespace
}  // namespace shelltest
