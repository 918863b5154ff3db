// The frame step every frontend runs (frontend/frame.h) over the whole game, played as a player
// would through the kit's input rules: a still screen has nothing due and draws nothing, a touch
// draws what it changed and keeps the step awake while its animation plays, a stall moves the
// game on by at most a quarter of a second beyond the sleep the frontend chose, and the focus
// ring is presented when it comes, moves or goes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/driver.h"
#include "frontend/frame.h"
#include "frontend/input.h"
#include "frontend/queries.h"
#include "render/renderer.h"

namespace {

using nlohmann::json;

constexpr const char* kAdClose = "^overlay/SimInterstitial/closeBtn";

struct Frontend {
  Frontend() {
    std::string error;
    d = app::Driver::create({ESCAPE_ASSETS, "", "", ""}, error);
    if (!d) throw std::runtime_error(error);
    painter = std::make_unique<frontend::Painter>(ESCAPE_ASSETS, nullptr);
    input = std::make_unique<frontend::Input>(d->stage(), d->sim().app, frontend::Input::Options{});
    step = std::make_unique<frontend::FrameStep>(d->stage(), *painter, input->focus());
    canvas = render::Canvas(int(d->stage().width()), int(d->stage().height()));
  }
  json ask(const std::string& line) { return json::parse(d->handle(line)); }
  // The menu, its interstitial closed, everything played out.
  void toStillMenu() {
    ASSERT_EQ(ask("settle")["ok"], true);
    if (ask(std::string("clip ") + kAdClose)["ok"] == true) ask(std::string("tap ") + kAdClose);
    ASSERT_EQ(ask("settle")["ok"], true);
    ASSERT_EQ(ask("screen")["label"], "playpage");
  }
  rt::Point centreOf(const std::string& path) {
    frontend::Inspector in(d->stage(), &d->game());
    std::string e;
    rt::Clip* c = in.resolve(path, e);
    if (!c) throw std::runtime_error(path + ": " + e);
    return c->visibleBounds().centre();
  }
  // A frame step as the frontends take it: the clock, then the draw.
  frontend::FrameStep::Result run(double elapsedMs, double sleptMs = 0) {
    step->advance(elapsedMs, sleptMs);
    return step->run(canvas);
  }

  std::unique_ptr<app::Driver> d;
  std::unique_ptr<frontend::Painter> painter;
  std::unique_ptr<frontend::Input> input;
  std::unique_ptr<frontend::FrameStep> step;
  render::Canvas canvas;
};

TEST(FrameStep, AStillScreenHasNothingDueAndATouchWakesIt) {
  Frontend f;
  ASSERT_NO_FATAL_FAILURE(f.toStillMenu());
  // The first step draws the whole canvas; after it, nothing is due and nothing is drawn.
  frontend::FrameStep::Result first = f.run(0);
  EXPECT_EQ(first.drawn.w, f.canvas.width);
  EXPECT_EQ(first.drawn.h, f.canvas.height);
  EXPECT_TRUE(std::isinf(f.step->untilDue())) << f.step->untilDue();
  frontend::FrameStep::Result idle = f.run(1000, 1000);
  EXPECT_TRUE(idle.drawn.empty());
  EXPECT_FALSE(idle.ringMoved);

  // Play, tapped with the mouse: the way to the introduction keeps something due; a frontend that sleeps each time exactly until then gets there, and
  // the introduction is still again.
  rt::Point play = f.centreOf("play_btn");
  f.input->mouseMove(play);
  f.input->mouseDown(play);
  f.input->mouseUp(play);
  EXPECT_FALSE(std::isinf(f.step->untilDue()));
  int steps = 0, drawn = 0;
  for (; !std::isinf(f.step->untilDue()) && steps < 10000; ++steps)
    drawn += !f.run(f.step->untilDue(), f.step->untilDue()).drawn.empty();
  EXPECT_GT(drawn, 2) << "the fade is drawn as it plays";
  EXPECT_EQ(f.ask("screen")["label"], "inst");
  EXPECT_EQ(f.ask("screen")["lock"], false);
  EXPECT_TRUE(f.run(5000, 5000).drawn.empty());
}

TEST(FrameStep, AStallMovesTheGameOnByAtMostAQuarterSecondBeyondTheSleep) {
  struct Case {
    double elapsed, slept, moves;
  } cases[] = {
      {10000, 0, 250},      // a stopped process, a hidden page: the game does not jump ahead
      {10000, 9800, 10000}, // a sleep the frontend chose counts whole
      {40, 0, 40},
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    Frontend f;
    const double before = f.d->stage().now();
    f.run(c.elapsed, c.slept);
    EXPECT_DOUBLE_EQ(f.d->stage().now() - before, c.moves) << c.elapsed << " ms, " << c.slept << " slept";
  }
}

TEST(FrameStep, TheRingIsPresentedWhenItComesMovesOrGoes) {
  Frontend f;
  ASSERT_NO_FATAL_FAILURE(f.toStillMenu());
  f.run(0);
  const frontend::Key tab{frontend::Key::Tab, 9};
  f.input->key(tab);
  frontend::FrameStep::Result shown = f.run(0);
  EXPECT_TRUE(shown.ringMoved);
  ASSERT_TRUE(f.step->ring().has_value());
  const rt::Rect first = *f.step->ring();
  EXPECT_FALSE(f.run(0).ringMoved) << "the ring stands still";
  f.input->key(tab);
  EXPECT_TRUE(f.run(0).ringMoved);
  EXPECT_NE(f.step->ring()->x + f.step->ring()->y * 1000, first.x + first.y * 1000);
  // A touch (off every button) hides it.
  f.input->mouseDown({2, 2});
  f.input->mouseUp({2, 2});
  EXPECT_TRUE(f.run(0).ringMoved);
  EXPECT_FALSE(f.step->ring().has_value());
}

}  // namespace
