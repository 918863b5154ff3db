// The stage: the display tree, the one clock, timers, tweens and touch dispatch.
#include "rt/stage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace rt {
namespace {
// Event times closer than this (ms) count as the same time, so that a timer set on a frame
// boundary and the boundary itself meet however the clock was advanced.
constexpr double kEps = 1e-6;
// Deeper nesting of symbols than this is a loop in the content (a symbol placing itself); the
// content check refuses deeper content beforehand (kMaxNesting).
constexpr int kMaxBuildDepth = kMaxNesting;

double frameTime(int64_t k) { return double(k) * 1000.0 / kFps; }
}  // namespace

// Timers and tweens hold their clips weakly: a clip may be freed without ever being destroyed
// on stage (made and never added, or inside a made parent that was let go), and then its timers
// and tweens are dropped before they would run.
struct Stage::Timer {
  TimerId id;
  double start, period, due;
  int64_t fired = 0;
  bool repeat;
  bool background = false;  // not waited for by pendingTimeouts()
  std::function<void()> fn;
  bool owned = false;
  std::weak_ptr<Clip> owner;
  bool orphaned() const { return owned && owner.expired(); }
  bool ownedBy(const Clip* c) const { return owned && owner.lock().get() == c; }
};

struct Stage::Tween {
  TweenId id;
  std::weak_ptr<Clip> target;
  double start, end;
  Easing easing;
  bool has[5] = {};
  double from[5] = {}, to[5] = {};
  bool curve = false;
  Point control;  // quadratic curve control point (position moves through `through` midway)
  std::function<void()> done;
  bool orphaned() const { return target.expired(); }
  bool of(const Clip* c) const { return target.lock().get() == c; }
};

namespace {
double* prop(Clip& c, int k) {
  switch (k) {
    case 0: return &c.x;
    case 1: return &c.y;
    case 2: return &c.scaleX;
    case 3: return &c.scaleY;
    default: return &c.alpha;
  }
}
}  // namespace

Stage::Stage(const Library& lib, const ClassRegistry& classes, double width, double height)
    : lib_(lib), classes_(classes), width_(width), height_(height) {
  top_ = std::make_shared<Clip>();
  top_->stage_ = this;
  overlay_ = std::make_shared<Clip>();
  overlay_->name_ = "overlay";
  overlay_->stage_ = this;
  overlay_->parent_ = top_.get();
  top_->children_.push_back(overlay_);
}

Stage::~Stage() {
  timers_.clear();
  tweens_.clear();
  // Clips kept alive elsewhere must not reach a stage that is gone.
  top_->adoptStage(nullptr);
  for (auto& g : graveyard_) g->adoptStage(nullptr);
  graveyard_.clear();
}

// ---------------------------------------------------------------- tree

Clip* Stage::root() const { return root_.get(); }
Clip* Stage::overlay() const { return overlay_.get(); }

std::shared_ptr<Clip> Stage::create(const std::string& symbol, const std::string& instanceName) {
  const Symbol* sym = lib_.find(symbol);
  std::shared_ptr<Clip> c;
  if (!sym) {
    std::fprintf(stderr, "rt: no symbol \"%s\" for instance \"%s\"; an empty clip stands in\n",
                 symbol.c_str(), instanceName.c_str());
    c = std::make_shared<Clip>();
    c->name_ = instanceName;
    c->stage_ = this;
    return c;
  }
  c = classes_.make(*sym);
  c->symbol_ = sym;
  c->name_ = instanceName;
  c->stage_ = this;
  c->frame_ = 1;
  c->playing_ = sym->autoplay;
  if (buildDepth_ < kMaxBuildDepth) {
    ++buildDepth_;
    std::vector<Clip*> created;
    c->rebuildChildren(1, created);
    c->applyMotion(1);
    --buildDepth_;
  } else if (!sym->children.empty()) {
    std::fprintf(stderr, "rt: symbol \"%s\" nests too deep (does it place itself?)\n", symbol.c_str());
  }
  c->initPending_ = true;
  c->onBuilt();
  return c;
}

Clip* Stage::setRoot(const std::string& symbol) {
  ++depth_;
  if (root_) top_->destroyChild(root_.get());
  root_ = create(symbol, "");
  root_->parent_ = top_.get();
  top_->children_.insert(top_->children_.begin(), root_);
  root_->runPendingInit();
  ++revision_;
  --depth_;
  collect();
  return root_.get();
}

