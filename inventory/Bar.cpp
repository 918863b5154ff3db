// The inventory bar's operations of the shell: giving an item with the pickup animation, the
// repeat pickup of a stacked item, selecting by touch, removal after use, deselection, re-layout
// and arming the item clips.
#include <algorithm>

#include "inventory/BarParts.h"
#include "inventory/Catalogue.h"
#include "shell/Accessibility.h"
#include "shell/Ads.h"
#include "state/MyVar.h"

namespace game {

using rt::Easing;
using rt::TouchKind;
using rt::TweenTo;

namespace {

void pickupArrived(Ads& a);

// The glow flares behind the item; after a short pause the item flies into the bar.
void pickupGlow(Ads& a) {
  Ads* d = &a;
  if (!d->stage()) return;
  auto fly = [d] {
    if (!d->stage()) return;
    d->stage()->setTimeout(100, [d] {
      if (d->drops) d->drops->x = bar::kOffScreen;
      d->DisabledFunc();
      if (d->called)
        d->stage()->tween(d->called, TweenTo().setXY(bar::kEntryX, bar::kEntryY).setScale(0.4),
                          400, Easing::SineIn, [d] { pickupArrived(*d); });
      else
        pickupArrived(*d);
    }, d);
  };
  if (d->drops && d->called) {
    d->drops->x = d->called->x;
    d->drops->y = d->called->y;
    d->drops->scaleX = d->drops->scaleY = 1.2;
    d->stage()->tween(d->drops, TweenTo().setAlpha(1).setScale(1), 300, Easing::BounceOut, fly);
  } else {
    fly();
  }
}

// The item has reached the bar (or, for a repeat pickup, has shown itself): park the flying
// item and the glow, refresh the counters, lay the bar out and pop the new item in.
void pickupArrived(Ads& a) {
  if (a.called) {
    a.called->x = bar::kOffScreen;
    a.called->scaleX = a.called->scaleY = 1;
  }
  if (a.drops) a.drops->x = bar::kOffScreen;
  bar::refreshStacked(a);
  a.newloops();

  int shown = a.called ? a.called->currentFrame() : 0;
  rt::Clip* pop = nullptr;
  double fromScale = 1;
  Easing easing = Easing::Default;
  if (catalogue::popsInSlowly(shown)) {
    pop = bar::md(a, shown);
    fromScale = 0.4;
  } else if (!MyVar::array.empty()) {
    pop = bar::md(a, MyVar::array.front());
    fromScale = 0.8;
    easing = Easing::BounceOut;
  }
  if (!pop || !a.stage()) {
    a.EnabledFunc();  // nothing to pop in: the pickup is over
    return;
  }
  pop->scaleX = pop->scaleY = fromScale;
  Ads* d = &a;
  a.stage()->tween(pop, TweenTo().setScale(1), 500, easing, [d] { d->EnabledFunc(); });
}

}  // namespace

// ---------------------------------------------------------------- pickup animation

void Ads::subtakeInv(int id) {
  if (id < 1 || id > bar::kItems || !stage()) return;
  DisabledFunc();
  playSound("object");
  access::sayTaken(id);

  // Newest first; an id is held at most once.
  bar::removeFromOrder(id);
  MyVar::array.insert(MyVar::array.begin(), id);

  bar::allItemsIdle(*this);
  bar::heldMarkersIdle(*this);
  if (rt::Clip* m = bar::md(*this, id)) m->y = 74.2;  // its slot comes with the re-layout

  rt::Point from = globalToLocal(stage()->pointer());
  if (called) {
    called->alpha = 1;
    called->visible = true;
    called->gotoAndStop(id);
    called->x = from.x;
    called->y = from.y;
    called->scaleX = called->scaleY = 0;
  }
  if (drops) {
    drops->x = bar::kCentreX;
    drops->y = bar::kCentreY;
    drops->alpha = 0;
    drops->scaleX = drops->scaleY = 1.2;
  }

  // Back to the first page of the bar while the item shows itself at the centre with its glow;
  // the glow and the item each report, and the pickup goes on when both have.
  zm = 0;
  if (rt::Clip* c = bar::content(*this)) stage()->tween(c, TweenTo().setY(0), 200);
  auto both = [this] {
    if (++zm < 2) return;
    zm = 0;
    pickupGlow(*this);
  };
  if (drops)
    stage()->tween(drops, TweenTo().setAlpha(0.7), 300, Easing::Default, both);
  else
    both();
  if (called)
    stage()->tween(called, TweenTo().setXY(bar::kCentreX, bar::kCentreY).setScale(1.5), 300,
                   Easing::Default, both);
  else
    both();
}

void Ads::subtakeInv1(int id) {
  if (id < 1 || id > bar::kItems || !stage()) return;
  DisabledFunc();
  playSound("object");
  access::sayTaken(id);
  bar::allItemsIdle(*this);
  bar::heldMarkersIdle(*this);
  if (called) {
    called->alpha = 1;
    called->visible = true;
    called->gotoAndStop(id);
    called->x = bar::kCentreX;
    called->y = bar::kCentreY;
    called->scaleX = called->scaleY = 1;
  }
  if (drops) {
    drops->x = bar::kCentreX;
    drops->y = bar::kCentreY;
  }
  if (!called) {
    pickupArrived(*this);
    return;
  }
  stage()->tween(called, TweenTo().setScale(1.8), 400, Easing::Default, [this] {
    if (!called || !stage()) {
      pickupArrived(*this);
      return;
    }
    stage()->tween(called, TweenTo().setScale(1), 400, Easing::Default,
                   [this] { pickupArrived(*this); });
  });
}

// ---------------------------------------------------------------- selection

void Ads::pannalscontentclicks(rt::TouchEvent& e) {
  rt::Clip* x = e.currentTarget;
  if (!x) return;
  int k = static_cast<int>(x->var("id"));
  playSound("button");
  anothermov = x;
  x->alpha = 1;

  int pos = bar::positionOf(k);
  rt::Clip* slot = pos >= 0 ? bar::nn(*this, pos) : nullptr;
  if (x->currentFrame() == 2) {
    x->gotoAndStop(1);
    bar::captionEnd(*this);
    if (slot) slot->gotoAndStop(1);
    bar::allItemsIdle(*this);
    access::saySelected(k, false);
  } else {
    bar::allItemsIdle(*this);
    bar::heldMarkersIdle(*this);
    x->gotoAndStop(2);
    bar::caption(*this, k);
    if (slot) slot->gotoAndStop(2);
    access::saySelected(k, true);
  }

  bar::inspect(*this, x, k);

  bar::refreshStackedAndCounts(*this);
}

// ---------------------------------------------------------------- removal and deselection

void Ads::coomonremo() {
  playSound("button");
  rt::Clip* x = anothermov.get();
  if (x) x->gotoAndStop(1);
  if (called) called->x = bar::kOffScreen;
  bar::captionEnd(*this);
  bar::allItemsIdle(*this);
  bar::heldMarkersIdle(*this);
  if (x) {
    bar::removeFromOrder(static_cast<int>(x->var("id")));
    x->x = bar::kOffScreen;
  }
  newloops();
  bar::captionEnd(*this);
}

void Ads::PanelSpliceFun(int id) {
  if (rt::Clip* m = bar::md(*this, id)) m->x = bar::kOffScreen;
  bar::removeFromOrder(id);
  bar::allItemsIdle(*this);
  bar::heldMarkersIdle(*this);
}

void Ads::panMdFun() {
  bar::allItemsIdle(*this);
  bar::heldMarkersIdle(*this);
}

void Ads::newloops() { bar::layout(*this); }

void Ads::loopFun() {
  if (!MyVar::array.empty()) bar::layout(*this);
}

// ---------------------------------------------------------------- arming

void Ads::inventrys() {
  for (int id = 1; id <= bar::kItems; ++id) {
    rt::Clip* m = bar::md(*this, id);
    if (!m) continue;
    m->setVar("id", id);
    m->buttonMode = true;
    m->addListener(TouchKind::Press, this, &Ads::pannalscontentclicks);
  }
}

// The end of the final escape: the game clock stops (play time and score stay as they are) and
// the bar's items take no more taps.
void Ads::allremovedfuns() {
  stopGameClock();
  for (int id = 1; id <= bar::kItems; ++id)
    if (rt::Clip* m = bar::md(*this, id))
      m->removeListener(TouchKind::Press, this, &Ads::pannalscontentclicks);
}

}  // namespace game
