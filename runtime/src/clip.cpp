// Clips: timelines, children per frame span, bindings, display properties, listeners.
#include "rt/clip.h"

#include <algorithm>

#include "art.h"
#include "rt/stage.h"

namespace rt {
namespace {
// A chain of jumps deeper than this is a loop in the content (frame A shows B shows A ...); the
// innermost jump is then ignored instead of overflowing the stack.
constexpr int kMaxScriptDepth = 64;

// Undoes a scale followed by a move: sx = 2, tx = 10 maps 10 to 30, and the inverse, 0.5 and -5,
// maps 30 back to 10. A zero scale cannot be undone; it yields 0 rather than a division by zero.
Transform inverse(const Transform& t) {
  double ix = t.sx != 0 ? 1 / t.sx : 0, iy = t.sy != 0 ? 1 / t.sy : 0;
  return {ix, iy, -t.tx * ix, -t.ty * iy};
}
}  // namespace

Clip::Clip() = default;
Clip::~Clip() {
  // Children kept alive elsewhere must not reach a parent that is gone.
  for (auto& c : children_)
    if (c && c->parent_ == this) c->parent_ = nullptr;
}

const std::string& Clip::className() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string none;
  return symbol_ ? symbol_->name : none;
}

// ---------------------------------------------------------------- timeline

int Clip::totalFrames() const {
  // At least 1, since showFrame clamps to the range 1 to totalFrames() and the upper end must not
  // fall below the lower one.
  if (symbol_) return std::max(1, symbol_->frames);
  // A clip made in code has as many frames as its highest scripted frame.
  return scripts_.empty() ? 1 : std::max(1, scripts_.rbegin()->first);
}

// Frames count from 1, so 0 is free to mean that no such label exists.
int Clip::frameOfLabel(const std::string& label) const {
  if (!symbol_) return 0;
  auto it = symbol_->labels.find(label);
  return it == symbol_->labels.end() ? 0 : it->second;
}

// Picks the label with the highest frame at or before the current one. With labels on 1 and 10,
// frame 7 still reports the label of frame 1.
std::string Clip::currentLabel() const {
  if (!symbol_) return {};
  int best = 0;
  std::string name;
  for (const auto& [l, f] : symbol_->labels) {
    if (f <= frame_ && f > best) {
      best = f;
      name = l;
    }
  }
  return name;
}

void Clip::play() {
  playing_ = true;
  wrapped_ = false;
}
void Clip::stop() { playing_ = false; }

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  wrapped_ = false;
  showFrame(frame);
}
// An unknown label changes nothing: the clip does not jump, and it keeps playing if it was.
void Clip::gotoAndStop(const std::string& label) {
  if (int f = frameOfLabel(label)) gotoAndStop(f);
}
void Clip::gotoAndPlay(int frame) {
  // Set before the jump, so a stop() in the script of the target frame has the last word.
  playing_ = true;
  wrapped_ = false;
  showFrame(frame);
}
void Clip::gotoAndPlay(const std::string& label) {
  if (int f = frameOfLabel(label)) gotoAndPlay(f);
}
// Stops the clip even on the last frame, where it stays put instead of wrapping to frame 1.
void Clip::nextFrame() {
  playing_ = false;
  if (frame_ < totalFrames()) showFrame(frame_ + 1);
}
void Clip::prevFrame() {
  playing_ = false;
  if (frame_ > 1) showFrame(frame_ - 1);
}

// An empty function removes the frame's script. Adding one does not run it, even for the frame now
// shown, but in a clip without a symbol it can change totalFrames().
void Clip::addFrameScript(int frame, std::function<void()> script) {
  if (script)
    scripts_[frame] = std::move(script);
  else
    scripts_.erase(frame);
}

std::vector<int> Clip::scriptedFrames() const {
  std::vector<int> v;
  for (const auto& [f, fn] : scripts_) v.push_back(f);
  return v;
}

// Shared by frame changes and first scripts. The depth counter goes up around the call, so a
// script that jumps, and so starts another script, is counted as nested.
void Clip::runScript(int frame) {
  auto it = scripts_.find(frame);
  if (it == scripts_.end() || scriptDepth_ >= kMaxScriptDepth) return;
  auto fn = it->second;  // the script may replace itself
  ++scriptDepth_;
  fn();
  --scriptDepth_;
}

