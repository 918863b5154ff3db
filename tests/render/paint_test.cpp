// Gradient fills, feathered edges and shadows: their pixels at known places, under a clip's
// transform and alpha; the same pixels whether drawn whole, in regions, from kept outlines or
// fresh; touches that follow the shape and not its shadow; and the reader's message for each
// kind of bad gradient or shadow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "render/renderer.h"
#include "rt/clip.h"
#include "rt/stage.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;

int channel(uint32_t c, int k) { return (c >> (8 * k)) & 0xFF; }

std::string hex(uint32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%08X", c);
  return buf;
}

render::AssetReader noFiles() {
  return [](const std::string&, std::vector<uint8_t>&) { return false; };
}

class Paint : public ::testing::Test {
 protected:
  rt::Library lib;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Stage> stage;
  render::Renderer renderer{noFiles()};
  render::Canvas canvas;

  rt::Clip* show(const std::string& json) {
    lib = rt::Library();
    rt::ContentError err;
    EXPECT_TRUE(rt::parseContent("test.json", json, lib, err)) << err.message();
    for (const auto& p : rt::validate(lib, classes)) ADD_FAILURE() << p.message();
    stage = std::make_unique<rt::Stage>(lib, classes);
    rt::Clip* root = stage->setRoot("Root");
    renderer.draw(*stage, canvas);
    return root;
  }
  uint32_t px(int x, int y) const { return canvas.pixel(x, y); }
};

// A root that draws `shapes` (JSON list items), over a mid-grey ground when `ground`.
std::string rootDrawing(const std::string& shapes, bool ground = false) {
  std::string g = ground ? R"({"type": "rect", "box": [0, 0, 800, 480], "fill": "#808080"}, )" : "";
  return R"({"symbols": [{"name": "Root", "art": [{"shapes": [)" + g + shapes + "]}]}]}";
}

struct PixelCase {
  const char* what;
  int x, y;
  uint32_t want;
  int tol;
};

void expectPixels(const render::Canvas& c, const std::vector<PixelCase>& cases) {
  for (const PixelCase& p : cases) {
    const uint32_t got = c.pixel(p.x, p.y);
    bool ok = true;
    for (int k = 0; k < 4; ++k) ok = ok && std::abs(channel(got, k) - channel(p.want, k)) <= p.tol;
    EXPECT_TRUE(ok) << p.what << " at (" << p.x << ", " << p.y << "): got " << hex(got) << ", want " << hex(p.want);
  }
}

