// Clip paths and the read-only commands, in-process on a small stage of our own.
#include <gtest/gtest.h>

#include <functional>

#include "frontend/queries.h"
#include "rt/clip.h"
#include "rt/content.h"
#include "rt/stage.h"

namespace {

using frontend::Command;
using frontend::Inspector;
using nlohmann::json;

// Child order matters here because the tests address children by index. On frame 1 Root holds btn,
// box, hidden, off, the second btn and label as #0 to #5; `later` joins only on frames 2 and 3.
// The Btn rectangle is 40 by 20 and centred on its origin, so a clip's x and y are the middle of
// its bounds.
const char* kFixture = R"({"symbols": [
  {"name": "Root", "frames": 3, "labels": {"menu": 2},
   "art": [{"shapes": [{"type": "rect", "box": [0, 0, 800, 480], "fill": "#101010"}]}],
   "children": [
     {"name": "btn", "symbol": "Btn", "x": 100, "y": 100},
     {"name": "box", "symbol": "Box", "x": 300, "y": 200},
     {"name": "hidden", "symbol": "Btn", "x": 200, "y": 100, "visible": false},
     {"name": "off", "symbol": "Btn", "x": -500, "y": 100},
     {"name": "btn", "symbol": "Btn", "x": 600, "y": 100},
     {"name": "later", "symbol": "Btn", "frames": [2, 3], "x": 700, "y": 400},
     {"name": "label", "symbol": "Txt", "x": 10, "y": 440}
   ]},
  {"name": "Btn", "art": [{"shapes": [{"type": "rect", "box": [-20, -10, 40, 20], "fill": "#ff0000"}]}]},
  {"name": "Box", "children": [
     {"name": "inner", "symbol": "Inner"},
     {"symbol": "Btn", "x": 50}
  ]},
  {"name": "Inner", "children": [{"name": "deep", "symbol": "Btn", "y": 30}]},
  {"name": "Txt", "text": {"w": 200, "h": 24, "size": 16, "initial": "hello"}}
]})";

// Members are destroyed in reverse order of declaration, so the inspector goes before the stage it
// refers to, and the stage before the library and class registry it was built from. Keep that
// order when adding members.
class PathsTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes gtest skip the test body, so the tests may use root and inspector
  // without checking them.
  void SetUp() override {
    rt::ContentError err;
    ASSERT_TRUE(rt::parseContent("fixture.json", kFixture, lib, err)) << err.message();
    stage = std::make_unique<rt::Stage>(lib, classes);
    root = stage->setRoot("Root");
    ASSERT_NE(root, nullptr);
    inspector = std::make_unique<Inspector>(*stage, nullptr);
  }
  // Drops the error text; a path that does not resolve shows up as null.
  rt::Clip* at(const std::string& path) {
    std::string err;
    return inspector->resolve(path, err);
  }
  // Uses EXPECT because the ASSERT macros return without a value and will not compile in a
  // function that returns a string.
  std::string errorOf(const std::string& path) {
    std::string err;
    EXPECT_EQ(inspector->resolve(path, err), nullptr) << path;
    return err;
  }
  // A command the inspector does not answer becomes a plain JSON string. Indexing that by key
  // throws, so the calling test fails instead of passing by accident.
  json ask(const std::string& line) {
    Command c;
    EXPECT_TRUE(frontend::parseCommand(line, c));
    auto r = inspector->answer(c);
    return r ? *r : json("not a read-only command");
  }

  rt::Library lib;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Stage> stage;
  rt::Clip* root = nullptr;
  std::unique_ptr<Inspector> inspector;
};

TEST_F(PathsTest, SegmentsNameClassParentAndIndex) {
  rt::Clip* box = root->child("box");
  ASSERT_NE(box, nullptr);
  rt::Clip* inner = box->child("inner");
  ASSERT_NE(inner, nullptr);
  rt::Clip* deep = inner->child("deep");
  ASSERT_NE(deep, nullptr);

  EXPECT_EQ(at(""), root);
  // The root answers to "Ads" as well as to the empty path, although its symbol here is called
  // Root.
  EXPECT_EQ(at("Ads"), root);
  EXPECT_EQ(at("Ads/box"), box);
  EXPECT_EQ(at("box/inner/deep"), deep);
  // The first of two children with one name.
  EXPECT_EQ(at("btn"), root->children()[0].get());
  // @Class searches depth-first below the current point: the Btn inside `inner` comes before
  // the unnamed Btn that stands above `inner` in box.
  EXPECT_EQ(at("box/@Btn"), deep);
  EXPECT_EQ(at("@Inner/deep"), deep);
  EXPECT_EQ(at("@Btn"), root->child("btn"));
  EXPECT_EQ(at("box/inner/../.."), root);
  // Finds `inner` by class, steps up to box, then takes box's second child, the Btn without a
  // name.
  EXPECT_EQ(at("@Inner/../#1"), box->children()[1].get());
  EXPECT_EQ(at("box/#0"), inner);
}

