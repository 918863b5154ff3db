// Pixels of small known content: colours at points, anti-aliased edges, alpha down the tree,
// stacking order, masks, scale, text placement, the glow, pictures, PNG output and the window
// stretch. A rendering regression fails here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "render/renderer.h"
#include "render/stretch.h"
#include "rt/stage.h"
#include "stb_image.h"

namespace {

// Small JSON contents are drawn in memory and pixels of the result are compared with colours
// worked out by hand. The Draw fixture parses a text into its library, checks it, builds a stage,
// shows the symbol Root and draws it onto a shared canvas. Tests read that canvas as 0xAARRGGBB
// values, or scan it with inkIn for the box that was drawn on. A change to a clip reaches the
// canvas only through redraw(). The Stretch tests at the end use just the scaling functions.
constexpr uint32_t kBlack = 0xFF000000;

int red(uint32_t c) { return (c >> 16) & 0xFF; }
int green(uint32_t c) { return (c >> 8) & 0xFF; }
int blue(uint32_t c) { return c & 0xFF; }

// Each channel within `tol` of the expected colour.
::testing::AssertionResult near(uint32_t got, uint32_t want, int tol = 2) {
  // The loop takes the bytes at shifts 0, 8, 16 and 24, so alpha is held to the tolerance as well:
  // with tol 2, 0xFF7E8080 passes for 0xFF808080 and 0xFF7D8080 does not.
  for (int s = 0; s < 32; s += 8) {
    int g = (got >> s) & 0xFF, w = (want >> s) & 0xFF;
    if (std::abs(g - w) > tol) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "got #%08X, want #%08X", got, want);
      return ::testing::AssertionFailure() << buf;
    }
  }
  return ::testing::AssertionSuccess();
}

struct Ink {
  // Starts inside out, so the first pixel found sets all four sides through min and max, and x1
  // stays at -1 when none is found, which is what empty() tests.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive
  bool empty() const { return x1 < 0; }
  double cx() const { return (x0 + x1 + 1) / 2.0; }
};

// Bounding box of the pixels in a region that are not the black background.
Ink inkIn(const render::Canvas& c, int rx0, int ry0, int rx1, int ry1) {
  Ink k;
  // rx1 and ry1 lie outside the scanned region, though x1 and y1 of the result are inside the ink.
  // The test for black is exact, so even a faint anti-aliased pixel widens the box.
  for (int y = ry0; y < ry1; ++y)
    for (int x = rx0; x < rx1; ++x)
      if (c.pixel(x, y) != kBlack) {
        k.x0 = std::min(k.x0, x), k.x1 = std::max(k.x1, x);
        k.y0 = std::min(k.y0, y), k.y1 = std::max(k.y1, y);
      }
  return k;
}

// A file of the assets folder, as the frontends read it.
bool readAsset(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream f(std::string(ESCAPE_ASSETS) + "/" + path, std::ios::binary);
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), {});
  return true;
}

class Draw : public ::testing::Test {
 protected:
  rt::Library lib;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Stage> stage;
  std::map<std::string, std::vector<uint8_t>> pictures;  // assets served from memory
  std::unique_ptr<render::Renderer> renderer;
  render::Canvas canvas;

  void SetUp() override {
    renderer = std::make_unique<render::Renderer>([this](const std::string& path, std::vector<uint8_t>& out) {
      auto it = pictures.find(path);
      if (it != pictures.end()) {
        out = it->second;
        return true;
      }
      return readAsset(path, out);
    });
    ASSERT_TRUE(renderer->fontLoaded());
  }

  // Loads the content, shows symbol "Root" and draws it.
  rt::Clip* show(const std::string& json) {
    rt::ContentError err;
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and this function has
    // to return a clip.
    EXPECT_TRUE(rt::parseContent("test.json", json, lib, err)) << err.message();
    for (const auto& p : rt::validate(lib, classes)) ADD_FAILURE() << p.message();
    // The library is not emptied between calls, so a test calls show() once and changes clips
    // afterwards instead of loading again.
    stage = std::make_unique<rt::Stage>(lib, classes);
    rt::Clip* root = stage->setRoot("Root");
    redraw();
    return root;
  }
  void redraw() { renderer->draw(*stage, canvas); }
  uint32_t px(int x, int y) const { return canvas.pixel(x, y); }
};

TEST_F(Draw, ShapesFillTheirAreaWithAntialiasedEdges) {
  show(R"({"symbols": [{"name": "Root", "art": [{"shapes": [
    {"type": "rect", "box": [10, 10, 40, 20], "fill": "#ff0000"},
    {"type": "rect", "box": [10.5, 300, 20, 10], "fill": "#ffffff"},
    {"type": "ellipse", "box": [100, 100, 60, 40], "fill": "#00ff00"},
    {"type": "roundrect", "box": [200, 10, 80, 40], "r": 15, "fill": "#0000ff"},
    {"type": "polygon", "points": [[300, 100], [360, 100], [300, 160]], "fill": "#ffff00"},
    {"type": "line", "points": [[400, 50], [500, 50]], "stroke": "#ffffff", "width": 4},
    {"type": "rect", "box": [600, 100, 100, 60], "stroke": "#ff00ff", "width": 6}
  ]}]}]})");
  EXPECT_EQ(canvas.width, 800);
  EXPECT_EQ(canvas.height, 480);
  // Rect: inside, and the pixels just outside each edge.
  EXPECT_EQ(px(10, 10), 0xFFFF0000);
  // A box is x, y, width, height: [10, 10, 40, 20] ends at column 10 + 40 - 1 = 49 and row 29, so
  // column 50 and row 30 are background.
  EXPECT_EQ(px(49, 29), 0xFFFF0000);
  EXPECT_EQ(px(9, 15), kBlack);
  EXPECT_EQ(px(50, 15), kBlack);
  EXPECT_EQ(px(30, 30), kBlack);
  // An edge through the middle of a pixel covers half of it.
  EXPECT_TRUE(near(px(10, 305), 0xFF808080, 3));
  // The box runs from 10.5 to 30.5, so column 10 is half covered and gets about 255 / 2 = 128 =
  // 0x80, while column 11 is wholly covered and must be exact.
  EXPECT_EQ(px(11, 305), 0xFFFFFFFF);
  // Ellipse: centre filled, the box's corner not.
  EXPECT_EQ(px(130, 120), 0xFF00FF00);
  // The mask keeps alpha and green, so the value equals its masked self only when red and blue are
  // 0.
  EXPECT_EQ(px(159, 120) & 0xFF00FF00, px(159, 120));  // edge pixel: only green mixed in
  // The centre is (130, 120) with radii 30 and 20. For the pixel centre (102.5, 102.5) the sum
  // (27.5/30)² + (17.5/20)² is about 1.61, above 1 and so outside.
  EXPECT_EQ(px(102, 102), kBlack);
  EXPECT_EQ(px(158, 138), kBlack);
  // Round rect: the corner is cut off, the straight edge is not.
  EXPECT_EQ(px(201, 11), kBlack);
  EXPECT_EQ(px(240, 10), 0xFF0000FF);
  EXPECT_EQ(px(200, 30), 0xFF0000FF);
  // Triangle: inside and beyond the slanted edge.
  EXPECT_EQ(px(305, 105), 0xFFFFFF00);
  EXPECT_EQ(px(350, 150), kBlack);
  // Line 4 wide centred on y = 50: rows 48 to 51.
  EXPECT_EQ(px(450, 48), 0xFFFFFFFF);
  EXPECT_EQ(px(450, 51), 0xFFFFFFFF);
  EXPECT_EQ(px(450, 46), kBlack);
  EXPECT_EQ(px(450, 53), kBlack);
  // Round caps reach past the end points.
  EXPECT_NE(px(398, 50), kBlack);
  // Stroke centred on the outline, the inside left empty.
  EXPECT_EQ(px(598, 130), 0xFFFF00FF);
  // Half of the width 6 falls on each side of the outline at x = 600, so the stroke covers 597 to
  // 603; 606 is already in the unfilled inside.
  EXPECT_EQ(px(602, 130), 0xFFFF00FF);
  EXPECT_EQ(px(606, 130), kBlack);
  EXPECT_EQ(px(650, 130), kBlack);
  EXPECT_EQ(px(650, 98), 0xFFFF00FF);
  EXPECT_EQ(px(650, 96), kBlack);
}

