// Symbol name → clip class.
#include "rt/clip.h"

namespace rt {

void ClassRegistry::add(const std::string& symbol, Factory f) { factories_[symbol] = std::move(f); }

// A missing factory, or one that yields null, falls back to a TextField for a text symbol and a
// plain Clip otherwise, so the result is not null.
std::shared_ptr<Clip> ClassRegistry::make(const Symbol& s) const {
  std::shared_ptr<Clip> c;
  auto it = factories_.find(s.name);
  if (it != factories_.end() && it->second) c = it->second();
  if (!c) {
    if (s.text) {
      auto t = std::make_shared<TextField>();
      t->style = *s.text;
      t->text = s.text->initial;
      c = t;
    } else {
      c = std::make_shared<Clip>();
    }
  } else if (s.text) {
    // A registered class receives the style and initial text only if it derives from TextField.
    if (auto* t = dynamic_cast<TextField*>(c.get())) {
      t->style = *s.text;
      t->text = s.text->initial;
    }
  }
  return c;
}

}  // namespace rt
