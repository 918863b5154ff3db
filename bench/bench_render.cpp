// Drawing the busiest screen at the stage's size: a room of about 60 shapes, an open close-up view
// over it (masked, with its own art and captions), a full inventory bar page of 22 items with
// their captions, the selection glow on one item and a tween moving a flying item. One
// iteration advances the clock by a 60 Hz frame and draws the whole stage.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "render/renderer.h"
#include "render/stretch.h"
#include "rt/stage.h"

namespace {

// Builds the content text by joining fragments. The opening fragment of a symbol leaves its arrays
// open, loops append entries that start with a comma, and a later fragment closes them. A loop of
// shapes therefore needs at least one shape before it, and moving a fragment breaks the JSON. The
// shapes of Room add up as 3 + 8 + 10 + 12 + 12 + 10 + 5 = 60.
std::string roomJson() {
  std::ostringstream o;
  o << R"({"symbols": [)";
  // The room: wall, floor, panels, furniture and hotspot frames (60 shapes).
  o << R"({"name": "Room", "art": [{"shapes": [
    {"type": "rect", "box": [0, 0, 800, 480], "fill": "#3b4a5a"},
    {"type": "rect", "box": [0, 330, 800, 150], "fill": "#6b4f36"},
    {"type": "polygon", "points": [[0, 330], [800, 330], [700, 300], [100, 300]], "fill": "#5a4430"})";
  // The last panel starts at 20 + 7 * 98 = 706 and ends at 786, still inside the 800 wide stage.
  for (int i = 0; i < 8; ++i)
    o << R"(, {"type": "rect", "box": [)" << 20 + i * 98 << R"(, 40, 80, 220], "fill": "#44566a", "stroke": "#2a3744", "width": 2})";
  for (int i = 0; i < 10; ++i)
    o << R"(, {"type": "line", "points": [[)" << i * 80 << R"(, 330], [)" << i * 80 + 40 << R"(, 480]], "stroke": "#4a3626", "width": 3})";
  // The remainder of i by 3 staggers the rows: tops run 270, 280, 290 and then start again.
  for (int i = 0; i < 12; ++i)
    o << R"(, {"type": "ellipse", "box": [)" << 30 + i * 62 << ", " << 270 + (i % 3) * 10
      << R"(, 40, 30], "fill": "#8a6a40", "stroke": "#2a1a10", "width": 2})";
  for (int i = 0; i < 12; ++i)
    o << R"(, {"type": "roundrect", "box": [)" << 25 + i * 64 << R"(, 360, 50, 70], "r": 10, "fill": "#7a5a3a", "stroke": "#ffffff40", "width": 2})";
  for (int i = 0; i < 10; ++i)
    o << R"(, {"type": "polygon", "points": [[)" << 40 + i * 76 << ", 120], [" << 70 + i * 76 << ", 60], ["
      << 100 + i * 76 << R"(, 120]], "fill": "#c0a060", "stroke": "#403020", "width": 1.5})";
  for (int i = 0; i < 5; ++i)
    o << R"(, {"type": "text", "box": [)" << 20 + i * 150 << R"(, 10, 140, 24], "text": "Shelf )" << i + 1
      << R"(", "size": 14, "color": "#e0e0e0", "align": "center"})";
  // Closes the shapes of Room and places View as its child m1, so the close-up is drawn together
  // with the room's own art.
  o << R"(]}], "children": [{"name": "m1", "symbol": "View", "x": 0, "y": 0}]},)";

  // The open close-up view: its own background, a masked window and a few captions.
  o << R"({"name": "View", "mask": [0, 0, 800, 400], "art": [{"shapes": [
    {"type": "rect", "box": [0, 0, 800, 400], "fill": "#20303ae0"},
    {"type": "roundrect", "box": [150, 40, 500, 320], "r": 24, "fill": "#8a7050", "stroke": "#e0d0b0", "width": 6},
    {"type": "ellipse", "box": [300, 120, 200, 160], "fill": "#402a18", "stroke": "#c0a080", "width": 4},
    {"type": "text", "box": [150, 360, 500, 40], "text": "A heavy chest with a brass lock", "size": 20, "color": "#ffffff", "align": "center"})";
  // The squares run from x 170 to 610 + 30 = 640, which keeps them within the rounded panel that
  // spans 150 to 650.
  for (int i = 0; i < 12; ++i)
    o << R"(, {"type": "rect", "box": [)" << 170 + i * 40 << R"(, 60, 30, 30], "fill": "#b09070", "stroke": "#504030", "width": 2})";
  o << R"(]}], "children": [{"name": "Down_btn", "symbol": "BackButton", "x": 720, "y": 20}]},)";
  o << R"({"name": "BackButton", "art": [{"shapes": [
    {"type": "roundrect", "box": [0, 0, 60, 40], "r": 8, "fill": "#c04040", "stroke": "#ffffff", "width": 2},
    {"type": "text", "box": [0, 0, 60, 40], "text": "Back", "size": 16, "color": "#ffffff", "align": "center", "bold": true}]}]},)";

  // An item of the bar: picture shapes and a caption.
  o << R"({"name": "Item", "art": [{"shapes": [
    {"type": "roundrect", "box": [-15, -15, 30, 30], "r": 6, "fill": "#d0d8e0", "stroke": "#405060", "width": 1.5},
    {"type": "ellipse", "box": [-9, -11, 18, 14], "fill": "#c08030"},
    {"type": "polygon", "points": [[-8, 4], [8, 4], [0, 12]], "fill": "#806040"}]}],
    "children": [{"name": "ntxt", "symbol": "Caption", "x": -17, "y": 14}]},)";
  // The caption is 34 wide and Item places it at x -17, so it is centred on the item's origin.
  o << R"({"name": "Caption", "text": {"w": 34, "h": 12, "size": 9, "color": "#ffffff", "align": "center", "initial": "rope"}},)";
  // The bar: a strip with 22 slots, each holding an item.
  o << R"({"name": "Bar", "art": [{"shapes": [
    {"type": "rect", "box": [0, 0, 800, 80], "fill": "#202020e8"},
    {"type": "polygon", "points": [[6, 40], [22, 20], [22, 60]], "fill": "#ffffff"},
    {"type": "polygon", "points": [[794, 40], [778, 20], [778, 60]], "fill": "#ffffff"})";
  // Slots start at 28 and step by 34; the last covers 742 to 774, which leaves room for the arrow
  // that begins at 778.
  for (int i = 0; i < 22; ++i)
    o << R"(, {"type": "rect", "box": [)" << 28 + i * 34 << R"(, 20, 32, 40], "fill": "#ffffff18", "stroke": "#ffffff50", "width": 1})";
  o << R"(]}], "children": [)";
  // The first entry gets no comma because the array is still empty. Each item sits at the middle
  // of its slot: slot 0 spans 28 to 60, so item md1 is at x 44.
  for (int i = 0; i < 22; ++i)
    o << (i ? "," : "") << R"({"name": "md)" << i + 1 << R"(", "symbol": "Item", "x": )" << 44 + i * 34 << R"(, "y": 36})";
  o << "]},";
  // The bar is 80 high and placed at y 400, so it fills the stage down to 480. This is the last
  // symbol, so it ends without a comma and closes the whole document.
  o << R"({"name": "Root", "children": [
    {"name": "room", "symbol": "Room"},
    {"name": "pannals", "symbol": "Bar", "y": 400},
    {"name": "called", "symbol": "Item", "x": 100, "y": 100, "scale": 2}]}]})";
  return o.str();
}