// The colours follow the stops along the gradient and carry on past its ends; each case is one
// content and the pixels it must give. Pixel centres lie at x + 0.5, so a linear gradient from
// x = 100 to x = 200 has t = (x + 0.5 - 100) / 100 at pixel x.
TEST_F(Paint, GradientsColourTheirPixelsAsTheStopsSay) {
  struct Case {
    const char* what;
    std::string content;
    std::vector<PixelCase> pixels;
  };
  const std::vector<Case> cases = {
      {"linear, red to blue",
       rootDrawing(R"({"type": "rect", "box": [0, 0, 300, 40],
          "fill": {"linear": [100, 0, 200, 0], "stops": [[0, "#ff0000"], [1, "#0000ff"]]}})"),
       {{"padded before the start", 20, 20, 0xFFFF0000, 0},
        {"the start", 100, 20, 0xFFFE0001, 1},
        {"the middle", 150, 20, 0xFF7F0080, 2},
        {"near the end", 199, 20, 0xFF0100FE, 1},
        {"padded after the end", 280, 20, 0xFF0000FF, 0},
        {"outside the shape", 310, 20, kBlack, 0}}},
      {"linear, three stops and a short colour, downwards",
       rootDrawing(R"({"type": "rect", "box": [0, 0, 40, 400],
          "fill": {"linear": [0, 100, 0, 300], "stops": [[0, "#000"], [0.5, "#ffffff"], [1, "#00ff00"]]}})"),
       {{"the first stop", 20, 40, kBlack, 0},
        {"a quarter", 20, 150, 0xFF808080, 2},
        {"the middle stop", 20, 200, 0xFFFFFFFF, 2},
        {"three quarters", 20, 250, 0xFF80FF80, 2},
        {"the last stop", 20, 350, 0xFF00FF00, 0}}},
      {"linear, a hard step where two stops share an offset",
       rootDrawing(R"({"type": "rect", "box": [0, 0, 200, 40],
          "fill": {"linear": [0, 0, 200, 0], "stops": [[0, "#ff0000"], [0.5, "#ff0000"], [0.5, "#0000ff"], [1, "#0000ff"]]}})"),
       {{"before the step", 90, 20, 0xFFFF0000, 0}, {"after the step", 110, 20, 0xFF0000FF, 0}}},
      {"radial, white middle to black rim, red beyond",
       rootDrawing(R"({"type": "ellipse", "box": [200, 100, 200, 200],
          "fill": {"radial": [300, 200, 80], "stops": [[0, "#ffffff"], [1, "#000000"], [1, "#ff0000"]]}})"),
       {{"the centre", 300, 200, 0xFFFFFFFF, 3},
        {"half way out", 340, 200, 0xFF7F7F7F, 3},
        {"half way up", 300, 160, 0xFF7F7F7F, 3},
        {"beyond the radius, still in the ellipse", 390, 200, 0xFFFF0000, 0},
        {"outside the ellipse", 205, 105, kBlack, 0}}},
      {"translucent stops mixed in straight colour",
       rootDrawing(R"({"type": "rect", "box": [0, 0, 200, 40],
          "fill": {"linear": [0, 0, 200, 0], "stops": [[0, "#ffffff00"], [1, "#ffffffff"]]}})", true),
       {{"clear at the start", 1, 20, 0xFF808080, 2},
        {"half at the middle: white at half over grey", 100, 20, 0xFFC0C0C0, 3},
        {"whole at the end", 198, 20, 0xFFFFFFFF, 3}}},
      {"the shape's alpha multiplies the stops'",
       rootDrawing(R"({"type": "polygon", "points": [[0, 0], [200, 0], [200, 40], [0, 40]], "alpha": 0.5,
          "fill": {"linear": [0, 0, 200, 0], "stops": [[0, "#ff000080"], [1, "#0000ff"]]}})"),
       {{"a quarter of red", 1, 20, 0xFF400000, 2}, {"half of blue", 198, 20, 0xFF00007F, 2}}},
      {"a stroke around a gradient stays its own colour",
       rootDrawing(R"({"type": "roundrect", "box": [100, 100, 200, 100], "r": 10, "stroke": "#00ff00", "width": 4,
          "fill": {"linear": [100, 0, 300, 0], "stops": [[0, "#ff0000"], [1, "#0000ff"]]}})"),
       {{"the stroke", 200, 100, 0xFF00FF00, 0}, {"the fill inside it", 200, 150, 0xFF7F0080, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    show(c.content);
    expectPixels(canvas, c.pixels);
  }
}

// A gradient's points are in the clip's units: they move and scale with it, at each pixel
// scale, and the clips' alpha multiplies it as it does a colour.
TEST_F(Paint, AGradientFollowsItsClipsTransformAndAlpha) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "Bar", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 100, 20],
      "fill": {"linear": [0, 0, 100, 0], "stops": [[0, "#000000"], [1, "#ffffff"]]}}]}]},
    {"name": "Root", "children": [{"name": "bar", "symbol": "Bar", "x": 100, "y": 50, "scaleX": 2, "scaleY": 1.5}]}]})");
  expectPixels(canvas, {{"the start", 100, 60, kBlack, 2},
                        {"the middle, scaled", 200, 60, 0xFF808080, 2},
                        {"a quarter, scaled", 150, 60, 0xFF404040, 2},
                        {"the end, scaled", 299, 60, 0xFFFFFFFF, 2},
                        {"below the scaled box", 200, 81, kBlack, 0}});
  root->child("bar")->x = 300;
  root->child("bar")->alpha = 0.5;
  renderer.draw(*stage, canvas);
  expectPixels(canvas, {{"moved: the middle, at half", 400, 60, 0xFF404040, 2},
                        {"moved: the end, at half", 499, 60, 0xFF808080, 2},
                        {"moved: the old place is clear", 200, 60, kBlack, 0}});
  renderer.setPixelScale(3);
  renderer.draw(*stage, canvas);
  expectPixels(canvas, {{"at 3x: the middle", 1200, 180, 0xFF404040, 2}, {"at 3x: a quarter", 1050, 180, 0xFF202020, 2}});
}

