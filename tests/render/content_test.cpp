// Reading content files and checking the library: each kind of fault gives one message that
// names the file, the symbol and the problem, and a broken file adds nothing to the library.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rt/clip.h"
#include "rt/content.h"
#include "rt/stage.h"

namespace {

// One broken file and the parts of the message it must give. `problem` is only searched for, so a
// row can leave out wording that comes from the JSON library or names a range.
struct ParseCase {
  const char* what;
  const char* json;
  const char* symbol;   // expected symbol in the message ("" = none)
  const char* problem;  // expected part of the problem
};

// The rows go from the file as a whole, through a symbol and its labels, children and keys, down
// to single shapes. A row expects a symbol only where the broken part belongs to one whose name
// can be read; otherwise the position, such as symbols[0], stands in the problem text. The row
// with a note ahead of the list shows that the two objects inside "_notes" must not be counted as
// symbols: the doubled key is still put down to "Lid".
const ParseCase kParseFaults[] = {
    {"syntax error", "{\"symbols\": [\n {\"name\": \"A\",}\n]}", "", "not valid JSON: parse error at line 2"},
    {"empty file", "", "", "not valid JSON"},
    {"top is a list", "[1, 2]", "", "must hold one object"},
    {"no symbols list", "{\"symbol\": []}", "", "unknown key \"symbol\""},
    {"symbols not a list", "{\"symbols\": {}}", "", "must hold a list \"symbols\""},
    {"symbol without name", "{\"symbols\": [{\"frames\": 2}]}", "", "symbols[0]: \"name\" is required"},
    {"name not a text", "{\"symbols\": [{\"name\": 7}]}", "", "symbols[0]: \"name\" is required"},
    {"frames as text", "{\"symbols\": [{\"name\": \"Door\", \"frames\": \"3\"}]}", "Door",
     "\"frames\" must be a whole number, not a text"},
    {"frames fractional", "{\"symbols\": [{\"name\": \"Door\", \"frames\": 2.5}]}", "Door",
     "\"frames\" must be a whole number"},
    {"frames zero", "{\"symbols\": [{\"name\": \"Door\", \"frames\": 0}]}", "Door", "\"frames\" must lie between 1"},
    {"unknown symbol key", "{\"symbols\": [{\"name\": \"Door\", \"fram\": 2}]}", "Door", "unknown key \"fram\""},
    {"label written twice", "{\"symbols\": [{\"name\": \"Door\", \"frames\": 3, \"labels\": {\"open\": 2, \"open\": 3}}]}",
     "Door", "key \"open\" is written twice"},
    {"key twice after a note", "{\"_notes\": [{}, {}], \"symbols\": [{\"name\": \"Lid\", \"x\": {\"a\": 1, \"a\": 2}}]}",
     "Lid", "key \"a\" is written twice"},
    {"label frame as text", "{\"symbols\": [{\"name\": \"Door\", \"labels\": {\"open\": \"2\"}}]}", "Door",
     "label \"open\" must be a whole number"},
    {"child x as text",
     "{\"symbols\": [{\"name\": \"Room\", \"children\": [{\"name\": \"d1\", \"symbol\": \"Door\", \"x\": \"10\"}]}]}",
     "Room", "children[0] \"d1\": \"x\" must be a number, not a text"},
    {"child without symbol", "{\"symbols\": [{\"name\": \"Room\", \"children\": [{\"name\": \"d1\"}]}]}", "Room",
     "children[0] \"d1\": \"symbol\" is required"},
    {"child span of three", "{\"symbols\": [{\"name\": \"Room\", \"children\": [{\"symbol\": \"D\", \"frames\": [1, 2, 3]}]}]}",
     "Room", "\"frames\" must be one frame number or [first, last]"},
    {"child alpha above one", "{\"symbols\": [{\"name\": \"Room\", \"children\": [{\"symbol\": \"D\", \"alpha\": 2}]}]}",
     "Room", "\"alpha\" must lie between 0 and 1"},
    {"keys out of order",
     "{\"symbols\": [{\"name\": \"Room\", \"frames\": 5, \"children\": [{\"symbol\": \"D\", \"keys\": [{\"frame\": 3}, {\"frame\": 2}]}]}]}",
     "Room", "keys[1]: keys must be in rising frame order"},
    {"bad colour", "{\"symbols\": [{\"name\": \"Box\", \"art\": [{\"shapes\": [{\"type\": \"rect\", \"box\": [0,0,1,1], \"fill\": \"red\"}]}]}]}",
     "Box", "art[0].shapes[0]: \"fill\" must be a colour"},
    {"box of three", "{\"symbols\": [{\"name\": \"Box\", \"art\": [{\"shapes\": [{\"type\": \"rect\", \"box\": [0,0,1]}]}]}]}",
     "Box", "\"box\" must be a list of four numbers"},
    {"negative box", "{\"symbols\": [{\"name\": \"Box\", \"art\": [{\"shapes\": [{\"type\": \"ellipse\", \"box\": [0,0,-1,5]}]}]}]}",
     "Box", "negative width or height"},
    {"unknown shape", "{\"symbols\": [{\"name\": \"Box\", \"art\": [{\"shapes\": [{\"type\": \"star\"}]}]}]}", "Box",
     "unknown shape type \"star\""},
    {"shape key of another type",
     "{\"symbols\": [{\"name\": \"Box\", \"art\": [{\"shapes\": [{\"type\": \"rect\", \"box\": [0,0,1,1], \"r\": 4}]}]}]}",
     "Box", "unknown key \"r\""},
    {"polygon of two points",
     "{\"symbols\": [{\"name\": \"Box\", \"art\": [{\"shapes\": [{\"type\": \"polygon\", \"points\": [[0,0],[1,1]]}]}]}]}",
     "Box", "needs at least 3 points"},
    {"text without text", "{\"symbols\": [{\"name\": \"Box\", \"art\": [{\"shapes\": [{\"type\": \"text\", \"box\": [0,0,9,9]}]}]}]}",
     "Box", "\"text\" is required"},
    {"image without src", "{\"symbols\": [{\"name\": \"Box\", \"art\": [{\"shapes\": [{\"type\": \"image\", \"box\": [0,0,9,9]}]}]}]}",
     "Box", "\"src\" is required"},
    {"image outside the assets, absolute",
     "{\"symbols\": [{\"name\": \"Box\", \"art\": [{\"shapes\": [{\"type\": \"image\", \"box\": [0,0,9,9], \"src\": \"/etc/passwd\"}]}]}]}",
     "Box", "\"src\" must be a path inside the assets folder"},
    {"image outside the assets, climbing",
     "{\"symbols\": [{\"name\": \"Box\", \"art\": [{\"shapes\": [{\"type\": \"image\", \"box\": [0,0,9,9], \"src\": \"pictures/../../x.png\"}]}]}]}",
     "Box", "\"src\" must be a path inside the assets folder"},
    {"image path with a backslash",
     "{\"symbols\": [{\"name\": \"Box\", \"art\": [{\"shapes\": [{\"type\": \"image\", \"box\": [0,0,9,9], \"src\": \"..\\\\x.png\"}]}]}]}",
     "Box", "\"src\" must be a path inside the assets folder"},
    {"text field size zero", "{\"symbols\": [{\"name\": \"Caption\", \"text\": {\"size\": 0}}]}", "Caption",
     "\"size\" must be more than 0"},
    {"mask not a rect", "{\"symbols\": [{\"name\": \"Win\", \"mask\": 5}]}", "Win", "\"mask\" must be a list of four numbers"},
    {"symbol twice in a file", "{\"symbols\": [{\"name\": \"A\"}, {\"name\": \"A\"}]}", "A", "defined twice in this file"},
};

// Runs each row against a fresh library and error, so no row can see what another one left behind.
TEST(ContentParse, EachFaultNamesFileSymbolAndProblem) {
  for (const ParseCase& c : kParseFaults) {
    SCOPED_TRACE(c.what);
    rt::Library lib;
    rt::Symbol kept;
    kept.name = "Kept";
    kept.file = "other.json";
    lib.add(kept);
    // The library already holds a symbol of another file; the broken file may add nothing.
    std::string text = c.json;
    // Starts empty for each row, so the file, symbol and problem compared below can only come from
    // this one call.
    rt::ContentError err;
    EXPECT_FALSE(rt::parseContent("scenes/bad.json", text, lib, err));
    EXPECT_EQ(err.file, "scenes/bad.json");
    EXPECT_EQ(err.symbol, c.symbol);
    EXPECT_NE(err.problem.find(c.problem), std::string::npos) << err.problem;
    // Builds the full message from its parts: "scenes/bad.json: symbol Door: " and the problem, or
    // without the symbol part when the row expects none. This ties message() to the three fields,
    // so that neither can change alone.
    std::string expected = std::string("scenes/bad.json: ") +
                           (*c.symbol ? std::string("symbol ") + c.symbol + ": " : std::string()) + err.problem;
    EXPECT_EQ(err.message(), expected);
    // Still one symbol, "Kept": nothing of the broken file went in, and what was there before did
    // not go out.
    EXPECT_EQ(lib.symbols().size(), 1u);
  }
}

TEST(ContentParse, BrokenFileAddsNothingEvenAfterGoodSymbols) {
  rt::Library lib;
  rt::ContentError err;
  // "Good" comes first and is complete, so a reader that added symbols as it went would leave it
  // behind. Symbols may enter the library only after the whole file has been read.
  EXPECT_FALSE(rt::parseContent("a.json", R"({"symbols": [{"name": "Good"}, {"name": "Bad", "frames": -1}]})", lib, err));
  EXPECT_EQ(err.symbol, "Bad");
  EXPECT_TRUE(lib.empty());
}

TEST(ContentParse, SymbolDefinedInTwoFilesIsRejected) {
  rt::Library lib;
  rt::ContentError err;
  // An ASSERT, because the second call proves nothing unless the first definition of "Ads" is in
  // the library.
  ASSERT_TRUE(rt::parseContent("shell.json", R"({"symbols": [{"name": "Ads"}]})", lib, err)) << err.message();
  EXPECT_FALSE(rt::parseContent("scenes/main.json", R"({"symbols": [{"name": "Ads", "frames": 3}]})", lib, err));
  EXPECT_EQ(err.message(), "scenes/main.json: symbol Ads: already defined in shell.json");
  // The first file gives no frame count and gets the default of 1; a 3 here would mean that the
  // refused file had replaced the definition.
  EXPECT_EQ(lib.find("Ads")->frames, 1);
}

// One text sets nearly every field to a value other than its default, while the second child, the
// second shape and a few others leave fields out to show the defaults. A new content field should
// be given in the text and checked here.
TEST(ContentParse, ReadsEveryFieldWithItsDefault) {
  const char* text = R"({
    "_note": "keys starting with an underscore are notes for people",
    "symbols": [
      {"name": "Door", "frames": 4, "labels": {"open": 3}, "autoplay": true,
       "mask": [0, 0, 100, 50], "hit": [1, 2, 3, 4],
       "art": [
         {"shapes": [{"type": "rect", "box": [1, 2, 3, 4], "fill": "#102030"},
                     {"type": "rect", "box": [1, 2, 3, 4], "fill": "#a1c", "stroke": "#a1c8"}]},
         {"frames": 2, "shapes": [
           {"type": "roundrect", "box": [0, 0, 10, 10], "r": 3, "stroke": "#ff000080"},
           {"type": "line", "points": [[0, 0], [5, 5]]},
           {"type": "text", "box": [0, 0, 50, 20], "text": "Hi", "align": "center", "bold": true, "size": 12},
           {"type": "image", "box": [0, 0, 8, 8], "src": "pictures/door.png", "alpha": 0.5}]}
       ],
       "children": [
         {"name": "leaf", "symbol": "Leaf", "frames": [2, 4], "x": 5, "y": -6, "scale": 2, "scaleY": 3,
          "alpha": 0.25, "visible": false, "button": true, "mouse": false, "mouseChildren": false,
          "keys": [{"frame": 2, "x": 0}, {"frame": 4, "x": 40, "scale": 0.5}]},
         {"symbol": "Leaf"}
       ]},
      {"name": "Caption", "text": {"w": 120, "h": 30, "size": 18, "color": "#ffcc00", "align": "right", "initial": "Key"}}
    ]})";
  rt::Library lib;
  rt::ContentError err;
  ASSERT_TRUE(rt::parseContent("door.json", text, lib, err)) << err.message();
  const rt::Symbol* d = lib.find("Door");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->file, "door.json");
  EXPECT_EQ(d->frames, 4);
  EXPECT_EQ(d->labels.at("open"), 3);
  EXPECT_TRUE(d->autoplay);
  // Both are optional and are read through on the next lines, so the test must stop here if either
  // is absent.
  ASSERT_TRUE(d->mask && d->hitArea);
  EXPECT_EQ(d->mask->w, 100);
  EXPECT_EQ(d->hitArea->y, 2);
  ASSERT_EQ(d->art.size(), 2u);
  EXPECT_EQ(d->art[0].first, 1);  // no frames: every frame
  EXPECT_EQ(d->art[0].last, 4);
  EXPECT_EQ(d->art[0].shapes[0].fill, 0xFF102030u);
  // A stroke that is not given is 0, fully transparent, whereas a line without a colour gets
  // opaque black further down.
  EXPECT_EQ(d->art[0].shapes[0].stroke, 0u);
  EXPECT_EQ(d->art[0].shapes[1].fill, 0xFFAA11CCu);  // short forms: each digit doubled
  // "#a1c8" doubles to aa 11 cc 88 in the order red, green, blue, alpha; the stored value has
  // alpha on top, hence 0x88AA11CC.
  EXPECT_EQ(d->art[0].shapes[1].stroke, 0x88AA11CCu);
  // A single number in "frames" is a span of one frame, so first and last are both 2.
  EXPECT_EQ(d->art[1].first, 2);
  EXPECT_EQ(d->art[1].last, 2);
  const auto& sh = d->art[1].shapes;
  ASSERT_EQ(sh.size(), 4u);
  EXPECT_EQ(sh[0].kind, rt::Shape::Kind::RoundRect);
  EXPECT_EQ(sh[0].stroke, 0x80FF0000u);  // #rrggbbaa → 0xAARRGGBB
  EXPECT_EQ(sh[0].strokeWidth, 1);       // a stroke without a width is one unit wide
  EXPECT_EQ(sh[0].radius, 3);
  EXPECT_EQ(sh[1].stroke, 0xFF000000u);  // a line is black unless told
  ASSERT_EQ(sh[1].points.size(), 2u);
  EXPECT_EQ(sh[2].text, "Hi");
  // Alignment is stored as a number: "center" is 1 here and "right" is 2 in the caption below.
  EXPECT_EQ(sh[2].align, 1);
  EXPECT_TRUE(sh[2].bold);
  EXPECT_EQ(sh[2].fill, 0xFF000000u);  // text colour, black unless told
  EXPECT_EQ(sh[3].image, "pictures/door.png");
  EXPECT_EQ(sh[3].alpha, 0.5);
  ASSERT_EQ(d->children.size(), 2u);
  const rt::Placement& p = d->children[0];
  EXPECT_EQ(p.first, 2);
  EXPECT_EQ(p.last, 4);
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(p.y, -6);
  EXPECT_EQ(p.scaleX, 2);
  EXPECT_EQ(p.scaleY, 3);  // scaleY after scale wins
  EXPECT_EQ(p.alpha, 0.25);
  EXPECT_FALSE(p.visible);
  EXPECT_TRUE(p.button);
  EXPECT_FALSE(p.mouseEnabled);
  EXPECT_FALSE(p.mouseChildren);
  ASSERT_EQ(p.keys.size(), 2u);
  // The fields of a motion key are optional, so an x of 0 that was written differs from an alpha
  // that was not. Reading a missing field as 0 or 1 would lose that difference.
  EXPECT_EQ(*p.keys[0].x, 0);
  EXPECT_FALSE(p.keys[0].alpha.has_value());
  EXPECT_EQ(*p.keys[1].scaleX, 0.5);
  // The key gives only "scale", which fills both directions, just as it does on the child itself.
  EXPECT_EQ(*p.keys[1].scaleY, 0.5);
  const rt::Placement& q = d->children[1];
  EXPECT_EQ(q.name, "");
  // Without "frames" a child lasts for the whole of its parent: Door has 4 frames, so the span is
  // 1 to 4.
  EXPECT_EQ(q.first, 1);
  EXPECT_EQ(q.last, 4);
  EXPECT_TRUE(q.visible);
  const rt::Symbol* c = lib.find("Caption");
  ASSERT_TRUE(c && c->text);
  EXPECT_EQ(c->text->w, 120);
  EXPECT_EQ(c->text->color, 0xFFFFCC00u);
  EXPECT_EQ(c->text->align, 2);
  EXPECT_EQ(c->text->initial, "Key");
}

