#include "frontend/focus.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// Places whose tops lie this close to a row's first top read as one row.
constexpr double kRowSlack = 12;
// A place's point is looked for on a grid of this many points a side when its centre is covered.
constexpr int kGrid = 5;

bool reaches(const rt::Stage& stage, rt::Point p, const rt::Clip* clip) {
  const rt::Clip* hit = stage.hitTest(p);
  return hit && hit->nearestListener() == clip;
}

void collect(const rt::Stage& stage, rt::Clip* c, std::vector<TapPlace>& out) {
  if (!c->visible || !c->alive()) return;
  if (c != stage.root() && c != stage.overlay() && c->hasAnyListener())
    if (auto p = tapPlaceOf(stage, c)) out.push_back(*p);
  // Below a clip that lets no child take a touch (the game's input lock on the root) there is
  // no place to look for.
  if (!c->mouseChildren) return;
  for (const auto& k : c->children()) collect(stage, k.get(), out);
}

}  // namespace

std::optional<TapPlace> tapPlaceOf(const rt::Stage& stage, rt::Clip* clip) {
  if (!clip || !clip->alive() || !clip->hasAnyListener() || !clip->visibleOnStage()) return std::nullopt;
  rt::Rect r = clip->visibleBounds();
  if (r.empty()) return std::nullopt;
  rt::Point at = r.centre();
  bool found = reaches(stage, at, clip);
  for (int j = 0; j < kGrid && !found; ++j)
    for (int i = 0; i < kGrid && !found; ++i) {
      at = {r.x + r.w * (i + 0.5) / kGrid, r.y + r.h * (j + 0.5) / kGrid};
      found = reaches(stage, at, clip);
    }
  if (!found) return std::nullopt;
  return TapPlace{clip, r, at};
}

std::vector<TapPlace> tapPlaces(const rt::Stage& stage) {
  std::vector<TapPlace> all;
  if (stage.root()) collect(stage, stage.root(), all);
  if (stage.overlay()) collect(stage, stage.overlay(), all);
  std::stable_sort(all.begin(), all.end(), [](const TapPlace& a, const TapPlace& b) { return a.bounds.y < b.bounds.y; });
  // Rows, then left to right within each.
  std::vector<TapPlace> out;
  for (size_t i = 0; i < all.size();) {
    size_t j = i;
    double top = all[i].bounds.y;
    while (j < all.size() && all[j].bounds.y < top + kRowSlack) ++j;
    std::stable_sort(all.begin() + long(i), all.begin() + long(j),
                     [](const TapPlace& a, const TapPlace& b) { return a.bounds.x < b.bounds.x; });
    out.insert(out.end(), all.begin() + long(i), all.begin() + long(j));
    i = j;
  }
  return out;
}

void FocusRing::step(int by) {
  std::vector<TapPlace> places = tapPlaces(stage_);
  bool wasShown = shown_;
  shown_ = true;
  if (places.empty()) {
    focused_.reset();
    return;
  }
  rt::Clip* now = focused_.get();
  auto it = std::find_if(places.begin(), places.end(), [&](const TapPlace& p) { return p.clip == now; });
  if (it == places.end()) {
    focused_ = (by > 0 ? places.front() : places.back()).clip;
    return;
  }
  // The first key press after a touch shows the ring where it was, without moving it.
  if (!wasShown) return;
  long n = long(places.size());
  long i = ((long(it - places.begin()) + by) % n + n) % n;
  focused_ = places[size_t(i)].clip;
}

std::optional<rt::Point> FocusRing::activate() {
  auto p = tapPlaceOf(stage_, focused_.get());
  if (!shown_ || !p) {
    step(+1);  // shows the ring on the first place; a second press taps it
    return std::nullopt;
  }
  return p->at;
}

void FocusRing::focusOn(rt::Clip* clip) {
  if (!tapPlaceOf(stage_, clip)) return;
  focused_ = clip;
  shown_ = true;
}

std::optional<rt::Point> FocusRing::named(const std::string& instanceName) const {
  rt::Clip* root = stage_.root();
  if (!root) return std::nullopt;
  auto p = tapPlaceOf(stage_, root->child(instanceName));
  if (!p) return std::nullopt;
  return p->at;
}

std::optional<rt::Rect> FocusRing::ring() const {
  if (!shown_) return std::nullopt;
  auto p = tapPlaceOf(stage_, focused_.get());
  if (!p) return std::nullopt;
  return p->bounds;
}

}  // namespace frontend
