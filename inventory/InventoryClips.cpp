#include "inventory/InventoryClips.h"

#include "inventory/BarParts.h"
#include "shell/Ads.h"
#include "shell/Registry.h"

namespace game {

using rt::TouchKind;

// ---------------------------------------------------------------- the bar

Symbol407copy3_269::Symbol407copy3_269() {
  bind("content", content);
  bind("mov_up1", mov_up1);
  bind("mov_dwn", mov_dwn);
  addFrameScript(1, &Symbol407copy3_269::frame1);
}

void Symbol407copy3_269::frame1() {
  stop();
  if (mov_up1) {
    mov_up1->buttonMode = true;
    mov_up1->addListener(TouchKind::Press, this, &Symbol407copy3_269::mov_up1_fun);
  }
  if (mov_dwn) {
    mov_dwn->buttonMode = true;
    mov_dwn->addListener(TouchKind::Press, this, &Symbol407copy3_269::mov_dwn_fun);
  }
}

// Up shows the next page (the content moves up); it deselects. The last page is the seventh.
void Symbol407copy3_269::mov_up1_fun(rt::TouchEvent&) {
  Ads* d = doc();
  if (!d || !content || content->y < bar::kScrollUpLimit) return;
  d->panMdFun();
  scroll(-bar::kPageStep);
}

// Down shows the page before; the selection stays.
void Symbol407copy3_269::mov_dwn_fun(rt::TouchEvent&) {
  if (!doc() || !content || content->y > bar::kScrollDownLimit) return;
  scroll(bar::kPageStep);
}

void Symbol407copy3_269::scroll(double by) {
  Ads* d = doc();
  bar::captionEnd(*d);
  if (!stage()) return;
  d->DisabledFunc();
  stage()->tween(content, rt::TweenTo().setY(content->y + by), 1300, rt::Easing::Default,
                 [d] { d->EnabledFunc(); });
}

// ---------------------------------------------------------------- the caption

ItemCaption::ItemCaption() {
  requireLabel("end");
  addFrameScript(1, &ItemCaption::frame1);
}

void ItemCaption::frame1() {
  stop();
  if (shown_) return;  // frame 1 asked for: the caption of item 1
  shown_ = true;
  gotoAndStop("end");
}

// ---------------------------------------------------------------- registration

void registerInventoryClasses(rt::ClassRegistry& reg) {
  reg.add<Symbol407copy3_269>("Symbol407copy3_269");
  reg.add<ItemCaption>("ItemCaption");
  reg.add<fgdxgdfg_181>("fgdxgdfg_181");
  reg.add<InvPanel>("InvPanel");
}

}  // namespace game
