// Every text a player must read stands out from what lies under it: 4.5 : 1 at least, 3 : 1 for
// large text (24 px, or 18.7 px bold, in stage pixels). The measuring is checked first on small
// known pictures; then the game is played through the headless driver to every screen a player
// meets, and every text on each is measured.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/driver.h"
#include "legibility/legibility.h"
#include "render/renderer.h"
#include "rt/stage.h"
#include "support/driver_client.h"

namespace {

using legibility::Reading;
using nlohmann::json;

render::AssetReader assetReader() {
  return [](const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream f(std::string(ESCAPE_ASSETS) + "/" + path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), {});
    return true;
  };
}

// ---------------------------------------------------------------- the measuring itself

TEST(ContrastMeasure, LuminanceAndRatioAreWcags) {
  EXPECT_DOUBLE_EQ(legibility::luminance(0xFFFFFF), 1.0);
  EXPECT_DOUBLE_EQ(legibility::luminance(0x000000), 0.0);
  EXPECT_NEAR(legibility::contrast(0xFFFFFF, 0x000000), 21.0, 1e-9);
  EXPECT_NEAR(legibility::contrast(0x000000, 0xFFFFFF), 21.0, 1e-9);
  // The grey that just passes against white, and the one that just fails.
  EXPECT_NEAR(legibility::contrast(0xFFFFFF, 0x767676), 4.54, 0.01);
  EXPECT_NEAR(legibility::contrast(0xFFFFFF, 0x777777), 4.48, 0.01);
  EXPECT_NEAR(legibility::contrast(0xFF0000, 0xFFFFFF), 4.00, 0.01);
}

rt::Shape box(double x, double y, double w, double h, rt::Argb fill) {
  rt::Shape s;
  s.kind = rt::Shape::Kind::Rect;
  s.x = x, s.y = y, s.w = w, s.h = h, s.fill = fill;
  return s;
}

rt::Shape words(const std::string& t, double x, double y, rt::Argb fill, double size = 16, double alpha = 1) {
  rt::Shape s;
  s.kind = rt::Shape::Kind::Text;
  s.x = x, s.y = y, s.w = 300, s.h = size * 1.5;
  s.text = t, s.fill = fill, s.fontSize = size, s.alpha = alpha;
  return s;
}

struct Picture {
  std::string name;
  std::vector<rt::Shape> under;  // drawn by the root, beneath the text's clip
  rt::Shape text;
  std::vector<rt::Shape> over;   // drawn by a clip above the text's
  bool shows;
  double ratio;  // expected, when it shows
  double needed;
};

