/*
 * Gives clips in close-ups their tap behaviour: pickups, item uses, openings, sockets, dials and
 * nested looks. arm() puts a listener on a clip and shares one SpotRule between it and the
 * returned Spot, so calls chained on the handle afterwards still shape the coming tap. State lives
 * in flags owned by the caller: a handler sets them, updates the shell and bar, and moves the
 * view. When a frame is entered again, the same flags decide whether a spot is armed, hidden or
 * skipped by chainTo. DialLock, OneStepView and Thumbnail build whole clips from rule objects,
 * with frame scripts that call these functions.
 */
#include "hotspots/Blocks.h"

#include <cstdint>

#include "hotspots/Manager.h"
#include "inventory/BarParts.h"
#include "inventory/Catalogue.h"
#include "shell/Accessibility.h"
#include "shell/Ads.h"

namespace game::blocks {

using rt::TouchKind;

namespace {

// Listener keys, one per kind of block: arming a spot twice keeps one listener.
const char* const kPickup = "blocks.pickup";
const char* const kUse = "blocks.use";
const char* const kOpen = "blocks.open";
const char* const kCollect = "blocks.collect";
const char* const kSocket = "blocks.socket";
const char* const kNested = "blocks.nested";
const char* const kBack = "blocks.back";
const char* const kDial = "blocks.dial";
const char* const kTap = "blocks.tap";
const char* const kPress = "blocks.press";

// Null while there is no shell or no bar. Lookups built on it then find no item, so isSelected
// answers false.
rt::Clip* barContent() {
  Ads* a = shell();
  return a && a->pannals ? a->pannals->child("content") : nullptr;
}

}  // namespace

namespace detail {

// What a tap on an armed spot needs to know; shared by the spot's listener and its handle.
struct SpotRule {
  rt::Clip* view = nullptr;  // an ancestor of the spot: alive whenever the listener runs
  rt::Ref<rt::Clip> spot;
  TouchKind kind = TouchKind::Click;
  std::string key;
  Flags needs;
  int retire = 0;
  Flags retireWhen;
  std::function<void()> also;
  Then outcome;