// ---------------------------------------------------------------- words

void Stage::announce(std::string line) {
  if (line.empty()) return;
  // A frontend that reads none (the window) keeps only the latest few.
  if (announced_.size() >= kMaxAnnouncements) announced_.erase(announced_.begin());
  announced_.push_back(std::move(line));
}

std::vector<std::string> Stage::takeAnnouncements() {
  if (narrator_) narrator_();
  std::vector<std::string> out;
  out.swap(announced_);
  return out;
}

std::string Stage::describe(const Clip& c) const {
  std::string name = c.accessibleName();
  if (name.empty() && describer_) name = describer_(c);
  return name;
}

// ---------------------------------------------------------------- clock

double Stage::now() const { return now_; }

double Stage::nextFrameTime() const { return frameTime(frameCount_ + 1); }

void Stage::advance(double ms) {
  if (!(ms > 0)) ms = 0;
  runDue(now_ + ms);
}

void Stage::advanceFrame() { runDue(nextFrameTime()); }

// Runs every event due up to `target`, one at a time in time order; at the same time timers
// come first, then tween completions, then the frame tick.
void Stage::runDue(double target) {
  if (depth_ > 0) return;  // advancing from inside a callback would reorder events
  ++depth_;
  for (;;) {
    dropOrphans();
    Timer* tm = nullptr;
    for (auto& t : timers_)
      if (!tm || t->due < tm->due || (t->due == tm->due && t->id < tm->id)) tm = t.get();
    Tween* tw = nullptr;
    for (auto& t : tweens_)
      if (!tw || t->end < tw->end || (t->end == tw->end && t->id < tw->id)) tw = t.get();
    double ft = nextFrameTime();
    double t = ft;
    if (tm) t = std::min(t, tm->due);
    if (tw) t = std::min(t, tw->end);
    if (t > target + kEps) break;
    if (t > now_) now_ = t;
    if (tm && tm->due <= t + kEps) {
      TimerId id = tm->id;
      auto fn = tm->fn;
      if (tm->repeat) {
        ++tm->fired;
        tm->due = tm->start + double(tm->fired + 1) * tm->period;
      } else {
        clearTimer(id);
      }
      ++revision_;
      if (fn) fn();
    } else if (tw && tw->end <= t + kEps) {
      auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](auto& p) { return p.get() == tw; });
      std::unique_ptr<Tween> done = std::move(*it);
      tweens_.erase(it);
      std::shared_ptr<Clip> target = done->target.lock();
      if (!target) continue;  // let go of since the last step: dropped without its callback
      if (target->alive()) {
        for (int k = 0; k < 5; ++k)
          if (done->has[k]) *prop(*target, k) = done->to[k];
      }
      target.reset();
      ++revision_;
      if (done->done) done->done();
    } else {
      frameTick();
    }
    // Destroyed clips are kept until the call returns; only a very long advance that leaves
    // very many behind frees them between events, to bound memory.
    if (graveyard_.size() > 20000) graveyard_.clear();
  }
  if (target > now_) now_ = target;
  --depth_;
  collect();
}

namespace {
void gatherPlaying(Clip* c, std::vector<Clip*>& out) {
  if (c->isPlaying()) out.push_back(c);
  for (auto& k : c->children()) gatherPlaying(k.get(), out);
}
}  // namespace

void Stage::frameTick() {
  ++frameCount_;
  for (auto& tw : tweens_) applyTween(*tw, now_);
  std::vector<Clip*> playing;
  gatherPlaying(top_.get(), playing);
  for (Clip* c : playing) {
    if (!c->alive() || !c->playing_ || c->stage_ != this) continue;
    int n = c->totalFrames();
    if (c->frame_ < n) {
      c->showFrame(c->frame_ + 1);
    } else {
      c->wrapped_ = true;
      c->showFrame(1);
    }
  }
}

void Stage::collect() {
  if (depth_ == 0) graveyard_.clear();
}

void Stage::retire(std::shared_ptr<Clip> c) {
  if (c) graveyard_.push_back(std::move(c));
}

void Stage::clipDestroyed(Clip* c) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](auto& t) { return t->ownedBy(c); }),
                timers_.end());
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](auto& t) { return t->of(c); }),
                tweens_.end());
}

void Stage::dropOrphans() {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](auto& t) { return t->orphaned(); }),
                timers_.end());
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->orphaned(); }),
                tweens_.end());
}

