// Notices to the player over the game: one overlay clip with a line or two of text, gone after
// a few seconds or when the next notice comes.
#include "platform/sim.h"
#include "rt/stage.h"

namespace platform {

void ScreenNotice::setStage(rt::Stage* stage) {
  stage_ = stage;
  if (!stage_) return;
  std::vector<std::string> waiting;
  waiting.swap(pending_);
  for (const std::string& t : waiting) present(t);
}

void ScreenNotice::show(const std::string& text) {
  if (!stage_) {
    pending_.push_back(text);
    return;
  }
  present(text);
}

void ScreenNotice::present(const std::string& text) {
  if (rt::Clip* old = clip_.get())
    if (old->parent()) old->parent()->removeChild(old);
  clip_.reset();
  if (!stage_->overlay()) return;
  if (!stage_->library().find("PlatformNotice")) {
    if (log_) log_->error("notice to the player not drawn (symbol PlatformNotice is missing): " + text);
    return;
  }
  std::shared_ptr<rt::Clip> c = stage_->create("PlatformNotice", "PlatformNotice");
  if (!c) return;
  c->mouseEnabled = false;
  c->mouseChildren = false;
  if (auto* t = dynamic_cast<rt::TextField*>(c->findDescendant("message"))) t->text = text;
  rt::Clip* shown = stage_->overlay()->addChild(c);
  clip_ = shown;
  rt::Ref<rt::Clip> ref = shown;
  stage_->setTimeout(
      kShowMs,
      [ref] {
        if (rt::Clip* g = ref.get())
          if (g->parent()) g->parent()->removeChild(g);
      },
      shown);
}

}  // namespace platform
