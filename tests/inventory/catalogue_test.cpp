// The item catalogue checked against itself, against the game state record, and against the
// drawn content that is written from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "frontend/startup.h"
#include "inventory/BarParts.h"
#include "inventory/Catalogue.h"
#include "rt/content.h"
#include "state/MyVar.h"
#include "support/driver_client.h"

namespace {

using namespace game::catalogue;

// Takes a plain function pointer, so only lambdas without captures can be passed. The result is a
// set, so callers can compare it with a literal list of ids whatever the order of the table.
std::set<int> idsWhere(bool (*pred)(const Item&)) {
  std::set<int> out;
  for (const Item& it : items())
    if (pred(it)) out.insert(it.id);
  return out;
}

// An item with no place at all answers false for each kind, because any_of over an empty list is
// false.
bool hasKind(const Item& it, UseKind k) {
  return std::any_of(it.applied.begin(), it.applied.end(), [k](const Place& p) { return p.kind == k; });
}
// Counts places, not flags: a place that lists several used flags still adds one. The cast keeps
// comparisons with plain int literals free of signed/unsigned mixing.
int countKind(const Item& it, UseKind k) {
  return static_cast<int>(
      std::count_if(it.applied.begin(), it.applied.end(), [k](const Place& p) { return p.kind == k; }));
}

// The size check and the id loop work together: one rules out surplus entries, the other missing
// ids. ASSERT guards the null pointer before it is read.
TEST(Catalogue, HoldsIds1To61WithDistinctNamesAndCaptions) {
  ASSERT_EQ(items().size(), size_t(testsupport::kItemCount));
  std::set<std::string> keys, captions;
  for (int id = 1; id <= testsupport::kItemCount; ++id) {
    const Item* it = item(id);
    ASSERT_NE(it, nullptr) << id;
    EXPECT_EQ(it->id, id);
    // insert() reports false in `second` when the value is already in the set, so a duplicate is
    // caught at the later of the two items, and that id is the one printed.
    EXPECT_TRUE(keys.insert(it->key).second) << "key of item " << id << " is used twice";
    EXPECT_FALSE(std::string(it->caption).empty()) << id;
    EXPECT_TRUE(captions.insert(it->caption).second) << "caption of item " << id << " is used twice";
  }
  // 0 and 62 lie just outside the range on either side. The lookup has to answer null there rather
  // than the nearest item, and the symbol lookup below answers an unknown id with an empty name.
  EXPECT_EQ(item(0), nullptr);
  EXPECT_EQ(item(62), nullptr);
  EXPECT_EQ(pictureSymbol(14), "pic_crowbar");
  EXPECT_EQ(itemSymbol(14), "item_crowbar");
  EXPECT_EQ(pictureSymbol(99), "");
}

TEST(Catalogue, EveryItemIsGivenSomewhereAndUsedSomewhere) {
  for (const Item& it : items()) {
    EXPECT_NE(it.given.size(), 0u) << "item " << it.id << " is given nowhere";
    EXPECT_NE(it.applied.size(), 0u) << "item " << it.id << " is used nowhere";
    // Each giver must name at least one taken flag. The flag test further down only walks these
    // lists, so an empty one would go unnoticed there.
    for (const Giver& g : it.given) EXPECT_NE(g.taken.size(), 0u) << "item " << it.id << " at " << g.cls;
  }
}

TEST(Catalogue, CountsOfStackedInspectableClueAndSharedItems) {
  EXPECT_EQ(idsWhere([](const Item& i) { return i.counter != nullptr; }), (std::set<int>{10, 18, 38, 42, 43}));
  // Inspectable from the start (item 33 only after it has been applied).
  EXPECT_EQ(idsWhere([](const Item& i) { return i.panelFrame >= 2 && i.panelFrame <= 14; }),
            (std::set<int>{1, 9, 12, 15, 23, 26, 29, 32, 41, 48, 49, 52, 53}));
  EXPECT_EQ(idsWhere([](const Item& i) { return i.clue; }), (std::set<int>{41, 48, 53}));
  EXPECT_EQ(idsWhere([](const Item& i) { return hasKind(i, UseKind::Shared); }),
            (std::set<int>{2, 3, 4, 5, 11, 14, 24, 27}));
  for (const Item& it : items()) {
    if (!hasKind(it, UseKind::Shared)) continue;
    EXPECT_EQ(countKind(it, UseKind::Shared), it.id == 3 ? 3 : 2) << "places of shared item " << it.id;
    // The total equals the number of Shared places, so a shared item has no place of another kind
    // mixed in.
    EXPECT_EQ(it.applied.size(), static_cast<size_t>(countKind(it, UseKind::Shared))) << it.id;
  }
  // Item 33: applied once, stays, then opens panel frame 18.
  const Item* water = item(33);
  EXPECT_EQ(countKind(*water, UseKind::Kept), 1);
  // Item 33 has both kinds, which is why the count of 48 below needs its second clause: 61 items
  // less the 14 with an Inspect place leaves 47, and the Kept place brings item 33 back in.
  EXPECT_EQ(countKind(*water, UseKind::Inspect), 1);
  EXPECT_EQ(water->panelFrame, 18);
  EXPECT_EQ(idsWhere([](const Item& i) { return hasKind(i, UseKind::Kept); }), (std::set<int>{33}));
  // 48 items are applied at use spots, collection spots or the multi-item socket.
  EXPECT_EQ(idsWhere([](const Item& i) { return !hasKind(i, UseKind::Inspect) || hasKind(i, UseKind::Kept); }).size(),
            48u);
  EXPECT_EQ(idsWhere([](const Item& i) { return hasKind(i, UseKind::Socket); }), (std::set<int>{21, 22, 56}));
}

TEST(Catalogue, HowAnItemLeavesFollowsFromWhereItIsUsed) {
  for (const Item& it : items()) {
    SCOPED_TRACE("item " + std::to_string(it.id));
    bool inspectable = it.panelFrame != 0;
    // Compares two booleans, so it holds in both directions: a panel frame requires an Inspect
    // place, and an Inspect place requires a panel frame.
    EXPECT_EQ(hasKind(it, UseKind::Inspect), inspectable);
    switch (it.leaves) {
      case Leaves::CountZero:
        EXPECT_NE(it.counter, nullptr);
        EXPECT_EQ(it.applied.size(), 1u);
        EXPECT_EQ(it.applied.begin()->kind, UseKind::Collection);
        break;
      case Leaves::LastUse:
        EXPECT_TRUE(hasKind(it, UseKind::Shared));
        break;
      // The number of places is left open here because item 33 has two, Kept and Inspect, and the
      // other cases would refuse it: they want a single place or a Shared one.
      case Leaves::OwnPage:
        EXPECT_TRUE(inspectable);
        EXPECT_FALSE(it.clue);
        break;
      case Leaves::Puzzle:
        EXPECT_TRUE(inspectable);
        EXPECT_TRUE(it.clue);
        // An Inspect place is already required above, so a single place means that looking at the
        // clue is the item's only listed use.
        EXPECT_EQ(it.applied.size(), 1u);
        break;
      case Leaves::Use:
        // ASSERT rather than EXPECT, since the next line dereferences begin() and must not run on
        // an empty list.
        ASSERT_EQ(it.applied.size(), 1u);
        EXPECT_TRUE(it.applied.begin()->kind == UseKind::Use || it.applied.begin()->kind == UseKind::Socket);
        break;
    }
    // The converse of the CountZero case: together they say that an item has a counter exactly
    // when it leaves by its count reaching zero.
    if (it.counter) EXPECT_EQ(it.leaves, Leaves::CountZero);
  }
}

// The record's flags: every taken flag marks exactly one item, every used flag one place.
TEST(Catalogue, FlagsAreTheRecordsAndEachNamesOneThing) {
  // The two maps count differently on purpose. takenBy keeps a set of item ids, so one flag named
  // by two givers of the same item still counts once, as for item 11. usedTimes adds one per
  // mention, so a flag repeated at two places fails even within one item.
  std::map<std::string, std::set<int>> takenBy;
  std::map<std::string, int> usedTimes;
  for (const Item& it : items()) {
    for (const Giver& g : it.given)
      for (const char* f : g.taken) takenBy[f].insert(it.id);
    for (const Place& p : it.applied)
      for (const char* f : p.used) ++usedTimes[f];
  }
  for (const auto& [flag, ids] : takenBy) {
    const game::FieldDesc* f = game::MyVar::field(flag);
    ASSERT_NE(f, nullptr) << flag << " is not a field of the record";
    EXPECT_EQ(f->kind, game::FieldKind::Bool) << flag;
    EXPECT_EQ(ids.size(), 1u) << flag << " marks more than one item";
  }
  for (const auto& [flag, n] : usedTimes) {
    const game::FieldDesc* f = game::MyVar::field(flag);
    ASSERT_NE(f, nullptr) << flag << " is not a field of the record";
    EXPECT_EQ(n, 1) << flag << " is set at more than one place";
  }
  // And the other way round: no taken or used flag of the record is missing from the table.
  auto endsWith = [](const std::string& s, const std::string& tail) {
    // The length test must come first: the sizes are unsigned, so for a name shorter than the tail
    // the subtraction would wrap round to a huge position and compare() would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  for (const game::FieldDesc& f : game::MyVar::fields()) {
    std::string n = f.name;
    if (endsWith(n, "_taken")) EXPECT_EQ(takenBy.count(n), 1u) << n << " marks no item";
    if (endsWith(n, "_hitted")) EXPECT_EQ(usedTimes.count(n), 1u) << n << " is set at no place";
  }
  // Item 11 is the one item given at two places, under one flag.
  EXPECT_EQ(item(11)->given.size(), 2u);
  // The flags are C strings, so the text is compared; two equal literals need not share an
  // address.
  EXPECT_STREQ(*item(11)->given.begin()[0].taken.begin(), *item(11)->given.begin()[1].taken.begin());
}

TEST(Catalogue, StackedItemsHaveAsManyUnitsAsSlotsAndTheirCounters) {
  const std::map<int, std::pair<std::string, int>> expected = {
      {10, {"stickCount", 6}}, {18, {"aniCount", 12}}, {38, {"eggCount", 3}},
      {42, {"iconCount", 3}}, {43, {"peesCount", 3}}};
  for (const auto& [id, want] : expected) {
    const Item* it = item(id);
    ASSERT_NE(it->counter, nullptr);
    EXPECT_EQ(it->counter, want.first);
    EXPECT_EQ(units(*it), want.second) << id;
    // Each unit has a flag of its own at the collection spot. Item 10, with six units, needs six
    // used flags at its first place.
    EXPECT_EQ(it->applied.begin()->used.size(), static_cast<size_t>(want.second)) << "slots of " << id;
    const game::FieldDesc* c = game::MyVar::field(it->counter);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, game::FieldKind::Int);
    ASSERT_NE(game::MyVar::field(it->completion), nullptr) << it->completion;
  }
  EXPECT_EQ(units(*item(5)), 1);
}