// ---------------------------------------------------------------- the whole-library check

struct Knob : rt::Clip {};
// Knob and Lid add nothing to rt::Clip; they are separate types only so that the check can tell a
// clip of the wrong class from the right one.
struct Lid : rt::Clip {};
// A class that uses "door" on frames 2 to 3, "knob" anywhere, and "lid" on frame 4 only.
struct Cupboard : rt::Clip {
  // Any clip fits this pointer, so "door" may be the symbol Plank, which has no class. The two
  // below need their own types, and a plain clip there is a fault.
  rt::Clip* door = nullptr;
  Knob* knob = nullptr;
  Lid* lid = nullptr;
  Cupboard() {
    bind("door", door, 2, 3);
    // Bound without frames, the instance has to be placed somewhere but not on each frame: the
    // good library has "knob" on frame 2 alone and passes.
    bind("knob", knob);
    bind("lid", lid, 4);
  }
};

// Plank is left out on purpose of the check: a symbol needs no class, while a class registered
// without a symbol is reported, as a later test shows.
rt::ClassRegistry cupboardClasses() {
  rt::ClassRegistry reg;
  reg.add<Cupboard>("Cupboard");
  reg.add<Knob>("Knob");
  reg.add<Lid>("Lid");
  return reg;
}

// A library that passes; each case below breaks one thing in it.
const char* kGoodCupboard = R"({"symbols": [
  {"name": "Cupboard", "frames": 4, "labels": {"shut": 1, "open": 3},
   "art": [{"frames": [1, 4], "shapes": [{"type": "rect", "box": [0, 0, 10, 10], "fill": "#804000"}]}],
   "children": [
     {"name": "door", "symbol": "Plank", "frames": [1, 3], "keys": [{"frame": 1, "x": 0}, {"frame": 3, "x": 20}]},
     {"name": "knob", "symbol": "Knob", "frames": 2},
     {"name": "lid", "symbol": "Lid", "frames": 4}
   ]},
  {"name": "Plank"},
  {"name": "Knob"},
  {"name": "Lid"}
]})";