// A row whose edges stand upright is drawn as the row above it; one whose edge slants, or
// whose upright side steps aside inside it, is not. Triangles and a trapezoid with one upright side and one slanted, on either side and with
// their points in either order: each row's ink ends where the slanted side crosses the row's
// middle, at one and three canvas pixels a stage unit.
TEST_F(Draw, ASlantedSideMovesRowByRowBesideAnUprightOne) {
  struct Side {
    double x0, y0, dxdy;  // the slanted side through (x0, y0)
    bool right;           // it bounds the shape on the right, the upright side on the left
    int upright;          // x of the upright side
    int top, bottom;      // the shape's rows
    int from, to;         // the columns where the shape lies, and no other
  };
  const std::vector<Side> sides = {
      {20, 40, 1, true, 20, 40, 160, 0, 180},       {220, 40, 1, true, 220, 40, 160, 200, 360},
      {520, 40, -1, false, 520, 40, 160, 380, 540}, {720, 40, -1, false, 720, 40, 160, 580, 740},
      {80, 240, 0.5, true, 20, 240, 360, 0, 200},   {480, 240, 0.5, true, 420, 240, 360, 400, 560}};
  show(R"({"symbols": [{"name": "Root", "art": [{"shapes": [
    {"type": "polygon", "points": [[20, 40], [20, 160], [140, 160]], "fill": "#ffffff"},
    {"type": "polygon", "points": [[340, 160], [220, 160], [220, 40]], "fill": "#ffffff"},
    {"type": "polygon", "points": [[520, 40], [520, 160], [400, 160]], "fill": "#ffffff"},
    {"type": "polygon", "points": [[600, 160], [720, 160], [720, 40]], "fill": "#ffffff"},
    {"type": "polygon", "points": [[20, 240], [80, 240], [140, 360], [20, 360]], "fill": "#ffffff"},
    {"type": "polygon", "points": [[420, 360], [540, 360], [480, 240], [420, 240]], "fill": "#ffffff"},
    {"type": "polygon", "points": [[100, 400], [160, 400], [160, 430.5], [200, 430.5], [200, 460], [100, 460]], "fill": "#ffffff"},
    {"type": "polygon", "points": [[300, 400], [400, 400], [400, 460], [320, 460], [320, 430.5], [300, 430.5]], "fill": "#ffffff"}
  ]}]}]})");
  // An upright side that steps aside halfway down a row: that row is half covered past the step.
  EXPECT_TRUE(near(px(150, 430), 0xFFFFFFFF, 0));
  EXPECT_TRUE(near(px(180, 429), kBlack, 0));
  EXPECT_TRUE(near(px(180, 430), 0xFF808080, 2));
  EXPECT_TRUE(near(px(180, 431), 0xFFFFFFFF, 0));
  EXPECT_TRUE(near(px(310, 429), 0xFFFFFFFF, 0));
  EXPECT_TRUE(near(px(310, 430), 0xFF808080, 2));
  EXPECT_TRUE(near(px(310, 431), kBlack, 0));
  EXPECT_TRUE(near(px(350, 431), 0xFFFFFFFF, 0));
  for (int k : {1, 3}) {
    renderer->setPixelScale(k);
    redraw();
    for (const Side& s : sides)
      for (int y = s.top * k + 2; y < s.bottom * k - 2; ++y) {
        const double slant = (s.x0 + ((y + 0.5) / k - s.y0) * s.dxdy) * k;  // in canvas pixels
        const Ink ink = inkIn(canvas, s.from * k, y, s.to * k, y + 1);
        ASSERT_FALSE(ink.empty()) << k << "x, row " << y;
        EXPECT_NEAR(s.right ? ink.x1 + 1 : ink.x0, slant, 1.0) << k << "x, row " << y << ", the side from " << s.x0;
        EXPECT_EQ(s.right ? ink.x0 : ink.x1 + 1, s.upright * k) << k << "x, row " << y << ", the side from " << s.x0;
      }
  }
}

TEST_F(Draw, AlphaMultipliesDownTheTreeAndBlends) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "Root", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 100, 100], "fill": "#ff0000"}]}],
     "children": [
       {"name": "half", "symbol": "HalfWhite", "x": 0, "y": 0},
       {"name": "quarter", "symbol": "HalfWhite", "x": 200, "y": 0, "alpha": 0.5},
       {"name": "tinted", "symbol": "Tinted", "x": 400, "y": 0}
     ]},
    {"name": "HalfWhite", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 50, 50], "fill": "#ffffff", "alpha": 0.5}]}]},
    {"name": "Tinted", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 50, 50], "fill": "#0000ff80"}]}]}
  ]})");
  // Red stays at 0.5 × 255 + 0.5 × 255 = 255; green and blue get only the white's half, 128 =
  // 0x80.
  EXPECT_TRUE(near(px(25, 25), 0xFFFF8080));   // 50 % white over red
  EXPECT_TRUE(near(px(225, 25), 0xFF404040));  // 0.5 × 0.5 white over black
  EXPECT_TRUE(near(px(425, 25), 0xFF000080));  // the colour's own alpha
  root->alpha = 0.5;
  redraw();
  // (75, 75) is outside the 50 wide child at the origin, so only the root's own red is seen there.
  EXPECT_TRUE(near(px(75, 75), 0xFF800000));   // the root's alpha reaches its own art
  EXPECT_TRUE(near(px(225, 25), 0xFF202020));  // and its children's, multiplied
}

TEST_F(Draw, StackingOrderDecidesWhatIsOnTop) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "Root", "children": [
       {"name": "low", "symbol": "RedSquare", "x": 100, "y": 100},
       {"name": "high", "symbol": "GreenSquare", "x": 120, "y": 120}
    ], "art": [{"shapes": [{"type": "rect", "box": [0, 0, 800, 480], "fill": "#202020"}]}]},
    {"name": "RedSquare", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 40, 40], "fill": "#ff0000"}]}]},
    {"name": "GreenSquare", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 40, 40], "fill": "#00ff00"}]}]}
  ]})");
  EXPECT_EQ(px(5, 5), 0xFF202020);  // the parent's art lies beneath its children
  // The squares overlap from 120 to 139 on both axes; 105 belongs to the red one alone and 155 to
  // the green one alone.
  EXPECT_EQ(px(130, 130), 0xFF00FF00);
  EXPECT_EQ(px(105, 105), 0xFFFF0000);
  root->bringToTop(root->child("low"));
  redraw();
  EXPECT_EQ(px(130, 130), 0xFFFF0000);
  EXPECT_EQ(px(155, 155), 0xFF00FF00);
}

TEST_F(Draw, ScaleAndPositionComposeDownTheTree) {
  show(R"({"symbols": [
    {"name": "Root", "children": [
       {"symbol": "Square", "x": 200, "y": 200, "scaleX": 2, "scaleY": 3},
       {"symbol": "Holder", "x": 500, "y": 100, "scale": 2}
    ]},
    {"name": "Holder", "children": [{"symbol": "Square", "x": 10, "y": 5}]},
    {"name": "Square", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 10, 10], "fill": "#ffffff"}]}]}
  ]})");
  EXPECT_EQ(inkIn(canvas, 150, 150, 300, 300).x0, 200);
  Ink a = inkIn(canvas, 150, 150, 300, 300);
  EXPECT_EQ(a.x0, 200);
  EXPECT_EQ(a.y0, 200);
  // 10 units × 2 give columns 200 to 219, and × 3 rows 200 to 229. The clip's own scale does not
  // move its position, which is in the parent's space.
  EXPECT_EQ(a.x1, 219);
  EXPECT_EQ(a.y1, 229);
  // Holder at (500, 100) scaled 2; its child at (10, 5) inside it: stage (520, 110), 20 wide.
  Ink b = inkIn(canvas, 450, 50, 700, 300);
  EXPECT_EQ(b.x0, 520);
  EXPECT_EQ(b.y0, 110);
  EXPECT_EQ(b.x1, 539);
  EXPECT_EQ(b.y1, 129);
}

TEST_F(Draw, MaskClipsArtAndChildren) {
  show(R"({"symbols": [
    {"name": "Root", "children": [{"symbol": "Window", "x": 100, "y": 100}]},
    {"name": "Window", "mask": [0, 0, 50, 50],
     "art": [{"shapes": [{"type": "rect", "box": [-20, -20, 100, 100], "fill": "#00ff00"}]}],
     "children": [{"symbol": "Bar", "x": -30, "y": 20}]},
    {"name": "Bar", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 200, 10], "fill": "#ff0000"}]}]}
  ]})");
  // The whole stage is scanned, so a leak past the mask would widen the box: unmasked, the art
  // would span 80 to 179 and the bar columns 70 to 269.
  Ink k = inkIn(canvas, 0, 0, 800, 480);
  EXPECT_EQ(k.x0, 100);
  EXPECT_EQ(k.y0, 100);
  EXPECT_EQ(k.x1, 149);
  EXPECT_EQ(k.y1, 149);
  EXPECT_EQ(px(120, 110), 0xFF00FF00);
  EXPECT_EQ(px(120, 125), 0xFFFF0000);  // the child is clipped by its parent's mask too
}

TEST_F(Draw, InvisibleAndTransparentClipsDrawNothing) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "Root", "children": [
       {"name": "hidden", "symbol": "Square", "x": 10, "y": 10, "visible": false},
       {"name": "clear", "symbol": "Square", "x": 100, "y": 10, "alpha": 0},
       {"name": "shown", "symbol": "Square", "x": 200, "y": 10}
    ]},
    {"name": "Square", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 10, 10], "fill": "#ffffff"}]}]}
  ]})");
  EXPECT_EQ(px(15, 15), kBlack);
  EXPECT_EQ(px(105, 15), kBlack);
  EXPECT_EQ(px(205, 15), 0xFFFFFFFF);
  // Swapping the two flags also shows that each draw starts from black: the old pixels at (205,
  // 15) have to go.
  root->child("hidden")->visible = true;
  root->child("shown")->visible = false;
  redraw();
  EXPECT_EQ(px(15, 15), 0xFFFFFFFF);
  EXPECT_EQ(px(205, 15), kBlack);
}

TEST_F(Draw, ArtFollowsTheCurrentFrame) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "Root", "frames": 3, "art": [
       {"frames": 1, "shapes": [{"type": "rect", "box": [0, 0, 10, 10], "fill": "#ff0000"}]},
       {"frames": [2, 3], "shapes": [{"type": "rect", "box": [0, 0, 10, 10], "fill": "#00ff00"}]}
    ]}
  ]})");
  EXPECT_EQ(px(5, 5), 0xFFFF0000);
  // Frames count from 1 and a range includes both ends, so frame 3 falls in [2, 3]. Both arts fill
  // the same box, so the colour tells which one was drawn.
  root->gotoAndStop(3);
  redraw();
  EXPECT_EQ(px(5, 5), 0xFF00FF00);
}