// The blocks take a shared item's list of places and a stacked item's counter from the table:
// they must be the record's own fields, and the bar's table of stacked items the same five.
TEST(Catalogue, GivesTheBlocksTheRecordsFlagsAndCounters) {
  using game::MyVar;
  // Collects the addresses of the flags, not their values. The loop variable has to be a
  // reference: with a copy, the address taken would be that of the local variable and would match
  // no field of MyVar.
  auto addresses = [](int id) {
    std::set<const bool*> a;
    for (bool& f : sharedUseFlags(id)) a.insert(&f);
    return a;
  };
  EXPECT_EQ(addresses(3), (std::set<const bool*>{&MyVar::glass1_hitted, &MyVar::glass2_hitted,
                                                 &MyVar::glass3_hitted}));
  EXPECT_EQ(addresses(27), (std::set<const bool*>{&MyVar::cot1_hitted, &MyVar::cot3_hitted}));
  EXPECT_TRUE(addresses(33).empty());  // applied once and kept
  EXPECT_TRUE(addresses(13).empty());  // a plain use
  for (const Item& it : items()) {
    // Expected number of flags, summed over the Shared places only. It stays 0 for items without
    // such a place, so the comparison also demands an empty list for them.
    int shared = 0;
    for (const Place& p : it.applied)
      if (p.kind == UseKind::Shared) shared += static_cast<int>(p.used.size());
    EXPECT_EQ(sharedUseFlags(it.id).size(), static_cast<size_t>(shared)) << it.id;
  }
  // Pointer equality shows that the table hands out the live field itself, so a change through it
  // is a change of the record. An unstacked item and the id 0 both give null.
  EXPECT_EQ(counter(10), &MyVar::stickCount);
  EXPECT_EQ(counter(43), &MyVar::peesCount);
  EXPECT_EQ(counter(3), nullptr);
  EXPECT_EQ(counter(0), nullptr);
  std::set<int> stackedIds, barIds;
  for (const Item& it : items())
    if (isStacked(it.id)) stackedIds.insert(it.id);
  for (const auto& st : game::bar::stackedItems()) barIds.insert(st.id);
  EXPECT_EQ(barIds, stackedIds);
}