// The text must parse, since these cases are about faults that show only once symbols, frames and
// classes are compared with one another. A parse failure is recorded here and the check then runs
// on an empty library.
std::vector<rt::ContentError> check(const std::string& json) {
  rt::Library lib;
  rt::ContentError err;
  EXPECT_TRUE(rt::parseContent("cupboard.json", json, lib, err)) << err.message();
  return rt::validate(lib, cupboardClasses());
}

// Changes the first match only, so `from` has to hold enough text to pick out the right place:
// `"frames": [1, 3], "keys"` reaches the door and no other child. If the good text is edited and
// `from` no longer occurs, the test fails here instead of quietly checking an undamaged library.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
  auto at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// The base of the cases below: a fault already present in the good text would make it unclear what
// each replacement caused. Each problem is printed in full, not just counted.
TEST(ContentCheck, ShippableLibraryPasses) {
  auto problems = check(kGoodCupboard);
  for (const auto& p : problems) ADD_FAILURE() << p.message();
}

// One replacement in the good cupboard, with the symbol that must be blamed and a part of the
// problem.
struct CheckCase {
  const char* what;
  const char* from;
  const char* to;
  const char* symbol;
  const char* problem;
};

// Each row breaks a rule between parts that are valid on their own. Frame spans include both ends
// and must lie inside the symbol's 1 to 4, so [4, 6], [3, 1] and [0, 4] are all refused. For the
// bound door, cutting its span to [1, 2] leaves frame 3 of the required 2 to 3 without it. In the
// last row Plank places Cupboard, which already places Plank, and the message spells out the loop.
const CheckCase kCheckFaults[] = {
    {"unknown symbol", R"("symbol": "Plank")", R"("symbol": "Plonk")", "Cupboard",
     "children[0] \"door\": unknown symbol \"Plonk\""},
    {"child span past the end", R"("symbol": "Lid", "frames": 4)", R"("symbol": "Lid", "frames": [4, 6])", "Cupboard",
     "frames 4-6 are outside the symbol's frames 1-4"},
    {"child span reversed", R"("frames": [1, 3], "keys")", R"("frames": [3, 1], "keys")", "Cupboard",
     "frames 3-1 are outside"},
    {"art span past the end", R"("frames": [1, 4], "shapes")", R"("frames": [0, 4], "shapes")", "Cupboard",
     "art[0]: frames 0-4 are outside"},
    {"label past the end", R"("open": 3)", R"("open": 5)", "Cupboard",
     "label \"open\" names frame 5, outside the symbol's frames 1-4"},
    {"two labels on one frame", R"("open": 3)", R"("open": 1)", "Cupboard",
     "labels \"open\" and \"shut\" both name frame 1"},
    {"motion key outside the span", R"({"frame": 3, "x": 20})", R"({"frame": 4, "x": 20})", "Cupboard",
     "motion key on frame 4 lies outside the child's frames 1-3"},
    {"bound instance missing on a frame", R"("frames": [1, 3], "keys")", R"("frames": [1, 2], "keys")", "Cupboard",
     "instance \"door\" (bound by the class) is missing on frame 3"},
    {"bound instance not placed at all", R"("name": "knob")", R"("name": "knop")", "Cupboard",
     "binds instance \"knob\" but no child has that name"},
    {"bound instance of the wrong class", R"("symbol": "Lid", "frames": 4)", R"("symbol": "Knob", "frames": 4)",
     "Cupboard", "children[2] \"lid\": symbol \"Knob\" makes a clip of the wrong class for instance \"lid\""},
    {"plain symbol where a class is needed", R"("symbol": "Knob", "frames": 2)", R"("symbol": "Plank", "frames": 2)",
     "Cupboard", "symbol \"Plank\" makes a clip of the wrong class for instance \"knob\""},
    {"one instance name twice on a frame", R"("name": "knob", "symbol": "Knob", "frames": 2)",
     R"("name": "door", "symbol": "Knob", "frames": 2)", "Cupboard",
     "children[1] \"door\": another child is named \"door\" on frame 2 (children[0] \"door\")"},
    {"symbol contains itself", R"({"name": "Plank"})",
     R"({"name": "Plank", "children": [{"symbol": "Cupboard"}]})", "Plank", "contains itself: Plank > Cupboard > Plank"},
};

