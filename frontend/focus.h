// Keyboard play over a game made for touch: the places a touch can act on now, in reading
// order, and a focus ring that walks through them. It knows nothing of the game's rules: a
// place is any clip with a touch listener that a touch can reach (it is visible, takes touches,
// and at some point of it nothing lies on top of it). The frontend taps the focused place
// through its own touch path, at the point returned here, so a key acts exactly as a finger
// put down there would.
//
//   frontend::FocusRing ring(stage);
//   ring.next();                                 // Tab: the ring shows on the first place
//   if (auto p = ring.activate()) tapAt(*p);     // Enter or Space
//   ring.hide();                                 // a touch: the ring goes away
//   if (auto r = ring.ring()) drawOver(*r);      // the frontend draws it over the picture
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "rt/stage.h"

namespace frontend {

struct TapPlace {
  rt::Clip* clip = nullptr;
  rt::Rect bounds;  // the visible part of it, on the stage
  rt::Point at;     // a point where a touch reaches it (its centre when that does)
};

// Every place a touch can act on now, in reading order: rows from top to bottom (places whose
// tops lie within a few pixels of the row's first top share a row), left to right within a row.
// Empty while the game's input lock is on (nothing takes a touch then).
std::vector<TapPlace> tapPlaces(const rt::Stage& stage);

// The place a touch can act on for this clip, if a touch can reach it now.
std::optional<TapPlace> tapPlaceOf(const rt::Stage& stage, rt::Clip* clip);

// Where a frontend last drew the ring. update() takes where it stands now and says whether it
// came, went or moved, so that the frontend draws it again only then.
struct RingShown {
  std::optional<rt::Rect> at;
  bool update(const std::optional<rt::Rect>& now) {
    const bool same = now.has_value() == at.has_value() &&
                      (!now || (now->x == at->x && now->y == at->y && now->w == at->w && now->h == at->h));
    at = now;
    return !same;
  }
};

class FocusRing {
 public:
  explicit FocusRing(const rt::Stage& stage) : stage_(stage) {}

  // Tab and Shift+Tab: the next or previous place in reading order, wrapping round. When the
  // focused place has gone (its screen changed), the first or the last. Shows the ring.
  void next() { step(+1); }
  void previous() { step(-1); }
  // Enter or Space: where to tap the focused place; nullopt when nothing can be tapped (the
  // first key press only shows the ring on the first place).
  std::optional<rt::Point> activate();
  // The place of a clip the root holds under this instance name (the shell's arrows), when a
  // touch can reach it now. Keeps the ring where it is.
  std::optional<rt::Point> named(const std::string& instanceName) const;

  // The ring shows on this clip (the page's focus came to its button), when it is a place.
  void focusOn(rt::Clip* clip);

  void hide() { shown_ = false; }
  bool shown() const { return shown_; }
  rt::Clip* focused() const { return focused_.get(); }
  // Where the ring stands: the focused place while the ring shows and a touch can still reach it.
  // The frontends draw it over the presented picture, never into the stage's canvas (which is
  // redrawn only where the stage changed).
  std::optional<rt::Rect> ring() const;

 private:
  void step(int by);
  const rt::Stage& stage_;
  rt::Ref<rt::Clip> focused_;
  bool shown_ = false;
};

}  // namespace frontend