namespace {
int countPlaying(const Clip* c) {
  int n = c->isPlaying() && !c->hasWrapped() ? 1 : 0;
  for (auto& k : c->children()) n += countPlaying(k.get());
  return n;
}
}  // namespace

int Stage::playingClips() const { return countPlaying(top_.get()); }

namespace {
// Whether a clip that plays would show another frame at the next tick.
bool anyAnimating(const Clip* c) {
  if (c->isPlaying() && c->totalFrames() > 1) return true;
  for (auto& k : c->children())
    if (anyAnimating(k.get())) return true;
  return false;
}
}  // namespace

double Stage::nextDue() const {
  double t = nextFrameDue();
  for (auto& tm : timers_)
    if (!tm->orphaned()) t = std::min(t, tm->due);
  for (auto& tw : tweens_)
    if (!tw->orphaned()) t = std::min(t, tw->end);
  return t;
}

double Stage::nextFrameDue() const {
  const bool tweening = std::any_of(tweens_.begin(), tweens_.end(), [](auto& tw) { return !tw->orphaned(); });
  if (tweening || anyAnimating(top_.get())) return nextFrameTime();
  return std::numeric_limits<double>::infinity();
}

// ---------------------------------------------------------------- timers

TimerId Stage::setTimeout(double ms, std::function<void()> fn, Clip* owner) {
  std::weak_ptr<Clip> held;
  if (owner) {
    held = owner->weak_from_this();
    if (!owner->alive() || held.expired()) return 0;
  }
  if (!(ms > 0)) ms = 0;
  auto t = std::make_unique<Timer>();
  t->id = nextId_++;
  t->start = now_;
  t->period = ms;
  t->due = now_ + ms;
  t->repeat = false;
  t->fn = std::move(fn);
  t->owned = owner != nullptr;
  t->owner = std::move(held);
  TimerId id = t->id;
  timers_.push_back(std::move(t));
  return id;
}

TimerId Stage::setInterval(double ms, std::function<void()> fn, Clip* owner) {
  if (owner && !owner->alive()) return 0;
  if (!(ms >= 1)) ms = 1;  // a zero period would never let the clock move on
  TimerId id = setTimeout(ms, std::move(fn), owner);
  timers_.back()->repeat = true;
  return id;
}

TimerId Stage::setBackgroundTimeout(double ms, std::function<void()> fn, Clip* owner) {
  TimerId id = setTimeout(ms, std::move(fn), owner);
  if (id) timers_.back()->background = true;
  return id;
}

void Stage::clearTimer(TimerId id) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](auto& t) { return t->id == id; }),
                timers_.end());
}

bool Stage::timerActive(TimerId id) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](auto& t) { return t->id == id && !t->orphaned(); });
}

int Stage::pendingTimeouts() const {
  return static_cast<int>(
      std::count_if(timers_.begin(), timers_.end(), [](auto& t) { return !t->repeat && !t->background && !t->orphaned(); }));
}

// ---------------------------------------------------------------- tweens

TweenId Stage::tween(Clip* target, const TweenTo& to, double ms, Easing e, std::function<void()> done) {
  if (!target || !target->alive() || target->weak_from_this().expired()) return 0;
  auto tw = std::make_unique<Tween>();
  tw->id = nextId_++;
  tw->target = target->weak_from_this();
  tw->start = now_;
  tw->end = now_ + (ms > 0 ? ms : 0);
  tw->easing = e;
  tw->done = std::move(done);
  const std::optional<double>* want[5] = {&to.x, &to.y, &to.scaleX, &to.scaleY, &to.alpha};
  for (int k = 0; k < 5; ++k) {
    tw->from[k] = *prop(*target, k);
    if (want[k]->has_value()) {
      tw->has[k] = true;
      tw->to[k] = **want[k];
    }
  }
  if (to.through) {
    for (int k = 0; k < 2; ++k) {
      if (!tw->has[k]) tw->to[k] = tw->from[k];
      tw->has[k] = true;
    }
    // The curve passes through `through` at its midpoint: B(1/2) = (P0 + 2C + P2) / 4.
    tw->curve = true;
    tw->control = {2 * to.through->x - (tw->from[0] + tw->to[0]) / 2,
                   2 * to.through->y - (tw->from[1] + tw->to[1]) / 2};
  }
  // The new tween takes its properties over from running tweens of the same target; one left
  // with nothing to animate is dropped without its callback.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [&](std::unique_ptr<Tween>& old) {
                                 if (!old->of(target)) return false;
                                 bool any = false, touched = false;
                                 for (int k = 0; k < 5; ++k) {
                                   if (old->has[k] && tw->has[k]) {
                                     old->has[k] = false;
                                     touched = true;
                                   }
                                   any = any || old->has[k];
                                 }
                                 return touched && !any;
                               }),
                tweens_.end());
  TweenId id = tw->id;
  tweens_.push_back(std::move(tw));
  return id;
}

