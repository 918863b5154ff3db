// A clip: a node of the display tree with a timeline of numbered, labelled frames, a script per
// frame, children placed on spans of frames, display properties and touch listeners.
//
// Order of a frame change (showFrame), documented because the game relies on it:
//   1. the clip's current frame becomes the new frame;
//   2. timeline children whose span does not hold the new frame are destroyed;
//   3. children placed on the new frame that do not exist yet are created (each built with its
//      own frame-1 children, recursively; no script runs yet) and bound to the owner's fields;
//      motion keys of placements are applied;
//   4. the clip's script of the new frame runs: every child placed on that frame exists and can
//      be addressed by instance name;
//   5. the first-frame scripts of the new children run, parent before child, in stacking order.
//      A child that was already sent to another frame (by step 4) does not run its frame-1
//      script: the jump ran the target frame's script instead.
// Showing a frame from inside a frame script runs the target frame's script at once (nested);
// the calling script continues after the call but is not run again. Showing the frame the clip
// is already on does nothing (no script, no rebuild).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/content.h"
#include "rt/geom.h"

namespace rt {

class Stage;
class Clip;

struct GlowFilter {
  Argb color = 0xFFFFFFFF;
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;
};

enum class TouchKind { Press, Click };

struct TouchEvent {
  TouchKind kind;
  Clip* target = nullptr;         // the clip that took the touch
  Clip* currentTarget = nullptr;  // the clip whose listener runs (target or an ancestor)
  Point stage;                    // touch point in stage coordinates
};

using TouchHandler = std::function<void(TouchEvent&)>;

// Weak reference to a clip: get() is null once the clip has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c);  // NOLINT: implicit from a raw pointer
  T* get() const;
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { p_.reset(); }

 private:
  std::weak_ptr<Clip> p_;
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip();
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // ---- identity
  const std::string& name() const { return name_; }
  const std::string& className() const;  // the symbol's name ("" for a clip made in code)
  const Symbol* symbol() const { return symbol_; }
  Clip* parent() const { return parent_; }
  Stage* stage() const { return stage_; }
  bool alive() const { return !dead_; }

  // ---- timeline
  void play();
  void stop();
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void nextFrame();  // shows the next frame and stops (stays on the last)
  void prevFrame();
  int currentFrame() const { return frame_; }
  // The label of the current frame, or of the nearest labelled frame before it; empty if none.
  std::string currentLabel() const;
  int totalFrames() const;
  bool isPlaying() const { return playing_; }
  // True once a playing clip has wrapped from its last frame to frame 1 (cleared by play/goto).
  bool hasWrapped() const { return wrapped_; }
  int frameOfLabel(const std::string& label) const;  // 0 when unknown

  // Registers the script of a frame (1-based). Replaces an earlier one.
  void addFrameScript(int frame, std::function<void()> script);
  template <class T>
  void addFrameScript(int frame, void (T::*method)()) {
    T* self = static_cast<T*>(this);
    addFrameScript(frame, [self, method] { (self->*method)(); });
  }

  // ---- children
  Clip* child(const std::string& name) const;  // first child with that instance name
  template <class T>
  T* childAs(const std::string& name) const {
    return dynamic_cast<T*>(child(name));
  }
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  int getChildIndex(const Clip* c) const;  // -1 when not a child
  void setChildIndex(Clip* c, int index);  // index clamped to 0..numChildren-1
  void bringToTop(Clip* c) { setChildIndex(c, numChildren() - 1); }
  // Adds a clip made in code (not owned by the timeline; never removed by frame changes). A
  // clip that has a parent moves here. Its pending first scripts run now.
  Clip* addChild(std::shared_ptr<Clip> c);
  // Destroys a child. A timeline child removed this way comes back only after the parent has
  // shown a frame outside its span and then one inside it again.
  void removeChild(Clip* c);

  // Binds a field to the child of that instance name: set when the child is created, null when
  // it is destroyed. `first`/`last` name the frames on which the class uses it (0 = any); the
  // content check uses them.
  template <class T>
  void bind(const std::string& name, T*& field, int first = 0, int last = 0) {
    T** slot = &field;
    addBinding(name, first, last, [slot](Clip* c) { *slot = c ? dynamic_cast<T*>(c) : nullptr; },
               [](Clip* c) { return dynamic_cast<T*>(c) != nullptr; });
  }
  struct Binding {
    std::string name;
    int first = 0, last = 0;
    std::function<void(Clip*)> set;
    std::function<bool(Clip*)> accepts;
  };
  const std::vector<Binding>& bindings() const { return bindings_; }