TEST(ContentCheck, EachFaultNamesFileSymbolAndProblem) {
  for (const CheckCase& c : kCheckFaults) {
    SCOPED_TRACE(c.what);
    auto problems = check(replaced(kGoodCupboard, c.from, c.to));
    bool found = false;
    for (const auto& p : problems) {
      // Looks among all problems, because one change can cause several: cutting the door's span to
      // [1, 2] also leaves its motion key on frame 3 outside the span. Only the expected one is
      // compared here, so extra problems do not fail the test.
      if (p.symbol == c.symbol && p.problem.find(c.problem) != std::string::npos) {
        found = true;
        EXPECT_EQ(p.file, "cupboard.json");
        EXPECT_EQ(p.message(), "cupboard.json: symbol " + p.symbol + ": " + p.problem);
      }
    }
    // When the expected problem is absent, the ones that did come are listed, which usually shows
    // at once whether the wording or the check has changed.
    EXPECT_TRUE(found);
    if (!found)
      for (const auto& p : problems) ADD_FAILURE() << "reported instead: " << p.message();
  }
}

// Symbols placed in one another: a chain of L0 > L1 > ... > L<n>, each placing the next.
rt::Library chain(int levels) {
  rt::Library lib;
  // Runs to `levels` inclusive, giving one symbol more than there are levels: chain(2) makes L0,
  // L1 and L2, and L2 places nothing. Without that last symbol the chain would end in an unknown
  // one and be refused for a different reason.
  for (int i = 0; i <= levels; ++i) {
    rt::Symbol s;
    s.name = "L" + std::to_string(i);
    s.file = "chain.json";
    if (i < levels) {
      rt::Placement p;
      p.name = "next";
      p.symbol = "L" + std::to_string(i + 1);
      s.children.push_back(p);
    }
    lib.add(std::move(s));
  }
  return lib;
}

