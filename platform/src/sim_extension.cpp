// What the simulated extensions share: their record of calls, their answers on the stage clock
// and their drawing in the stage's overlay layer.
#include <algorithm>

#include "platform/sim.h"
#include "rt/stage.h"

namespace platform {

SimExtensionBase::~SimExtensionBase() = default;

void SimExtensionBase::setStage(rt::Stage* stage) {
  // Setting the same stage again must not drop the answers that still wait on it.
  if (stage == stage_) return;
  stage_ = stage;
  queue_.clear();
  token_ = std::make_shared<bool>(true);  // answers timed on the old stage run no more
}

std::vector<std::string> SimExtensionBase::takeCalls() {
  std::vector<std::string> out;
  out.swap(calls_);
  return out;
}

// The call is kept twice: takeCalls() empties calls_, while all_ goes on growing.
void SimExtensionBase::record(std::string call) {
  all_.push_back(call);
  calls_.push_back(std::move(call));
}

// "supported" and "unsupported" leave the fill flag alone, so "nofill" followed by "supported"
// still gives no ad.
bool SimExtensionBase::setFillMode(const std::string& mode, bool& supported, bool& fill) {
  if (mode == "supported") supported = true;
  else if (mode == "unsupported") supported = false;
  else if (mode == "fill") supported = true, fill = true;
  else if (mode == "nofill") supported = true, fill = false;
  else return false;
  return true;
}

// A negative `ms` means the extension's own delay; 0 stays 0. With a stage the handle is the
// stage's timer id. Without one the delay is ignored and the answer waits in queue_ for
// runPending(), under a negative id that counts down, so cancel() can tell the two kinds apart by
// sign.
int64_t SimExtensionBase::later(std::function<void()> fn, double ms) {
  if (ms < 0) ms = delayMs_;
  std::weak_ptr<bool> alive = token_;
  auto guarded = [alive, fn = std::move(fn)] {
    // The token is gone once the stage was changed or the extension destroyed, so a late answer
    // never touches a dead object.
    if (alive.lock()) fn();
  };
  if (stage_) return stage_->setTimeout(ms, std::move(guarded));
  int64_t id = nextQueued_--;
  queue_.emplace_back(id, std::move(guarded));
  return id;
}

void SimExtensionBase::cancel(int64_t& handle) {
  if (handle > 0 && stage_) stage_->clearTimer(handle);
  if (handle < 0)
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [&](const auto& q) { return q.first == handle; }),
                 queue_.end());
  handle = 0;
}

int SimExtensionBase::runPending(int max) {
  int ran = 0;
  while (!queue_.empty() && ran < max) {
    // Moved out and erased before it runs, since the function may itself queue, cancel or clear
    // answers. `max` also ends a chain that keeps queueing: with max 2, an answer that queues
    // itself again runs twice.
    auto fn = std::move(queue_.front().second);
    queue_.erase(queue_.begin());
    fn();
    ++ran;
  }
  return ran;
}

rt::Clip* SimExtensionBase::addOverlay(const std::string& symbol, bool fullScreen) {
  if (!stage_ || !stage_->overlay()) return nullptr;
  if (!stage_->library().find(symbol)) {
    // A missing symbol is reported once, not at each attempt to draw it.
    if (missingLogged_.insert(symbol).second && log_)
      log_->error("simulated extension: symbol " + symbol + " is missing from the content; nothing is drawn");
    return nullptr;
  }
  std::shared_ptr<rt::Clip> clip = stage_->create(symbol, symbol);
  if (!clip) return nullptr;
  if (fullScreen) {
    // Full-screen art is made for kStageWidth by kStageHeight and is stretched to the real stage,
    // each axis by itself.
    clip->scaleX = stage_->width() / rt::kStageWidth;
    clip->scaleY = stage_->height() / rt::kStageHeight;
  }
  return stage_->overlay()->addChild(clip);
}

void SimExtensionBase::removeOverlay(rt::Ref<rt::Clip>& clip) {
  rt::Clip* c = clip.get();
  clip.reset();
  if (c && c->parent()) c->parent()->removeChild(c);
}

void SimExtensionBase::setText(rt::Clip* parent, const std::string& child, const std::string& text) {
  if (!parent) return;
  // A child that is absent or is no text field is passed over.
  if (auto* t = dynamic_cast<rt::TextField*>(parent->findDescendant(child))) t->text = text;
}

void SimExtensionBase::onClick(rt::Clip* parent, const std::string& child, std::function<void()> fn,
                               const std::string& name) {
  if (!parent) return;
  rt::Clip* c = parent->findDescendant(child);
  if (!c) return;
  c->buttonMode = true;
  if (!name.empty()) c->setAccessibleName(name);
  // The same guard as in later(): a button that outlives its extension or stage does nothing.
  std::weak_ptr<bool> alive = token_;
  c->addListener(rt::TouchKind::Click, "sim", [alive, fn = std::move(fn)](rt::TouchEvent&) {
    if (alive.lock()) fn();
  });
}

void SimExtensionBase::logInfo(const std::string& msg) {
  if (log_) log_->info(msg);
}

}  // namespace platform