// Panel frames 2..14 follow the record's list of inspectable items; each frame belongs to one
// item; the pages that give items are pages of inspectable items.
TEST(Catalogue, PanelFramesFollowTheInspectableList) {
  // The record is static and shared by every test in the process, so it is reset before its list
  // is read.
  game::MyVar::reset_fun();
  const auto& list = game::MyVar::InwArr;
  ASSERT_EQ(list.size(), 14u);
  std::map<int, int> itemOfFrame;
  std::map<std::string, int> pageOf;  // page class -> inspected item
  for (const Item& it : items()) {
    if (!it.panelFrame) continue;
    // emplace() leaves an existing entry alone and reports false, so a second item claiming the
    // same frame is named in the failure.
    EXPECT_TRUE(itemOfFrame.emplace(it.panelFrame, it.id).second) << "frame " << it.panelFrame;
    for (const Place& p : it.applied)
      if (p.kind == UseKind::Inspect) {
        EXPECT_EQ(p.where, Where::Page);
        pageOf[p.cls] = it.id;
      }
  }
  // List index p belongs to panel frame p + 1: index 1 is frame 2 and index 13 is frame 14. Index
  // 0 is skipped, as frame 1 shows no page. A frame without an item reads as 0 through operator[]
  // and fails the comparison.
  for (size_t p = 1; p < list.size(); ++p) EXPECT_EQ(itemOfFrame[static_cast<int>(p) + 1], list[p]) << p;
  EXPECT_EQ(itemOfFrame[18], 33);
  // Thirteen frames from 2 to 14 plus frame 18; a larger number would mean an item on a frame
  // outside these.
  EXPECT_EQ(itemOfFrame.size(), 14u);
  for (const Item& it : items()) {
    for (const Giver& g : it.given)
      if (g.where == Where::Page) EXPECT_EQ(pageOf.count(g.cls), 1u) << g.cls << " gives item " << it.id;
    for (const Place& p : it.applied)
      if (p.where == Where::Page) EXPECT_EQ(pageOf.count(p.cls), 1u) << p.cls << " takes item " << it.id;
  }
  // A page that gives an item takes its own item out, except the page of the clue items.
  EXPECT_EQ(pageOf["wqSymbol20_237"], 29);
  // Ties the two items together: the page opened by inspecting item 29 is the first giver of item
  // 31.
  EXPECT_EQ(item(31)->given.begin()->cls, std::string("wqSymbol20_237"));
}

