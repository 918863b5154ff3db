// The runtime's own cost of one tick on a busy game screen: about 400 clips, 40 of them
// tappable, 10 tweens running, a few clips playing looped animations with children that come
// and go on frame spans. Drawing is not included.
#include <benchmark/benchmark.h>

#include <memory>

#include "rt/content.h"
#include "rt/stage.h"

namespace {

rt::Shape box(double w, double h) {
  rt::Shape s;
  s.kind = rt::Shape::Kind::Rect;
  s.w = w;
  s.h = h;
  s.fill = 0xFF336699;
  return s;
}

rt::Placement place(const std::string& name, const std::string& sym, double x, double y, int first = 1,
                    int last = 1) {
  rt::Placement p;
  p.name = name;
  p.symbol = sym;
  p.x = x;
  p.y = y;
  p.first = first;
  p.last = last;
  return p;
}

struct Screen {
  rt::Library lib;
  rt::ClassRegistry reg;
  std::unique_ptr<rt::Stage> stage;
  int clips = 0;

  Screen() {
    rt::Symbol leaf;
    leaf.name = "Leaf";
    leaf.art.push_back({1, 1, {box(20, 20)}});
    lib.add(leaf);
    // A looping 12-frame animation whose two parts alternate on spans.
    rt::Symbol anim;
    anim.name = "Anim";
    anim.frames = 12;
    anim.autoplay = true;
    anim.art.push_back({1, 12, {box(30, 30)}});
    anim.children = {place("p1", "Leaf", 0, 0, 1, 6), place("p2", "Leaf", 5, 5, 7, 12)};
    lib.add(anim);
    // A group: 38 leaves and an animation.
    rt::Symbol group;
    group.name = "Group";
    for (int i = 0; i < 38; ++i) group.children.push_back(place("l" + std::to_string(i), "Leaf", i * 21, 0));
    group.children.push_back(place("anim", "Anim", 0, 30));
    lib.add(group);
    rt::Symbol root;
    root.name = "Root";
    for (int g = 0; g < 10; ++g) root.children.push_back(place("g" + std::to_string(g), "Group", 0, g * 45));
    lib.add(root);

    stage = std::make_unique<rt::Stage>(lib, reg);
    rt::Clip* r = stage->setRoot("Root");
    // 40 tappable clips, 10 tweens that keep running (each restarts when it ends).
    for (int g = 0; g < 10; ++g) {
      rt::Clip* grp = r->child("g" + std::to_string(g));
      for (int i = 0; i < 4; ++i)
        grp->child("l" + std::to_string(i * 9))->addListener(rt::TouchKind::Click, "tap", [](rt::TouchEvent&) {});
      startTween(grp->child("l1"), 0);
    }
    count(r);
  }
  void startTween(rt::Clip* c, int leg) {
    rt::TweenTo to;
    to.setX(leg ? 20 : 200).setAlpha(leg ? 1 : 0.5);
    stage->tween(c, to, 700, rt::Easing::Default, [this, c, leg] { startTween(c, 1 - leg); });
  }
  void count(const rt::Clip* c) {
    ++clips;
    for (auto& k : c->children()) count(k.get());
  }
};

void BM_Tick(benchmark::State& state) {
  Screen s;
  for (auto _ : state) s.stage->advanceFrame();
  state.counters["clips"] = s.clips;
  state.counters["tweens"] = s.stage->runningTweens();
}
BENCHMARK(BM_Tick);

void BM_HitTest(benchmark::State& state) {
  Screen s;
  double x = 0;
  for (auto _ : state) {
    x = x > 790 ? 0 : x + 7.3;
    benchmark::DoNotOptimize(s.stage->hitTest({x, 230}));
  }
}
BENCHMARK(BM_HitTest);

}  // namespace

// The content check over a chain of symbols each placing the next (N deep), as damaged or
// hostile content may hold: it should grow in step with N.
void BM_ValidateNestedChain(benchmark::State& state) {
  rt::Library lib;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i <= n; ++i) {
    rt::Symbol s;
    s.name = "L" + std::to_string(i);
    if (i < n) s.children.push_back(place("next", "L" + std::to_string(i + 1), 0, 0));
    lib.add(std::move(s));
  }
  rt::ClassRegistry none;
  for (auto _ : state) benchmark::DoNotOptimize(rt::validate(lib, none));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ValidateNestedChain)->Arg(500)->Arg(5000)->Arg(50000)->Complexity();

BENCHMARK_MAIN();