// Shapes of the same gradient at the same opacity share its colours; another opacity, or stops
// of other colours, are other colours, in one draw and as opacities change from draw to draw.
TEST_F(Paint, GradientsShareColoursOnlyAtTheSameStopsAndOpacity) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "Grey", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 100, 20],
      "fill": {"linear": [0, 0, 100, 0], "stops": [[0, "#000000"], [1, "#ffffff"]]}}]}]},
    {"name": "Red", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 100, 20],
      "fill": {"linear": [0, 0, 100, 0], "stops": [[0, "#000000"], [1, "#ff0000"]]}}]}]},
    {"name": "Root", "children": [
      {"name": "a", "symbol": "Grey", "x": 0, "y": 0}, {"name": "b", "symbol": "Grey", "x": 0, "y": 30, "alpha": 0.5},
      {"name": "c", "symbol": "Red", "x": 0, "y": 60}, {"name": "d", "symbol": "Grey", "x": 200, "y": 0}]}]})");
  const std::vector<PixelCase> first = {{"a, whole", 50, 10, 0xFF808080, 2},
                                        {"b, at half", 50, 40, 0xFF404040, 2},
                                        {"c, red", 50, 70, 0xFF800000, 2},
                                        {"d, as a", 250, 10, 0xFF808080, 2}};
  expectPixels(canvas, first);
  root->child("a")->alpha = 0.5;
  root->child("b")->alpha = 1;
  renderer.draw(*stage, canvas);
  expectPixels(canvas, {{"a, now at half", 50, 10, 0xFF404040, 2},
                        {"b, now whole", 50, 40, 0xFF808080, 2},
                        {"c, still red", 50, 70, 0xFF800000, 2},
                        {"d, still whole", 250, 10, 0xFF808080, 2}});
  root->child("a")->alpha = 1;
  root->child("b")->alpha = 0.5;
  renderer.forgetOutlines();
  renderer.draw(*stage, canvas);
  expectPixels(canvas, first);
}

// A shadow is the shape's silhouette moved, blurred and tinted beneath it: darkest where it
// lies far inside its moved outline, fading across the blur, gone a blur beyond it, and under
// the shape itself. The ground is mid grey; the shadow is black at half opacity.
TEST_F(Paint, AShadowLiesBeneathItsShapeMovedAndFadingOut) {
  show(rootDrawing(R"({"type": "rect", "box": [100, 100, 100, 40], "fill": "#ffffff",
      "shadow": {"dx": 10, "dy": 30, "blur": 6, "color": "#00000080"}})", true));
  expectPixels(canvas, {{"the shape over its shadow", 150, 120, 0xFFFFFFFF, 0},
                        {"deep in the shadow", 150, 155, 0xFF404040, 2},
                        {"the shadow's moved edge, half way", 210, 155, 0xFF606060, 6},
                        {"a blur beyond the moved edge", 217, 155, 0xFF808080, 0},
                        {"a blur below it", 150, 177, 0xFF808080, 0},
                        {"left of the moved shadow", 103, 155, 0xFF808080, 1}});
  // The fall-off from inside to out is steady.
  int last = 0;
  for (int y = 160; y <= 177; ++y) {
    const int g = channel(px(150, y), 0);
    EXPECT_GE(g, last) << "row " << y;
    last = g;
  }
  // A hard shadow of a stroked line: its own width, moved.
  show(rootDrawing(R"({"type": "line", "points": [[100, 300], [300, 300]], "stroke": "#ffffff", "width": 4,
      "shadow": {"dy": 10, "color": "#000000"}})", true));
  expectPixels(canvas, {{"the line", 200, 300, 0xFFFFFFFF, 0},
                        {"its shadow", 200, 310, kBlack, 0},
                        {"between them", 200, 305, 0xFF808080, 0}});
}

