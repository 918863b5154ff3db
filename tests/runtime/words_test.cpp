// Words for assistive technology: the words a clip draws as it shows now, the names clips are
// given (their own, else the stage's describer), and the lines said, queued until taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

using namespace rtt;
using rt::Clip;

namespace {

// The size is fixed at 100 by 20; the tests vary only the words, the weight and the alpha.
rt::Shape text(const std::string& t, bool bold = false, double alpha = 1) {
  rt::Shape s;
  s.kind = rt::Shape::Kind::Text;
  s.w = 100;
  s.h = 20;
  s.text = t;
  s.bold = bold;
  s.alpha = alpha;
  return s;
}

// Bold is folded into the string as a trailing "*", so one vector comparison checks words, weight
// and order together.
std::vector<std::string> texts(const Clip& c, bool descendants = true) {
  std::vector<std::string> out;
  for (const rt::DrawnWords& w : rt::wordsOf(c, descendants)) out.push_back(w.text + (w.bold ? "*" : ""));
  return out;
}

class ClipWords : public ::testing::Test {
 protected:
  World w;
  Clip* root = nullptr;
  void SetUp() override {
    // Of these three pieces only the first may be reported, as "Open me*": the second is blank
    // once trimmed, the third has alpha 0.
    rt::Symbol label = symbol("Label", 1, {}, {text("  Open me  ", true), text("   "), text("unseen", false, 0)});
    w.add(label);
    // Both children use the same symbol, so if the invisible one were not skipped, "Open me*"
    // would turn up twice.
    rt::Symbol page = symbol("Page", 2, {place("label", "Label", 1, 2), place("hidden", "Label", 1, 2)});
    page.art.push_back({1, 1, {text("first line")}});
    page.art.push_back({2, 2, {text("second line"), text("and more")}});
    w.add(page);
    root = w.start("Page");
    root->child("hidden")->visible = false;
  }
};

TEST_F(ClipWords, AClipsWordsAreWhatItShowsNowItsOwnFirst) {
  // Trimmed, blank and see-through pieces left out, hidden children left out, bold marked.
  EXPECT_EQ(texts(*root), (std::vector<std::string>{"first line", "Open me*"}));
  EXPECT_EQ(texts(*root, false), (std::vector<std::string>{"first line"}));
  root->gotoAndStop(2);
  EXPECT_EQ(texts(*root), (std::vector<std::string>{"second line", "and more", "Open me*"}));
  // Alpha 0 on a child clip silences its words just as alpha 0 on a single shape does.
  root->child("label")->alpha = 0;
  EXPECT_EQ(texts(*root), (std::vector<std::string>{"second line", "and more"}));
  root->visible = false;
  EXPECT_TRUE(texts(*root).empty());
}

TEST_F(ClipWords, AClipsOwnNameComesBeforeTheDescribersAndMayFollowItsState) {
  rt::Stage& st = w.st();
  Clip* label = root->child("label");
  EXPECT_EQ(st.describe(*label), "") << "no name and no describer";
  st.setDescriber([](const Clip& c) { return c.name() == "label" ? "the label" : ""; });
  EXPECT_EQ(st.describe(*label), "the label");
  EXPECT_EQ(st.describe(*root), "");
  label->setAccessibleName("a name of its own");
  EXPECT_EQ(st.describe(*label), "a name of its own");
  // The function is asked again at each describe: the same name reads "on frame 1", then "on frame
  // 2" after the jump, without being set anew.
  label->setAccessibleName([root = root] { return "on frame " + std::to_string(root->currentFrame()); });
  EXPECT_EQ(st.describe(*label), "on frame 1");
  root->gotoAndStop(2);
  EXPECT_EQ(st.describe(*label), "on frame 2");
  // An empty name counts as none, so the describer answers again.
  label->setAccessibleName(std::string());
  EXPECT_FALSE(label->hasAccessibleName());
  EXPECT_EQ(st.describe(*label), "the label");
}

TEST_F(ClipWords, LinesSaidWaitToBeTakenOnceTheLatestFewWhenNobodyTakesThem) {
  rt::Stage& st = w.st();
  int looks = 0;
  // The narrator runs during the take, not on announce: its line comes last in the same batch, and
  // looks ends at 1 after three announces.
  st.setNarrator([&] {
    ++looks;
    st.announce("looked");
  });
  st.announce("one");
  st.announce("");
  st.announce("two");
  EXPECT_EQ(st.takeAnnouncements(), (std::vector<std::string>{"one", "two", "looked"}));
  EXPECT_EQ(looks, 1);
  // With the narrator still set, the next take would return "looked" rather than nothing.
  st.setNarrator(nullptr);
  EXPECT_TRUE(st.takeAnnouncements().empty());
  const size_t n = rt::Stage::kMaxAnnouncements;
  for (size_t i = 0; i < n + 5; ++i) st.announce(std::to_string(i));
  std::vector<std::string> kept = st.takeAnnouncements();
  ASSERT_EQ(kept.size(), n);
  EXPECT_EQ(kept.front(), "5");
  EXPECT_EQ(kept.back(), std::to_string(n + 4));
}

}  // namespace