// ---------------------------------------------------------------- the drawn content

class DrawnContent : public ::testing::Test {
 protected:
  // Parses the content files once for the whole suite into one library, which the tests then only
  // read. A file that fails is recorded and the loop goes on, so a single run reports all the bad
  // files.
  static void SetUpTestSuite() {
    lib_ = new rt::Library;
    for (const std::string& f : frontend::contentFiles(ESCAPE_ASSETS)) {
      std::string text;
      if (!frontend::readFile(f, text)) {
        ADD_FAILURE() << f << ": cannot be read";
        continue;
      }
      rt::ContentError err;
      if (!rt::parseContent(f, text, *lib_, err)) ADD_FAILURE() << err.message();
    }
  }
  static void TearDownTestSuite() {
    delete lib_;
    lib_ = nullptr;
  }
  const rt::Symbol& sym(const std::string& name) {
    const rt::Symbol* s = lib_->find(name);
    if (!s) {
      ADD_FAILURE() << "no symbol " << name;
      static rt::Symbol none;
      return none;
    }
    return *s;
  }
  // A name may be placed several times over different frame ranges, so both name and frame select
  // the child; both ends of the range count. The pointer leads into the symbol's own children, and
  // null means nothing of that name stands on the frame.
  static const rt::Placement* placed(const rt::Symbol& s, const std::string& name, int frame = 1) {
    for (const auto& p : s.children)
      if (p.name == name && p.first <= frame && frame <= p.last) return &p;
    return nullptr;
  }
  static rt::Library* lib_;
};
rt::Library* DrawnContent::lib_ = nullptr;