TEST(ContrastMeasure, SmallPictures) {
  const std::vector<Picture> cases = {
      {"white on the grey that passes", {box(0, 0, 800, 480, 0xFF767676)}, words("Legible", 100, 100, 0xFFFFFFFF), {},
       true, legibility::contrast(0xFFFFFF, 0x767676), 4.5},
      {"dark on black", {box(0, 0, 800, 480, 0xFF000000)}, words("Faint words", 100, 100, 0xFF333333), {},
       true, legibility::contrast(0x333333, 0x000000), 4.5},
      // Half see-through white over black shows as mid grey.
      {"half transparent", {box(0, 0, 800, 480, 0xFF000000)}, words("Faded", 100, 100, 0xFFFFFFFF, 16, 0.5), {},
       true, legibility::contrast(0x808080, 0x000000), 4.5},
      // Black ground under the words, but a white band under their lower part: the ground
      // that matters is the worst one.
      {"part on a light band", {box(0, 0, 800, 480, 0xFF000000), box(0, 112, 800, 30, 0xFFFFFFFF)},
       words("Striped ground", 100, 100, 0xFFFFFFFF), {}, true, 1.0, 4.5},
      {"large", {box(0, 0, 800, 480, 0xFF949494)}, words("Large", 100, 100, 0xFFFFFFFF, 30), {},
       true, legibility::contrast(0xFFFFFF, 0x949494), 3.0},
      {"under a board", {box(0, 0, 800, 480, 0xFF000000)}, words("Covered", 100, 100, 0xFFFFFFFF),
       {box(50, 50, 500, 100, 0xFF202020)}, false, 0, 0},
      {"fully transparent", {box(0, 0, 800, 480, 0xFF000000)}, words("Gone", 100, 100, 0xFFFFFFFF, 16, 0), {},
       false, 0, 0},
  };
  render::Renderer renderer(assetReader());
  ASSERT_TRUE(renderer.fontLoaded());
  for (const Picture& c : cases) {
    SCOPED_TRACE(c.name);
    rt::Library lib;
    rt::Symbol words, cover, root;
    words.name = "words";
    words.art = {{1, 1, {c.text}}};
    cover.name = "cover";
    cover.art = {{1, 1, c.over}};
    root.name = "root";
    root.art = {{1, 1, c.under}};
    rt::Placement pw, pc;
    pw.name = "w", pw.symbol = "words";
    pc.name = "c", pc.symbol = "cover";
    root.children = {pw, pc};
    lib.add(words), lib.add(cover), lib.add(root);
    rt::ClassRegistry classes;
    rt::Stage stage(lib, classes);
    stage.setRoot("root");
    auto got = legibility::measure(stage, renderer, [](const rt::Clip& cl) { return cl.path(); });
    if (!c.shows) {
      EXPECT_TRUE(got.empty());
      continue;
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, c.text.text);
    EXPECT_NEAR(got[0].ratio, c.ratio, 0.05 * c.ratio);
    EXPECT_EQ(got[0].needed(), c.needed);
  }
}

TEST(ContrastMeasure, TextFieldsAndScaledClips) {
  rt::Library lib;
  rt::Symbol field, holder, root;
  field.name = "field";
  field.text = rt::TextStyle{200, 24, 12, 0xFF595959, 0, false, "Break in 3"};
  holder.name = "holder";
  rt::Placement pf;
  pf.name = "label", pf.symbol = "field";
  holder.children = {pf};
  root.name = "root";
  root.art = {{1, 1, {box(0, 0, 800, 480, 0xFFE0E0E0)}}};
  rt::Placement ph;
  ph.name = "h", ph.symbol = "holder", ph.x = 100, ph.y = 100, ph.scaleX = 2, ph.scaleY = 2;
  root.children = {ph};
  lib.add(field), lib.add(holder), lib.add(root);
  rt::ClassRegistry classes;
  rt::Stage stage(lib, classes);
  stage.setRoot("root");
  auto* tf = dynamic_cast<rt::TextField*>(stage.root()->findDescendant("label"));
  ASSERT_NE(tf, nullptr);
  tf->text = "Break in 3";
  render::Renderer renderer(assetReader());
  auto got = legibility::measure(stage, renderer, [](const rt::Clip& cl) { return cl.path(); });
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].text, "Break in 3");
  EXPECT_DOUBLE_EQ(got[0].size, 24);  // 12 px scaled twice: large
  EXPECT_NEAR(got[0].ratio, legibility::contrast(0x595959, 0xE0E0E0), 0.2);
  // The measuring puts the colour back.
  EXPECT_EQ(tf->style.color, 0xFF595959u);
}

// ---------------------------------------------------------------- the game's screens

// Marks that are not to be read where they show, each with its reason: drawn too small on
// purpose (a thing in miniature, whose close-up shows the same marks at reading size) or
// hidden until something reveals them. Each entry must be met on the tour (else it is stale);
// where it names the clip that shows the marks for reading, that clip must be met at reading
// size, and there, as every text, it must be legible.
struct HiddenMark {
  std::string symbol;   // the clip that draws it (a prefix of the symbol's name)
  std::string text;     // what it says ("" for any text of that clip)
  double belowPx;       // hidden only when drawn smaller than this (in stage pixels)
  std::string readIn;   // the clip (prefix) that shows them for reading; "" when none
  std::string reason;
};
const std::vector<HiddenMark> kHidden = {
    {"iooSymbol2_644", "", 10, "iooSymbol14_645",
     "the Kitchen safe's number wheels drawn small on the safe in the room; its close-up shows the wheels"},
    {"trPic_692_", "", 10, "trPic_692_",
     "the Workshop's tile pictures drawn small in the room, each tile's number a speck; the tile "
     "puzzle's close-up shows them large"},
    {"pic_salt", "SALT", 10, "",
     "the label on the salt tin in a small picture of the tin; the item's name is the bar's caption"},
};