// The shared setup of both benchmarks. The library and classes are declared before the stage built
// from them, so they are destroyed after it.
struct BusyScreen {
  rt::Library lib;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Stage> stage;
  std::unique_ptr<render::Renderer> renderer;
  render::Canvas canvas;
  // A plain pointer to a clip that belongs to the stage; it stays null if the content does not
  // parse.
  rt::Clip* flying = nullptr;
  // Must be tested before anything else is used: after a parse error the stage and the renderer
  // are still null.
  bool ok = false;

  BusyScreen() {
    rt::ContentError err;
    if (!rt::parseContent("bench.json", roomJson(), lib, err)) {
      std::fprintf(stderr, "%s\n", err.message().c_str());
      return;
    }
    stage = std::make_unique<rt::Stage>(lib, classes);
    rt::Clip* root = stage->setRoot("Root");
    rt::GlowFilter glow;
    glow.color = 0xFFFFFF00;
    glow.blurX = glow.blurY = 8;
    glow.strength = 2;
    // The lookups are not checked, so the names pannals, md5 and called have to match those
    // written by roomJson.
    root->child("pannals")->child("md5")->glow = glow;
    flying = root->child("called");
    // The bench content names no picture files, so this loader matters for the font; its folder is
    // fixed at build time.
    renderer = std::make_unique<render::Renderer>([](const std::string& path, std::vector<uint8_t>& out) {
      std::ifstream f(std::string(ESCAPE_ASSETS) + "/" + path, std::ios::binary);
      if (!f) return false;
      out.assign(std::istreambuf_iterator<char>(f), {});
      return true;
    });
    // Without the font the captions would be left out and the timing would describe a lighter
    // screen, so the run is refused.
    ok = renderer->fontLoaded();
  }

  // Puts the clip back at its starting point before the new tween. At 1000 / 60 ms per iteration,
  // a leg of 10000 ms lasts about 600 iterations.
  void restartTween() {
    flying->x = 100;
    flying->y = 100;
    stage->tween(flying, rt::TweenTo().setXY(600, 420).setScale(1).setThrough({400, 80}), 10000,
                 rt::Easing::Default);
  }
};

void BM_DrawBusyScreen(benchmark::State& state) {
  // Parsing and font loading happen here, ahead of the timed loop, so they do not count.
  BusyScreen s;
  if (!s.ok) {
    state.SkipWithError("content or font did not load");
    return;
  }
  s.restartTween();
  s.renderer->draw(*s.stage, s.canvas);  // warm the glyph cache as a running game has it
  for (auto _ : state) {
    // Restarting as soon as no tween is left keeps the moving item in the measured frames.
    if (s.stage->runningTweens() == 0) s.restartTween();
    s.stage->advance(1000.0 / 60);
    s.renderer->draw(*s.stage, s.canvas);
    benchmark::DoNotOptimize(s.canvas.rgba.data());
  }
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond);

// Presenting the canvas stretched to a full-HD window with the software stretch.
void BM_StretchToFullHd(benchmark::State& state) {
  BusyScreen s;
  if (!s.ok) {
    state.SkipWithError("content or font did not load");
    return;
  }
  // Drawn once outside the loop, so the stretch has a finished picture as its source and only the
  // stretch is timed.
  s.renderer->draw(*s.stage, s.canvas);
  for (auto _ : state) {
    // The factors differ: 1920 / 800 is 2.4 across and 1080 / 480 is 2.25 down. The result is a
    // new canvas on each pass, so creating it is part of the time.
    render::Canvas big = render::stretchCanvas(s.canvas, 1920, 1080);
    benchmark::DoNotOptimize(big.rgba.data());
  }
}
BENCHMARK(BM_StretchToFullHd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