TEST_F(DrawnContent, ItemClipsCaptionsAndFlyingItemDrawFromTheCatalogue) {
  const rt::Symbol& content = sym("InvContent");
  const rt::Symbol& captionSym = sym("ItemCaption");
  const rt::Symbol& fly = sym("FlyItem");
  // One frame per item plus the blank one: with 61 items, "end" is frame 62.
  EXPECT_EQ(captionSym.frames, testsupport::kItemCount + 1);
  EXPECT_EQ(captionSym.labels.at("end"), testsupport::kItemCount + 1);
  EXPECT_EQ(fly.frames, testsupport::kItemCount);
  for (const Item& it : items()) {
    SCOPED_TRACE("item " + std::to_string(it.id));
    const rt::Placement* m = placed(content, "md" + std::to_string(it.id));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->symbol, itemSymbol(it.id));
    EXPECT_LE(m->x, -500) << "an item never held must wait outside the bar";
    const rt::Symbol& clip = sym(itemSymbol(it.id));
    EXPECT_EQ(clip.frames, 2);
    ASSERT_NE(placed(clip, "pic", 1), nullptr);
    EXPECT_EQ(placed(clip, "pic", 2)->symbol, pictureSymbol(it.id));
    // Both sides are booleans: a stacked item must have the count text, and any other item must
    // not.
    EXPECT_EQ(placed(clip, "gtxt") != nullptr, it.counter != nullptr);
    if (it.counter) EXPECT_TRUE(sym(placed(clip, "gtxt")->symbol).text.has_value());
    // Caption frame k writes the caption of item k.
    std::string written;
    for (const auto& art : captionSym.art)
      if (art.first <= it.id && it.id <= art.last)
        for (const auto& s : art.shapes)
          if (s.kind == rt::Shape::Kind::Text) written += s.text;
    EXPECT_EQ(written, it.caption);
    // Flying item frame k shows the picture of item k, and only that.
    std::vector<std::string> shown;
    for (const auto& p : fly.children)
      if (p.first <= it.id && it.id <= p.last) shown.push_back(p.symbol);
    // Comparing with a list of one checks the right picture and the absence of any other in the
    // same step.
    EXPECT_EQ(shown, std::vector<std::string>{pictureSymbol(it.id)});
  }
  // The "end" frame of the caption writes nothing.
  for (const auto& art : captionSym.art) EXPECT_LT(art.last, 62);
}

