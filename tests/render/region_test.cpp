// Drawing only what changed gives the same pixels as drawing everything. The whole game is
// played in-process through the headless driver over the screens the README's pictures show,
// frame by frame as the window does; after every frame the canvas kept up by drawChanged is
// compared with a fresh whole draw. A clip whose change is missed leaves stale pixels and fails
// here, naming the step.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "render/renderer.h"
#include "rt/stage.h"

namespace {

render::AssetReader assetReader() {
  return [](const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream f(std::string(ESCAPE_ASSETS) + "/" + path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
  };
}

// The first pixel where two canvases differ, as text; empty when they are the same.
std::string firstDifference(const render::Canvas& a, const render::Canvas& b) {
  if (a.width != b.width || a.height != b.height) return "sizes differ";
  if (a.rgba == b.rgba) return "";
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "pixel (%d, %d): #%08X, whole draw #%08X", x, y, a.pixel(x, y), b.pixel(x, y));
        return buf;
      }
  return "";
}

class RegionDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    d = app::Driver::create({ESCAPE_ASSETS, "", "", ""}, error);
    ASSERT_TRUE(d) << error;
  }

  // One frame of the window: the clock moves, the changed part is drawn, and the result must
  // equal a whole draw.
  void frame(const std::string& step, double ms) {
    d->stage().advance(ms);
    check(step);
  }
  void check(const std::string& step) {
    render::PixelRect r = region.drawChanged(d->stage(), kept);
    ++frames;
    if (r.empty()) ++still;
    else if (r.w * r.h < kept.width * kept.height) ++partial;
    whole.draw(d->stage(), fresh);
    std::string diff = firstDifference(kept, fresh);
    ASSERT_EQ(diff, "") << "after " << step << " (frame " << frames << ", region " << r.x << "," << r.y << " "
                        << r.w << "x" << r.h << ")";
  }
  // A driver command, then frames until the game is still (as `settle` does, drawn each frame).
  void run(const std::string& line, bool settle = true) {
    std::string reply = d->handle(line);
    ASSERT_NE(reply.find("\"ok\":true"), std::string::npos) << line << ": " << reply;
    check(line);
    if (!settle) return;
    for (int i = 0; i < 600; ++i) {
      std::string s = d->handle("settle 20");
      if (HasFatalFailure()) return;
      check(line + " (settling)");
      if (s.find("\"ok\":true") != std::string::npos) return;
    }
    FAIL() << line << ": never settled";
  }
  void wait(const std::string& step, double ms, double each = 1000.0 / 60) {
    for (double t = 0; t < ms && !HasFatalFailure(); t += each) frame(step, each);
  }

  std::unique_ptr<app::Driver> d;
  render::Renderer region{assetReader()}, whole{assetReader()};
  render::Canvas kept, fresh;
  int frames = 0, still = 0, partial = 0;
};

TEST_F(RegionDraw, EveryFrameOfAPlayedSessionMatchesAWholeDraw) {
  // The splash and its animation, the menu under the interstitial.
  wait("splash", 14000, 50);
  ASSERT_FALSE(HasFatalFailure());
  run("tap ^overlay/SimInterstitial/closeBtn");
  run("tap play_btn", false);
  wait("the fade to the introduction", 1800);
  run("tap next_btn");
  // Scene "main": two pickups fly into the bar.
  run("tap dorBox/dor/stick/pt1", false);
  wait("a pickup flying to the bar", 1500);
  run("tap dorBox/dor/sti4/pt1");
  run("give 2");
  run("give 3");
  // A close-up opens over the room; an item is selected in the bar; the view closes.
  run("tap dorBox/dor/d1");
  run("tap pannals/content/md3");
  run("tap dorBox/Down_btn");
  // The inspection panel, an item selected on its page, closed again.
  run("tap pannals/content/md1");
  run("tap pannals/content/md2");
  run("tap panel/close_btn");
  // The mute panel, and the next room and back.
  run("tap mute_btn");
  run("tap mute_bg/cls");
  run("tap Right_btn");
  run("tap Left_btn");
  // The network goes: the pop-up comes.
  run("network offline", false);
  wait("the connectivity pop-up", 2500);
  ASSERT_FALSE(HasFatalFailure());
  // Each frame was drawn in part at least sometimes, and a still screen drew nothing.
  EXPECT_GT(partial, 20);
  EXPECT_GT(still, 20);
}

TEST_F(RegionDraw, AStillScreenDrawsNothingAndItsClockHasNothingDue) {
  wait("splash", 14000, 50);
  ASSERT_FALSE(HasFatalFailure());
  run("tap ^overlay/SimInterstitial/closeBtn");
  ASSERT_FALSE(HasFatalFailure());
  // The menu, once settled: nothing that shows changes and the stage's revision stands.
  const uint64_t rev = d->stage().revision();
  for (int i = 0; i < 30; ++i) {
    d->stage().advance(1000.0 / 60);
    EXPECT_TRUE(region.drawChanged(d->stage(), kept).empty()) << "frame " << i;
  }
  EXPECT_EQ(d->stage().revision(), rev);
  EXPECT_GT(d->stage().nextDue(), d->stage().now() + 1000);
  // A change shows in part only.
  rt::Clip* play = d->stage().root()->child("play_btn");
  ASSERT_NE(play, nullptr) << "no Play button on the menu";
  play->alpha = 0.5;
  render::PixelRect r = region.drawChanged(d->stage(), kept);
  EXPECT_FALSE(r.empty());
  EXPECT_LT(r.w * r.h, kept.width * kept.height / 4);
  whole.draw(d->stage(), fresh);
  EXPECT_EQ(firstDifference(kept, fresh), "");
}

}  // namespace