TEST_F(PathsTest, BadPathsSayWhy) {
  EXPECT_EQ(errorOf("nope"), "no such clip");
  EXPECT_EQ(errorOf("box/nope"), "no such clip");
  // The root has no parent, so going up from it is a failed lookup and not a syntax error.
  EXPECT_EQ(errorOf(".."), "no such clip");
  EXPECT_EQ(errorOf("@NoSuchClass"), "no such clip");
  EXPECT_EQ(errorOf("box/#7"), "no such clip");
  EXPECT_EQ(errorOf("later"), "no such clip");  // placed on frames 2-3 only
  // These are malformed, unlike "box/#7", which is well formed but points past box's two children.
  for (const char* bad : {"box//inner", "box/", "@", "box/#x", "#-1"})
    EXPECT_NE(errorOf(bad).find("bad path"), std::string::npos) << bad;
}

TEST_F(PathsTest, EveryClipHasAPathThatLeadsBackToIt) {
  int seen = 0;
  // A std::function, since a lambda held in `auto` cannot call itself by name.
  std::function<void(rt::Clip*)> walk = [&](rt::Clip* c) {
    std::string p = inspector->pathOf(c);
    EXPECT_EQ(at(p), c) << "path " << p;
    ++seen;
    for (auto& ch : c->children()) walk(ch.get());
  };
  walk(root);
  // The root, its six children on frame 1, the two children of box, and `deep` inside `inner`: 1 +
  // 6 + 2 + 1 = 10.
  EXPECT_EQ(seen, 10);  // `later` is not on frame 1
  EXPECT_EQ(inspector->pathOf(root), "Ads");
  EXPECT_EQ(inspector->pathOf(root->child("box")->children()[1].get()), "box/#1");
  // The second `btn` cannot go by its name.
  EXPECT_EQ(inspector->pathOf(root->children()[4].get()), "#4");
}

TEST_F(PathsTest, FramesChangeWhatPathsReach) {
  root->gotoAndStop(2);
  ASSERT_NE(at("later"), nullptr);
  json r = ask("clip later");
  EXPECT_EQ(r["ok"], true);
  root->gotoAndStop(1);
  EXPECT_EQ(errorOf("later"), "no such clip");
}

TEST_F(PathsTest, ClipReplyDescribesTheClip) {
  json r = ask("clip btn");
  ASSERT_EQ(r["ok"], true) << r;
  EXPECT_EQ(r["class"], "Btn");
  EXPECT_EQ(r["frame"], 1);
  EXPECT_TRUE(r["label"].is_null());
  EXPECT_EQ(r["frames"], 1);
  EXPECT_EQ(r["playing"], false);
  EXPECT_EQ(r["visible"], true);
  EXPECT_DOUBLE_EQ(r["x"].get<double>(), 100);
  EXPECT_DOUBLE_EQ(r["y"].get<double>(), 100);
  EXPECT_DOUBLE_EQ(r["scaleX"].get<double>(), 1);
  EXPECT_DOUBLE_EQ(r["alpha"].get<double>(), 1);
  ASSERT_EQ(r["bounds"].size(), 4u);
  // Bounds are x, y, width and height on the stage: 100 - 20 = 80 and 100 - 10 = 90, then 40 by
  // 20.
  EXPECT_NEAR(r["bounds"][0].get<double>(), 80, 1);
  EXPECT_NEAR(r["bounds"][1].get<double>(), 90, 1);
  EXPECT_NEAR(r["bounds"][2].get<double>(), 40, 1);
  EXPECT_NEAR(r["bounds"][3].get<double>(), 20, 1);
  EXPECT_EQ(r["armed"], json::array());

  // Click is added before press, yet the reply lists press first, so the order of `armed` does not
  // follow the order of adding.
  root->child("btn")->addListener(rt::TouchKind::Click, "k", [](rt::TouchEvent&) {});
  root->child("btn")->addListener(rt::TouchKind::Press, "k", [](rt::TouchEvent&) {});
  EXPECT_EQ(ask("clip btn")["armed"], json::array({"press", "click"}));

  root->gotoAndStop("menu");
  json top = ask("clip Ads");
  EXPECT_EQ(top["label"], "menu");
  EXPECT_EQ(top["frames"], 3);
}