TEST_F(Draw, TextInksWhereItsBoxAndAlignmentSay) {
  show(R"({"symbols": [{"name": "Root", "art": [{"shapes": [
    {"type": "text", "box": [100, 100, 200, 40], "text": "Hello", "size": 20, "color": "#ffffff"},
    {"type": "text", "box": [100, 200, 200, 40], "text": "Hello", "size": 20, "color": "#ffffff", "align": "center"},
    {"type": "text", "box": [100, 300, 200, 40], "text": "Hello", "size": 20, "color": "#ffffff", "align": "right"},
    {"type": "text", "box": [450, 100, 100, 200], "text": "one two three four five", "size": 20, "color": "#ffffff"}
  ]}]}]})");
  const double w = renderer->textWidth("Hello", 20);
  // Rough limits on the measure itself, since comparing the ink with w would not notice both being
  // wrong by the same factor.
  EXPECT_GT(w, 40);
  EXPECT_LT(w, 70);
  Ink left = inkIn(canvas, 0, 90, 400, 150);
  ASSERT_FALSE(left.empty());
  EXPECT_NEAR(left.x0, 101, 2);
  EXPECT_NEAR(left.x1 + 1, 100 + w, 3);
  // Vertically centred in the box: capitals from about 112 down to the baseline near 127.
  EXPECT_NEAR(left.y0, 112, 3);
  EXPECT_NEAR(left.y1, 126, 3);
  Ink centred = inkIn(canvas, 0, 190, 400, 250);
  EXPECT_NEAR(centred.cx(), 200, 2);
  EXPECT_EQ(centred.y0, left.y0 + 100);
  Ink right = inkIn(canvas, 0, 290, 400, 350);
  EXPECT_NEAR(right.x1 + 1, 300, 2);
  // A text too wide for its box wraps onto several lines inside it.
  Ink wrapped = inkIn(canvas, 400, 90, 800, 310);
  ASSERT_FALSE(wrapped.empty());
  EXPECT_LE(wrapped.x1, 551);
  // One line inks about 15 rows at this size, as checked above, so more than 60 needs several
  // lines.
  EXPECT_GT(wrapped.y1 - wrapped.y0, 60);
  EXPECT_GT(renderer->textWidth("Hello", 20, true), w);  // the bold face is loaded and wider
}

// The glyphs of a page to come, made ahead while the first page stands, are the glyphs its draw
// uses, and it comes out as a renderer that never prepared them draws it. What was
// prepared is not looked up again; a page moved elsewhere is.
TEST_F(Draw, TextPreparedAheadDrawsAsTextDrawnAtOnce) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "Page", "frames": 2, "art": [
       {"frames": 1, "shapes": [{"type": "text", "box": [40, 40, 500, 60], "text": "First page", "size": 30, "color": "#ffffff"}]},
       {"frames": 2, "shapes": [
          {"type": "text", "box": [40, 40, 500, 60], "text": "The second page, set apart", "size": 27, "color": "#ffe0a0", "align": "center"},
          {"type": "text", "box": [40, 120, 300, 90], "text": "Its smaller lines, wrapped in a narrow box", "size": 17.3, "color": "#a0e0ff", "bold": true}]}]},
    {"name": "Root", "children": [{"name": "page", "symbol": "Page", "x": 10.4, "y": 5}]}]})");
  rt::Clip* page = root->child("page");
  for (int scale : {1, 3}) {
    SCOPED_TRACE("pixel scale " + std::to_string(scale));
    page->gotoAndStop(1);
    renderer->setPixelScale(scale);
    renderer->draw(*stage, canvas);
    renderer->prepareText(*stage);
    ASSERT_TRUE(renderer->prepareSomeText(1)) << "the second page's two texts are to be prepared";
    EXPECT_FALSE(renderer->prepareSomeText(8));
    renderer->prepareText(*stage);
    EXPECT_FALSE(renderer->prepareSomeText(8)) << "prepared once is enough";
    const size_t prepared = renderer->keptGlyphs();
    page->gotoAndStop(2);
    renderer->draw(*stage, canvas);
    EXPECT_EQ(renderer->keptGlyphs(), prepared) << "the second page's draw made glyphs of its own";
    render::Renderer fresh([](const std::string& path, std::vector<uint8_t>& out) { return readAsset(path, out); });
    fresh.setPixelScale(scale);
    render::Canvas want;
    fresh.draw(*stage, want);
    EXPECT_TRUE(canvas.rgba == want.rgba);
  }
  page->gotoAndStop(1);
  page->x = 200.7;
  renderer->prepareText(*stage);
  EXPECT_TRUE(renderer->prepareSomeText(1)) << "moved, the page's texts make other glyphs";
}

TEST_F(Draw, TextFieldShowsItsTextClippedToItsBox) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "Root", "children": [{"name": "caption", "symbol": "Caption", "x": 400, "y": 300}]},
    {"name": "Caption", "text": {"w": 100, "h": 30, "size": 16, "color": "#ffff00", "initial": "Key"}}
  ]})");
  // The cast gives null when the child is missing or is not a text field, and the ASSERT then
  // stops before field is used.
  auto* field = dynamic_cast<rt::TextField*>(root->child("caption"));
  ASSERT_NE(field, nullptr);
  Ink k = inkIn(canvas, 0, 0, 800, 480);
  ASSERT_FALSE(k.empty());
  EXPECT_GE(k.x0, 400);
  EXPECT_LT(k.x1, 440);
  EXPECT_GE(k.y0, 300);
  EXPECT_LT(k.y1, 330);
  bool yellow = false;
  for (int y = k.y0; y <= k.y1; ++y)
    for (int x = k.x0; x <= k.x1; ++x) {
      uint32_t c = px(x, y);
      // Blended edge pixels are darker, so one nearly full pixel is enough. Yellow over black
      // keeps red equal to green and blue at 0 at any coverage.
      yellow = yellow || (red(c) > 200 && red(c) == green(c) && blue(c) == 0);
    }
  EXPECT_TRUE(yellow);
  // Far too long for 100 units, so ink outside columns 400 to 499 or rows 300 to 329 would mean
  // that the box does not clip.
  field->text = "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww";
  redraw();
  k = inkIn(canvas, 0, 0, 800, 480);
  EXPECT_GE(k.x0, 400);
  EXPECT_LE(k.x1, 499);
  EXPECT_GE(k.y0, 300);
  EXPECT_LE(k.y1, 329);
  EXPECT_EQ(blue(px(k.x0 + 2, k.y0 + 2)), 0);
}

TEST_F(Draw, GlowHaloLiesAroundAndBeneathTheClip) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "Root", "children": [{"name": "item", "symbol": "Square", "x": 300, "y": 300}]},
    {"name": "Square", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 40, 40], "fill": "#ffffff"}]}]}
  ]})");
  EXPECT_EQ(px(296, 320), kBlack);
  rt::GlowFilter g;
  g.color = 0xFF00FF00;
  g.blurX = g.blurY = 10;
  g.strength = 2;
  root->child("item")->glow = g;
  redraw();
  uint32_t halo = px(296, 320);
  EXPECT_GT(green(halo), 60) << std::hex << halo;
  EXPECT_EQ(red(halo), 0);
  EXPECT_EQ(blue(halo), 0);
  EXPECT_GT(green(px(320, 343)), 60);               // below the square too
  EXPECT_EQ(px(320, 320), 0xFFFFFFFF);              // the clip itself on top
  EXPECT_EQ(px(270, 320), kBlack);                  // the halo fades out
  EXPECT_GT(green(px(298, 320)), green(px(293, 320)));  // brighter near the edge
  root->child("item")->alpha = 0.5;
  redraw();
  // Alpha applies to clip and halo as one picture. Were each blended by itself, the halo would
  // shine through the half-transparent white and lift green above 0x80.
  EXPECT_TRUE(near(px(320, 320), 0xFF808080, 3));   // the clip's alpha covers clip and halo
  EXPECT_LT(green(px(296, 320)), green(halo));
}

TEST_F(Draw, PicturesAreStretchedIntoTheirBoxAndMissingOnesShow) {
  render::Canvas quad(2, 2);
  // Four bytes a pixel in the order red, green, blue, alpha, row by row: red and green on top,
  // blue and white below.
  const uint8_t colours[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  std::copy(colours, colours + 16, quad.rgba.begin());
  pictures["pictures/quad.png"] = render::encodePng(quad);
  show(R"({"symbols": [{"name": "Root", "art": [{"shapes": [
    {"type": "image", "box": [0, 0, 100, 100], "src": "pictures/quad.png"},
    {"type": "image", "box": [200, 0, 50, 50], "src": "pictures/none.png"}
  ]}]}]})");
  EXPECT_EQ(px(10, 10), 0xFFFF0000);
  EXPECT_EQ(px(90, 10), 0xFF00FF00);
  EXPECT_EQ(px(10, 90), 0xFF0000FF);
  EXPECT_EQ(px(90, 90), 0xFFFFFFFF);
  EXPECT_EQ(px(101, 50), kBlack);
  // A picture that cannot be read shows a placeholder and is reported.
  EXPECT_GT(red(px(240, 10)), 100);
  EXPECT_GT(blue(px(240, 10)), 100);
  EXPECT_EQ(renderer->missingAssets(), std::vector<std::string>{"pictures/none.png"});
}

TEST_F(Draw, OverlayIsDrawnAboveTheRoot) {
  show(R"({"symbols": [
    {"name": "Root", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 800, 480], "fill": "#ff0000"}]}]},
    {"name": "Banner", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 800, 50], "fill": "#0000ff"}]}]}
  ]})");
  rt::Clip* banner = stage->overlay()->addChild(stage->create("Banner"));
  ASSERT_NE(banner, nullptr);
  banner->y = 430;
  redraw();
  EXPECT_EQ(px(400, 200), 0xFFFF0000);
  EXPECT_EQ(px(400, 450), 0xFF0000FF);
}