const HiddenMark* hiddenMark(const Reading& r) {
  for (const HiddenMark& h : kHidden)
    if (r.symbol.rfind(h.symbol, 0) == 0 && (h.text.empty() || r.text == h.text) && r.size < h.belowPx) return &h;
  return nullptr;
}

// Clues that show only once something reveals them (nothing of them is drawn before): each must
// be met on the screen that reveals it, and there, as every text, be legible.
struct Revealed {
  std::string screen;
  std::string symbol;  // the clip that draws the clue
  std::string how;
};
const std::vector<Revealed> kRevealed = {
    {"Cellar wall with the board", "uyBoardWindows_802", "the board hung on the pegs shows three numbers"},
    {"Gate room alcove lit", "rrNumbers_902", "the lantern lights the alcove's back wall"},
};

class Tour {
 public:
  Tour() : renderer_(assetReader()) {
    std::string err;
    driver_ = app::Driver::create({ESCAPE_ASSETS, dir_.path() + "/store", "", ""}, err);
    if (driver_)
      inspector_ = std::make_unique<frontend::Inspector>(driver_->stage(), &driver_->game());
    else
      ADD_FAILURE() << "the game does not start: " << err;
  }
  bool ready() const { return driver_ != nullptr; }
  json ask(const std::string& line) { return json::parse(driver_->handle(line)); }
  json cmd(const std::string& line) {
    json r = ask(line);
    EXPECT_EQ(r["ok"], true) << line << ": " << r.dump();
    return r;
  }
  bool visible(const std::string& path) {
    json r = ask("clip " + path);
    return r["ok"] == true && r["visible"] == true;
  }
  std::string label() { return ask("screen")["label"].get<std::string>(); }
  // Measures every text on the screen as it is now.
  void look(const std::string& screen) {
    auto got = legibility::measure(driver_->stage(), renderer_,
                                   [&](const rt::Clip& c) { return inspector_->pathOf(&c); });
    EXPECT_FALSE(got.empty()) << screen << ": no text at all";
    screens.push_back({screen, std::move(got)});
  }
  // The interstitial over the menu, then Play and Next: the Hall.
  void startGame() {
    cmd("wait 14000");
    ask("tap ^overlay/SimInterstitial/closeBtn");
    cmd("tap play_btn");
    cmd("wait 1800");
    cmd("tap next_btn");
    cmd("settle");
  }

  std::vector<std::pair<std::string, std::vector<Reading>>> screens;

 private:
  testsupport::TempDir dir_;
  std::unique_ptr<app::Driver> driver_;
  std::unique_ptr<frontend::Inspector> inspector_;
  render::Renderer renderer_;
};

// The rooms with their hotspot managers and how many hotspots each has.
struct Room {
  std::string scene, manager;
  int hotspots;
};
const std::vector<Room> kRooms = {{"main", "Symbol9_91", 6},  {"f1", "Symbol15_560", 9}, {"f2", "Symbol21_618", 6},
                                  {"f3", "Symbol28_678", 8},  {"f4", "Symbol38_753", 9}, {"f5", "Symbol48_817", 6},
                                  {"f6", "Symbol52_862", 9}};