// The common path of all jumps. Children enter and leave and get their motion values first, so the
// frame's script finds them in place; then that script runs, and last the first scripts of the
// children.
void Clip::showFrame(int frame) {
  if (dead_) return;
  frame = std::clamp(frame, 1, totalFrames());
  // A jump to the frame already shown does not run its script again or rebuild its children.
  if (frame == frame_) return;
  // Checked before anything changes, so an ignored jump leaves frame and children as they were
  // instead of showing a frame whose script was skipped.
  if (scriptDepth_ >= kMaxScriptDepth) return;
  initPending_ = false;  // a jump before the first script replaces the frame-1 script
  frame_ = frame;
  if (stage_) stage_->markChanged();
  std::vector<Clip*> created;
  rebuildChildren(frame, created);
  applyMotion(frame);
  runScript(frame);
  // The script may have destroyed this clip, whose children are then dead as well.
  if (dead_) return;
  runChildrenPendingInit();
}

void Clip::runPendingInit() {
  if (dead_) return;
  if (initPending_) {
    // Cleared before the call, so that a script that leads back here does not start itself a
    // second time.
    initPending_ = false;
    runScript(frame_);
    if (dead_) return;
  }
  runChildrenPendingInit();
}

// First scripts of children that have not run one yet (new ones and, after a jump during set-up,
// kept ones), parent before child, in stacking order.
void Clip::runChildrenPendingInit() {
  if (std::any_of(children_.begin(), children_.end(), [](auto& c) { return c->initPending_; })) {
    // Scripts may add, remove or reorder children, which would upset a loop over children_ itself.
    // The copy also keeps each child in memory, and the conditions are tested anew before each one
    // runs.
    auto kids = children_;
    for (auto& k : kids)
      if (k->alive() && k->parent_ == this && k->initPending_) k->runPendingInit();
  }
}

// Brings the timeline children in line with the frame: those whose span has ended are destroyed,
// those that stay are kept as they are with their state, and missing ones are created. First
// scripts do not run here; showFrame starts them once the whole frame is set up.
void Clip::rebuildChildren(int frame, std::vector<Clip*>& created) {
  if (!symbol_ || symbol_->children.empty()) return;
  const auto& pl = symbol_->children;
  // Leave: timeline children whose span no longer holds the frame.
  std::vector<char> present(pl.size(), 0);
  // Backwards, because destroyChild erases from children_ and would shift entries still to be
  // visited.
  for (size_t i = children_.size(); i-- > 0;) {
    // Destroying a child also calls binding setters, which may shorten the list further.
    if (i >= children_.size()) continue;
    Clip* c = children_[i].get();
    int idx = c->placementIndex_;
    // Children added by code carry the index -1; the timeline neither removes them nor counts them
    // as filling a placement.
    if (idx < 0 || idx >= static_cast<int>(pl.size())) continue;
    if (frame < pl[idx].first || frame > pl[idx].last)
      destroyChild(c);
    else
      present[idx] = 1;
  }
  // Placements whose child code took away stay empty while the span holds.
  removedPlacements_.erase(std::remove_if(removedPlacements_.begin(), removedPlacements_.end(),
                                          [&](int idx) {
                                            if (idx < 0 || idx >= static_cast<int>(pl.size())) return true;
                                            // Once the span is left, the placement is forgotten
                                            // and may be filled again. A child on frames 5 to 10
                                            // that code removes on 7 stays away on 8, but after a
                                            // visit to frame 11 a jump to 5 creates it anew.
                                            if (frame < pl[idx].first || frame > pl[idx].last) return true;
                                            present[idx] = 1;
                                            return false;
                                          }),
                           removedPlacements_.end());
  // New children come from the stage, so without one a clip can lose timeline children but gain
  // none.
  if (!stage_) return;
  // Enter: placements on this frame without a child yet, each above the timeline children of
  // the placements before it.
  for (size_t i = 0; i < pl.size(); ++i) {
    const Placement& p = pl[i];
    if (present[i] || frame < p.first || frame > p.last) continue;
    std::shared_ptr<Clip> c = stage_->create(p.symbol, p.name);
    // The placement stays empty for now; as present is rebuilt on each call, the next frame shown
    // tries again.
    if (!c) continue;
    c->x = p.x;
    c->y = p.y;
    c->scaleX = p.scaleX;
    c->scaleY = p.scaleY;
    c->alpha = p.alpha;
    c->visible = p.visible;
    c->buttonMode = p.button;
    c->mouseEnabled = p.mouseEnabled;
    c->mouseChildren = p.mouseChildren;
    // Marks the clip as a timeline child; leaving, motion and stacking go by this index.
    c->placementIndex_ = static_cast<int>(i);
    c->parent_ = this;
    size_t pos = 0;
    for (size_t j = 0; j < children_.size(); ++j) {
      int idx = children_[j]->placementIndex_;
      // The last match wins. With the children of placements 0 and 2 and one added by code,
      // placement 1 goes in at position 1, just above 0 and below the other two.
      if (idx >= 0 && idx < static_cast<int>(i)) pos = j + 1;
    }
    children_.insert(children_.begin() + static_cast<long>(pos), c);
    created.push_back(c.get());
    // Bindings are set before scripts run, so a frame script can already use the field.
    setBindingFor(c.get(), true);
  }
}