TEST_F(Draw, OddValuesSetByCodeDrawSafely) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "Root", "children": [
       {"name": "a", "symbol": "Sign"}, {"name": "b", "symbol": "Sign"}, {"name": "c", "symbol": "Sign"},
       {"name": "d", "symbol": "Sign"}, {"name": "e", "symbol": "Sign", "x": 600, "y": 400},
       {"name": "f", "symbol": "Words", "x": 300, "y": 200}, {"name": "g", "symbol": "Field", "x": 300, "y": 300}
    ]},
    {"name": "Sign", "art": [{"shapes": [
       {"type": "ellipse", "box": [0, 0, 40, 40], "fill": "#ffffff", "stroke": "#ff0000", "width": 3},
       {"type": "text", "box": [0, 0, 40, 40], "text": "Hi", "size": 12, "color": "#000000"}]}]},
    {"name": "Words", "art": [{"shapes": [
       {"type": "rect", "box": [0, 0, 300, 4], "fill": "#00ff00"},
       {"type": "text", "box": [0, 0, 300, 40], "text": "jumpy gyq\njig", "size": 20, "color": "#ffffff"}]}]},
    {"name": "Field", "text": {"w": 300, "h": 40, "size": 20, "initial": "jumpy gyq"}}
  ]})");
  ASSERT_FALSE(inkIn(canvas, 300, 205, 600, 340).empty());  // the texts show where they stand
  root->child("a")->x = std::nan("");
  root->child("b")->scaleX = 0;
  root->child("c")->scaleX = root->child("c")->scaleY = 1e7;
  root->child("d")->alpha = std::nan("");
  root->child("e")->alpha = 5;  // more than opaque is opaque
  rt::GlowFilter g;
  g.blurX = g.blurY = 1e6;
  g.strength = 1e6;
  g.quality = 99;
  root->child("e")->glow = g;
  redraw();
  EXPECT_EQ(px(620, 420), 0xFFFFFFFF);
  EXPECT_EQ(px(599, 380) >> 24, 0xFFu);  // still opaque everywhere

  // Moved far off the stage (past what a pixel coordinate can hold), shapes, text shapes and
  // text fields draw nothing at all, whatever the scale.
  rt::Clip* far[] = {root->child("e"), root->child("f"), root->child("g")};
  for (rt::Clip* c : far) c->visible = false;
  redraw();
  const render::Pixels without = canvas.rgba;
  const struct {
    double x, y, scale;
  } kFar[] = {
      {1e10, 0, 1}, {-1e10, 0, 1}, {0, 1e19, 1}, {0, -1e19, 1}, {3e9, -3e9, 1},
      {-2147483000, 2147483000, 1}, {1e300, 1e300, 1}, {-1e9, -1e9, 50}, {-1e8, 1e8, 90}, {5e9, 5e9, 1e7}, {1e25, -1e25, 1e20},
  };
  for (const auto& f : kFar) {
    SCOPED_TRACE(std::to_string(f.x) + ", " + std::to_string(f.y) + " scale " + std::to_string(f.scale));
    for (rt::Clip* c : far) {
      c->visible = true;
      c->x = f.x;
      c->y = f.y;
      c->scaleX = c->scaleY = f.scale;
    }
    redraw();
    EXPECT_TRUE(canvas.rgba == without);
  }
}

TEST_F(Draw, PngHoldsTheCanvasPixels) {
  show(R"({"symbols": [{"name": "Root", "art": [{"shapes": [
    {"type": "ellipse", "box": [100, 100, 300, 200], "fill": "#3366cc", "stroke": "#ffffff", "width": 3},
    {"type": "text", "box": [0, 0, 800, 80], "text": "Escape", "size": 40, "color": "#ffcc00", "align": "center"}
  ]}]}]})");
  std::vector<uint8_t> png = render::encodePng(canvas);
  // Guards the index below; the PNG signature alone takes 8 bytes, with the letters PNG at
  // positions 1 to 3.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  int w = 0, h = 0, n = 0;
  // The last argument asks for four channels whatever the file holds, so the buffer has the same
  // layout as canvas.rgba.
  stbi_uc* back = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &n, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 480);
  EXPECT_TRUE(std::equal(canvas.rgba.begin(), canvas.rgba.end(), back));
  stbi_image_free(back);
}

TEST(Stretch, WindowPointsMapBackToTheStageInBothDirections) {
  // A window twice as wide and three times as tall: no letterbox, each axis on its own.
  rt::Point p = render::windowToStage(400, 720, 1600, 1440);
  // 1600 / 800 = 2 and 1440 / 480 = 3, so 400 / 2 = 200 and 720 / 3 = 240.
  EXPECT_DOUBLE_EQ(p.x, 200);
  EXPECT_DOUBLE_EQ(p.y, 240);
  rt::Point q = render::stageToWindow(800, 480, 1000, 600);
  EXPECT_DOUBLE_EQ(q.x, 1000);
  EXPECT_DOUBLE_EQ(q.y, 600);
  rt::Point origin = render::windowToStage(0, 0, 1234, 321);
  EXPECT_DOUBLE_EQ(origin.x, 0);
  EXPECT_DOUBLE_EQ(origin.y, 0);
}

TEST(Stretch, CanvasFillsTheWindowFromTheTopLeft) {
  render::Canvas c(800, 480);
  for (size_t i = 0; i < c.rgba.size(); i += 4) c.rgba[i + 3] = 255;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 400; ++x) c.rgba[(size_t(y) * 800 + x) * 4] = 255;  // top-left quarter red
  // Widths double and heights grow by 600 / 480 = 1.25, so the red 400 × 240 quarter becomes 800 ×
  // 300.
  render::Canvas wide = render::stretchCanvas(c, 1600, 600);
  EXPECT_EQ(wide.width, 1600);
  EXPECT_EQ(wide.height, 600);
  EXPECT_EQ(wide.pixel(0, 0), 0xFFFF0000);
  // The probes sit 5 pixels to either side of the borders at 800 and 300, clear of any smoothing
  // between red and black.
  EXPECT_EQ(wide.pixel(795, 295), 0xFFFF0000);
  EXPECT_EQ(wide.pixel(805, 295), kBlack);
  EXPECT_EQ(wide.pixel(795, 305), kBlack);
  EXPECT_EQ(wide.pixel(1599, 599), kBlack);
}

}  // namespace