// The nesting check holds the runtime's own limit, so that what it accepts the stage builds
// whole, and it walks the symbols without recursing: a chain far deeper than any stack is
// refused with a message, not a crash.
TEST(ContentCheck, NestingIsCheckedAgainstTheLimitTheStageBuilds) {
  // With no classes registered, the nesting is the only thing these libraries can be faulted for.
  rt::ClassRegistry none;
  {
    // Exactly at the limit: the check must accept the chain, and the stage must then build it down
    // to the last clip. If the check and the stage counted levels differently by one, one of the
    // two halves of this block would fail.
    rt::Library lib = chain(rt::kMaxNesting);
    EXPECT_TRUE(rt::validate(lib, none).empty());
    rt::Stage stage(lib, none);
    stage.setRoot("L0");
    rt::Clip* c = stage.root();
    // Stops at the first missing child, so `c` is null if the stage cut the chain short anywhere.
    for (int i = 0; i < rt::kMaxNesting && c; ++i) c = c->child("next");
    ASSERT_NE(c, nullptr) << "the stage built every level the check accepted";
    EXPECT_EQ(c->symbol()->name, "L" + std::to_string(rt::kMaxNesting));
  }
  // One level too many tests the edge itself; 100000 tests that the depth of the content does not
  // become the depth of the call stack.
  for (int levels : {rt::kMaxNesting + 1, 100000}) {
    SCOPED_TRACE(levels);
    rt::Library lib = chain(levels);
    auto problems = rt::validate(lib, none);
    ASSERT_EQ(problems.size(), 1u);
    // The symbol blamed is the lowest one that has kMaxNesting + 1 levels under it. With levels =
    // kMaxNesting + 1 that is L0; in the long chain it is far down, and the symbols above it,
    // which nest deeper still, are not reported again.
    const std::string at = "L" + std::to_string(levels - rt::kMaxNesting - 1);
    EXPECT_EQ(problems[0].symbol, at);
    EXPECT_NE(problems[0].problem.find("nest " + std::to_string(rt::kMaxNesting + 1) + " levels deep"),
              std::string::npos)
        << problems[0].problem;
    // Keeps the message from writing out the whole chain of names, which would grow with the
    // content.
    EXPECT_LT(problems[0].problem.size(), 300u) << problems[0].problem;
  }
  // A loop of 100000 symbols: each is named as containing itself, in a short message.
  rt::Library loop = chain(100000);
  // Works on a copy of the last symbol, gives it L0 as a child and adds it again under its own
  // name, which closes the chain into a loop.
  rt::Symbol last = *loop.find("L100000");
  rt::Placement back;
  back.symbol = "L0";
  last.children.push_back(back);
  loop.add(last);
  auto problems = rt::validate(loop, none);
  // L0 to L100000 are 100001 symbols and all of them lie on the loop, so one problem is expected
  // for each.
  ASSERT_EQ(problems.size(), 100001u);
  for (const auto& p : problems) {
    // ASSERT rather than EXPECT, so that a change of wording stops at the first symbol instead of
    // printing up to 100001 failures.
    ASSERT_NE(p.problem.find("contains itself"), std::string::npos) << p.problem;
    ASSERT_LT(p.problem.size(), 300u);
  }
}

TEST(ContentCheck, RegisteredClassWithoutSymbolIsReported) {
  rt::Library lib;
  rt::ContentError err;
  ASSERT_TRUE(rt::parseContent("cupboard.json", kGoodCupboard, lib, err));
  rt::ClassRegistry reg = cupboardClasses();
  // Registers the existing class Knob under a second name that no symbol has. The rest of the
  // library is the good one, so this is the only problem to expect.
  reg.add<Knob>("Drawer");
  auto problems = rt::validate(lib, reg);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].symbol, "Drawer");
  EXPECT_NE(problems[0].problem.find("no content file defines it"), std::string::npos);
}

TEST(ContentCheck, EveryProblemIsListedNotOnlyTheFirst) {
  // Two unrelated faults in one symbol: the label "open" on frame 9 of 4, and a door made of a
  // symbol that does not exist. A check that stopped at its first finding would return one.
  std::string broken = replaced(replaced(kGoodCupboard, R"("open": 3)", R"("open": 9)"), R"("symbol": "Plank")",
                                R"("symbol": "Nowhere")");
  auto problems = check(broken);
  EXPECT_EQ(problems.size(), 2u);
}

// ---------------------------------------------------------------- paths a class requires

// A chest whose code reaches lid/latch/pin on frames 2 to 3 and tray/coin on any frame. On frame 1
// the lid is a plain board without a latch, which the class never looks into.
const char* kGoodChest = R"({"symbols": [
  {"name": "Chest", "frames": 3, "children": [
     {"name": "lid", "symbol": "Board", "frames": 1},
     {"name": "lid", "symbol": "Cover", "frames": [2, 3]},
     {"name": "tray", "symbol": "Tray", "frames": 1}
   ]},
  {"name": "Board"},
  {"name": "Cover", "frames": 2, "children": [{"name": "latch", "symbol": "Latch", "frames": 2}]},
  {"name": "Latch", "children": [{"symbol": "Board"}, {"name": "pin", "symbol": "Board"}]},
  {"name": "Tray", "children": [{"name": "coin", "symbol": "Board"}]}
]})";

// Requires paths without binding any pointer, so the problems come from following names through
// the placed symbols.
struct Chest : rt::Clip {
  Chest() {
    // The frames belong to "lid", the first name. They leave out frame 1, where the lid is a Board
    // without a latch; without them the good chest would be refused.
    require("lid/latch/pin", 2, 3);
    // Without frames each placement of "tray" is followed, but the tray need not be on every
    // frame: it is placed on frame 1 only.
    require("tray/coin");
  }
};

// Checks the chest with its own requirements plus `extra` ones.
std::vector<rt::ContentError> checkChest(const std::string& json,
                                         std::vector<rt::Clip::Requirement> extra = {}) {
  rt::Library lib;
  rt::ContentError err;
  EXPECT_TRUE(rt::parseContent("chest.json", json, lib, err)) << err.message();
  rt::ClassRegistry reg;
  // Uses a factory in place of the class alone, so that each Chest made by the check carries the
  // extra requirements on top of its own two.
  reg.add("Chest", [extra] {
    auto c = std::make_shared<Chest>();
    for (const auto& r : extra) c->require(r.path, r.first, r.last);
    return c;
  });
  return rt::validate(lib, reg);
}