// The bar has room for every item a player can hold at once (31), at one spacing, each slot
// shown whole on one of the seven pages the scroll buttons reach.
TEST_F(DrawnContent, SlotMarkersFillSevenPagesAtOneSpacing) {
  const rt::Symbol& bar = sym("Symbol407copy3_269");
  const rt::Symbol& content = sym("InvContent");
  ASSERT_TRUE(bar.mask.has_value());
  const rt::Rect window = *bar.mask;
  EXPECT_DOUBLE_EQ(window.h, 380);
  const rt::Placement* first = placed(content, "nn0");
  ASSERT_NE(first, nullptr);
  EXPECT_DOUBLE_EQ(first->x, 40);  // the flying item enters the bar at (40, 90)
  EXPECT_DOUBLE_EQ(first->y, 90);
  int n = 0;
  // Stops at the first missing number, so a gap in the numbering ends the count and shows up in
  // the check for at least 31 slots.
  for (; placed(content, "nn" + std::to_string(n)); ++n) {
    const rt::Placement* p = placed(content, "nn" + std::to_string(n));
    EXPECT_DOUBLE_EQ(p->x, first->x);
    EXPECT_DOUBLE_EQ(p->y, first->y + 76.0 * n) << n;
    // Five slots of 76 make one page of 380. Slot 4 stands at y = 394 on page 0; slot 5 stands at
    // 470, which less 380 is 90 again; slot 30 stands at 2370, less 2280 also 90.
    double page = std::floor(n / 5.0) * 380;  // the content's y is -page on that page
    // With 32 allowed above and below the marker, a page's slots reach from 58 to 426, and the
    // mask window has to contain that span.
    EXPECT_GE(p->y - 32 - page, window.y) << "slot " << n << " is cut at the top of its page";
    EXPECT_LE(p->y + 32 - page, window.bottom()) << "slot " << n << " is cut at the bottom of its page";
  }
  EXPECT_GE(n, 31);
  // Integer division rounded up: 31 to 35 markers give 7 pages, and 36 would give 8.
  EXPECT_LE((n + 4) / 5, 7) << "more pages than the scroll buttons reach";
  EXPECT_EQ(sym("SlotMarker").frames, 2);
  ASSERT_NE(placed(bar, "content"), nullptr);
  ASSERT_NE(placed(bar, "mov_up1"), nullptr);
  ASSERT_NE(placed(bar, "mov_dwn"), nullptr);
}

TEST_F(DrawnContent, PanelShowsThePageOfEachInspectableItemAndTheCloser) {
  const rt::Symbol& panel = sym("InvPanel");
  EXPECT_EQ(panel.frames, 18);
  EXPECT_EQ(placed(panel, "close_btn", 1), nullptr);
  // The closer is required on each frame from 2 on, including 15 to 17, which carry no page; frame
  // 1 has none.
  for (int f = 2; f <= 18; ++f) {
    const rt::Placement* c = placed(panel, "close_btn", f);
    ASSERT_NE(c, nullptr) << f;
    EXPECT_EQ(c->symbol, "fgdxgdfg_181");
  }
  for (const Item& it : items()) {
    if (!it.panelFrame) continue;
    const rt::Placement* page = placed(panel, "page", it.panelFrame);
    ASSERT_NE(page, nullptr) << "frame " << it.panelFrame;
    std::string cls;
    for (const Place& p : it.applied)
      if (p.kind == UseKind::Inspect) cls = p.cls;
    EXPECT_EQ(page->symbol, cls) << "frame " << it.panelFrame;
    // The page occupies a single frame, so it cannot still be standing when the panel moves to
    // another item's frame.
    EXPECT_EQ(page->first, page->last);
  }
  for (int f : {1, 15, 16, 17}) EXPECT_EQ(placed(panel, "page", f), nullptr) << f;
}

}  // namespace
