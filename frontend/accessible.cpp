/*
 * Keeps a named list of the stage's touch places with stable ids. update() refreshes it, and
 * clipOf() and idOf() search it, so their answers are as old as the last update. said() has its
 * own revision mark, so neither call hides a change from the other.
 */
#include "frontend/accessible.h"

#include <algorithm>

namespace frontend {

std::string placeName(const rt::Stage& stage, const rt::Clip& c) {
  std::string name = stage.describe(c);
  if (!name.empty()) return name;
  for (const rt::DrawnWords& w : rt::wordsOf(c)) name += (name.empty() ? "" : " ") + w.text;
  return name.empty() ? kUnnamedPlace : name;
}

std::vector<NamedPlace> namedPlaces(const rt::Stage& stage) {
  std::vector<NamedPlace> out;
  for (const TapPlace& p : tapPlaces(stage)) out.push_back({0, p.clip, p.bounds, placeName(stage, *p.clip)});
  return out;
}

namespace {
bool sameRect(const rt::Rect& a, const rt::Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

bool AccessibleLayer::update() {
  if (stage_.revision() == lookedAt_) return false;
  lookedAt_ = stage_.revision();
  std::vector<NamedPlace> now = namedPlaces(stage_);
  for (NamedPlace& p : now) {
    // places_ still holds the previous list here, which is how a clip keeps its id. One that left
    // and came back gets a new number.
    int old = idOf(p.clip.get());
    p.id = old ? old : nextId_++;
  }
  // The sizes are compared first because std::equal would read past the end of a shorter places_.
  const bool same = now.size() == places_.size() &&
                    std::equal(now.begin(), now.end(), places_.begin(), [](const NamedPlace& a, const NamedPlace& b) {
                      return a.id == b.id && a.name == b.name && sameRect(a.bounds, b.bounds);
                    });
  places_ = std::move(now);
  return !same;
}

rt::Clip* AccessibleLayer::clipOf(int id) const {
  for (const NamedPlace& p : places_)
    if (p.id == id) return p.clip.get();
  return nullptr;
}

int AccessibleLayer::idOf(const rt::Clip* c) const {
  if (!c) return 0;
  for (const NamedPlace& p : places_)
    if (p.clip.get() == c) return p.id;
  return 0;
}

std::vector<std::string> AccessibleLayer::said() {
  if (stage_.revision() == saidAt_) return {};
  saidAt_ = stage_.revision();
  return stage_.takeAnnouncements();
}

}  // namespace frontend
