// The stage: owns the display tree, the one clock, timers, tweens and touch dispatch.
//
// One clock drives everything. A frontend calls advance(ms): real elapsed time in the window
// and the web page, simulated time in the headless driver and in tests. Within advance, events
// run in time order; at equal times the order is:
//   1. one-shot and repeating timers due at that time (in due order, then creation order);
//   2. tween completions due at that time (values set to their end, then the callback);
//   3. the frame tick, when that time is a frame boundary (every 1000/kFps ms): running tweens
//      take their current values, then every playing clip advances one frame (clips in
//      depth-first stacking order, as they were at the start of the tick).
// Touch input is delivered between advances. Destroyed clips are freed after each advance and
// each touch, so raw pointers stay valid until the current call returns. Timers that act on a
// clip should name it as their owner. Timers and tweens hold their clips weakly: a clip that is
// freed without being destroyed on stage (made by create() and let go, never added, or inside a
// made parent that was let go) takes its tweens and owned timers with it, unrun. advance()
// called from inside a callback does nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/clip.h"
#include "rt/content.h"

namespace rt {

// The document frame rate, kept in one place.
constexpr int kFps = 30;

// The stage's size in stage units, kept in one place: the content is drawn for it, the window
// opens at it and the page's canvas starts at it; both stretch it to whatever they are given.
constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;

enum class Easing {
  Linear,
  SineIn,
  BounceOut,
  BackOut,  // overshoot s = 1.70158
  Default,  // quadratic ease-out
};
double ease(Easing e, double p);  // p in 0..1 → eased progress

// Target values of a tween; unset ones are not animated.
struct TweenTo {
  std::optional<double> x, y, scaleX, scaleY, alpha;
  std::optional<Point> through;  // position moves along a curve through this point (midway)
  TweenTo& setX(double v) { x = v; return *this; }
  TweenTo& setY(double v) { y = v; return *this; }
  TweenTo& setXY(double vx, double vy) { x = vx; y = vy; return *this; }
  TweenTo& setScale(double v) { scaleX = v; scaleY = v; return *this; }
  TweenTo& setAlpha(double v) { alpha = v; return *this; }
  TweenTo& setThrough(Point p) { through = p; return *this; }
};

using TimerId = int64_t;
using TweenId = int64_t;

class Stage {
 public:
  Stage(const Library& lib, const ClassRegistry& classes, double width = kStageWidth, double height = kStageHeight);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  double width() const { return width_; }
  double height() const { return height_; }
  const Library& library() const { return lib_; }
  const ClassRegistry& classes() const { return classes_; }

  // ---- the tree
  // Creates the root clip from a symbol and shows its frame 1 (scripts run). Replaces any root.
  Clip* setRoot(const std::string& symbol);
  Clip* root() const;
  // A layer drawn above the root and hit first, for platform overlays (simulated ads etc.).
  // It is not affected by the game's input lock on the root.
  Clip* overlay() const;
  // Builds a clip of a symbol (with its frame-1 children), not yet on stage and no script run.
  // Add it with Clip::addChild; its frame-1 scripts then run when it is added. An unknown
  // symbol gives an empty clip of that instance name (and a line on stderr).
  std::shared_ptr<Clip> create(const std::string& symbol, const std::string& instanceName = "");

  // ---- the clock
  double now() const;        // ms since the stage was made
  void advance(double ms);   // runs everything due up to now + ms
  void advanceFrame();       // advance to the next frame boundary
  int64_t frameCount() const { return frameCount_; }

  // ---- timers (owner: the timer is dropped when that clip is destroyed or freed; an owner
  // that is dead, or not held by a shared_ptr as every clip the stage makes is, gives 0)
  TimerId setTimeout(double ms, std::function<void()> fn, Clip* owner = nullptr);
  TimerId setInterval(double ms, std::function<void()> fn, Clip* owner = nullptr);
  // A one-shot timer for work of the game's own that goes on in the background (a spaced
  // re-request): it runs as any other, but pendingTimeouts() does not count it.
  TimerId setBackgroundTimeout(double ms, std::function<void()> fn, Clip* owner = nullptr);
  void clearTimer(TimerId id);
  bool timerActive(TimerId id) const;
  int pendingTimeouts() const;  // one-shot timers not yet fired, background ones left out

  // ---- tweens
  // Animates `target` from its current values to `to` over `ms`. A new tween of a property
  // replaces a running one of the same property on the same target: the old tween stops
  // animating that property, and is dropped without its callback once it animates nothing.
  // A tween whose target is destroyed or freed is dropped without its callback. A target that
  // is dead, or not held by a shared_ptr, gives 0.
  TweenId tween(Clip* target, const TweenTo& to, double ms, Easing e = Easing::Default,
                std::function<void()> done = {});
  void stopTweens(Clip* target);
  int runningTweens() const;