// The menu, the introduction, every room and close-up as it first opens, the bar with an item
// selected, every page of the inspection panel, the sound panel and the connectivity pop-up.
void tourHouse(Tour& t) {
  t.cmd("wait 14000");
  t.ask("tap ^overlay/SimInterstitial/closeBtn");
  t.look("menu");
  t.cmd("tap play_btn");
  t.cmd("wait 1800");
  t.look("introduction");
  t.cmd("tap next_btn");
  t.cmd("settle");
  for (size_t i = 0; i < kRooms.size(); ++i) {
    const Room& r = kRooms[i];
    if (i > 0) {
      t.cmd("tap Right_btn");
      t.cmd("settle");
    }
    t.look("room " + r.scene);
    for (int n = 1; n <= r.hotspots; ++n) {
      const std::string d = "@" + r.manager + "/d" + std::to_string(n);
      if (t.ask("tap " + d)["ok"] != true) continue;  // a loose pickup's spot, or not there yet
      t.cmd("settle");
      const std::string m = "@" + r.manager + "/m" + std::to_string(n);
      if (t.ask("clip " + m)["frame"] == 2) {
        const std::string name = "close-up " + r.scene + " " + std::to_string(n);
        t.look(name);
        // What a tap on the close-up's thing shows next: a lock's own view, an open lid.
        if (t.visible(m + "/view/mc")) {
          t.cmd("tap " + m + "/view/mc");
          t.cmd("settle");
          t.look(name + " tapped");
        }
        if (!t.visible("dorBox/Down_btn")) {
          t.ask("tap " + m + "/view/Down_btn");
          t.cmd("settle");
        }
        t.ask("tap dorBox/Down_btn");
        t.cmd("settle");
      }
    }
  }
  // The bar: an item selected, its name above the bar.
  t.cmd("give 3");
  t.cmd("settle");
  t.cmd("tap pannals/content/md3");
  t.cmd("settle");
  t.look("bar with an item selected");
  t.cmd("tap pannals/content/md3");
  t.cmd("settle");
  // Every item that opens a page of the inspection panel, tapped in the bar as it comes.
  for (int id = 1; id <= testsupport::kItemCount; ++id) {
    if (id != 3) t.cmd("give " + std::to_string(id));
    t.cmd("settle");
    const std::string md = "pannals/content/md" + std::to_string(id);
    if (!t.visible(md)) continue;
    t.cmd("tap " + md);
    t.cmd("settle");
    if (t.visible("panel")) {
      t.look("panel page of item " + std::to_string(id));
      t.cmd("tap panel/close_btn");
      t.cmd("settle");
    } else {
      t.cmd("tap " + md);  // selected: tapped again, let go
      t.cmd("settle");
    }
  }
  t.cmd("tap mute_btn");
  t.cmd("settle");
  t.look("sound panel");
  t.cmd("tap mute_bg/cls");
  t.cmd("settle");
  t.cmd("network offline");
  t.cmd("wait 2500");
  t.look("connectivity pop-up");
  t.cmd("network online");
  t.cmd("settle");
}

// Clues hidden until something reveals them, revealed as a player does.
void tourReveals(Tour& t) {
  t.startGame();
  for (int i = 0; i < 4; ++i) {
    t.cmd("tap Right_btn");
    t.cmd("settle");
  }
  // The Cellar's wall with the board hung on its pegs, and its plate under the lamp.
  t.cmd("give 54");
  t.cmd("settle");
  t.cmd("tap @Symbol38_753/d3");
  t.cmd("settle");
  t.cmd("tap pannals/content/md54");
  t.cmd("tap @Symbol38_753/m3/view/mc");
  t.cmd("settle");
  t.look("Cellar wall with the board");
  t.cmd("tap dorBox/Down_btn");
  t.cmd("settle");
  t.cmd("give 58");
  t.cmd("settle");
  t.cmd("tap @Symbol38_753/d8");
  t.cmd("settle");
  t.cmd("tap pannals/content/md58");
  t.cmd("tap @Symbol38_753/m8/view/mc");
  t.cmd("settle");
  t.look("Cellar plate lit");
  t.cmd("tap dorBox/Down_btn");
  t.cmd("settle");
  t.cmd("tap Right_btn");
  t.cmd("settle");
  t.cmd("tap Right_btn");
  t.cmd("settle");
  // The Gate room's dark alcove, lit by the lantern.
  t.cmd("give 47");
  t.cmd("settle");
  t.cmd("tap @Symbol52_862/d2");
  t.cmd("settle");
  t.cmd("tap pannals/content/md47");
  t.cmd("tap @Symbol52_862/m2/view/mc");
  t.cmd("settle");
  t.look("Gate room alcove lit");
}