// Runs on each frame change, after rebuildChildren. A property with keys is written again every
// time, so a value set by code lasts until the next frame shown.
void Clip::applyMotion(int frame) {
  if (!symbol_) return;
  const auto& pl = symbol_->children;
  for (auto& cp : children_) {
    Clip* c = cp.get();
    int idx = c->placementIndex_;
    if (idx < 0 || idx >= static_cast<int>(pl.size())) continue;
    const Placement& p = pl[idx];
    if (p.keys.empty()) continue;
    // Per property: the keys that set it, interpolated linearly; the placement's value stands
    // in for keys that leave it unset. Before the first key and after the last, they hold.
    auto value = [&](std::optional<double> MotionKey::*field, double base, double& out) {
      bool any = false;
      for (const auto& k : p.keys) any = any || (k.*field).has_value();
      // A property that no key sets is left alone, so changes made by code persist even if other
      // properties of the same child move.
      if (!any) return;
      const MotionKey* a = nullptr;
      const MotionKey* b = nullptr;
      for (const auto& k : p.keys) {
        // a becomes the last key at or before the frame, b the first at or after it. At least one
        // exists, because the list of keys is not empty.
        if (k.frame <= frame && (!a || k.frame >= a->frame)) a = &k;
        if (k.frame >= frame && (!b || k.frame < b->frame)) b = &k;
      }
      auto val = [&](const MotionKey* k) { return (k->*field).value_or(base); };
      if (!a) out = val(b);
      else if (!b || b->frame == a->frame) out = val(a);
      else {
        // With x = 0 on frame 1 and x = 100 on frame 11, frame 6 gives t = 5 / 10 and x = 50.
        // Equal frames were handled above, so the divisor is not zero.
        double t = double(frame - a->frame) / double(b->frame - a->frame);
        out = val(a) + (val(b) - val(a)) * t;
      }
    };
    value(&MotionKey::x, p.x, c->x);
    value(&MotionKey::y, p.y, c->y);
    value(&MotionKey::scaleX, p.scaleX, c->scaleX);
    value(&MotionKey::scaleY, p.scaleY, c->scaleY);
    value(&MotionKey::alpha, p.alpha, c->alpha);
  }
}

// ---------------------------------------------------------------- children

Clip* Clip::child(const std::string& name) const {
  // The lowest live child of that name wins. Dead ones are skipped, which setBindingFor needs when
  // markDead asks for a replacement while the dead child is still in the list.
  for (auto& c : children_)
    if (c->name_ == name && !c->dead_) return c.get();
  return nullptr;
}

// The other child methods also use -1 as their test that c does not belong to this clip.
int Clip::getChildIndex(const Clip* c) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) return static_cast<int>(i);
  return -1;
}

void Clip::setChildIndex(Clip* c, int index) {
  int from = getChildIndex(c);
  if (from < 0) return;
  // The index is the final position, after the clip has been taken out: moving A to 2 in A, B, C
  // gives B, C, A. Values out of range go to the nearest end.
  index = std::clamp(index, 0, numChildren() - 1);
  if (index == from) return;
  auto keep = children_[from];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, keep);
  if (stage_) stage_->markChanged();
}