TEST_F(PathsTest, VisibleMeansOnScreen) {
  EXPECT_EQ(ask("clip hidden")["visible"], false);
  EXPECT_EQ(ask("clip off")["visible"], false);  // parked off stage at x = -500
  EXPECT_EQ(ask("clip box/inner/deep")["visible"], true);
  // Only the flag on box changes; `deep` keeps its own, so the reply has to take the ancestors
  // into account.
  root->child("box")->visible = false;
  EXPECT_EQ(ask("clip box/inner/deep")["visible"], false);  // an ancestor hides it
}

TEST_F(PathsTest, FindTextTreeAndScreen) {
  json f = ask("find Btn");
  ASSERT_EQ(f["ok"], true);
  // Depth-first order, so the contents of box come before `hidden`. Clips that cannot be seen are
  // still listed, `later` is absent on frame 1, and the second btn appears by index.
  EXPECT_EQ(f["paths"], json::array({"btn", "box/inner/deep", "box/#1", "hidden", "off", "#4"}));
  EXPECT_EQ(ask("find Nothing")["paths"], json::array());

  EXPECT_EQ(ask("text label")["text"], "hello");
  EXPECT_EQ(ask("text btn")["error"], "not a text field");

  json t = ask("tree box");
  ASSERT_EQ(t["ok"], true);
  EXPECT_EQ(t["tree"]["name"], "box");
  EXPECT_EQ(t["tree"]["class"], "Box");
  ASSERT_EQ(t["tree"]["children"].size(), 2u);
  EXPECT_EQ(t["tree"]["children"][0]["children"][0]["name"], "deep");

  json s = ask("screen");
  EXPECT_EQ(s["frame"], 1);
  EXPECT_TRUE(s["label"].is_null());
  EXPECT_EQ(s["lock"], false);
}

TEST_F(PathsTest, ReadOnlyCommandsCheckTheirArguments) {
  // Each line has too few or too many words for its command; `screen` takes none.
  for (const char* line : {"clip", "clip a b", "text", "find", "tree a b", "screen now", "get"}) {
    json r = ask(line);
    EXPECT_EQ(r["ok"], false) << line;
    EXPECT_NE(r["error"].get<std::string>().find("usage"), std::string::npos) << line << ": " << r;
  }
  Command c;
  ASSERT_TRUE(frontend::parseCommand("wait 10", c));
  // `wait` parses but is not read-only, so the inspector returns no value and leaves it to the
  // caller.
  EXPECT_FALSE(inspector->answer(c).has_value());
}

TEST(CommandLine, SplitsWordsAndSkipsBlankAndComments) {
  Command c;
  EXPECT_FALSE(frontend::parseCommand("", c));
  EXPECT_FALSE(frontend::parseCommand("   \t ", c));
  EXPECT_FALSE(frontend::parseCommand("# a note", c));
  EXPECT_FALSE(frontend::parseCommand("   # indented note", c));
  ASSERT_TRUE(frontend::parseCommand("  set  MyVar.array  [1, \"\", 3]  \r", c));
  EXPECT_EQ(c.name, "set");
  // The list is split at its spaces into three words, which with MyVar.array makes four. after(2)
  // instead returns the raw text following the first two words, the command name included, with
  // the trailing spaces and carriage return gone.
  ASSERT_EQ(c.args.size(), 4u);
  EXPECT_EQ(c.args[0], "MyVar.array");
  EXPECT_EQ(c.after(2), "[1, \"\", 3]");
  EXPECT_EQ(c.after(9), "");
}

TEST(CommandLine, NumbersMustBeWholeAndFinite) {
  struct Case {
    const char* word;
    bool ok;
    double value;
  };
  // "12ms" has a numeric start but must be refused whole, and 1e999 is too large for a double.
  for (const Case& k : {Case{"250", true, 250}, Case{"0.5", true, 0.5}, Case{"-3", true, -3},
                        Case{"", false, 0}, Case{"12ms", false, 0}, Case{"nan", false, 0},
                        Case{"inf", false, 0}, Case{"1e999", false, 0}}) {
    double v = -1;
    EXPECT_EQ(frontend::parseNumber(k.word, v), k.ok) << k.word;
    if (k.ok) EXPECT_DOUBLE_EQ(v, k.value) << k.word;
  }
}

TEST(StoreValues, ListsKeepTheirEmptyPlaceholders) {
  // The empty first slot must come out as "" and not be dropped, or 7 would move from index 1 to
  // index 0.
  platform::List l{std::monostate{}, int32_t(7), std::string("x")};
  std::map<std::string, platform::Value> data{
      {"flag", true}, {"n", int32_t(3)}, {"r", 1.5}, {"s", std::string("f1")}, {"MArr1", l}};
  json j = frontend::storeDataToJson(data);
  EXPECT_EQ(j, json::parse(R"({"flag":true,"n":3,"r":1.5,"s":"f1","MArr1":["",7,"x"]})"));
}

}  // namespace