// The break screen counting down, after 480 s of play.
void tourBreak(Tour& t) {
  t.startGame();
  t.cmd("wait " + std::to_string(testsupport::kBreakSeconds * 1000 + 1500));
  EXPECT_EQ(t.ask("clip nMc")["label"], "adv");
  t.look("break screen");
}

// The escape through the gate after five minutes of play, and the ending.
void tourEnding(Tour& t) {
  t.startGame();
  t.cmd("wait 300000");
  for (int i = 0; i < 6; ++i) {
    t.cmd("tap Right_btn");
    t.cmd("settle");
  }
  t.cmd("give 61");
  t.cmd("settle");
  t.cmd("tap @Symbol52_862/d1");
  t.cmd("settle");
  t.cmd("tap pannals/content/md61");
  t.cmd("tap @Symbol52_862/m1/view/mc");
  t.cmd("settle");
  t.cmd("tap @Symbol52_862/m1/view/mc2");
  t.cmd("settle");
  t.ask("tap ^overlay/SimInterstitial/closeBtn");
  EXPECT_EQ(t.label(), "finalpages");
  t.look("ending");
}

std::string describe(const std::string& screen, const Reading& r) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%.2f : 1 (needs %.1f), %.1f px%s, ink #%06X", r.ratio, r.needed(), r.size,
                r.bold ? " bold" : "", r.ink);
  return screen + ": \"" + r.text + "\" at " + r.where + " [" + r.symbol + "]: " + buf;
}

TEST(Contrast, EveryScreenAPlayerMeets) {
  std::vector<std::pair<std::string, std::vector<Reading>>> all;
  for (auto tour : {tourHouse, tourReveals, tourBreak, tourEnding}) {
    Tour t;
    ASSERT_TRUE(t.ready());
    tour(t);
    for (auto& s : t.screens) all.push_back(std::move(s));
  }
  std::map<const HiddenMark*, int> hiddenSeen;
  std::map<const HiddenMark*, int> readSeen;
  for (const auto& [screen, readings] : all) {
    const Reading* least = nullptr;  // the one closest to its bound
    for (const Reading& r : readings) {
      if (std::getenv("CONTRAST_LIST")) std::printf("  %s\n", describe(screen, r).c_str());
      if (const HiddenMark* h = hiddenMark(r)) {
        ++hiddenSeen[h];
        continue;
      }
      for (const HiddenMark& h : kHidden)
        if (!h.readIn.empty() && r.symbol.rfind(h.readIn, 0) == 0) ++readSeen[&h];
      if (!least || r.ratio / r.needed() < least->ratio / least->needed()) least = &r;
      EXPECT_TRUE(r.legible()) << describe(screen, r);
    }
    if (least)
      std::printf("%-28s %2zu texts; least %5.2f : 1 (needs %.1f) \"%s\"\n", screen.c_str(), readings.size(),
                  least->ratio, least->needed(), least->text.substr(0, 40).c_str());
  }
  for (const Revealed& c : kRevealed) {
    bool met = false;
    for (const auto& [screen, readings] : all)
      for (const Reading& r : readings) met = met || (screen == c.screen && r.symbol == c.symbol);
    EXPECT_TRUE(met) << c.screen << ": the clue of " << c.symbol << " is not shown (" << c.how << ")";
  }
  for (const HiddenMark& h : kHidden) {
    EXPECT_GT(hiddenSeen[&h], 0) << "a hidden mark of " << h.symbol << " never met: " << h.reason;
    if (!h.readIn.empty())
      EXPECT_GT(readSeen[&h], 0) << h.symbol << ": never shown for reading in " << h.readIn << " (" << h.reason << ")";
  }
}

}  // namespace