// Passes the stage down the subtree, but stops at a clip that already has it without looking at
// its children.
void Clip::adoptStage(Stage* s) {
  if (stage_ == s) return;
  stage_ = s;
  for (auto& c : children_) c->adoptStage(s);
}

Clip* Clip::addChild(std::shared_ptr<Clip> c) {
  if (!c || c.get() == this || c->dead_) return nullptr;
  // Walks up from this clip; if c is one of its ancestors, adding it would close a ring, and the
  // walks along parent_ would not end.
  for (Clip* a = this; a; a = a->parent_)
    if (a == c.get()) return nullptr;  // would make a loop
  // A clip has one parent at a time. Adding a child again to the same parent therefore moves it to
  // the top.
  if (c->parent_) c->parent_->detachChild(c.get());
  c->parent_ = this;
  // From now on the clip belongs to code, and the timeline of its new parent leaves it alone.
  c->placementIndex_ = -1;
  if (stage_) c->adoptStage(stage_);
  children_.push_back(c);
  if (stage_) stage_->markChanged();
  setBindingFor(c.get(), true);
  // Last, so that the first script already finds its parent, the stage and the binding in place.
  c->runPendingInit();
  return c.get();
}

// Takes a child out without destroying it, so it can be added elsewhere. Noting its placement
// keeps rebuildChildren from creating a second one while the span lasts.
void Clip::detachChild(Clip* c) {
  int i = getChildIndex(c);
  if (i < 0) return;
  if (c->placementIndex_ >= 0) removedPlacements_.push_back(c->placementIndex_);
  // Holds the clip in memory until the end of this method, even if the list had the last
  // reference.
  auto keep = children_[i];
  children_.erase(children_.begin() + i);
  if (stage_) stage_->markChanged();
  setBindingFor(c, false);
  c->parent_ = nullptr;
}

void Clip::removeChild(Clip* c) {
  if (getChildIndex(c) < 0) return;
  // Noted here and not in destroyChild, which the timeline also uses for children whose span has
  // ended; those must be able to return.
  if (c->placementIndex_ >= 0) removedPlacements_.push_back(c->placementIndex_);
  destroyChild(c);
}

void Clip::destroyChild(Clip* c) {
  int i = getChildIndex(c);
  if (i < 0) return;
  // Keeps c valid after the erase, for the steps below and for the hand-over to the stage.
  std::shared_ptr<Clip> keep = children_[i];
  children_.erase(children_.begin() + i);
  if (stage_) stage_->markChanged();
  c->markDead();
  setBindingFor(c, false);
  // The clip stays in memory (with its parent pointer) until the stage's current call returns,
  // so a script still running inside it is safe.
  if (stage_) stage_->retire(std::move(keep));
}

// Marks the whole subtree, children before their parent, and tells the stage about each clip. The
// flag set first makes a repeated call do nothing. The children stay in the list; callers test
// alive().
void Clip::markDead() {
  if (dead_) return;
  dead_ = true;
  playing_ = false;
  for (auto& c : children_) {
    c->markDead();
    setBindingFor(c.get(), false);
  }
  if (stage_) stage_->clipDestroyed(this);
}

void Clip::addBinding(const std::string& name, int first, int last, std::function<void(Clip*)> set,
                      std::function<bool(Clip*)> accepts) {
  bindings_.push_back({name, first, last, std::move(set), std::move(accepts)});
  // A child that is already there is handed over at once; later arrivals and departures go through
  // setBindingFor.
  if (Clip* c = child(name)) bindings_.back().set(c);
}

// Keeps bound fields pointing at live children. An arriving child takes the field even if another
// has the same name; on departure the setter gets the next live child of that name, or null.
// Callers must therefore erase the child or mark it dead beforehand.
void Clip::setBindingFor(Clip* c, bool present) {
  if (c->name_.empty()) return;
  for (auto& b : bindings_) {
    if (b.name != c->name_) continue;
    if (present) {
      b.set(c);
    } else {
      // Another live child of that name (if any) takes the field over.
      b.set(child(c->name_));
    }
  }
}

// ---------------------------------------------------------------- display

Transform Clip::globalTransform() const {
  Transform t = localTransform();
  // In a.then(b), b applies first and a after it, so each ancestor goes around what has been
  // gathered so far.
  for (const Clip* p = parent_; p; p = p->parent_) t = p->localTransform().then(t);
  return t;
}