  bool needsMet() const { return allSet(needs); }
  void stopListening() const {
    if (rt::Clip* s = spot.get()) s->removeListener(kind, key);
  }
  // A retire of 0 means there is no hotspot to take off, and an empty retireWhen means at once.
  // Handlers set their own flag before calling this, so the tap in progress counts: with two
  // pickups, the first leaves {true, false} and the hotspot stays, the second makes both true and
  // it goes.
  void retireIfDone() const {
    if (retire <= 0 || !allSet(retireWhen)) return;
    if (HotspotManager* m = managerOf(view)) m->arrSpliceFun(retire);
  }
  void runAlso() const {
    if (also) also();
  }
};

}  // namespace detail

using detail::SpotRule;

namespace {

// Arms `spot` with `handler`, which gets the rule; returns the handle.
Spot arm(rt::Clip* view, rt::Clip* spot, TouchKind kind, const char* key,
         std::function<void(SpotRule&)> handler) {
  // `spot` must not be null; each caller checks first. The listener and the handle both own the
  // rule, so dropping the handle leaves the spot working, and changing the rule through the handle
  // reaches a listener already installed.
  auto rule = std::make_shared<SpotRule>();
  rule->view = view;
  rule->spot = spot;
  rule->kind = kind;
  rule->key = key;
  spot->buttonMode = true;
  spot->addListener(kind, key, [rule, handler](rt::TouchEvent&) { handler(*rule); });
  return Spot(rule);
}

// `called1` to the spot's position in the shell's coordinates.
void markPickup(const rt::Clip* spot) {
  Ads* a = shell();
  if (!a || !a->called1 || !spot->parent()) return;
  // x and y are in the coordinates of the spot's parent, so it is the parent that converts them to
  // global ones. The shell then converts them to its own, which works however deeply the spot is
  // nested.
  rt::Point p = spot->parent()->localToGlobal({spot->x, spot->y});
  p = a->globalToLocal(p);
  a->called1->x = p.x;
  a->called1->y = p.y;
}

// The caption `cap` beside pickup spots pt<n>: frame 2 once every one of them is hidden.
void followCaption(const rt::Clip* spot) {
  const rt::Clip* view = spot->parent();
  rt::Clip* cap = view ? view->child("cap") : nullptr;
  if (!cap) return;
  // Counts a child whose name is "pt" plus at least one character, as long as it is visible.
  // Callers must therefore hide the taken spot first: with pt1 hidden and pt2 showing the caption
  // stays on frame 1, and with both hidden it goes to 2.
  bool left = false;
  for (const auto& c : view->children())
    if (c && c->visible && c->name().size() > 2 && c->name().compare(0, 2, "pt") == 0) left = true;
  cap->gotoAndStop(left ? 1 : 2);
}

// The shell's "refresh with removal at zero" of a stacked item.
void refreshCounter(int id) {
  if (Ads* a = shell()) bar::refreshCounter(*a, id);
}

void showLast(rt::Clip* c) {
  if (c) c->gotoAndStop(c->totalFrames());
}

}  // namespace

// ---------------------------------------------------------------- flags and outcomes

bool allSet(const Flags& flags) {
  // An empty list counts as met. Spots without needs and hotspots without conditions rely on this.
  for (const Flag& f : flags)
    if (!f.get()) return false;
  return true;
}

void Then::run(rt::Clip* view) const {
  // By now the tap's earlier steps have run and may have affected the view, so one that is no
  // longer alive is left alone.
  if (!view || !view->alive()) return;
  switch (kind_) {
    case Kind::Nothing: return;
    case Kind::Play:
      // A label wins over the frame number; the number is used only when the label is empty.
      if (label_.empty()) view->gotoAndPlay(frame_);
      else view->gotoAndPlay(label_);
      return;
    case Kind::Show:
      if (label_.empty()) view->gotoAndStop(frame_);
      else view->gotoAndStop(label_);
      return;
  }
}

Then playFrom(int frame) { return Then(Then::Kind::Play, frame, ""); }
Then playFrom(const std::string& label) { return Then(Then::Kind::Play, 0, label); }
Then show(int frame) { return Then(Then::Kind::Show, frame, ""); }
Then show(const std::string& label) { return Then(Then::Kind::Show, 0, label); }
Then stay() { return Then(); }

// ---------------------------------------------------------------- where things are

Ads* shell() { return doc(); }

HotspotManager* managerOf(const rt::Clip* c) {
  // The search starts at the parent, so passing a manager finds the one above it, not itself.
  for (rt::Clip* p = c ? c->parent() : nullptr; p; p = p->parent())
    if (auto* m = dynamic_cast<HotspotManager*>(p)) return m;
  return nullptr;
}

rt::Clip* itemClip(int id) {
  rt::Clip* content = barContent();
  // Bar items are found by name: id 7 is the clip "md7". Null means the bar has no such clip at
  // present.
  return content ? content->child("md" + std::to_string(id)) : nullptr;
}

bool isSelected(int id) {
  rt::Clip* md = itemClip(id);
  // Frame 2 is the selected look. The use handlers put the clip back on frame 1, which also ends
  // the selection as seen here.
  return md && md->currentFrame() == 2;
}

rt::Clip* sceneBackButton(const rt::Clip* c) {
  HotspotManager* m = managerOf(c);
  rt::Clip* box = m ? m->parent() : nullptr;
  if (!box) return nullptr;
  // The typed box already has its button bound to a member; another kind of parent is searched by
  // name.
  if (auto* b = dynamic_cast<dorBox*>(box)) return b->Down_btn;
  return box->child("Down_btn");
}

void showSceneBackButton(const rt::Clip* c, bool visible) {
  if (rt::Clip* b = sceneBackButton(c)) b->visible = visible;
}

// ---------------------------------------------------------------- state chain and sequences

bool chainTo(rt::Clip* view, bool flag, const std::string& target) {
  // True means the view has been moved to another frame. A frame script must then return at once,
  // or it would arm spots for a frame the view has already left.
  if (!flag || !view) return false;
  view->gotoAndStop(target);
  return true;
}

bool chainTo(rt::Clip* view, bool flag, int frame) {
  if (!flag || !view) return false;
  view->gotoAndStop(frame);
  return true;
}

void lockOn() {
  if (Ads* a = shell()) a->DisabledFunc();
}

void lockOff() {
  if (Ads* a = shell()) a->EnabledFunc();
}

void opaque(int id) {
  if (rt::Clip* md = itemClip(id)) md->alpha = 1;
}

void selfClose(rt::Clip* view, int hotspot) {
  HotspotManager* m = managerOf(view);
  if (!m) return;
  m->arrSpliceFun(hotspot);
  m->endFun();
}

void parentShows(rt::Clip* clip, const std::string& label) {
  if (clip && clip->parent()) clip->parent()->gotoAndStop(label);
}

void retireHotspot(const rt::Clip* from, int hotspot) {
  if (HotspotManager* m = managerOf(from)) m->arrSpliceFun(hotspot);
}

void addHotspot(const rt::Clip* from, int hotspot) {
  if (HotspotManager* m = managerOf(from)) m->addObjFun(hotspot);
}

void closeView(const rt::Clip* from) {
  if (HotspotManager* m = managerOf(from)) m->endFun();
}

// ---------------------------------------------------------------- the Spot handle

Spot& Spot::needs(bool& flag) {
  // The flag is kept by reference and read at each tap, so it must outlive the spot and may become
  // true after arming. The handlers of use, opening and nested spots are the ones that test it.
  // The handle is empty when nothing was armed; this and the other chained calls then do nothing,
  // so callers need not check.
  if (rule_) rule_->needs.push_back(flag);
  return *this;
}

Spot& Spot::retires(int hotspot) {
  if (rule_) {
    // A spot retires at most one hotspot: a later call replaces the earlier number. Clearing the
    // conditions makes it go with the tap itself.
    rule_->retire = hotspot;
    rule_->retireWhen.clear();
  }
  return *this;
}

Spot& Spot::retiresWhen(int hotspot, Flags all) {
  if (rule_) {
    rule_->retire = hotspot;
    rule_->retireWhen = std::move(all);
  }
  return *this;
}

Spot& Spot::also(std::function<void()> step) {
  if (rule_) rule_->also = std::move(step);
  return *this;
}

Spot& Spot::then(Then outcome) {
  if (rule_) rule_->outcome = std::move(outcome);
  return *this;
}

rt::Clip* Spot::clip() const { return rule_ ? rule_->spot.get() : nullptr; }

bool Spot::armed() const {
  rt::Clip* s = clip();
  // Asks for a listener of the rule's touch kind, not for its key, so another listener of that
  // kind on the same clip also answers true.
  return s && s->hasListener(rule_->kind);
}

// ---------------------------------------------------------------- pickups

Spot pickupSpot(rt::Clip* view, rt::Clip* spot, int id, bool& taken) {
  if (!spot) return {};
  if (taken) {
    spot->visible = false;
    followCaption(spot);
    return {};
  }
  // The listener keeps the address of the caller's flag, so the flag must live as long as the clip
  // can be pressed.
  bool* flag = &taken;
  access::namePickup(spot, id);
  return arm(view, spot, TouchKind::Press, kPickup, [flag, id](SpotRule& r) {
    rt::Clip* s = r.spot.get();
    if (!s) return;
    // The marker is placed before subtakeInv, so it already stands at the spot when the shell
    // takes over.
    markPickup(s);
    *flag = true;
    // The listener goes before the shell is called, so a second press cannot take the item twice.
    r.stopListening();
    if (Ads* a = shell()) a->subtakeInv(id);
    r.retireIfDone();
    s->visible = false;
    followCaption(s);
    r.runAlso();
    r.outcome.run(r.view);
  });
}

Spot stackedPickupSpot(rt::Clip* view, rt::Clip* spot, int id, bool& taken) {
  int32_t* count = catalogue::counter(id);
  if (!count) return {};  // not a stacked item: a fault the catalogue tests catch
  return stackedPickupSpot(view, spot, id, *count, taken);
}

Spot stackedPickupSpot(rt::Clip* view, rt::Clip* spot, int id, int32_t& count, bool& taken) {
  if (!spot) return {};
  if (taken) {
    spot->visible = false;
    followCaption(spot);
    return {};
  }
  bool* flag = &taken;
  int32_t* counter = &count;
  access::namePickup(spot, id);
  return arm(view, spot, TouchKind::Press, kPickup, [flag, counter, id](SpotRule& r) {
    rt::Clip* s = r.spot.get();
    if (!s) return;
    *flag = true;
    r.retireIfDone();
    markPickup(s);
    // Read before the count goes up, because it picks the shell call. From 0 the count becomes 1
    // and subtakeInv is used; from 1 it becomes 2 and subtakeInv1 is used. The count is already
    // raised when either of them runs.
    bool first = *counter <= 0;
    if (*counter < INT32_MAX) *counter += 1;  // never runs over, whatever it was set to
    if (Ads* a = shell()) {
      if (first) a->subtakeInv(id);
      else a->subtakeInv1(id);
    }
    r.stopListening();
    s->visible = false;
    followCaption(s);
    r.runAlso();
    r.outcome.run(r.view);
  });
}

Spot panelPagePickup(rt::Clip* page, rt::Clip* spot, int resultId, bool& taken, int inspectedId) {
  if (!spot) return {};
  if (taken) {
    spot->visible = false;
    return {};
  }
  bool* flag = &taken;
  access::namePickup(spot, resultId);
  return arm(page, spot, TouchKind::Press, kPickup, [flag, resultId, inspectedId](SpotRule& r) {
    rt::Clip* s = r.spot.get();
    if (!s) return;
    markPickup(s);
    *flag = true;
    r.stopListening();
    Ads* a = shell();
    if (a) {
      a->subtakeInv(resultId);
      a->PanelSpliceFun(inspectedId);
    }
    // Hidden before the panel leaves the page, because the spot may be gone once it has. Nothing
    // after that jump may touch the spot or the rule.
    s->visible = false;
    if (a) {
      a->panMdFun();
      if (a->panel) a->panel->gotoAndStop(1);  // closes the page (and this spot with it)
    }
  });
}

// ---------------------------------------------------------------- use and opening spots

namespace {

// The common steps of use spots and shared-use spots.
Spot armUse(rt::Clip* view, rt::Clip* spot, int id, bool& used, Then outcome, bool shared,
            Flags leavesWhen) {
  // No spot, or a use already made, gives an empty handle and no listener. The view's own frame
  // scripts are left to show the finished state.
  if (!spot || used) return {};
  bool* flag = &used;
  access::nameUseSpot(spot);
  Spot s = arm(view, spot, TouchKind::Click, kUse,
               [flag, id, shared, leavesWhen](SpotRule& r) {
                 // A tap without the right item selected, or with a need unmet, changes nothing
                 // and keeps the listener, so the player can try again.
                 if (!isSelected(id) || !r.needsMet()) return;
                 r.stopListening();
                 *flag = true;
                 rt::Clip* md = itemClip(id);
                 if (md) md->gotoAndStop(1);
                 Ads* a = shell();
                 // A shared item serves several places, so one use only makes its clip
                 // transparent; it leaves the bar when every flag in leavesWhen is set. This use's
                 // flag is already set, so it counts: with two places, the first use gives {true,
                 // false} and the item stays, the second removes it. An empty list never removes
                 // it. A view can bring the clip back with opaque().
                 if (shared) {
                   if (md) md->alpha = 0;
                   if (a && !leavesWhen.empty() && allSet(leavesWhen)) a->coomonremo();
                 } else if (a) {
                   a->coomonremo();
                 }
                 r.runAlso();
                 if (a) a->panMdFun();
                 r.retireIfDone();
                 r.outcome.run(r.view);
               });
  // Set through the handle after arming, which works because the listener reads the outcome from
  // the shared rule at the tap.
  s.then(std::move(outcome));
  return s;
}

}  // namespace

Spot useSpot(rt::Clip* view, rt::Clip* spot, int id, bool& used, Then outcome) {
  return armUse(view, spot, id, used, std::move(outcome), false, {});
}

Spot sharedUseSpot(rt::Clip* view, rt::Clip* spot, int id, bool& used, Flags leavesWhen,
                   Then outcome) {
  return armUse(view, spot, id, used, std::move(outcome), true, std::move(leavesWhen));
}

Spot sharedUseSpot(rt::Clip* view, rt::Clip* spot, int id, bool& used, Then outcome) {
  return sharedUseSpot(view, spot, id, used, catalogue::sharedUseFlags(id), std::move(outcome));
}

Spot openingSpot(rt::Clip* view, rt::Clip* spot, bool& flag, Then outcome) {
  if (!spot || flag) return {};
  bool* f = &flag;
  access::nameOpening(spot);
  Spot s = arm(view, spot, TouchKind::Click, kOpen, [f](SpotRule& r) {
    if (!r.needsMet()) return;
    r.stopListening();
    *f = true;
    // The extra step runs before the hotspot is considered, so a flag it sets counts towards
    // retiresWhen. In the pickup handlers the order is the other way round.
    r.runAlso();
    r.retireIfDone();
    r.outcome.run(r.view);
  });
  s.then(std::move(outcome));
  return s;
}

void onTap(rt::Clip* spot, std::function<void()> fn) {
  if (!spot || !fn) return;
  // There is no rule and no handle here: fn runs at every tap until the listener is removed, for
  // example by disarm().
  spot->buttonMode = true;
  spot->addListener(TouchKind::Click, kTap, [fn](rt::TouchEvent&) { fn(); });
}

void onPress(rt::Clip* spot, std::function<void()> fn) {
  if (!spot || !fn) return;
  spot->buttonMode = true;
  spot->addListener(TouchKind::Press, kPress, [fn](rt::TouchEvent&) { fn(); });
}

void disarm(rt::Clip* spot) {
  if (!spot) return;
  // Removes every listener on the clip, including any put there by other code, not just the ones
  // armed here.
  spot->removeAllListeners();
  spot->buttonMode = false;
}

// ---------------------------------------------------------------- collected sets

Spot collectionSpot(rt::Clip* view, rt::Clip* spot, int id, Flags units,
                    std::vector<rt::Clip*> slots, bool& complete, Then outcome) {
  int32_t* count = catalogue::counter(id);
  if (!count) return {};
  return collectionSpot(view, spot, id, *count, std::move(units), std::move(slots), complete,
                        std::move(outcome));
}

Spot collectionSpot(rt::Clip* view, rt::Clip* spot, int id, int32_t& count, Flags units,
                    std::vector<rt::Clip*> slots, bool& complete, Then outcome) {
  // Redraws the progress made on earlier visits. The shorter list sets the limit, so units without
  // a slot clip are simply not drawn.
  for (size_t i = 0; i < units.size() && i < slots.size(); ++i)
    if (units[i].get()) showLast(slots[i]);
  if (!spot || complete) return {};
  int32_t* counter = &count;
  bool* done = &complete;
  std::vector<rt::Ref<rt::Clip>> slotRefs(slots.begin(), slots.end());
  access::nameUseSpot(spot);
  Spot s = arm(view, spot, TouchKind::Click, kCollect, [id, counter, units, slotRefs, done](SpotRule& r) {
    if (!isSelected(id)) return;
    // Units fill in list order: with {true, false, false} the next is 1, so the second slot is
    // filled. Once all are set, the index equals the size and the tap ends.
    size_t next = 0;
    while (next < units.size() && units[next].get()) ++next;
    if (next == units.size()) return;  // every slot is filled
    Ads* a = shell();
    // Every slot marker of the bar goes plain (the bar has more markers than nn0..nn21).
    if (a) bar::markersIdle(*a, bar::kSlots);
    if (a && a->ntxt) a->ntxt->gotoAndStop("end");
    units[next].get() = true;
    *counter -= 1;
    // The clip goes back to plain before the counter is refreshed, as the refresh may remove it
    // when the count reaches zero.
    if (rt::Clip* md = itemClip(id)) md->gotoAndStop(1);
    refreshCounter(id);
    if (next < slotRefs.size())
      if (rt::Clip* slot = slotRefs[next].get()) slot->gotoAndStop(2);
    // The completion test (checks).
    if (allSet(units) && !*done) {
      *done = true;
      // Reached by the tap that fills the last unit. The listener stays on, but a later tap stops
      // at the test for filled slots.
      r.runAlso();
      r.outcome.run(r.view);
    }
  });
  s.then(std::move(outcome));
  return s;
}

Spot multiSocket(rt::Clip* view, rt::Clip* spot, std::vector<SocketItem> items, bool& complete,
                 Then outcome) {
  for (const SocketItem& it : items)
    if (it.used.get()) showLast(it.slot);
  if (!spot || complete) return {};
  // Holds a Ref in place of SocketItem's plain pointer, because the listener may run after a slot
  // clip has gone.
  struct Slot {
    int id;
    Flag used;
    rt::Ref<rt::Clip> slot;
  };
  std::vector<Slot> slotList;
  for (const SocketItem& it : items) slotList.push_back({it.id, it.used, it.slot});
  bool* done = &complete;
  access::nameUseSpot(spot);
  Spot s = arm(view, spot, TouchKind::Click, kSocket, [slotList, done](SpotRule& r) {
    // Takes the first item in list order that is selected and not yet used. An item that is
    // already in, or none selected, leaves `taken` null and the tap does nothing.
    const Slot* taken = nullptr;
    for (const Slot& sl : slotList) {
      if (!sl.used.get() && isSelected(sl.id)) {
        taken = &sl;
        break;
      }
    }
    if (!taken) return;
    taken->used.get() = true;
    if (rt::Clip* md = itemClip(taken->id)) md->gotoAndStop(1);
    if (Ads* a = shell()) {
      a->coomonremo();
      a->panMdFun();
    }
    if (rt::Clip* slot = taken->slot.get()) slot->gotoAndStop(2);
    // With three items, the first two taps return here with the listener still on. The third finds
    // nothing unfilled and completes the set, and only then may the listener go.
    for (const Slot& sl : slotList)
      if (!sl.used.get()) return;
    *done = true;
    r.stopListening();
    r.runAlso();
    r.outcome.run(r.view);
  });
  s.then(std::move(outcome));
  return s;
}

// ---------------------------------------------------------------- nested close-ups and puzzles

Spot nestedSpot(rt::Clip* view, rt::Clip* spot) {
  if (!spot) return {};
  access::nameCloserLook(spot);
  return arm(view, spot, TouchKind::Click, kNested, [](SpotRule& r) {
    if (!r.needsMet()) return;
    // The scene's back button gives way before the view moves to the closer look on frame 2, which
    // has its own. ownBackButton undoes both: it shows the scene's button again and returns to
    // frame 1.
    showSceneBackButton(r.view, false);
    r.runAlso();
    r.view->gotoAndStop(2);
  });
}

Spot ownBackButton(rt::Clip* view, rt::Clip* button) {
  if (!button) return {};
  return arm(view, button, TouchKind::Click, kBack, [](SpotRule& r) {
    showSceneBackButton(r.view, true);
    r.runAlso();
    r.view->gotoAndStop(1);
  });
}

void dials(std::vector<rt::Clip*> dialClips, std::function<void()> test) {
  int k = 0;
  for (rt::Clip* d : dialClips) {
    // Counts null entries too, so a dial is named by its position: in a list of three with the
    // second missing, the others are still numbers 1 and 3.
    ++k;
    if (!d) continue;
    access::nameDial(d, k, int(dialClips.size()));
    rt::Ref<rt::Clip> ref(d);
    d->buttonMode = true;
    d->addListener(TouchKind::Click, kDial, [ref, test](rt::TouchEvent&) {
      rt::Clip* dial = ref.get();
      if (!dial) return;
      if (Ads* a = shell()) a->playSound("click");
      // The dial turns before the test runs, so the test sees the new position.
      dial->nextFrame();
      if (test) test();
    });
  }
}

bool dialsShow(const std::vector<rt::Clip*>& dialClips, const std::vector<int>& code) {
  // The code is a list of frame numbers, which start at 1: {3, 1, 4} matches dials standing on
  // frames 3, 1 and 4. Lists of different length, or a null dial, never match.
  if (dialClips.size() != code.size()) return false;
  for (size_t k = 0; k < code.size(); ++k)
    if (!dialClips[k] || dialClips[k]->currentFrame() != code[k]) return false;
  return true;
}

void retireElsewhere(OtherHotspot h) {
  Ads* a = shell();
  if (!a) return;
  // Each scene has its own method in the shell. A number outside 1 to 7 retires nothing.
  switch (h.scene) {
    case 1: a->MarrSpliceFun1(h.hotspot); break;
    case 2: a->MarrSpliceFun2(h.hotspot); break;
    case 3: a->MarrSpliceFun3(h.hotspot); break;
    case 4: a->MarrSpliceFun4(h.hotspot); break;
    case 5: a->MarrSpliceFun5(h.hotspot); break;
    case 6: a->MarrSpliceFun6(h.hotspot); break;
    case 7: a->MarrSpliceFun7(h.hotspot); break;
    default: break;
  }
}

void solvePuzzle(rt::Clip* view, bool& solved, std::vector<rt::Clip*> elements,
                 std::vector<int> clueItems, OtherHotspot retire) {
  // Set before anything else, so whatever the following steps trigger already sees the puzzle as
  // solved.
  solved = true;
  access::sayLockOpens(view);
  if (Ads* a = shell()) {
    for (int id : clueItems) a->PanelSpliceFun(id);
    a->newloops();
    retireElsewhere(retire);
  }
  // The dials stop at once, so the player cannot turn them off the solution during the pause
  // before the opening plays.
  for (rt::Clip* e : elements) disarm(e);
  if (view && view->stage()) {
    rt::Ref<rt::Clip> ref(view);
    view->stage()->setTimeout(200, [ref] {
      // Only from the closer look it was solved on: a player who left it by the close-up's own
      // back button in the meantime already sees the opened look (frame 1's state chain).
      rt::Clip* v = ref.get();
      if (v && v->currentFrame() == 2) v->gotoAndPlay(3);
    }, view);
  }
}

void nestedSequenceStart(rt::Clip* view) {
  // Starts the lock that a later frame must end with lockOff(); DialLock does so on its openFrame.
  lockOn();
  showSceneBackButton(view, true);
}

// ---------------------------------------------------------------- dial locks

DialLockRule& DialLockRule::needs(bool& clue) {
  clues.push_back(clue);
  return *this;
}
DialLockRule& DialLockRule::clueItemsLeave(std::vector<int> ids) {
  clueItems = std::move(ids);
  return *this;
}
DialLockRule& DialLockRule::retiresOther(int scene, int hotspotOfScene) {
  others.push_back({scene, hotspotOfScene});
  return *this;
}
DialLockRule& DialLockRule::also(std::function<void(rt::Clip*)> step) {
  alsoStep = std::move(step);
  return *this;
}
DialLockRule& DialLockRule::frames(int open, int end) {
  openFrame = open;
  endFrame = end;
  return *this;
}
DialLockRule& DialLockRule::pickup(std::string name, int id, bool& taken, int hotspot) {
  pickupName = std::move(name);
  pickupId = id;
  pickupTaken = &taken;
  pickupStacked = false;
  ownHotspot = hotspot;
  return *this;
}
DialLockRule& DialLockRule::stackedPickup(std::string name, int id, bool& taken, int hotspot) {
  // pickup() resets pickupStacked to false, so the flag has to be set after this call.
  pickup(std::move(name), id, taken, hotspot);
  pickupStacked = true;
  return *this;
}

// The dial list takes its size from `rule` before the rule is moved away, so `d` must stay
// declared ahead of rule_ in the class. A three-number code gives the dials d1, d2 and d3.
DialLock::DialLock(DialLockRule rule) : d(rule.code.size(), nullptr), rule_(std::move(rule)) {
  bind("mc", mc, 1);
  for (size_t k = 0; k < d.size(); ++k) bind("d" + std::to_string(k + 1), d[k], 2);
  bind("Down_btn", Down_btn, 2);
  bind(rule_.pickupName, pt, rule_.endFrame);
  requireLabel("end");
  requireFrame(1);
  requireFrame(2);
  requireFrame(3);
  // Frame 1 waits for the tap, frame 2 has the dials, frame 3 locks the shell and openFrame
  // unlocks it. Playback from 3 must pass through openFrame, or the lock would stay on. The end
  // frame is where a solved view rests.
  frameScripts(this, {{1, &DialLock::frame1},
                      {2, &DialLock::frame2},
                      {3, &DialLock::frame3},
                      {rule_.openFrame, &DialLock::frameOpen},
                      {rule_.endFrame, &DialLock::frameEnd}});
}

void DialLock::frame1() {
  stop();
  if (chainTo(this, rule_.solved.get(), "end")) return;
  nestedSpot(this, mc);
}

void DialLock::frame2() {
  stop();
  if (chainTo(this, rule_.solved.get(), "end")) return;
  dials(d, [this] { testLock(); });
  ownBackButton(this, Down_btn);
}

void DialLock::testLock() {
  if (rule_.solved.get()) return;
  // The right numbers are not enough: until every clue flag is set, the solution does nothing and
  // the dials keep turning.
  if (!dialsShow(d, rule_.code) || !allSet(rule_.clues)) return;
  // The first of the other scenes' hotspots retires with the solution's own steps, any further
  // one right after them.
  solvePuzzle(this, rule_.solved.get(), d, rule_.clueItems,
              rule_.others.empty() ? OtherHotspot{} : rule_.others.front());
  for (size_t k = 1; k < rule_.others.size(); ++k) retireElsewhere(rule_.others[k]);
  // Runs at once, while the view is still on the dials; the move to frame 3 comes later, from the
  // timer in solvePuzzle.
  if (rule_.alsoStep) rule_.alsoStep(this);
}

void DialLock::frame3() { nestedSequenceStart(this); }
void DialLock::frameOpen() { lockOff(); }

void DialLock::frameEnd() {
  stop();
  // Null means the lock hides no item, so the end frame just stands still.
  if (!rule_.pickupTaken) return;
  if (rule_.pickupStacked)
    stackedPickupSpot(this, pt, rule_.pickupId, *rule_.pickupTaken).retires(rule_.ownHotspot);
  else
    pickupSpot(this, pt, rule_.pickupId, *rule_.pickupTaken).retires(rule_.ownHotspot);
}

// ---------------------------------------------------------------- one-step close-ups

OneStepRule OneStepRule::opening(bool& flag) { return OneStepRule(Step::Opening, 0, flag); }
OneStepRule OneStepRule::use(int id, bool& used) { return OneStepRule(Step::Use, id, used); }
OneStepRule OneStepRule::sharedUse(int id, bool& used) {
  return OneStepRule(Step::SharedUse, id, used);
}
OneStepRule& OneStepRule::sequence(int first, int last) {
  firstFrame = first;
  lastFrame = last;
  return *this;
}
OneStepRule& OneStepRule::end(int frame, std::string label) {
  endFrame = frame;
  endLabel = std::move(label);
  return *this;
}
OneStepRule& OneStepRule::pickup(std::string name, int id, bool& taken) {
  pickups.push_back({std::move(name), id, taken, Pickup::Kind::Item});
  return *this;
}
OneStepRule& OneStepRule::stackedPickup(std::string name, int id, bool& taken) {
  pickups.push_back({std::move(name), id, taken, Pickup::Kind::Unit});
  return *this;
}
OneStepRule& OneStepRule::pagePickup(std::string name, int id, bool& taken, int inspectedId) {
  pickups.push_back({std::move(name), id, taken, Pickup::Kind::PageResult, inspectedId});
  return *this;
}
OneStepRule& OneStepRule::retires(int hotspot) {
  ownHotspot = hotspot;
  return *this;
}

OneStepView::OneStepView(OneStepRule rule)
    : pt(rule.pickups.size(), nullptr), rule_(std::move(rule)) {
  bind("mc", mc, 1);
  for (size_t k = 0; k < pt.size(); ++k) bind(rule_.pickups[k].name, pt[k], rule_.endFrame);
  requireLabel(rule_.endLabel);
  addFrameScript(1, &OneStepView::frame1);
  // A firstFrame of 0 means there is no sequence: no locking frames are installed, and the step
  // shows the end frame directly.
  if (rule_.firstFrame) {
    requireFrame(rule_.firstFrame);
    addFrameScript(rule_.firstFrame, &OneStepView::frameFirst);
    addFrameScript(rule_.lastFrame, &OneStepView::frameLast);
  } else {
    requireFrame(rule_.endFrame);
  }
  addFrameScript(rule_.endFrame, &OneStepView::frameEnd);
}

void OneStepView::frame1() {
  stop();
  // On a later visit the flag sends the view straight to its end, without the sequence and without
  // arming the step again.
  if (chainTo(this, rule_.flag.get(), rule_.endLabel)) return;
  Then then = rule_.firstFrame ? playFrom(rule_.firstFrame) : show(rule_.endFrame);
  bool& flag = rule_.flag.get();
  switch (rule_.step) {
    case OneStepRule::Step::Opening: openingSpot(this, mc, flag, then); break;
    case OneStepRule::Step::Use: useSpot(this, mc, rule_.item, flag, then); break;
    case OneStepRule::Step::SharedUse: sharedUseSpot(this, mc, rule_.item, flag, then); break;
  }
}

void OneStepView::frameFirst() { lockOn(); }

void OneStepView::frameLast() {
  lockOff();
  // The shared use made the item's clip transparent; it shows again once the sequence is over.
  if (rule_.step == OneStepRule::Step::SharedUse) opaque(rule_.item);
}

void OneStepView::frameEnd() {
  stop();
  // Each spot gets the flags of all pickups, so the hotspot goes with the last one taken, in
  // whatever order. One taken on an earlier visit gives an empty handle, on which retiresWhen does
  // nothing.
  Flags all;
  for (const OneStepRule::Pickup& p : rule_.pickups) all.push_back(p.taken);
  for (size_t k = 0; k < pt.size(); ++k) {
    const OneStepRule::Pickup& p = rule_.pickups[k];
    using Kind = OneStepRule::Pickup::Kind;
    bool& taken = p.taken.get();
    Spot spot;
    switch (p.kind) {
      case Kind::Item: spot = pickupSpot(this, pt[k], p.id, taken); break;
      case Kind::Unit: spot = stackedPickupSpot(this, pt[k], p.id, taken); break;
      case Kind::PageResult: spot = panelPagePickup(this, pt[k], p.id, taken, p.inspected); break;
    }
    if (rule_.ownHotspot) spot.retiresWhen(rule_.ownHotspot, all);
  }
}

// ---------------------------------------------------------------- thumbnails

void hideTaken(std::initializer_list<Picture> pictures) {
  for (const Picture& p : pictures)
    if (p.pt && p.taken.get()) p.pt->visible = false;
}

}  // namespace game::blocks

namespace game::blocks {

// ---------------------------------------------------------------- thumbnails as table rows

Thumbnail::Thumbnail(const ThumbnailRow& row) : row_(row), pts_(row.pictures.size(), nullptr) {
  for (size_t i = 0; i < row_.pictures.size(); ++i) bind(row_.pictures[i].name, pts_[i], 3);
  requireLabel(row_.label);
  addFrameScript(1, &Thumbnail::frame1);
  addFrameScript(3, &Thumbnail::frame3);
}

void Thumbnail::frame1() {
  stop();
  // Nothing else happens here, so a true result needs no early return.
  chainTo(this, row_.decisive.get(), row_.label);
}

void Thumbnail::frame3() {
  stop();
  for (size_t i = 0; i < pts_.size(); ++i)
    if (pts_[i] && row_.pictures[i].taken.get()) pts_[i]->visible = false;
}

void thumbnails(rt::ClassRegistry& reg, std::vector<ThumbnailRow> rows) {
  // Each factory keeps its own copy of the row, since `rows` is gone when the clips are made. The
  // flags in a row are references, so all copies read the same state.
  for (ThumbnailRow& row : rows)
    reg.add(row.symbol, [row] { return std::make_shared<Thumbnail>(row); });
}

}  // namespace game::blocks