  // ---- touch (stage coordinates)
  void touchDown(Point p);
  void touchMove(Point p);
  void touchUp(Point p);
  Point pointer() const { return pointer_; }
  // The clip that would take a touch at p: the topmost visible clip that draws there, can take
  // touches (mouseEnabled) and whose ancestors let their children take touches; an ancestor with
  // mouseChildren false takes it in its place when it can. Null when none.
  Clip* hitTest(Point p) const;
  // Whether a hand cursor shows at p (the touch target or an ancestor has listeners and
  // buttonMode, or has listeners at all).
  bool handCursorAt(Point p) const;

  // ---- the back key (a keyboard's Escape)
  // A screen of the game may have a Back of its own (a close-up's back button): the game names
  // the control that Back is on the screen shown now, and a frontend offers the back key to it
  // first, as a phone offers its back key to the app before leaving it. The frontend taps that
  // control through its touch path; only when the game names none does the key go on to the
  // app's own handling. Null when no handler is set or the screen has no Back of its own.
  void setBackControl(std::function<Clip*()> find) { backControl_ = std::move(find); }
  Clip* backControl() const { return backControl_ ? backControl_() : nullptr; }

  // ---- words for assistive technology
  // A line for a screen reader to say (politely: after what it is saying). Queued until a
  // frontend takes the lines; of a queue nobody takes, the latest kMaxAnnouncements stay.
  static constexpr size_t kMaxAnnouncements = 64;
  void announce(std::string line);
  // A look at the screen that the game may register to put into words what changed there (a
  // line that came or went); takeAnnouncements runs it first. Frontends take the lines only after
  // a step in which something ran, so a still screen runs nothing.
  void setNarrator(std::function<void()> look) { narrator_ = std::move(look); }
  // The lines said since the last call, oldest first.
  std::vector<std::string> takeAnnouncements();
  // Names the game gives by rule rather than clip by clip (every hotspot by its close-up's
  // title): asked for a clip that has no accessible name of its own; empty for none.
  void setDescriber(std::function<std::string(const Clip&)> describe) { describer_ = std::move(describe); }
  // The clip's own accessible name, else the describer's; empty when neither names it.
  std::string describe(const Clip& c) const;

  // ---- state for the driver's settle
  // Clips that play and have not wrapped yet.
  int playingClips() const;

  // ---- what shows, for frontends that draw only on change
  // A count that moves on whenever something ran that may change what shows: a frame change,
  // a child added, removed or restacked, a tween step or completion, a timer, a touch. The same
  // count means nothing was touched since; frontends call markChanged() after delivering
  // platform events (lifecycle, network) whose handlers may set display properties.
  uint64_t revision() const { return revision_; }
  void markChanged() { ++revision_; }
  // The clock time (ms) at which the next event is due: a timer, a tween's step or end, or a
  // frame of a clip that plays more than one frame. Infinity when nothing is pending.
  double nextDue() const;
  // The clock time of the next frame tick while one is wanted: a tween runs or a clip plays
  // more than one frame. Infinity when none is: then only a timer (or input) can change what
  // shows, and a frontend that draws in the display's frames need ask for none until then.
  double nextFrameDue() const;

  // Called by Clip; not for game code.
  void clipDestroyed(Clip* c);
  void retire(std::shared_ptr<Clip> c);

 private:
  struct Timer;
  struct Tween;
  void runDue(double t);
  void frameTick();
  void collect();
  void applyTween(Tween& tw, double t);
  void dropOrphans();  // timers and tweens whose clip has been freed
  double nextFrameTime() const;

  const Library& lib_;
  const ClassRegistry& classes_;
  double width_, height_;
  std::shared_ptr<Clip> top_;  // holds root and overlay
  std::shared_ptr<Clip> root_;
  std::shared_ptr<Clip> overlay_;
  double now_ = 0;
  int64_t frameCount_ = 0;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  int64_t nextId_ = 1;
  std::vector<std::shared_ptr<Clip>> graveyard_;
  Point pointer_;
  Ref<Clip> pressed_;
  std::function<Clip*()> backControl_;
  int depth_ = 0;
  int buildDepth_ = 0;
  uint64_t revision_ = 0;
  std::vector<std::string> announced_;
  std::function<void()> narrator_;
  std::function<std::string(const Clip&)> describer_;
};

}  // namespace rt