// A feathered shape fades over its blur across its edge: whole inside, about half on the edge,
// nothing beyond half the blur outside it; and so does its stroke.
TEST_F(Paint, FeatheredEdgesFadeAcrossTheBlurWidth) {
  show(rootDrawing(R"({"type": "rect", "box": [100, 100, 200, 100], "fill": "#ffffff", "blur": 12},
      {"type": "ellipse", "box": [400, 100, 200, 100], "stroke": "#ff0000", "width": 2, "blur": 8})"));
  expectPixels(canvas, {{"the middle", 200, 150, 0xFFFFFFFF, 0},
                        {"half the blur inside", 200, 107, 0xFFFFFFFF, 1},
                        {"half the blur outside", 200, 93, kBlack, 1},
                        {"the corner, beyond", 94, 94, kBlack, 0},
                        {"the ellipse's middle", 500, 150, kBlack, 0}});
  // The fade is even about the edge: the pixels either side of it add up to one whole.
  for (int d = 0; d < 6; ++d)
    EXPECT_NEAR(channel(px(200, 100 + d), 0) + channel(px(200, 99 - d), 0), 255, 3) << d << " pixels from the edge";
  EXPECT_GT(channel(px(200, 99), 0), 64);
  EXPECT_LT(channel(px(200, 100), 0), 192);
  // The soft stroke is weaker on its line than a hard one, and spreads both ways.
  const int onLine = channel(px(500, 100), 2);
  EXPECT_GT(onLine, 20);
  EXPECT_LT(onLine, 200);
  EXPECT_GT(channel(px(500, 97), 2), 0);
  EXPECT_GT(channel(px(500, 103), 2), 0);
}

// The pixels of gradients, shadows and feathered edges do not depend on how the canvas was
// drawn: whole, region by region in strips that cut through them, or by a renderer that keeps
// the outlines and masks from earlier draws of moved and unmoved clips.
TEST_F(Paint, SoftPixelsAreTheSameDrawnWholeInRegionsOrFromWhatWasKept) {
  const std::string content = R"({"symbols": [
    {"name": "Lamp", "art": [{"shapes": [
      {"type": "ellipse", "box": [0, 0, 120, 80], "blur": 20, "fill": {"radial": [60, 40, 60], "stops": [[0, "#ffe0a0"], [1, "#ffe0a000"]]}},
      {"type": "roundrect", "box": [30, 20, 60, 40], "r": 8, "fill": {"linear": [30, 20, 30, 60], "stops": [[0, "#8a5a30"], [0.6, "#5a3a20"], [1, "#2a1a10"]]},
       "stroke": "#f0d090", "width": 1.5, "shadow": {"dx": 6, "dy": 8, "blur": 10, "color": "#00000080"}},
      {"type": "polygon", "points": [[10, 70], [110, 70], [60, 110]], "fill": "#4060a0", "shadow": {"dx": -4, "dy": 5, "blur": 3, "color": "#000000"}},
      {"type": "line", "points": [[0, 120], [120, 130]], "stroke": "#d0d0d0", "width": 3, "shadow": {"dy": 4, "blur": 2, "color": "#00000060"}}]}]},
    {"name": "Root", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 800, 480], "fill": {"linear": [0, 0, 0, 480], "stops": [[0, "#304050"], [1, "#102030"]]}}]}],
     "children": [
      {"name": "a", "symbol": "Lamp", "x": 100.25, "y": 60},
      {"name": "b", "symbol": "Lamp", "x": 400, "y": 200, "scale": 1.5},
      {"name": "c", "symbol": "Lamp", "x": 690, "y": 400}]}]})";
  struct Case {
    const char* what;
    std::function<void(rt::Clip&, render::Renderer&)> change;
  };
  const std::vector<Case> cases = {
      {"nothing changed", [](rt::Clip&, render::Renderer&) {}},
      {"a clip moved by a fraction", [](rt::Clip& r, render::Renderer&) { r.child("a")->x += 7.5; }},
      {"a clip scaled", [](rt::Clip& r, render::Renderer&) { r.child("b")->scaleX = 1.25; }},
      {"a clip at half alpha", [](rt::Clip& r, render::Renderer&) { r.child("c")->alpha = 0.5; }},
      {"another pixel scale", [](rt::Clip&, render::Renderer& k) { k.setPixelScale(3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::Clip* root = show(content);
    render::Renderer kept(noFiles());
    render::Canvas keptCanvas;
    kept.draw(*stage, keptCanvas);
    kept.draw(*stage, keptCanvas);  // the second draw keeps the coverage of the rows too
    c.change(*root, kept);
    kept.forgetDrawn();  // no kept picture: only the outlines and masks carry over
    kept.draw(*stage, keptCanvas);

    render::Renderer fresh(noFiles());
    fresh.setPixelScale(kept.pixelScale());
    render::Canvas whole;
    fresh.draw(*stage, whole);
    EXPECT_TRUE(keptCanvas.rgba == whole.rgba) << "kept and fresh differ";

    // Strips that cut through the lamps and their shadows, each drawn by a renderer of its own
    // into a canvas of another colour.
    render::Canvas strips = whole;
    std::fill(strips.rgba.begin(), strips.rgba.end(), uint8_t(0x55));
    const int step = 37 * kept.pixelScale();
    for (int x = 0; x < whole.width; x += step) {
      render::Renderer part(noFiles());
      part.setPixelScale(kept.pixelScale());
      part.draw(*stage, strips, render::PixelRect{x, 0, step, whole.height});
    }
    EXPECT_TRUE(strips.rgba == whole.rgba) << "region draws differ from the whole draw";
  }
}

// The room of the benchmark, drawn with the content scripts' materials: read and checked like
// any content, and the same pixels whole, in regions and from what was kept, at 1x and 3x.
TEST_F(Paint, TheMaterialsRoomDrawsTheSameWholeInRegionsAndKept) {
  std::ifstream file(std::string(ESCAPE_ASSETS) + "/../tests/render/soft_room.json", std::ios::binary);
  ASSERT_TRUE(file) << "tests/render/soft_room.json";
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  rt::Clip* root = show(text);
  ASSERT_NE(root->child("lamp"), nullptr);
  for (int scale : {1, 3}) {
    SCOPED_TRACE(scale == 1 ? "1x" : "3x");
    render::Renderer kept(noFiles());
    kept.setPixelScale(scale);
    render::Canvas keptCanvas;
    kept.draw(*stage, keptCanvas);
    root->child("lamp")->x += 40.5;  // the lamp and its glow move; the room stays
    kept.forgetDrawn();
    kept.draw(*stage, keptCanvas);
    render::Renderer fresh(noFiles());
    fresh.setPixelScale(scale);
    render::Canvas whole;
    fresh.draw(*stage, whole);
    EXPECT_TRUE(keptCanvas.rgba == whole.rgba) << "kept and fresh differ";
    render::Canvas bands = whole;
    std::fill(bands.rgba.begin(), bands.rgba.end(), uint8_t(0x33));
    const int step = 53 * scale;
    for (int y = 0; y < whole.height; y += step) {
      render::Renderer part(noFiles());
      part.setPixelScale(scale);
      part.draw(*stage, bands, render::PixelRect{0, y, whole.width, step});
    }
    EXPECT_TRUE(bands.rgba == whole.rgba) << "region draws differ from the whole draw";
    root->child("lamp")->x -= 40.5;
  }
}

// A shadow's and a feathered edge's masks are kept with the clip's outlines and counted with
// them; once no draw uses them for half a minute of the stage's clock they go with them.
TEST_F(Paint, KeptMasksAreCountedWithTheOutlinesAndLetGoWithThem) {
  rt::Clip* root = show(R"({"symbols": [
    {"name": "Soft", "frames": 2, "art": [{"frames": 1, "shapes": [
      {"type": "rect", "box": [0, 0, 300, 200], "fill": "#808080", "blur": 10, "shadow": {"dx": 5, "dy": 5, "blur": 20, "color": "#000"}}]}]},
    {"name": "Root", "children": [{"name": "soft", "symbol": "Soft", "x": 100, "y": 100}]}]})");
  const size_t withMasks = renderer.keptOutlineBytes();
  // The shadow's mask alone covers the rectangle and its blur each way.
  EXPECT_GT(withMasks, size_t(340 * 240));
  renderer.forgetDrawn();
  renderer.draw(*stage, canvas);
  EXPECT_LE(renderer.keptOutlineBytes(), withMasks + 4096) << "a second draw of the same clip keeps what the first made";
  root->child("soft")->gotoAndStop(2);
  stage->advance(31000);
  renderer.draw(*stage, canvas);
  EXPECT_LT(renderer.keptOutlineBytes(), size_t(4096));
  renderer.forgetOutlines();
  EXPECT_EQ(renderer.keptOutlineBytes(), 0u);
}

