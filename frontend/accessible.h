// The places a touch can act on now, as a screen reader is to hear them: each with a name, in
// the focus ring's reading order. It knows nothing of the game: a place's name is what the game
// gave the clip (rt::Stage::describe), else the words the clip draws ("Play", "Back"), else a
// fallback that says only what it is. The page shows each place as a button of its own, kept in
// step with the screen; the headless driver lists them for tests.
//
//   frontend::AccessibleLayer layer(stage);
//   if (layer.update()) showButtons(layer.places());   // only when a place or a name changed
//   for (auto& line : layer.said()) speakPolitely(line);
#pragma once
#include <string>
#include <vector>

#include "frontend/focus.h"
#include "rt/stage.h"

namespace frontend {

// The name of a place that the game does not name and that draws no words.
constexpr const char* kUnnamedPlace = "Unnamed control";

// A place's name as a screen reader says it.
std::string placeName(const rt::Stage& stage, const rt::Clip& c);

struct NamedPlace {
  int id = 0;  // the same while the clip stays a place (AccessibleLayer); 0 from namedPlaces
  rt::Ref<rt::Clip> clip;
  rt::Rect bounds;  // the visible part of it, on the stage
  std::string name;
};

// Every place a touch can act on now, named, in reading order.
std::vector<NamedPlace> namedPlaces(const rt::Stage& stage);

class AccessibleLayer {
 public:
  explicit AccessibleLayer(rt::Stage& stage) : stage_(stage) {}

  // Looks at the places again when something ran on the stage since the last look (its revision
  // moved on); true when the places, their order, their names or their bounds changed. A clip
  // that stays a place keeps its id.
  bool update();
  const std::vector<NamedPlace>& places() const { return places_; }
  // The clip of the place with this id, while it is still one.
  rt::Clip* clipOf(int id) const;
  // The place's id of a clip, 0 when it is none.
  int idOf(const rt::Clip* c) const;
  // The lines the game said since the last call (rt::Stage::takeAnnouncements); asked only
  // after something ran on the stage.
  std::vector<std::string> said();

 private:
  rt::Stage& stage_;
  std::vector<NamedPlace> places_;
  uint64_t lookedAt_ = ~uint64_t(0);
  uint64_t saidAt_ = ~uint64_t(0);
  int nextId_ = 1;
};

}  // namespace frontend