void Stage::applyTween(Tween& tw, double t) {
  std::shared_ptr<Clip> target = tw.target.lock();
  if (!target || !target->alive()) return;
  ++revision_;
  double dur = tw.end - tw.start;
  double p = dur > 0 ? (t - tw.start) / dur : 1;
  double q = ease(tw.easing, std::clamp(p, 0.0, 1.0));
  for (int k = 0; k < 5; ++k) {
    if (!tw.has[k]) continue;
    double v;
    if (tw.curve && k < 2) {
      double c = k == 0 ? tw.control.x : tw.control.y;
      v = (1 - q) * (1 - q) * tw.from[k] + 2 * (1 - q) * q * c + q * q * tw.to[k];
    } else {
      v = tw.from[k] + (tw.to[k] - tw.from[k]) * q;
    }
    *prop(*target, k) = v;
  }
}

void Stage::stopTweens(Clip* target) {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](auto& t) { return t->of(target); }),
                tweens_.end());
}

int Stage::runningTweens() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->orphaned(); }));
}

// ---------------------------------------------------------------- touch

namespace {
// The clip that takes a touch at stage point p within c (whose parent maps its local units to
// the stage by `parent`). `proxy` is the outermost ancestor that keeps its children from taking
// touches: it takes any touch of its subtree in their place.
Clip* hitIn(Clip* c, const Transform& parent, Point p, Clip* proxy) {
  if (!c->visible || !c->alive()) return nullptr;
  if (c->scaleX == 0 || c->scaleY == 0) return nullptr;
  if (proxy && !proxy->mouseEnabled) return nullptr;
  if (!proxy && !c->mouseChildren && !c->mouseEnabled) return nullptr;  // takes nothing at all
  Transform t = parent.then(c->localTransform());
  Point local = t.invert(p);
  const Symbol* s = c->symbol();
  if (s && s->mask) {
    const Rect& m = *s->mask;
    if (local.x < m.x || local.y < m.y || local.x > m.right() || local.y > m.bottom()) return nullptr;
  }
  Clip* childProxy = proxy ? proxy : (c->mouseChildren ? nullptr : c);
  auto& kids = c->children();
  for (size_t i = kids.size(); i-- > 0;)
    if (Clip* r = hitIn(kids[i].get(), t, p, childProxy)) return r;
  if (c->hitsOwnArt(local)) {
    Clip* taker = proxy ? proxy : c;
    if (taker->mouseEnabled) return taker;
  }
  return nullptr;
}
}  // namespace

Clip* Stage::hitTest(Point p) const {
  // The top layer holds the root and above it the overlay, so the overlay is hit first.
  return hitIn(top_.get(), Transform{}, p, nullptr);
}

bool Stage::handCursorAt(Point p) const {
  const Clip* hit = hitTest(p);
  return hit && hit->nearestListener();
}

namespace {
void bubble(Clip* target, TouchKind kind, Point p) {
  std::vector<Ref<Clip>> chain;
  for (Clip* c = target; c; c = c->parent()) chain.emplace_back(c);
  TouchEvent e{kind, target, target, p};
  for (auto& r : chain)
    if (Clip* c = r.get()) {
      e.currentTarget = c;
      c->dispatch(e);
    }
}
}  // namespace

void Stage::touchDown(Point p) {
  ++depth_;
  ++revision_;
  pointer_ = p;
  Clip* target = hitTest(p);
  pressed_ = target;
  if (target) bubble(target, TouchKind::Press, p);
  --depth_;
  collect();
}

void Stage::touchMove(Point p) { pointer_ = p; }

void Stage::touchUp(Point p) {
  ++depth_;
  ++revision_;
  pointer_ = p;
  Clip* pressed = pressed_.get();
  pressed_.reset();
  if (pressed && hitTest(p) == pressed) bubble(pressed, TouchKind::Click, p);
  --depth_;
  collect();
}

}  // namespace rt