// Drawing only what changed, on small content: each case changes one thing that shows and the
// kept canvas must equal a whole draw, with the redrawn rectangle covering the change only.
TEST_F(Draw, DrawingWhatChangedMatchesAWholeDrawForEachKindOfChange) {
  const std::string content = R"({"symbols": [
    {"name": "Box", "art": [{"frames": 1, "shapes": [{"type": "rect", "box": [0, 0, 40, 40], "fill": "#ff0000"}]},
                            {"frames": 2, "shapes": [{"type": "ellipse", "box": [0, 0, 40, 40], "fill": "#00ff00"}]}],
     "frames": 2},
    {"name": "Label", "text": {"w": 120, "h": 24, "size": 14, "color": "#ffffff", "initial": "one"}},
    {"name": "Window", "mask": [0, 0, 60, 60], "children": [{"name": "inner", "symbol": "Box", "x": 30, "y": 30}]},
    {"name": "Root", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 800, 480], "fill": "#202840"}]}],
     "children": [
      {"name": "a", "symbol": "Box", "x": 100, "y": 100},
      {"name": "b", "symbol": "Box", "x": 120, "y": 110},
      {"name": "label", "symbol": "Label", "x": 300, "y": 300},
      {"name": "win", "symbol": "Window", "x": 500, "y": 100}]}]})";
  struct Case {
    const char* what;
    std::function<void(rt::Clip&)> change;
  };
  const std::vector<Case> cases = {
      {"a move", [](rt::Clip& r) { r.child("a")->x += 37.25; }},
      {"opacity", [](rt::Clip& r) { r.child("b")->alpha = 0.4; }},
      {"hidden", [](rt::Clip& r) { r.child("a")->visible = false; }},
      {"scale", [](rt::Clip& r) { r.child("b")->scaleX = 1.7; }},
      {"frame", [](rt::Clip& r) { r.child("a")->gotoAndStop(2); }},
      {"restacked", [](rt::Clip& r) { r.bringToTop(r.child("a")); }},
      {"removed", [](rt::Clip& r) { r.removeChild(r.child("b")); }},
      {"text", [](rt::Clip& r) { static_cast<rt::TextField*>(r.child("label"))->text = "two words"; }},
      {"inside a mask", [](rt::Clip& r) { r.child("win")->child("inner")->x = 5; }},
      {"glow", [](rt::Clip& r) { r.child("a")->glow = rt::GlowFilter{}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lib = rt::Library();
    rt::Clip* root = show(content);
    render::Renderer changes(readAsset);
    render::Canvas keptCanvas;
    render::PixelRect first = changes.drawChanged(*stage, keptCanvas);
    EXPECT_EQ(first.w * first.h, 800 * 480);  // the first call draws everything
    EXPECT_TRUE(changes.drawChanged(*stage, keptCanvas).empty());
    c.change(*root);
    render::PixelRect r = changes.drawChanged(*stage, keptCanvas);
    EXPECT_FALSE(r.empty());
    EXPECT_LT(r.w * r.h, 800 * 480 / 10);
    redraw();
    EXPECT_TRUE(keptCanvas.rgba == canvas.rgba);
    EXPECT_TRUE(changes.drawChanged(*stage, keptCanvas).empty());
  }
}

// A renderer keeps the outlines of the shapes it drew, and their coverage in the parts they were
// drawn in, for the next draw. After each change (one or two steps, each drawn) it draws the
// same pixels as a renderer that never drew before: an outline made for the clip as it was is
// not used once the clip has moved or scaled, gone to another frame, or lies in a parent that
// moved, and coverage kept for one part is not painted in another.
TEST_F(Draw, KeptOutlinesFollowTheirClipsTransformAndFrame) {
  const std::string content = R"({"symbols": [
    {"name": "Art", "frames": 2, "art": [{"frames": 1, "shapes": [
        {"type": "ellipse", "box": [0, 0, 50, 30], "fill": "#ff8000", "stroke": "#ffffff", "width": 3},
        {"type": "roundrect", "box": [60, 0, 40, 40], "r": 9, "fill": "#0080ff", "stroke": "#ffff00", "width": 2},
        {"type": "polygon", "points": [[0, 50], [40, 45], [20, 90]], "fill": "#00ff80", "stroke": "#ff00ff", "width": 2.5},
        {"type": "line", "points": [[50, 60], [90, 80], [100, 50]], "stroke": "#ffffff", "width": 4}]},
      {"frames": 2, "shapes": [
        {"type": "ellipse", "box": [10, 10, 70, 50], "fill": "#8000ff", "stroke": "#00ffff", "width": 5}]}]},
    {"name": "Holder", "children": [{"name": "inner", "symbol": "Art", "x": 10, "y": 10}]},
    {"name": "Root", "children": [
      {"name": "a", "symbol": "Art", "x": 100, "y": 100},
      {"name": "b", "symbol": "Art", "x": 300, "y": 100},
      {"name": "holder", "symbol": "Holder", "x": 500, "y": 200}]}]})";
  struct Case {
    const char* what;
    std::vector<std::function<void(rt::Clip&, render::Renderer&)>> steps;
  };
  const std::vector<Case> cases = {
      {"a move", {[](rt::Clip& r, render::Renderer&) { r.child("a")->x += 13.5; }}},
      {"a move by a fraction of a pixel", {[](rt::Clip& r, render::Renderer&) { r.child("a")->y += 0.25; }}},
      {"rescaled", {[](rt::Clip& r, render::Renderer&) { r.child("a")->scaleX = 1.5, r.child("a")->scaleY = 0.75; }}},
      {"another frame", {[](rt::Clip& r, render::Renderer&) { r.child("b")->gotoAndStop(2); }}},
      {"another frame and back",
       {[](rt::Clip& r, render::Renderer&) { r.child("b")->gotoAndStop(2); },
        [](rt::Clip& r, render::Renderer&) { r.child("b")->gotoAndStop(1); }}},
      {"moved and moved back",
       {[](rt::Clip& r, render::Renderer&) { r.child("a")->x += 40; },
        [](rt::Clip& r, render::Renderer&) { r.child("a")->x -= 40; }}},
      {"the parent moved", {[](rt::Clip& r, render::Renderer&) { r.child("holder")->x -= 21.75; }}},
      {"another pixel scale", {[](rt::Clip&, render::Renderer& k) { k.setPixelScale(2); }}},
      {"moved and drawn in a region through it first",
       {[this](rt::Clip& r, render::Renderer& k) {
         r.child("b")->x += 3;
         render::Canvas part = canvas;
         k.draw(*stage, part, render::PixelRect{320, 0, 50, 480});
       }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lib = rt::Library();
    rt::Clip* root = show(content);
    render::Renderer kept([](const std::string&, std::vector<uint8_t>&) { return false; });
    render::Canvas keptCanvas;
    kept.draw(*stage, keptCanvas);
    EXPECT_TRUE(keptCanvas.rgba == canvas.rgba);
    for (const auto& step : c.steps) {
      const render::Pixels before = keptCanvas.rgba;
      step(*root, kept);
      kept.forgetDrawn();  // no kept picture: only the outlines carry over
      kept.draw(*stage, keptCanvas);
      EXPECT_FALSE(keptCanvas.rgba == before);
      render::Renderer fresh([](const std::string&, std::vector<uint8_t>&) { return false; });
      fresh.setPixelScale(kept.pixelScale());
      render::Canvas freshCanvas;
      fresh.draw(*stage, freshCanvas);
      EXPECT_TRUE(keptCanvas.rgba == freshCanvas.rgba);
    }
  }
}

// Outlines that no draw used for a while of the stage's clock are let go, and forgetOutlines()
// drops them all; the memory of one let go is taken for the next outline made. After each
// change, drawn some times (the first draw makes the outlines, the next ones keep and then
// paint their coverage), the renderer draws the same pixels as one that never drew before:
// nothing of an outline let go is used for the shape whose outline takes its place.
TEST_F(Draw, OutlinesLetGoAreNotUsedForTheShapesMadeAfterThem) {
  const std::string content = R"({"symbols": [
    {"name": "Art", "frames": 2, "art": [{"frames": 1, "shapes": [
        {"type": "ellipse", "box": [0, 0, 50, 30], "fill": "#ff8000", "stroke": "#ffffff", "width": 3},
        {"type": "polygon", "points": [[0, 50], [40, 45], [20, 90]], "fill": "#00ff80", "stroke": "#ff00ff", "width": 2.5}]},
      {"frames": 2, "shapes": [
        {"type": "roundrect", "box": [5, 5, 60, 40], "r": 11, "fill": "#8000ff", "stroke": "#00ffff", "width": 5},
        {"type": "line", "points": [[0, 70], [30, 95], [70, 60]], "stroke": "#ffffff", "width": 4}]}]},
    {"name": "Root", "children": [
      {"name": "a", "symbol": "Art", "x": 100, "y": 100},
      {"name": "b", "symbol": "Art", "x": 300, "y": 100}]}]})";
  // One outline, whose slot is taken again by the same shape once it is let go.
  const std::string oneShape = R"({"symbols": [
    {"name": "Dot", "frames": 2, "art": [{"frames": 1, "shapes": [
        {"type": "ellipse", "box": [0, 0, 50, 30], "fill": "#ff8000"}]}]},
    {"name": "Root", "children": [{"name": "d", "symbol": "Dot", "x": 100.25, "y": 100}]}]})";
  using Change = std::function<void(rt::Clip&, render::Renderer&)>;
  struct Step {
    Change change;
    int draws;
    double waitMs = 0;  // the stage's clock moves on this much before each draw
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    const std::string* shown = nullptr;  // the content when not the two clips of Art
  };
  // Draws and the time between them after which an outline no draw used is surely let go.
  const int kLetGo = 3;
  const double kLong = 40000;
  const std::vector<Case> cases = {
      {"let go while on another frame, then back",
       {{[](rt::Clip& r, render::Renderer&) { r.child("b")->gotoAndStop(2); }, kLetGo, kLong},
        {[](rt::Clip& r, render::Renderer&) { r.child("b")->gotoAndStop(1); }, 3}}},
      {"let go with its clip, then another clip's new shapes",
       {{[](rt::Clip& r, render::Renderer&) { r.removeChild(r.child("a")); }, kLetGo, kLong},
        {[](rt::Clip& r, render::Renderer&) { r.child("b")->gotoAndStop(2), r.child("b")->x += 7.25; }, 3}}},
      {"forgotten, then another frame",
       {{[](rt::Clip& r, render::Renderer& k) { k.forgetOutlines(), r.child("a")->gotoAndStop(2); }, 3}}},
      {"forgotten, then moved",
       {{[](rt::Clip& r, render::Renderer& k) { k.forgetOutlines(), r.child("b")->y += 0.5; }, 3}}},
      {"forgotten twice between draws",
       {{[](rt::Clip&, render::Renderer& k) { k.forgetOutlines(); }, 1},
        {[](rt::Clip& r, render::Renderer& k) { k.forgetOutlines(), r.child("a")->x -= 30; }, 3}}},
      // The same pixels as before the change, so its kept coverage would fit the old outline.
      {"forgotten, then moved within the same pixels",
       {{[](rt::Clip& r, render::Renderer& k) { k.forgetOutlines(), r.child("d")->x += 0.25; }, 3}},
       &oneShape},
      {"let go while on another frame, then back moved within the same pixels",
       {{[](rt::Clip& r, render::Renderer&) { r.child("d")->gotoAndStop(2); }, kLetGo, kLong},
        {[](rt::Clip& r, render::Renderer&) { r.child("d")->gotoAndStop(1), r.child("d")->x += 0.25; }, 3}},
       &oneShape},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lib = rt::Library();
    rt::Clip* root = show(c.shown ? *c.shown : content);
    for (const char* name : {"a", "b", "d"})  // their frames change only when a step says
      if (rt::Clip* ch = root->child(name)) ch->stop();
    render::Renderer kept([](const std::string&, std::vector<uint8_t>&) { return false; });
    render::Canvas keptCanvas;
    for (int i = 0; i < 3; ++i) {  // the outlines made, their coverage kept and painted from
      kept.forgetDrawn();
      kept.draw(*stage, keptCanvas);
    }
    EXPECT_TRUE(keptCanvas.rgba == canvas.rgba);
    for (size_t n = 0; n < c.steps.size(); ++n) {
      c.steps[n].change(*root, kept);
      render::Renderer fresh([](const std::string&, std::vector<uint8_t>&) { return false; });
      render::Canvas freshCanvas;
      fresh.draw(*stage, freshCanvas);
      for (int i = 0; i < c.steps[n].draws; ++i) {
        if (c.steps[n].waitMs > 0) stage->advance(c.steps[n].waitMs);
        kept.forgetDrawn();  // no kept picture: every shape is filled
        kept.draw(*stage, keptCanvas);
        if (i < 3 || i + 1 == c.steps[n].draws)
          EXPECT_TRUE(keptCanvas.rgba == freshCanvas.rgba) << "step " << n << ", draw " << i;
      }
    }
  }
}