// One change to the chest or one added requirement, never both, together with the exact text of
// the problem.
struct PathCase {
  const char* what;
  const char* from;  // replaced in kGoodChest ("" = nothing replaced)
  const char* to;
  // A row with an empty path adds no requirement, which is what the test looks at before passing
  // it on.
  rt::Clip::Requirement extra;
  const char* problem;  // the whole problem, the only one reported
};

// The first three rows break a name below the first one, and the message says which symbol the
// path had reached and by which names. The next two concern the first name itself: missing on a
// required frame, or placed nowhere. The last four leave the chest whole and add a requirement:
// "lid/latch" without frames also follows the Board on frame 1, frames 3 to 4 run past the chest's
// 3, and the last two paths contain an empty name.
const PathCase kPathFaults[] = {
    {"a middle name missing", R"("name": "latch")", R"("name": "catch")", {},
     R"(the class requires "lid/latch/pin" but symbol "Cover" (reached by "lid") has no child named "latch")"},
    {"the last name missing", R"("name": "pin")", R"("name": "peg")", {},
     R"(the class requires "lid/latch/pin" but symbol "Latch" (reached by "lid/latch") has no child named "pin")"},
    {"one placement of the first name leads nowhere", R"("symbol": "Cover", "frames": [2, 3])",
     R"("symbol": "Board", "frames": [2, 3])", {},
     R"(the class requires "lid/latch/pin" but symbol "Board" (reached by "lid") has no child named "latch")"},
    {"the first name missing on a required frame", R"("symbol": "Cover", "frames": [2, 3])",
     R"("symbol": "Cover", "frames": 2)", {},
     R"(instance "lid" (the start of "lid/latch/pin", required by the class) is missing on frame 3)"},
    {"the first name placed nowhere", R"("name": "tray")", R"("name": "drawer")", {},
     R"(the class requires "tray/coin" but no child is named "tray")"},
    {"no frames named: every placement of the first name counts", "", "", {"lid/latch"},
     R"(the class requires "lid/latch" but symbol "Board" (reached by "lid") has no child named "latch")"},
    {"frames outside the symbol", "", "", {"lid", 3, 4},
     R"(the class requires "lid" on frames 3-4, outside the symbol's frames 1-3)"},
    {"an empty name in the path", "", "", {"tray//coin"},
     R"(the class requires "tray//coin", which is not a path of instance names joined by '/')"},
    {"a path ending in a slash", "", "", {"tray/coin/"},
     R"(the class requires "tray/coin/", which is not a path of instance names joined by '/')"},
};

TEST(ContentCheck, RequiredPathsAreFollowedThroughThePlacedSymbols) {
  for (const auto& p : checkChest(kGoodChest)) ADD_FAILURE() << "good chest: " << p.message();
  // Deeper names may lie on any frame of their symbol; only the first one's frames are checked.
  for (const auto& p : checkChest(kGoodChest, {{"lid/latch", 3}, {"lid", 1}, {"tray/coin", 1}}))
    ADD_FAILURE() << "good chest: " << p.message();
  for (const PathCase& c : kPathFaults) {
    SCOPED_TRACE(c.what);
    std::string json = *c.from ? replaced(kGoodChest, c.from, c.to) : kGoodChest;
    std::vector<rt::Clip::Requirement> extra;
    if (!c.extra.path.empty()) extra.push_back(c.extra);
    auto problems = checkChest(json, extra);
    // Exactly one problem, even where the fault touches several frames: the lid is needed on
    // frames 2 and 3, yet a renamed latch is reported once. It also has to be an ASSERT, because
    // the next line reads the first element.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].message(), std::string("chest.json: symbol Chest: ") + c.problem);
  }
}

// ---------------------------------------------------------------- labels and frames a class jumps to

// A door whose code shows "open", plays from "shut" and shows frame 4, with scripts on frames 1
// and 3. A jump to a label the symbol lacks would do nothing at run time, so the check refuses it.
const char* kDoor = R"({"symbols": [
  {"name": "Door", "frames": 4, "labels": {"open": 3, "shut": 4}}
]})";

// Declares the two labels and the frame that it jumps to. The scripts need no such declaration, as
// the check knows the frames they were added for.
struct Door : rt::Clip {
  Door() {
    requireLabel("open");
    requireLabel("shut");
    requireFrame(4);
    addFrameScript(1, [] {});
    addFrameScript(3, [] {});
  }
};

// Returns the messages in the order in which the check gives them, so that a case can compare the
// whole list at once.
std::vector<std::string> checkDoor(const std::string& json) {
  rt::Library lib;
  rt::ContentError err;
  EXPECT_TRUE(rt::parseContent("door.json", json, lib, err)) << err.message();
  rt::ClassRegistry reg;
  reg.add<Door>("Door");
  std::vector<std::string> got;
  for (const auto& p : rt::validate(lib, reg)) got.push_back(p.message());
  return got;
}

// `problems` leaves out the file and symbol, which the test puts in front of each entry.
struct JumpCase {
  const char* what;
  const char* from;  // replaced in kDoor ("" = nothing replaced)
  const char* to;
  std::vector<std::string> problems;  // every problem reported, in order
};

// The part of kDoor that the last case replaces as a whole, since there the frame count and both
// labels have to change together.
const char* const kDoorFrames = R"("frames": 4, "labels": {"open": 3, "shut": 4})";

// In the last row the labels move to frames 1 and 2, so they stay valid in a symbol of two frames.
// That leaves only frame 4 and the script on frame 3 outside it; the script on frame 1 is still
// fine. Frames are reported before scripts.
const JumpCase kJumpCases[] = {
    {"every label and frame there", "", "", {}},
    {"a label renamed", R"("open": 3)", R"("opened": 3)",
     {R"(the class shows or plays label "open" but the symbol has no such label)"}},
    {"no labels at all: each is named", R"(, "labels": {"open": 3, "shut": 4})", "",
     {R"(the class shows or plays label "open" but the symbol has no such label)",
      R"(the class shows or plays label "shut" but the symbol has no such label)"}},
    {"two frames: the declared frame 4 and the script of frame 3 lie past them", kDoorFrames,
     R"("frames": 2, "labels": {"open": 1, "shut": 2})",
     {"the class shows or plays frame 4, outside the symbol's frames 1-2",
      "the class has a script for frame 3, outside the symbol's frames 1-2"}},
};