// Touches follow the shape's own outline: its shadow and its feathered fringe take none.
TEST_F(Paint, AShadowAndAFeatherTakeNoTouch) {
  show(R"({"symbols": [
    {"name": "Card", "art": [{"shapes": [{"type": "rect", "box": [0, 0, 100, 60], "fill": {"linear": [0, 0, 100, 0], "stops": [[0, "#fff"], [1, "#000"]]},
      "blur": 20, "shadow": {"dx": 40, "dy": 40, "blur": 10, "color": "#000000"}}]}]},
    {"name": "Root", "children": [{"name": "card", "symbol": "Card", "x": 100, "y": 100}]}]})");
  const rt::Clip* card = stage->root()->child("card");
  struct Touch {
    const char* what;
    double x, y;
    bool hits;
  };
  const Touch touches[] = {{"inside the card", 150, 130, true},
                           {"just inside its edge", 101, 101, true},
                           {"in its feathered fringe", 96, 130, false},
                           {"in its shadow, beyond the card", 230, 190, false}};
  for (const Touch& t : touches) EXPECT_EQ(stage->hitTest({t.x, t.y}) == card, t.hits) << t.what;
}

struct FaultCase {
  const char* what;
  const char* shape;    // one shape of symbol "Box"
  const char* problem;  // expected part of the message
};