// What the kept outlines hold is bounded by their age on the stage's clock and by their size,
// not by how many draws there were: a screen drawn again and again keeps its outlines however
// long no time passes, one left for half a minute lets them go, and a session that shows ever
// new shapes never holds more than the bound.
TEST_F(Draw, KeptOutlinesAreBoundedByAgeAndSizeNotByDraws) {
  // One clip whose frames each draw another large ellipse and round rectangle.
  const int kFrames = 700;
  std::string art;
  for (int f = 1; f <= kFrames; ++f) {
    const int w = 300 + f % 97, h = 200 + f % 89;
    art += std::string(f > 1 ? "," : "") + R"({"frames": )" + std::to_string(f) + R"(, "shapes": [
        {"type": "ellipse", "box": [0, 0, )" + std::to_string(w) + ", " + std::to_string(h) +
           R"(], "fill": "#ff8000", "stroke": "#ffffff", "width": 3},
        {"type": "roundrect", "box": [10, 10, )" + std::to_string(h) + ", " + std::to_string(w / 2) +
           R"(], "r": 17, "fill": "#4080ff"}]})";
  }
  rt::Clip* root = show(R"({"symbols": [{"name": "Many", "frames": )" + std::to_string(kFrames) + R"(, "art": [)" + art +
                        R"(]}, {"name": "Root", "children": [{"name": "m", "symbol": "Many", "x": 20.5, "y": 30}]}]})");
  rt::Clip* m = root->child("m");
  ASSERT_NE(m, nullptr);
  m->gotoAndStop(1);
  auto drawTwice = [&] {  // the second keeps the coverage of the rows too
    for (int i = 0; i < 2; ++i) {
      renderer->forgetDrawn();
      redraw();
    }
  };
  drawTwice();
  const size_t first = renderer->keptOutlineBytes();
  EXPECT_GT(first, 0u);
  // Another frame drawn a thousand times with the clock standing: the first frame's outlines stay.
  m->gotoAndStop(2);
  for (int i = 0; i < 500; ++i) drawTwice();
  const size_t both = renderer->keptOutlineBytes();
  EXPECT_GT(both, first);
  // Half a minute on, they go: what is kept is the second frame's alone.
  stage->advance(31000);
  drawTwice();
  EXPECT_LT(renderer->keptOutlineBytes(), both);
  EXPECT_GT(renderer->keptOutlineBytes(), 0u);
  // Every frame in turn with no time passing: never more than the bound (and one draw's own).
  size_t most = 0;
  for (int f = 1; f <= kFrames; ++f) {
    m->gotoAndStop(f);
    drawTwice();
    most = std::max(most, renderer->keptOutlineBytes());
  }
  EXPECT_GT(most, size_t(6) << 20) << "the frames are to make more than the bound holds";
  EXPECT_LE(most, (size_t(8) << 20) + (size_t(256) << 10));
  // What is drawn from outlines kept so long is still what a fresh renderer draws.
  render::Renderer fresh([](const std::string&, std::vector<uint8_t>&) { return false; });
  render::Canvas freshCanvas;
  fresh.draw(*stage, freshCanvas);
  EXPECT_TRUE(freshCanvas.rgba == canvas.rgba);
}

// A view closed and opened again is made of new clips of the same art in the same places: the
// outlines and the soft parts' masks the old clips kept are taken over, not made again and not
// kept beside the new ones, so what is kept does not grow with each opening. Whatever a new
// clip takes over, it draws the same pixels as a renderer that never drew before.
TEST_F(Draw, AViewOpenedAgainTakesOverTheOutlinesOfTheOldOne) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "View", "art": [{"shapes": [
        {"type": "roundrect", "box": [0, 0, 300, 200], "r": 24, "fill": "#efe4c8", "stroke": "#6b4a2b", "width": 4},
        {"type": "rect", "box": [170, 120, 100, 60], "fill": "#808080", "stroke": "#ffffff", "width": 3, "blur": 6,
         "shadow": {"dx": 4, "dy": 5, "blur": 12, "color": "#000"}},
        {"type": "ellipse", "box": [40, 30, 90, 90], "fill": "#d35400", "stroke": "#ffffff", "width": 3},
        {"type": "line", "points": [[150, 40], [200, 150], [260, 60]], "stroke": "#334455", "width": 6}]}]},
    {"name": "Root", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 800, 480], "fill": "#202830"}]}]}]})");
  auto open = [&](double x, double y, const char* name) {
    std::shared_ptr<rt::Clip> v = stage->create("View", name);
    v->x = x, v->y = y;
    return root->addChild(v);
  };
  auto freshPixels = [&] {
    render::Renderer fresh([](const std::string&, std::vector<uint8_t>&) { return false; });
    fresh.setPixelScale(renderer->pixelScale());
    render::Canvas c;
    fresh.draw(*stage, c);
    return c.rgba;
  };
  auto drawn = [&] {
    renderer->forgetDrawn();  // no kept picture: only the outlines carry over
    redraw();
    return canvas.rgba;
  };
  struct Case {
    const char* what;
    double x, y;  // where the view opens again
    bool twice;   // the old view stays open beside the new one
    int scale;    // canvas pixels a stage unit when it opens again
  };
  const Case cases[] = {
      {"in the same place", 120.25, 80.5, false, 1},
      {"in another place", 140.75, 90, false, 1},
      {"beside the old one, in the same place", 120.25, 80.5, true, 1},
      {"at another pixel scale", 120.25, 80.5, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    renderer->setPixelScale(1);
    rt::Clip* view = open(120.25, 80.5, "view");
    const render::Pixels shown = drawn();
    drawn();  // drawn again unchanged: the rows' coverage is kept too
    if (!c.twice) root->removeChild(view);
    const render::Pixels closed = drawn();
    renderer->setPixelScale(c.scale);
    rt::Clip* again = open(c.x, c.y, "again");
    const render::Pixels reopened = drawn();
    EXPECT_TRUE(reopened == freshPixels());
    if (c.x == 120.25 && c.y == 80.5 && c.scale == 1 && !c.twice) EXPECT_TRUE(reopened == shown);
    if (!c.twice) EXPECT_FALSE(closed == shown);
    root->removeChild(again);
    if (c.twice) root->removeChild(view);
    drawn();
  }
  // Opened and closed again and again in the same place: what is kept stays as it was after
  // the first time.
  renderer->setPixelScale(1);
  size_t first = 0;
  for (int i = 0; i < 6; ++i) {
    rt::Clip* view = open(300, 200.5, "view");
    drawn();
    drawn();
    root->removeChild(view);
    drawn();
    if (i == 0) first = renderer->keptOutlineBytes();
    EXPECT_EQ(renderer->keptOutlineBytes(), first) << "opening " << i + 1;
  }
  EXPECT_TRUE(canvas.rgba == freshPixels());
}

// A thing that moves over a room that stands still: each frame redraws only what it covered
// and covers, from a picture of the room kept over the rectangles drawn so far and grown, or
// made anew, when the thing goes past them. The room changes as each move begins, so that the
// picture is made again from the frames' rectangles. Whatever the moves, every frame's pixels
// are a whole draw's.
TEST_F(Draw, AThingMovingOverAStillRoomDrawsAsAWholeDrawDoes) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "Thing", "art": [{"shapes": [
        {"type": "ellipse", "box": [0, 0, 60, 60], "fill": "#d35400", "stroke": "#ffffff", "width": 3}]}]},
    {"name": "Room", "art": [{"shapes": [
        {"type": "rect", "box": [0, 0, 800, 480], "fill": "#202830"},
        {"type": "ellipse", "box": [100, 60, 500, 300], "fill": "#4a6b2b", "stroke": "#efe4c8", "width": 5},
        {"type": "line", "points": [[0, 470], [400, 20], [800, 470]], "stroke": "#99aacc", "width": 7}]}]},
    {"name": "Root", "children": [{"name": "room", "symbol": "Room"}]}]})");
  std::shared_ptr<rt::Clip> t = stage->create("Thing", "thing");
  t->x = 200, t->y = 100;
  rt::Clip* thing = root->addChild(t);
  rt::Clip* room = root->child("room");
  renderer->drawChanged(*stage, canvas);
  struct Move {
    const char* what;
    double dx, dy;
    int frames;
    int scale;  // canvas pixels a stage unit
  };
  const Move moves[] = {
      {"a short way, within what was drawn", 2.5, 1.25, 5, 1},
      {"just past it", 23, 11.5, 5, 1},
      {"far across the room", 165, 85, 5, 1},
      {"back near where it began", -150, -75, 5, 1},
      {"at another pixel scale", 9.75, 4.5, 5, 2},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    renderer->setPixelScale(m.scale);
    room->alpha = room->alpha == 1 ? 0.75 : 1;
    for (int i = 0; i < m.frames; ++i) {
      if (i > 0) thing->x += m.dx, thing->y += m.dy;
      renderer->drawChanged(*stage, canvas);
      render::Renderer fresh([](const std::string&, std::vector<uint8_t>&) { return false; });
      fresh.setPixelScale(m.scale);
      render::Canvas want;
      fresh.draw(*stage, want);
      EXPECT_TRUE(canvas.rgba == want.rgba) << "frame " << i + 1;
    }
  }
}