Point Clip::localToGlobal(Point p) const { return globalTransform().apply(p); }
Point Clip::globalToLocal(Point p) const { return globalTransform().invert(p); }

// Looks at the visible flags alone, up through all parents; alpha plays no part.
bool Clip::visibleOnStage() const {
  for (const Clip* c = this; c; c = c->parent_)
    if (!c->visible) return false;
  return true;
}

Rect Clip::ownBounds() const {
  Rect r;
  if (!symbol_) return r;
  for (const auto& a : symbol_->art) {
    if (frame_ < a.first || frame_ > a.last) continue;
    for (const auto& s : a.shapes) r = r.united(shapeBounds(s));
  }
  return r;
}

bool Clip::hitsOwnArt(Point local) const {
  if (!symbol_) return false;
  // A hit area replaces the drawn art altogether, on every frame, edges included.
  if (symbol_->hitArea) {
    const Rect& h = *symbol_->hitArea;
    return local.x >= h.x && local.y >= h.y && local.x <= h.right() && local.y <= h.bottom();
  }
  for (const auto& a : symbol_->art) {
    if (frame_ < a.first || frame_ > a.last) continue;
    for (const auto& s : a.shapes)
      if (shapeHit(s, local)) return true;
  }
  return false;
}

namespace {
// Bounds of c and its visible descendants under transform t (c's local → target space).
Rect boundsUnder(const Clip& c, const Transform& t) {
  Rect r;
  Rect own = c.ownBounds();
  if (!own.empty()) r = t.apply(own);
  for (auto& k : c.children()) {
    if (!k->visible || !k->alive()) continue;
    // Children are measured in the target space directly, with their own transform applied before
    // t.
    r = r.united(boundsUnder(*k, t.then(k->localTransform())));
  }
  // The mask cuts the children too, so it comes after they have been joined.
  if (c.symbol() && c.symbol()->mask && !r.empty()) r = r.intersected(t.apply(*c.symbol()->mask));
  return r;
}
}  // namespace

Rect Clip::getBounds(const Clip* space) const {
  Transform t = globalTransform();
  // Goes from local to global and from there into the space of the given clip. Without one, the
  // result stays in global units.
  if (space) t = inverse(space->globalTransform()).then(t);
  return boundsUnder(*this, t);
}

// The part that can be seen: the global bounds, cut by the mask of each ancestor and by the stage
// area. This clip's own mask was already applied in boundsUnder.
Rect Clip::visibleBounds() const {
  if (!visibleOnStage()) return {};
  Rect r = getBounds(nullptr);
  for (const Clip* a = parent_; a && !r.empty(); a = a->parent_) {
    if (a->symbol_ && a->symbol_->mask) r = r.intersected(a->globalTransform().apply(*a->symbol_->mask));
  }
  if (stage_ && !r.empty()) r = r.intersected({0, 0, stage_->width(), stage_->height()});
  return r;
}

Rect TextField::ownBounds() const { return {0, 0, style.w, style.h}; }

// ---------------------------------------------------------------- words

void Clip::setAccessibleName(std::string name) {
  // An empty name removes the namer, including one set as a function.
  if (name.empty()) {
    namer_ = nullptr;
    return;
  }
  namer_ = [name = std::move(name)] { return name; };
}

void Clip::setAccessibleName(std::function<std::string()> namer) { namer_ = std::move(namer); }

// Asks the namer on every call, so a name given as a function can follow the state of the content.
std::string Clip::accessibleName() const { return namer_ ? namer_() : std::string(); }

namespace {
// Text of nothing but white space comes back empty, and callers leave it out.
std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\n\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\n\r");
  return s.substr(a, b - a + 1);
}
void collectWords(const Clip& c, bool descendants, std::vector<DrawnWords>& out) {
  // Ends the walk for the whole subtree: words under a hidden, dead or fully transparent clip are
  // not collected.
  if (!c.visible || !c.alive() || c.alpha <= 0) return;
  if (const Symbol* s = c.symbol()) {
    std::vector<DrawnWords> own = wordsOnFrame(*s, c.currentFrame());
    out.insert(out.end(), own.begin(), own.end());
  }
  // A text field's words are in its own text, not in symbol art, so they are gathered separately.
  if (auto* t = dynamic_cast<const TextField*>(&c)) {
    std::string w = trimmed(t->text);
    if (!w.empty()) out.push_back({w, t->style.fontSize, t->style.bold});
  }
  if (descendants)
    for (const auto& k : c.children()) collectWords(*k, true, out);
}
}  // namespace