TEST(PaintContent, EachBadGradientOrShadowNamesFileSymbolAndProblem) {
  const FaultCase faults[] = {
      {"neither linear nor radial", R"({"type": "rect", "box": [0,0,9,9], "fill": {"stops": [[0, "#000"], [1, "#fff"]]}})",
       "\"fill\" must be a colour or a gradient"},
      {"both linear and radial",
       R"({"type": "rect", "box": [0,0,9,9], "fill": {"linear": [0,0,1,0], "radial": [0,0,1], "stops": [[0, "#000"], [1, "#fff"]]}})",
       "\"fill\" must be a colour or a gradient"},
      {"linear of three numbers", R"({"type": "rect", "box": [0,0,9,9], "fill": {"linear": [0,0,1], "stops": [[0, "#000"], [1, "#fff"]]}})",
       "\"fill\" must be a colour or a gradient"},
      {"linear ends alike", R"({"type": "rect", "box": [0,0,9,9], "fill": {"linear": [3,4,3,4], "stops": [[0, "#000"], [1, "#fff"]]}})",
       "two ends must differ"},
      {"radial of radius 0", R"({"type": "ellipse", "box": [0,0,9,9], "fill": {"radial": [3,4,0], "stops": [[0, "#000"], [1, "#fff"]]}})",
       "radius must be more than 0"},
      {"an unknown gradient key",
       R"({"type": "rect", "box": [0,0,9,9], "fill": {"linear": [0,0,1,0], "spread": "pad", "stops": [[0, "#000"], [1, "#fff"]]}})",
       "\"fill\": unknown key \"spread\""},
      {"no stops", R"({"type": "rect", "box": [0,0,9,9], "fill": {"linear": [0,0,1,0]}})", "a gradient needs \"stops\""},
      {"one stop", R"({"type": "rect", "box": [0,0,9,9], "fill": {"linear": [0,0,1,0], "stops": [[0, "#000"]]}})",
       "2 to 8 stops, not 1"},
      {"nine stops",
       R"({"type": "rect", "box": [0,0,9,9], "fill": {"linear": [0,0,1,0], "stops": [[0,"#000"],[0,"#000"],[0,"#000"],[0,"#000"],[0,"#000"],[0,"#000"],[0,"#000"],[0,"#000"],[1,"#000"]]}})",
       "2 to 8 stops, not 9"},
      {"offsets going down", R"({"type": "rect", "box": [0,0,9,9], "fill": {"linear": [0,0,1,0], "stops": [[0.6, "#000"], [0.4, "#fff"]]}})",
       "gradient stop 1: the offsets must not go down"},
      {"an offset above 1", R"({"type": "rect", "box": [0,0,9,9], "fill": {"linear": [0,0,1,0], "stops": [[0, "#000"], [1.5, "#fff"]]}})",
       "gradient stop 1: the offset must lie between 0 and 1"},
      {"a stop of one value", R"({"type": "rect", "box": [0,0,9,9], "fill": {"linear": [0,0,1,0], "stops": [[0, "#000"], [1]]}})",
       "gradient stop 1 must be [offset, colour]"},
      {"a stop of a bad colour", R"({"type": "rect", "box": [0,0,9,9], "fill": {"linear": [0,0,1,0], "stops": [[0, "#000"], [1, "white"]]}})",
       "gradient stop 1's colour must be a colour"},
      {"a gradient on a line", R"({"type": "line", "points": [[0,0],[9,9]], "fill": {"linear": [0,0,1,0], "stops": [[0, "#000"], [1, "#fff"]]}})",
       "unknown key \"fill\""},
      {"a gradient on a text", R"({"type": "text", "box": [0,0,9,9], "text": "x", "color": {"linear": [0,0,1,0], "stops": [[0, "#000"], [1, "#fff"]]}})",
       "\"color\" must be a colour"},
      {"a shadow without a colour", R"({"type": "rect", "box": [0,0,9,9], "fill": "#fff", "shadow": {"dx": 2}})",
       "\"shadow\": \"color\" is required"},
      {"a shadow not an object", R"({"type": "rect", "box": [0,0,9,9], "fill": "#fff", "shadow": "#000"})",
       "\"shadow\" must be an object, not a text"},
      {"an unknown shadow key", R"({"type": "rect", "box": [0,0,9,9], "fill": "#fff", "shadow": {"color": "#000", "spread": 2}})",
       "\"shadow\": unknown key \"spread\""},
      {"a shadow's offset as text", R"({"type": "rect", "box": [0,0,9,9], "fill": "#fff", "shadow": {"color": "#000", "dx": "2"}})",
       "\"shadow\": \"dx\" must be a number, not a text"},
      {"a shadow's blur below 0", R"({"type": "rect", "box": [0,0,9,9], "fill": "#fff", "shadow": {"color": "#000", "blur": -1}})",
       "\"shadow\": \"blur\" must lie between 0 and 64"},
      {"a shadow's blur above 64", R"({"type": "rect", "box": [0,0,9,9], "fill": "#fff", "shadow": {"color": "#000", "blur": 65}})",
       "\"shadow\": \"blur\" must lie between 0 and 64"},
      {"a shadow on a text", R"({"type": "text", "box": [0,0,9,9], "text": "x", "shadow": {"color": "#000"}})",
       "unknown key \"shadow\""},
      {"a feather below 0", R"({"type": "ellipse", "box": [0,0,9,9], "fill": "#fff", "blur": -0.5})",
       "\"blur\" must lie between 0 and 64"},
      {"a feather above 64", R"({"type": "polygon", "points": [[0,0],[9,0],[9,9]], "fill": "#fff", "blur": 100})",
       "\"blur\" must lie between 0 and 64"},
      {"a feather as text", R"({"type": "roundrect", "box": [0,0,9,9], "fill": "#fff", "blur": "4"})",
       "\"blur\" must be a number, not a text"},
      {"a feather on a line", R"({"type": "line", "points": [[0,0],[9,9]], "blur": 2})", "unknown key \"blur\""},
      {"a feather on an image", R"({"type": "image", "box": [0,0,9,9], "src": "a.png", "blur": 2})", "unknown key \"blur\""},
  };
  for (const FaultCase& c : faults) {
    SCOPED_TRACE(c.what);
    const std::string text = std::string(R"({"symbols": [{"name": "Box", "art": [{"shapes": [)") + c.shape + "]}]}]}";
    rt::Library lib;
    rt::ContentError err;
    EXPECT_FALSE(rt::parseContent("scenes/bad.json", text, lib, err));
    EXPECT_EQ(err.message().rfind("scenes/bad.json: symbol Box: art[0].shapes[0]", 0), 0u) << err.message();
    EXPECT_NE(err.problem.find(c.problem), std::string::npos) << err.problem;
    EXPECT_TRUE(lib.empty());
  }
}