// A pickup as the bar shows it: a thing in the room goes as a glow comes up over the room beside
// it (in a masked layer) and a see-through strip over the thing's place, the glow
// shrinks while a clock ticks in a corner and a lamp beneath it is moved off and back, the thing
// flies past what was drawn before and the
// room comes back. The part beneath is taken from the canvas and drawn only where the canvas
// does not hold it; each frame must still be the whole draw, at either pixel scale.
TEST_F(Draw, WhatLiesBeneathAChangeComesOutAsAWholeDrawDrawsIt) {
  show(R"({"symbols": [
    {"name": "Room", "art": [{"shapes": [
        {"type": "rect", "box": [0, 0, 800, 480], "fill": "#202830"},
        {"type": "ellipse", "box": [60, 40, 600, 380], "fill": "#4a6b2b80", "stroke": "#efe4c8", "width": 5},
        {"type": "line", "points": [[0, 470], [400, 20], [800, 470]], "stroke": "#99aacc", "width": 7}]}]},
    {"name": "Stick", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 28, 30], "fill": "#c08040c0"}]}]},
    {"name": "Clock", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 40, 20], "fill": "#e0e0e0"}]}]},
    {"name": "Lamp", "art": [{"shapes": [{"type": "ellipse", "box": [0, 0, 50, 50], "fill": "#fff0b0"}]}]},
    {"name": "Glow", "art": [{"shapes": [{"type": "ellipse", "box": [-150, -150, 300, 300], "fill": "#ffe08a60"}]}]},
    {"name": "Item", "art": [{"shapes": [{"type": "ellipse", "box": [-20, -20, 40, 40], "fill": "#d35400", "stroke": "#ffffff", "width": 3}]}]},
    {"name": "Flyer", "mask": [300, 0, 500, 480], "children": [
        {"name": "glow", "symbol": "Glow", "x": -500},
        {"name": "item", "symbol": "Item", "x": -500}]},
    {"name": "Strip", "art": [{"shapes": [{"type": "rect", "box": [0, 180, 800, 80], "fill": "#10204080"}]}]},
    {"name": "Root", "children": [
        {"name": "room", "symbol": "Room"}, {"name": "stick", "symbol": "Stick", "x": 262, "y": 200},
        {"name": "lamp", "symbol": "Lamp", "x": 420, "y": 150},
        {"name": "clock", "symbol": "Clock", "x": 740, "y": 10}, {"name": "flyer", "symbol": "Flyer"},
        {"name": "strip", "symbol": "Strip"}]}]})");
  rt::Clip* root = stage->root();
  rt::Clip* stick = root->child("stick");
  rt::Clip* clock = root->child("clock");
  rt::Clip* lamp = root->child("lamp");
  rt::Clip* strip = root->child("strip");
  rt::Clip* glow = root->child("flyer")->child("glow");
  rt::Clip* item = root->child("flyer")->child("item");
  auto setGlow = [&](double x, double y, double scale) { glow->x = x, glow->y = y, glow->scaleX = glow->scaleY = scale; };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"the thing goes as the glow comes up beside it", [&] {
         stick->visible = false, strip->visible = true, setGlow(450, 240, 1), item->x = 450, item->y = 240;
       }},
      {"the glow shrinks", [&] { setGlow(450, 240, 0.9); }},
      {"the glow shrinks as the clock ticks", [&] { setGlow(450, 240, 0.8), clock->alpha = 0.5; }},
      {"the lamp beneath the glow is taken off to a corner", [&] { setGlow(450, 240, 0.75), lamp->x = 20, lamp->y = 410; }},
      {"the lamp is put back and flickers", [&] { setGlow(450, 240, 0.7), lamp->x = 420, lamp->y = 150, lamp->alpha = 0.6; }},
      {"the thing flies past what was drawn", [&] { setGlow(-500, 0, 1), item->x = 330, item->y = 60; }},
      {"and on", [&] { item->x = 320, item->y = 30; }},
      {"the clock ticks alone", [&] { clock->alpha = 1; }},
      {"the room changes under it all", [&] { root->child("room")->alpha = 0.9; }},
      {"the thing flies on", [&] { item->x = 480, item->y = 400; }},
      {"the thing comes back to the room", [&] { item->x = -500, stick->visible = true; }},
  };
  for (int scale : {1, 3}) {
    SCOPED_TRACE("pixel scale " + std::to_string(scale));
    renderer->setPixelScale(scale);
    stick->visible = true, strip->visible = false, clock->alpha = lamp->alpha = 1, lamp->x = 420, lamp->y = 150;
    root->child("room")->alpha = 1, item->x = -500;
    setGlow(-500, 0, 1);
    renderer->drawChanged(*stage, canvas);
    for (const Step& step : steps) {
      step.change();
      renderer->drawChanged(*stage, canvas);
      render::Renderer fresh([](const std::string&, std::vector<uint8_t>&) { return false; });
      fresh.setPixelScale(scale);
      render::Canvas want;
      fresh.draw(*stage, want);
      EXPECT_TRUE(canvas.rgba == want.rgba) << step.what;
    }
  }
}

// A region redraw touches nothing outside its rectangle and matches a whole draw inside it.
TEST_F(Draw, ARegionRedrawKeepsThePixelsOutsideIt) {
  show(R"({"symbols": [{"name": "Root", "art": [{"shapes": [
    {"type": "ellipse", "box": [50, 50, 300, 200], "fill": "#ffcc00", "stroke": "#ffffff", "width": 3},
    {"type": "text", "box": [100, 300, 400, 40], "text": "A line of text", "size": 24, "color": "#00ffff"}]}]}]})");
  render::Canvas whole = canvas;
  render::Canvas part = canvas;
  for (auto& b : part.rgba) b = 7;  // stale pixels everywhere
  renderer->draw(*stage, part, render::PixelRect{120, 90, 200, 240});
  for (int y = 0; y < 480; y += 3)
    for (int x = 0; x < 800; x += 3) {
      bool inside = x >= 120 && x < 320 && y >= 90 && y < 330;
      if (inside) ASSERT_EQ(part.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
      else ASSERT_EQ(part.pixel(x, y), 0x07070707u) << x << "," << y;
    }
}

// A glyph's pixels are blended a few side by side at a time and the rest one by one: text cut
// by a region's edge anywhere across a glyph (strips of every width from 1 to 9 pixels, so the
// cut falls at each place of a group), opaque and see-through, over a ground and over black,
// gives the pixels of the text drawn whole.
TEST_F(Draw, TextDrawnInNarrowStripsIsTheTextDrawnWhole) {
  show(R"({"symbols": [{"name": "Root", "art": [{"shapes": [
    {"type": "rect", "box": [0, 140, 800, 60], "fill": "#336699"},
    {"type": "text", "box": [20, 100, 700, 40], "text": "Whole glyphs: WMQ@&%", "size": 30, "color": "#ffee88"},
    {"type": "text", "box": [20, 150, 700, 40], "text": "See-through: wmq@&%", "size": 26, "color": "#ff804080", "bold": true}
  ]}]}]})");
  const render::Canvas whole = canvas;
  ASSERT_FALSE(inkIn(whole, 0, 100, 800, 140).empty());
  for (int width = 1; width <= 9; ++width) {
    render::Canvas strips = whole;
    for (auto& b : strips.rgba) b = 0;
    for (int x = 0; x < 800; x += width) {
      renderer->forgetDrawn();  // each strip drawn from nothing, not copied from a kept picture
      renderer->draw(*stage, strips, render::PixelRect{x, 90, std::min(width, 800 - x), 120});
    }
    for (int y = 90; y < 210; ++y)
      for (int x = 0; x < 800; ++x)
        ASSERT_EQ(strips.pixel(x, y), whole.pixel(x, y)) << "strips " << width << " wide, at " << x << "," << y;
  }
}

// One polygon of many edges that cross one another: a star of 20011 points, each joined to the
// point a quarter turn on, so that every scanline holds thousands of crossings in no order. By
// the non-zero rule it fills the disc inside its inner polygon (radius 230 cos(pi/4), winding
// 5003) and nothing outside its circle. (Sorting the crossings of such a polygon row by row with
// an insertion sort took a very long time.)
TEST_F(Draw, ALargeSelfCrossingPolygonFillsByTheNonZeroRule) {
  std::ostringstream o;
  o.precision(10);
  o << R"({"symbols": [{"name": "Root", "art": [{"shapes": [{"type": "polygon", "fill": "#ffffff", "points": [)";
  const int n = 20011;
  for (int i = 0; i < n; ++i) {
    double t = 2 * 3.14159265358979 * double(i) * 5003 / n;
    o << (i ? "," : "") << "[" << 400 + 230 * std::cos(t) << "," << 240 + 230 * std::sin(t) << "]";
  }
  o << R"(]}]}]}]})";
  show(o.str());
  for (auto [x, y] : std::vector<std::pair<int, int>>{{400, 240}, {400, 100}, {260, 240}, {510, 340}, {300, 150}})
    EXPECT_EQ(px(x, y), 0xFFFFFFFF) << x << "," << y;
  for (auto [x, y] : std::vector<std::pair<int, int>>{{400, 5}, {400, 475}, {160, 240}, {640, 240}, {5, 5}, {795, 475}})
    EXPECT_EQ(px(x, y), kBlack) << x << "," << y;
}

// The renderer keeps a picture of the part of the stage that did not change between draws and
// draws from it. A change to anything in that part must show: each case draws the stage a few
// times while only the top clip moves (so the picture holds the room), changes one thing under
// it, and a whole draw and a region draw (half the canvas, masked content outside it) must
// equal a whole draw by a renderer that never drew the stage before.
TEST_F(Draw, AChangeUnderTheKeptPictureShows) {
  const std::string content = R"({"symbols": [
    {"name": "Box", "art": [{"frames": 1, "shapes": [{"type": "roundrect", "box": [0, 0, 60, 40], "r": 8, "fill": "#ff0000c0"}]},
                            {"frames": 2, "shapes": [{"type": "ellipse", "box": [0, 0, 40, 40], "fill": "#00ff00"}]}],
     "frames": 2},
    {"name": "Label", "text": {"w": 160, "h": 24, "size": 14, "color": "#ffffff", "initial": "one"}},
    {"name": "Window", "mask": [0, 0, 60, 60], "children": [{"name": "inner", "symbol": "Box", "x": 30, "y": 30}]},
    {"name": "Room", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 800, 480], "fill": "#202840"},
                                         {"type": "polygon", "points": [[0, 400], [800, 380], [800, 480], [0, 480]], "fill": "#405020"}]}],
     "children": [
      {"name": "a", "symbol": "Box", "x": 100, "y": 100},
      {"name": "b", "symbol": "Box", "x": 120, "y": 110},
      {"name": "label", "symbol": "Label", "x": 100, "y": 300},
      {"name": "win", "symbol": "Window", "x": 600, "y": 100}]},
    {"name": "Cover", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 800, 480], "fill": "#00000080"},
                                          {"type": "roundrect", "box": [150, 60, 500, 300], "r": 20, "fill": "#806040e0"}]}]},
    {"name": "Root", "children": [
      {"name": "room", "symbol": "Room"},
      {"name": "cover", "symbol": "Cover"},
      {"name": "top", "symbol": "Box", "x": 200, "y": 200}]}]})";
  struct Case {
    const char* what;
    std::function<void(rt::Clip&)> change;
  };
  const std::vector<Case> cases = {
      {"nothing under it (the top clip moves again)", [](rt::Clip& r) { r.child("top")->x += 11; }},
      {"the room moves", [](rt::Clip& r) { r.child("room")->y -= 2.5; }},
      {"a clip in the room moves", [](rt::Clip& r) { r.child("room")->child("a")->x += 3.25; }},
      {"opacity", [](rt::Clip& r) { r.child("room")->child("b")->alpha = 0.5; }},
      {"hidden", [](rt::Clip& r) { r.child("room")->child("a")->visible = false; }},
      {"frame", [](rt::Clip& r) { r.child("room")->child("a")->gotoAndStop(2); }},
      {"text", [](rt::Clip& r) { static_cast<rt::TextField*>(r.child("room")->child("label"))->text = "two"; }},
      {"restacked", [](rt::Clip& r) { r.child("room")->bringToTop(r.child("room")->child("a")); }},
      {"removed", [](rt::Clip& r) { r.child("room")->removeChild(r.child("room")->child("b")); }},
      {"shown", [](rt::Clip& r) { r.child("room")->child("b")->visible = true; }},
      {"inside a mask", [](rt::Clip& r) { r.child("room")->child("win")->child("inner")->x = 10; }},
      {"the cover's opacity", [](rt::Clip& r) { r.child("cover")->alpha = 0.7; }},
      {"a glow in the room", [](rt::Clip& r) { r.child("room")->child("a")->glow = rt::GlowFilter{}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lib = rt::Library();
    rt::Clip* root = show(content);
    render::Renderer kept(readAsset);
    render::Canvas whole, part;
    // The clip of case "shown" is hidden until then (it comes into the part the picture holds).
    root->child("room")->child("b")->visible = c.what != std::string("shown");
    for (int i = 0; i < 4; ++i) {
      root->child("top")->x += 5;
      kept.draw(*stage, whole);
    }
    kept.draw(*stage, part);
    const render::Canvas before = part;
    c.change(*root);
    kept.draw(*stage, whole);
    kept.draw(*stage, part, render::PixelRect{400, 0, 400, 480});
    render::Renderer first(readAsset);
    render::Canvas want;
    first.draw(*stage, want);
    EXPECT_TRUE(whole.rgba == want.rgba);
    int differ = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 800; ++x) differ += part.pixel(x, y) != (x >= 400 ? want : before).pixel(x, y);
    EXPECT_EQ(differ, 0);
    // Drawn once more unchanged, from the picture now kept of all of it.
    kept.draw(*stage, whole);
    EXPECT_TRUE(whole.rgba == want.rgba);
  }
}