std::vector<DrawnWords> wordsOnFrame(const Symbol& s, int frame) {
  std::vector<DrawnWords> out;
  for (const auto& a : s.art) {
    if (frame < a.first || frame > a.last) continue;
    for (const auto& sh : a.shapes)
      if (sh.kind == Shape::Kind::Text && sh.alpha > 0) {
        std::string t = trimmed(sh.text);
        if (!t.empty()) out.push_back({t, sh.fontSize, sh.bold});
      }
  }
  return out;
}

// The words come in drawing order, a clip's own before those of its children. Whether the parents
// of c are visible is not checked.
std::vector<DrawnWords> wordsOf(const Clip& c, bool descendants) {
  std::vector<DrawnWords> out;
  collectWords(c, descendants, out);
  return out;
}

// The whole box takes touches, whatever the text in it covers.
bool TextField::hitsOwnArt(Point local) const {
  return local.x >= 0 && local.y >= 0 && local.x <= style.w && local.y <= style.h;
}

// ---------------------------------------------------------------- touch

void Clip::addListener(TouchKind kind, const std::string& key, TouchHandler h) {
  if (!h) return;
  for (auto& l : listeners_)
    if (l.kind == kind && l.key == key) return;
  listeners_.push_back({kind, key, std::move(h)});
}

void Clip::removeListener(TouchKind kind, const std::string& key) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [&](const Listener& l) { return l.kind == kind && l.key == key; }),
                   listeners_.end());
}

void Clip::removeAllListeners() { listeners_.clear(); }

bool Clip::hasListener(TouchKind kind) const {
  for (auto& l : listeners_)
    if (l.kind == kind) return true;
  return false;
}

void Clip::dispatch(TouchEvent& e) {
  if (dead_ || listeners_.empty()) return;
  // Listeners added while this runs wait for the next touch; removed ones do not run.
  std::vector<Listener> snapshot;
  // Copies the handlers, so one that removes itself does not destroy the function it is running
  // in.
  for (auto& l : listeners_)
    if (l.kind == e.kind) snapshot.push_back(l);
  for (auto& l : snapshot) {
    // An earlier handler may have destroyed this clip; the remaining ones then do not run.
    if (dead_) return;
    bool still = std::any_of(listeners_.begin(), listeners_.end(),
                             [&](const Listener& m) { return m.kind == l.kind && m.key == l.key; });
    if (!still) continue;
    // Set before each handler, as they share one event and an earlier one may have changed it.
    e.currentTarget = this;
    l.handler(e);
  }
}

// ---------------------------------------------------------------- helpers

double Clip::var(const std::string& k, double fallback) const {
  auto it = vars_.find(k);
  return it == vars_.end() ? fallback : it->second;
}

// Searches depth first: a match deep inside an earlier child comes before a direct child further
// up the stack. Dead clips are skipped with all they contain.
Clip* Clip::findDescendant(const std::string& name) const {
  for (auto& c : children_) {
    if (c->dead_) continue;
    if (c->name_ == name) return c.get();
    if (Clip* d = c->findDescendant(name)) return d;
  }
  return nullptr;
}

std::string Clip::path() const {
  std::vector<const Clip*> chain;
  for (const Clip* c = this; c; c = c->parent_) chain.push_back(c);
  // The stage's top layer and the root itself have no place in a path.
  std::string out;
  // Off the stage there is no root to leave out; the topmost clip is still dropped, because it has
  // no parent.
  const Clip* rootClip = stage_ ? stage_->root() : nullptr;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Clip* c = *it;
    if (!c->parent_ || c == rootClip) continue;
    if (!out.empty()) out += '/';
    // A clip without a name keeps its place as a question mark, so the depth stays readable: an
    // unnamed clip inside "menu" gives "menu/?".
    out += c->name_.empty() ? std::string("?") : c->name_;
  }
  return out;
}

}  // namespace rt