  // Declares an instance the class reaches by name below its children, such as
  // child("drawer")->child("latch")->child("pin"): `path` is instance names joined by '/',
  // relative to this clip ("drawer/latch/pin"). The first name must be placed on this clip's
  // frames first..last (`last` 0: frame `first` alone; `first` 0: on some frame), and each
  // further name somewhere (on any frame) in the symbol placed under the name before it; every
  // such placement must lead on to the end of the path. Only the content check reads these
  // (nothing changes at run time); a name the class holds in a field is declared with bind.
  // (Named require, not requires: that word is a keyword from C++20 on.)
  void require(const std::string& path, int first = 0, int last = 0) {
    requirements_.push_back({path, first, last});
  }
  struct Requirement {
    std::string path;
    int first = 0, last = 0;
  };
  const std::vector<Requirement>& requirements() const { return requirements_; }

  // Declares a label or a frame number the class shows or plays on this clip (gotoAndStop,
  // gotoAndPlay, the outcomes of its spots). A jump to a label the symbol does not have does
  // nothing at all, so the content check reads these and refuses a symbol that lacks one. Like
  // require, they change nothing at run time.
  void requireLabel(const std::string& label) { requiredLabels_.push_back(label); }
  void requireFrame(int frame) { requiredFrames_.push_back(frame); }
  const std::vector<std::string>& requiredLabels() const { return requiredLabels_; }
  const std::vector<int>& requiredFrames() const { return requiredFrames_; }
  // The frames that have a script (the content check refuses one outside the symbol's frames).
  std::vector<int> scriptedFrames() const;

  // ---- display properties
  double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;   // false: takes no touch itself
  bool mouseChildren = true;  // false: no descendant takes a touch (the clip may)
  bool buttonMode = false;    // hand cursor while it has listeners
  std::optional<GlowFilter> glow;

  Transform localTransform() const { return {scaleX, scaleY, x, y}; }
  Transform globalTransform() const;  // local → stage
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Bounds of what the clip and its visible descendants draw, in `space`'s coordinates (the
  // stage's when null). Empty when it draws nothing.
  Rect getBounds(const Clip* space = nullptr) const;
  // The part of the clip's stage bounds that can be seen: clipped by ancestor masks and the
  // stage; empty when it, or an ancestor, is invisible.
  Rect visibleBounds() const;
  // True when it and every ancestor are visible.
  bool visibleOnStage() const;
  // Hit test against what the clip itself draws on its current frame (not its children),
  // with a point in the clip's local coordinates.
  virtual bool hitsOwnArt(Point local) const;
  // Local bounds of its own art on the current frame.
  virtual Rect ownBounds() const;

  // ---- touch
  // Adding the same (kind, key) twice has no further effect. Member-function overloads use
  // (object, method) as the key.
  void addListener(TouchKind kind, const std::string& key, TouchHandler h);
  template <class T>
  void addListener(TouchKind kind, T* obj, void (T::*method)(TouchEvent&)) {
    addListener(kind, methodKey(obj, method), [obj, method](TouchEvent& e) { (obj->*method)(e); });
  }
  void removeListener(TouchKind kind, const std::string& key);
  template <class T>
  void removeListener(TouchKind kind, T* obj, void (T::*method)(TouchEvent&)) {
    removeListener(kind, methodKey(obj, method));
  }
  void removeAllListeners();
  bool hasListener(TouchKind kind) const;
  bool hasAnyListener() const { return hasListener(TouchKind::Press) || hasListener(TouchKind::Click); }
  // The clip a touch on this one reaches first as it bubbles up: this clip or its nearest
  // ancestor that listens; null when none does.
  const Clip* nearestListener() const {
    for (const Clip* c = this; c; c = c->parent())
      if (c->hasAnyListener()) return c;
    return nullptr;
  }
  // Runs this clip's listeners of the event's kind (used by the stage's dispatch).
  void dispatch(TouchEvent& e);

  // ---- words for assistive technology
  // The name a screen reader gives the clip as a control. A fixed name, or a function asked each
  // time the name is read, for a name that follows the clip's state (a dial's number). Empty when
  // none was given: frontends then fall back on the words the clip draws (wordsOf).
  void setAccessibleName(std::string name);
  void setAccessibleName(std::function<std::string()> namer);
  std::string accessibleName() const;
  bool hasAccessibleName() const { return static_cast<bool>(namer_); }