// What lies under an opaque board is drawn only around the pixels the board paints wholly.
// Each case puts a board over a room of translucent shapes, text, a thin line and a glow, and
// compares a renderer that hides what the board covers with one that draws every shape whole:
// a whole draw, a region draw across the board's edge, and a draw after a change under it.
TEST_F(Draw, WhatAnOpaqueBoardHidesIsLeftOutWithTheSamePixels) {
  const std::string room = R"(
    {"name": "Spot", "art": [{"shapes": [{"type": "ellipse", "box": [0, 0, 50, 50], "fill": "#ffd040"}]}]},
    {"name": "Label", "text": {"w": 300, "h": 30, "size": 18, "color": "#ffffffc0", "initial": "under the board"}},
    {"name": "Room", "art": [{"shapes": [
        {"type": "rect", "box": [0, 0, 800, 480], "fill": "#203040"},
        {"type": "rect", "box": [0, 0, 800, 480], "fill": "#00000081"},
        {"type": "roundrect", "box": [80.3, 40.7, 500.2, 300.9], "r": 17, "fill": "#ff000001"},
        {"type": "roundrect", "box": [60.5, 30.5, 640, 380], "r": 12, "fill": "#40a0ffb7", "stroke": "#ffffff7f", "width": 3},
        {"type": "ellipse", "box": [300, 150, 260, 200], "fill": "#00ff00fe"},
        {"type": "polygon", "points": [[0, 470], [800, 20], [800, 60], [0, 480]], "fill": "#ffffff"},
        {"type": "rect", "box": [149.5, 0, 1, 480], "fill": "#ff00ff"},
        {"type": "rect", "box": [0, 199.25, 800, 1], "fill": "#ffff00c0"}]}],
     "children": [
      {"name": "label", "symbol": "Label", "x": 120, "y": 100},
      {"name": "spot", "symbol": "Spot", "x": 130.5, "y": 75.25}]})";
  struct Case {
    const char* what;
    const char* board;  // the symbol "Board"
    const char* place;  // its placement's fields
    int pixelScale;
  };
  const std::vector<Case> cases = {
      {"a rectangle at fractions of a pixel",
       R"("art": [{"shapes": [{"type": "rect", "box": [100.5, 60.25, 300.3, 200.7], "fill": "#c08040"}]}])", "", 1},
      {"a round rectangle with a stroke",
       R"("art": [{"shapes": [{"type": "roundrect", "box": [120, 62, 556, 360], "r": 14, "fill": "#efe4c8", "stroke": "#6b4a2b", "width": 4}]}])",
       "", 1},
      {"a board across the canvas edge",
       R"("art": [{"shapes": [{"type": "roundrect", "box": [-50, 300, 400, 300], "r": 30, "fill": "#102030"}]}])", "", 1},
      {"a shadow before the board and a shape after it, in one clip",
       R"("art": [{"shapes": [{"type": "roundrect", "box": [110, 50, 568, 372], "r": 16, "fill": "#00000073"},
                              {"type": "roundrect", "box": [116, 56, 556, 360], "r": 14, "fill": "#2e2a25"},
                              {"type": "rect", "box": [200, 100, 100, 100], "fill": "#ffffff80"}]}])", "", 1},
      {"a board nearly opaque",
       R"("art": [{"shapes": [{"type": "rect", "box": [100, 60, 300, 200], "fill": "#c08040fe"}]}])", "", 1},
      {"a board at an opacity of 0.99",
       R"("art": [{"shapes": [{"type": "rect", "box": [100, 60, 300, 200], "fill": "#c08040"}]}])", R"("alpha": 0.99,)", 1},
      {"a scaled board",
       R"("art": [{"shapes": [{"type": "roundrect", "box": [0, 0, 200, 150], "r": 10, "fill": "#405060"}]}])",
       R"("x": 33.3, "y": 20.6, "scaleX": 2.5, "scaleY": 1.75,)", 1},
      {"a board in a mask", R"("mask": [130, 90, 250, 160], "art": [{"shapes": [{"type": "rect", "box": [100, 60, 400, 300], "fill": "#c08040"}]}])",
       "", 1},
      {"a board at two canvas pixels a stage pixel",
       R"("art": [{"shapes": [{"type": "roundrect", "box": [100.25, 60.75, 420, 300], "r": 9, "fill": "#c08040"}]}])", "", 2},
      {"a board of a gradient of opaque colours, slanted",
       R"("art": [{"shapes": [{"type": "roundrect", "box": [100.5, 60.25, 420, 300], "r": 12,
                              "fill": {"linear": [100, 60, 520, 360], "stops": [[0, "#c08040"], [0.4, "#402010"], [1, "#f0e0c0"]]}}]}])",
       "", 1},
      {"a board of a radial gradient at two canvas pixels a stage pixel",
       R"("art": [{"shapes": [{"type": "rect", "box": [100, 60, 400, 300], "fill": {"radial": [300, 200, 180], "stops": [[0, "#ffffff"], [1, "#203040"]]}}]}])",
       "", 2},
      {"a board of a gradient with one stop not quite opaque",
       R"("art": [{"shapes": [{"type": "rect", "box": [100, 60, 400, 300], "fill": {"linear": [100, 0, 500, 0], "stops": [[0, "#c08040"], [1, "#203040fe"]]}}]}])",
       "", 1},
      {"a board too thin to hide anything (one pixel wide)",
       R"("art": [{"shapes": [{"type": "rect", "box": [300, 0, 1, 480], "fill": "#ffffff"}]}])", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lib = rt::Library();
    rt::Clip* root = show(std::string(R"({"symbols": [)") + room + R"(, {"name": "Board", )" + c.board +
                          R"(}, {"name": "Root", "children": [{"name": "room", "symbol": "Room"}, {"name": "board", "symbol": "Board", )" +
                          c.place + R"( "frames": 1}]}]})");
    ASSERT_NE(root, nullptr);
    rt::Clip* spot = root->child("room")->child("spot");
    spot->glow = rt::GlowFilter{};
    render::Renderer hides(readAsset), whole(readAsset);
    ASSERT_TRUE(hides.fontLoaded());
    whole.setHiding(false);
    hides.setPixelScale(c.pixelScale);
    whole.setPixelScale(c.pixelScale);
    render::Canvas got, want;
    hides.draw(*stage, got);
    whole.draw(*stage, want);
    ASSERT_EQ(got.rgba.size(), want.rgba.size());
    EXPECT_TRUE(got.rgba == want.rgba);
    // A region across the board's left edge, drawn into a canvas that holds the whole draw.
    const int k = c.pixelScale;
    hides.draw(*stage, got, render::PixelRect{90 * k, 40 * k, 200 * k, 300 * k});
    EXPECT_TRUE(got.rgba == want.rgba);
    // Something under the board moves: drawn by what changed, and whole again.
    hides.drawChanged(*stage, got);
    whole.drawChanged(*stage, want);
    spot->x += 40.25;
    root->child("room")->child("label")->y += 3.5;
    hides.drawChanged(*stage, got);
    whole.drawChanged(*stage, want);
    EXPECT_TRUE(got.rgba == want.rgba);
    hides.forgetDrawn();
    hides.draw(*stage, got);
    EXPECT_TRUE(got.rgba == want.rgba);
    // With the room see-through, so that the black beneath it shows: from nothing into a canvas
    // of other pixels, then with the board moving. Every pixel is painted, and the still picture
    // of the room that the draws keep on the way (taken just before the board) holds the room
    // under the board too.
    root->child("room")->alpha = 0.5;
    whole.draw(*stage, want);
    hides.forgetDrawn();
    std::fill(got.rgba.begin(), got.rgba.end(), uint8_t(0x5a));
    hides.draw(*stage, got);
    EXPECT_TRUE(got.rgba == want.rgba);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      root->child("board")->x += 7.5;
      std::fill(got.rgba.begin(), got.rgba.end(), uint8_t(0x5a));
      hides.draw(*stage, got);
      whole.draw(*stage, want);
      EXPECT_TRUE(got.rgba == want.rgba);
    }
  }
}