TEST(ContentCheck, LabelsAndFramesTheClassJumpsToMustBeOnItsSymbol) {
  for (const JumpCase& c : kJumpCases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> want;
    for (const std::string& p : c.problems) want.push_back("door.json: symbol Door: " + p);
    // Compares complete lists, so an additional, missing or reordered problem fails the case, and
    // a door with nothing wrong must give an empty list.
    EXPECT_EQ(checkDoor(*c.from ? replaced(kDoor, c.from, c.to) : kDoor), want);
  }
}

// ---------------------------------------------------------------- the schema for editors

std::string docsFile(const std::string& name) {
  // ESCAPE_ASSETS must be a string naming the assets folder, because the docs folder is looked up
  // next to it.
  std::ifstream f(std::string(ESCAPE_ASSETS) + "/../docs/" + name);
  // Only records the failure; a file that cannot be opened then reads as an empty text, which the
  // caller's own tests on the content turn down.
  EXPECT_TRUE(f) << "docs/" << name << " cannot be read";
  return {std::istreambuf_iterator<char>(f), {}};
}

// docs/content.schema.json lets an editor check a file as it is written. It must be JSON, and
// its symbol must name exactly the keys the reader takes: each key named anywhere in the schema
// or in the first column of a table of docs/content-format.md is tried on a symbol, and the
// reader refuses it as unknown unless the schema's symbol has it.
TEST(ContentSchema, IsJsonAndNamesTheSymbolKeysTheReaderTakes) {
  // The last argument switches exceptions off, so invalid JSON comes back as a discarded value and
  // the next line can report it plainly.
  const nlohmann::json schema = nlohmann::json::parse(docsFile("content.schema.json"), nullptr, false);
  ASSERT_FALSE(schema.is_discarded()) << "docs/content.schema.json is not valid JSON";
  EXPECT_EQ(schema.value("$schema", ""), "https://json-schema.org/draft/2020-12/schema");
  const nlohmann::json symbolKeys = schema["$defs"]["symbol"]["properties"];
  ASSERT_TRUE(symbolKeys.is_object() && !symbolKeys.empty());

  // Starts with two names that a symbol must not take: "symbols" belongs to the top of the file
  // and "fram" is a misspelling. Keys found in the documents alone might all be valid, and then a
  // refusal would never be seen.
  std::set<std::string> tried{"symbols", "fram"};
  std::istringstream doc(docsFile("content-format.md"));
  for (std::string line; std::getline(doc, line);) {
    // Passes only table rows whose first cell opens with a backquoted name; headings, rules and
    // running text are skipped.
    if (line.rfind("| `", 0) != 0) continue;
    const std::string cell = line.substr(0, line.find('|', 1));
    // One cell may hold several names, each between its own pair of backquotes. After a pair the
    // search goes on behind the closing quote, and a quote without a partner ends it.
    for (size_t at = cell.find('`'); at != std::string::npos;) {
      size_t end = cell.find('`', at + 1);
      if (end == std::string::npos) break;
      tried.insert(cell.substr(at + 1, end - at - 1));
      at = cell.find('`', end + 1);
    }
  }
  // These three come from the format document alone, as the schema has not been walked yet. If its
  // table layout changed and the loop found nothing, the test would otherwise go on with far fewer
  // keys and still pass.
  EXPECT_TRUE(tried.count("hit") && tried.count("mouseChildren") && tried.count("scaleY"));
  // Walks the schema with its own list of values still to visit. The entries point into `schema`,
  // which is const and outlives the walk, so nothing is copied.
  std::vector<const nlohmann::json*> todo{&schema};
  while (!todo.empty()) {
    const nlohmann::json* v = todo.back();
    todo.pop_back();
    if (v->is_object() && v->contains("properties") && (*v)["properties"].is_object())
      for (auto it = (*v)["properties"].begin(); it != (*v)["properties"].end(); ++it) tried.insert(it.key());
    // Goes into objects and lists alike, so properties nested at any depth are collected. That
    // brings in keys of children and shapes as well, which a symbol mostly has to refuse.
    if (v->is_structured())
      for (const auto& k : *v) todo.push_back(&k);
  }
  for (const std::string& key : tried) {
    nlohmann::json probe = {{"symbols", {{{"name", "Probe"}}}}};
    // The key is given null, which need not be a valid value for it. Even "name" can be tried this
    // way, at the cost of losing the probe's own name.
    probe["symbols"][0][key] = nullptr;
    rt::Library lib;
    rt::ContentError err;
    // The result is ignored on purpose, since a known key may well be refused for its null value.
    // Only a complaint about an unknown key answers the question asked here.
    rt::parseContent("probe.json", probe.dump(), lib, err);
    const bool taken = err.problem.find("unknown key \"" + key + "\"") == std::string::npos;
    // Compares both ways: a key that the reader takes but the schema lacks fails, and so does one
    // that the schema offers but the reader refuses.
    EXPECT_EQ(taken, symbolKeys.contains(key)) << "symbol key \"" << key << "\": " << err.message();
  }
}

// Damaged copies of a good file (bytes cut, inserted and replaced at random, fixed seed): each is
// either read and checked, or refused with a message; never a crash or a half-read library.
TEST(ContentParse, DamagedFilesAreRefusedWithAMessage) {
  const std::string good = kGoodCupboard;
  // Mostly pieces of JSON itself, which are likelier than random bytes to leave a text that still
  // parses or breaks late. The others are a number too large for a double, and a byte that is
  // never valid in UTF-8.
  const char* inserts[] = {"{", "}", "[", "]", ",", ":", "\"", "-1", "1e999", "null", "true", "\"x\"", "[1,2]", "\xff"};
  // The standard fixes the numbers this generator gives for a seed, so a failing copy comes up
  // again on the next run and on other platforms.
  std::mt19937 rng(12345);
  int refused = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string s = good;
    // One to three edits for each copy. Together they cut at most 18 bytes, far fewer than the
    // text has, so the size used in the next line never becomes zero.
    for (int e = 1 + int(rng() % 3); e > 0; --e) {
      size_t at = rng() % s.size();
      switch (rng() % 3) {
        // Cuts one to six bytes; std::string::erase stops at the end of the text by itself when
        // fewer are left.
        case 0: s.erase(at, 1 + rng() % 6); break;
        case 1: s.insert(at, inserts[rng() % (sizeof inserts / sizeof *inserts)]); break;
        // Overwrites one byte with a printable ASCII character, codes 32 to 126.
        default: s[at] = char(32 + rng() % 95);
      }
    }
    rt::Library lib;
    rt::ContentError err;
    if (rt::parseContent("cupboard.json", s, lib, err)) {
      // A damaged copy can still be a proper file, with or without faults, so there is no result
      // to expect. The call is here to show that the check gets through whatever the reader
      // accepted.
      rt::validate(lib, cupboardClasses());
    } else {
      ++refused;
      ASSERT_FALSE(err.problem.empty()) << s;
      ASSERT_EQ(err.message().rfind("cupboard.json: ", 0), 0u);
      // A refused copy must leave the library empty, even when the damage lies behind symbols that
      // were already read.
      ASSERT_TRUE(lib.empty());
    }
  }
  // Guards the test itself: if edits stopped doing harm, or the reader took nearly anything, the
  // checks on refused files would hardly run.
  EXPECT_GT(refused, 1000);
}