  // ---- dynamic properties (the content's editors attach numbers such as `num` or `id`)
  void setVar(const std::string& k, double v) { vars_[k] = v; }
  double var(const std::string& k, double fallback = 0) const;
  bool hasVar(const std::string& k) const { return vars_.count(k) != 0; }

  // ---- helpers
  Clip* findDescendant(const std::string& name) const;  // depth-first, stacking order
  std::string path() const;                              // instance names from the root, '/'-joined

  template <class M>
  static std::string methodKey(const void* obj, M method) {
    std::string k(reinterpret_cast<const char*>(&obj), sizeof(obj));
    k.append(reinterpret_cast<const char*>(&method), sizeof(method));
    return k;
  }

 protected:
  // Called once the clip has been built (children of frame 1 exist, bindings set), before any
  // script runs. Classes may override it for set-up that needs their children.
  virtual void onBuilt() {}

 private:
  friend class Stage;
  void addBinding(const std::string& name, int first, int last, std::function<void(Clip*)> set,
                  std::function<bool(Clip*)> accepts);
  void showFrame(int frame);
  void rebuildChildren(int frame, std::vector<Clip*>& created);
  void applyMotion(int frame);
  void runPendingInit();
  void runChildrenPendingInit();
  void markDead();
  void setBindingFor(Clip* c, bool present);
  void runScript(int frame);
  void destroyChild(Clip* c);
  void detachChild(Clip* c);
  void adoptStage(Stage* s);

  std::string name_;
  const Symbol* symbol_ = nullptr;
  Clip* parent_ = nullptr;
  Stage* stage_ = nullptr;
  std::vector<std::shared_ptr<Clip>> children_;
  std::map<int, std::function<void()>> scripts_;
  std::vector<Binding> bindings_;
  std::vector<Requirement> requirements_;
  std::vector<std::string> requiredLabels_;
  std::vector<int> requiredFrames_;
  struct Listener {
    TouchKind kind;
    std::string key;
    TouchHandler handler;
  };
  std::vector<Listener> listeners_;
  std::map<std::string, double> vars_;
  std::function<std::string()> namer_;
  int frame_ = 1;
  int placementIndex_ = -1;  // index into the parent's symbol placements; -1 = added in code
  bool playing_ = false;
  bool wrapped_ = false;
  bool initPending_ = false;
  bool dead_ = false;
  int scriptDepth_ = 0;
  // Placements whose child code removed or moved away: not rebuilt until their span is left.
  std::vector<int> removedPlacements_;
};

// A dynamic text field: a clip whose symbol has a text style.
class TextField : public Clip {
 public:
  std::string text;
  TextStyle style;
  Rect ownBounds() const override;
  bool hitsOwnArt(Point local) const override;
};

// The words a clip draws as it shows now, in stacking order: the text shapes of its art on its
// current frame (those not see-through) and the text of a text field, its visible descendants'
// included unless `descendants` is false. Each piece trimmed, with its size and weight; empty
// pieces left out.
struct DrawnWords {
  std::string text;
  double size = 16;
  bool bold = false;
};
std::vector<DrawnWords> wordsOf(const Clip& c, bool descendants = true);
// The words a symbol's own art draws on a frame, shown or not (a frame the clip is not on yet):
// its text shapes that are not see-through, in stacking order, trimmed, empty ones left out.
std::vector<DrawnWords> wordsOnFrame(const Symbol& s, int frame);

template <class T>
Ref<T>::Ref(T* c) {
  if (c) p_ = c->weak_from_this();  // a clip not owned by a shared_ptr gives a null Ref
}
template <class T>
T* Ref<T>::get() const {
  auto s = p_.lock();
  if (!s || !s->alive()) return nullptr;
  return static_cast<T*>(s.get());
}

// Makes clip objects for symbols: a symbol with a registered class gets that class; any other
// symbol a plain Clip (or a TextField when it has a text style).
class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;
  void add(const std::string& symbol, Factory f);
  template <class T>
  void add(const std::string& symbol) {
    add(symbol, [] { return std::make_shared<T>(); });
  }
  bool has(const std::string& symbol) const { return factories_.count(symbol) != 0; }
  std::shared_ptr<Clip> make(const Symbol& s) const;
  const std::map<std::string, Factory>& factories() const { return factories_; }

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace rt