// What the reader makes of good gradients and shadows, and their defaults.
TEST(PaintContent, GradientsAndShadowsAreReadWithTheirDefaults) {
  const char* text = R"({"symbols": [{"name": "Box", "art": [{"shapes": [
    {"type": "rect", "box": [0, 0, 9, 9], "fill": {"linear": [1, 2, 3, 4], "stops": [[0, "#102030"], [0.25, "#40506080"], [1, "#fff"]]},
     "shadow": {"color": "#00000066"}},
    {"type": "ellipse", "box": [0, 0, 9, 9], "fill": {"radial": [5, 6, 7], "stops": [[0, "#000"], [1, "#fff"]]},
     "shadow": {"dx": 3, "dy": -4, "blur": 6.5, "color": "#123"}, "blur": 2.5},
    {"type": "polygon", "points": [[0, 0], [9, 0], [9, 9]], "fill": "#abcdef"}]}]}]})";
  rt::Library lib;
  rt::ContentError err;
  ASSERT_TRUE(rt::parseContent("good.json", text, lib, err)) << err.message();
  const auto& sh = lib.find("Box")->art[0].shapes;
  ASSERT_EQ(sh.size(), 3u);
  ASSERT_TRUE(sh[0].gradient.has_value());
  EXPECT_FALSE(sh[0].gradient->radial);
  EXPECT_EQ(sh[0].fill, 0u);
  EXPECT_TRUE(sh[0].filled());
  EXPECT_EQ(sh[0].gradient->x0, 1);
  EXPECT_EQ(sh[0].gradient->y1, 4);
  ASSERT_EQ(sh[0].gradient->stops.size(), 3u);
  EXPECT_EQ(sh[0].gradient->stops[1].offset, 0.25);
  EXPECT_EQ(sh[0].gradient->stops[1].colour, 0x80405060u);
  EXPECT_EQ(sh[0].gradient->stops[2].colour, 0xFFFFFFFFu);
  ASSERT_TRUE(sh[0].shadow.has_value());
  EXPECT_EQ(sh[0].shadow->dx, 0);
  EXPECT_EQ(sh[0].shadow->dy, 0);
  EXPECT_EQ(sh[0].shadow->blur, 0);
  EXPECT_EQ(sh[0].shadow->colour, 0x66000000u);
  EXPECT_EQ(sh[0].blur, 0);
  ASSERT_TRUE(sh[1].gradient.has_value());
  EXPECT_TRUE(sh[1].gradient->radial);
  EXPECT_EQ(sh[1].gradient->r, 7);
  EXPECT_EQ(sh[1].shadow->dy, -4);
  EXPECT_EQ(sh[1].shadow->blur, 6.5);
  EXPECT_EQ(sh[1].shadow->colour, 0xFF112233u);
  EXPECT_EQ(sh[1].blur, 2.5);
  EXPECT_FALSE(sh[2].gradient.has_value());
  EXPECT_FALSE(sh[2].shadow.has_value());
  EXPECT_EQ(sh[2].fill, 0xFFABCDEFu);
}

}  // namespace