// A few lines of content that expand without bound: each symbol places the next one twice, so
// the first would build 2^41 clips. The check counts the clips each symbol builds and names the
// one where the count first passes the bound, once; content under the bound passes.
TEST(ContentCheck, ContentThatBuildsTooManyClipsIsRefusedWhereItPassesTheBound) {
  constexpr int kLevels = 40;
  rt::Library lib;
  for (int i = 0; i <= kLevels; ++i) {
    rt::Symbol s;
    s.name = "D" + std::to_string(i);
    s.file = "double.json";
    // The two children have different names, because two of the same name on one frame would be a
    // fault of its own and hide the one under test.
    for (const char* name : {"a", "b"})
      if (i < kLevels) {
        rt::Placement p;
        p.name = name;
        p.symbol = "D" + std::to_string(i + 1);
        s.children.push_back(p);
      }
    lib.add(std::move(s));
  }
  // D<i> builds 2^(kLevels + 1 - i) - 1 clips.
  int first = kLevels;
  while (first > 0 && (int64_t(1) << (kLevels + 1 - first)) - 1 <= rt::kMaxClips) --first;
  rt::ClassRegistry none;
  auto problems = rt::validate(lib, none);
  ASSERT_EQ(problems.size(), 1u);
  // The loop above starts at the last symbol and climbs while the count stays within the bound:
  // D40 builds 1 clip, D39 builds 3, D38 builds 7. It stops at the first that goes over, and that
  // is the one to be blamed; the symbols above it build still more but are not reported.
  EXPECT_EQ(problems[0].symbol, "D" + std::to_string(first));
  EXPECT_NE(problems[0].problem.find("more than " + std::to_string(rt::kMaxClips) + " clips"), std::string::npos)
      << problems[0].problem;

  // One level down from there the content is under the bound and passes.
  rt::Library under;
  // Takes the symbols below the blamed one without changing them. Each child they place is among
  // them, so nothing is unknown and the new first symbol is within the bound.
  for (int i = first + 1; i <= kLevels; ++i) under.add(*lib.find("D" + std::to_string(i)));
  EXPECT_TRUE(rt::validate(under, none).empty());
}

// The symbol name has to match the empty "Leaf" that symbolOf puts in the library, or each child
// would be reported as unknown.
rt::Placement leafAt(const std::string& name, int first, int last) {
  rt::Placement p;
  p.name = name;
  p.symbol = "Leaf";
  p.first = first;
  p.last = last;
  return p;
}

// A library of one symbol "Many" of `frames` frames with these children, and the empty "Leaf".
rt::Library symbolOf(const std::vector<rt::Placement>& children, int frames) {
  rt::Library lib;
  rt::Symbol leaf;
  leaf.name = "Leaf";
  lib.add(leaf);
  rt::Symbol s;
  s.name = "Many";
  s.frames = frames;
  s.children = children;
  lib.add(s);
  return lib;
}

// Children of one instance name whose frames meet are found however many children a symbol
// has: the check takes them in the order their spans begin rather than comparing every pair.
TEST(ContentCheck, ChildrenOfOneNameOnOneFrameAreFoundAmongMany) {
  // Both ends belong to the span, so {3, 3} is one frame.
  struct Span {
    int first, last;
  };
  struct Case {
    const char* what;
    std::vector<Span> spans;  // children named "x", in this order
    // Listed in sorted order, because the test sorts what it gets before comparing.
    std::vector<std::string> reported;
  };
  // Spans {1, 3} and {3, 5} share frame 3 and so clash. In the last case the spans begin in the
  // order 1, 2, 5, which is not the order of the children, yet the problem is put on the child
  // that comes later in the list: children[1] meets children[0] on frame 5, where the shorter one
  // lies, and children[2] meets children[1] on frame 2.
  const std::vector<Case> cases = {
      {"apart", {{1, 2}, {3, 4}, {5, 9}}, {}},
      {"touching", {{1, 3}, {3, 5}}, {"children[1] \"x\": another child is named \"x\" on frame 3 (children[0] \"x\")"}},
      {"a long one over two short ones",
       {{5, 5}, {1, 9}, {2, 2}},
       {"children[1] \"x\": another child is named \"x\" on frame 5 (children[0] \"x\")",
        "children[2] \"x\": another child is named \"x\" on frame 2 (children[1] \"x\")"}},
  };
  rt::ClassRegistry none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<rt::Placement> children;
    for (const Span& sp : c.spans) children.push_back(leafAt("x", sp.first, sp.last));
    std::vector<std::string> got;
    for (const auto& p : rt::validate(symbolOf(children, 9), none)) got.push_back(p.problem);
    // Makes the comparison independent of the order in which the check finds the clashes.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.reported);
  }
  // Many children, each its own name and frame, but for one pair at the end: that pair only.
  constexpr int kMany = 20000;
  std::vector<rt::Placement> children;
  // Makes c0 on frame 1 up to c19998 on frame 19999. The line after the loop adds a second c0 on
  // frame 1 as child 19999, the furthest place in the list from the one it clashes with.
  for (int i = 0; i + 1 < kMany; ++i) children.push_back(leafAt("c" + std::to_string(i), i + 1, i + 1));
  children.push_back(leafAt("c0", 1, 1));
  auto problems = rt::validate(symbolOf(children, kMany), none);
  ASSERT_EQ(problems.size(), 1u);
  // The later of the two is named by its index, 19999, and not the first c0.
  EXPECT_NE(problems[0].problem.find("children[" + std::to_string(kMany - 1) + "] \"c0\""), std::string::npos)
      << problems[0].problem;
}

}  // namespace
