#include "shell/Accessibility.h"

#include <cctype>
#include <functional>
#include <memory>
#include <vector>

#include "hotspots/Manager.h"
#include "inventory/BarParts.h"
#include "inventory/Catalogue.h"
#include "shell/Ads.h"

namespace game::access {

namespace {

// A close-up's title is drawn bold above it, the room after a middle dot: "Chest  ·  Hall".
constexpr const char* kTitleDot = "\u00b7";

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// "Chest  ·  Hall" -> "Chest"; empty for a text that is not a title.
std::string titleOf(const std::string& text, bool bold) {
  size_t dot = text.find(kTitleDot);
  if (!bold || dot == std::string::npos) return {};
  return trim(text.substr(0, dot));
}

// Sentences from pieces of drawn text: a piece ends with a stop unless it has one already or the
// next goes on with a small letter (a sentence drawn on two lines).
std::string sentences(const std::vector<std::string>& pieces) {
  std::string out;
  auto stop = [&out](bool before) {
    const char last = out.empty() ? '.' : out.back();
    if (before && last != '.' && last != '!' && last != '?' && last != ':') out += '.';
  };
  for (const std::string& p : pieces) {
    if (p.empty()) continue;
    stop(!std::islower(static_cast<unsigned char>(p.front())));
    if (!out.empty()) out += ' ';
    out += p;
  }
  stop(true);
  return out;
}

// The title among what a symbol draws, on frame `frame` (0: any), or among the symbols it places
// there, a few levels down.
std::string titleInSymbol(const rt::Library& lib, const rt::Symbol* s, int frame, int depth) {
  if (!s || depth > 3) return {};
  for (const rt::FrameArt& a : s->art) {
    if (frame && (frame < a.first || frame > a.last)) continue;
    for (const rt::Shape& sh : a.shapes)
      if (sh.kind == rt::Shape::Kind::Text) {
        std::string t = titleOf(sh.text, sh.bold);
        if (!t.empty()) return t;
      }
  }
  for (const rt::Placement& p : s->children) {
    if (frame && (frame < p.first || frame > p.last)) continue;
    std::string t = titleInSymbol(lib, lib.find(p.symbol), 0, depth + 1);
    if (!t.empty()) return t;
  }
  return {};
}

// The text a clip's own art draws on a frame.
std::vector<std::string> artWords(const rt::Clip& c, int frame) {
  std::vector<std::string> out;
  if (c.symbol())
    for (const rt::DrawnWords& w : rt::wordsOnFrame(*c.symbol(), frame)) out.push_back(w.text);
  return out;
}

// The words a clip and what it holds show, in sentences, but those inside a control (it has a
// name of its own) and, unless `bold` (a dialog's heading), bold ones: a close-up's title, a
// dial's number.
std::string wordsBesideControls(const rt::Clip& c, bool bold) {
  std::vector<std::string> words;
  std::function<void(const rt::Clip&)> walk = [&](const rt::Clip& k) {
    if (!k.visible || !k.alive() || k.hasAnyListener()) return;
    for (const rt::DrawnWords& w : rt::wordsOf(k, /*descendants=*/false))
      if (bold || !w.bold) words.push_back(w.text);
    for (const auto& child : k.children()) walk(*child);
  };
  walk(c);
  return sentences(words);
}

// A close-up's line (or a panel page's): what it says besides its title and its controls.
std::string lineOf(const rt::Clip& c) { return wordsBesideControls(c, false); }
// A dialog of its own (the break, the pop-up) in all its words but its controls'.
std::string allWordsOf(const rt::Clip& c) { return wordsBesideControls(c, true); }

// The room a shell frame shows, by the name it draws at the top of the scene.
std::string roomName(const Ads& a, int frame) {
  std::vector<std::string> words = artWords(a, frame);
  return words.empty() ? "the next room" : words.front();
}

std::string itemCaption(int id) {
  const catalogue::Item* it = catalogue::item(id);
  return it && it->caption ? it->caption : "Item " + std::to_string(id);
}

HotspotManager* sceneManager(const Ads& a) {
  auto* box = dynamic_cast<dorBox*>(a.child("dorBox"));
  return box ? box->dor : nullptr;
}

// The zoom view a clip stands in (its ancestor whose parent is a hotspot manager), or null.
const rt::Clip* zoomViewOf(const rt::Clip* c) {
  for (; c && c->parent(); c = c->parent())
    if (dynamic_cast<const HotspotManager*>(c->parent())) return c;
  return nullptr;
}

std::string describe(const rt::Clip& c) {
  Ads* a = doc();
  if (!a) return {};
  const rt::Clip* parent = c.parent();
  // A hotspot: the close-up it opens.
  if (auto* m = dynamic_cast<const HotspotManager*>(parent)) {
    const std::string& n = c.name();
    if (n.size() > 1 && n[0] == 'd') {
      const int k = static_cast<int>(c.var("num"));
      if (k >= 1 && k <= m->count() && m->m[size_t(k)]) {
        std::string t = closeUpTitle(m->m[size_t(k)]);
        return t.empty() ? "Place " + std::to_string(k) : t;
      }
    }
  }
  // An item in the bar.
  if (c.hasVar("id") && c.name().rfind("md", 0) == 0 && parent && parent->name() == "content") {
    const int id = static_cast<int>(c.var("id"));
    std::string name = itemCaption(id);
    if (catalogue::isStacked(id))
      if (int32_t* n = catalogue::counter(id)) name += ", " + std::to_string(*n);
    if (c.currentFrame() == 2) name += ", selected";
    return name;
  }
  if (&c == a->Left_btn) return a->Tstr.empty() ? "Left arrow, no room that way" : "Go to " + roomName(*a, a->frameOfLabel(a->Tstr));
  if (&c == a->Right_btn) return a->Rstr.empty() ? "Right arrow, no room that way" : "Go to " + roomName(*a, a->frameOfLabel(a->Rstr));
  if (&c == a->walk_btn) return "Hint";
  if (parent == a->panel && c.name() == "close_btn") return "Close the panel";
  if (parent == a->mute_bg && c.name() == "cls") return "Close the sound panel";
  if (&c == a->mute_btn) return "Sound";
  if (parent == a->pannals || (parent && parent->parent() == a->pannals)) {
    if (c.name() == "mov_up1") return "More items";
    if (c.name() == "mov_dwn") return "Earlier items";
  }
  return {};
}

// What the narrator said last, to say each thing once, when it comes or changes.
struct Narration {
  int rootFrame = 0;
  rt::Ref<rt::Clip> view;  // the open close-up
  std::string viewLine;
  int panelFrame = 1;
  std::string panelLine;
  bool onBreak = false;
  bool offline = false;
  bool hintOffer = false;
  bool soundPanel = false;
};

// Whether a dialog of the shell shows now.
bool showsNow(const rt::Clip* c) { return c && c->visibleOnStage() && !c->visibleBounds().empty(); }

// True once when `now` turns true.
bool comes(bool& was, bool now) {
  const bool came = now && !was;
  was = now;
  return came;
}

void look(Narration& n) {
  Ads* a = doc();
  rt::Stage* stage = a ? a->stage() : nullptr;
  if (!stage) return;

  // The screen: the menu, the introduction and the ending in their words, a room by its name.
  const int frame = a->currentFrame();
  if (frame != n.rootFrame) {
    n.rootFrame = frame;
    if (frame >= 4 && frame <= 10) {
      stage->announce(roomName(*a, frame));
    } else if (frame == 11) {
      std::vector<std::string> words = artWords(*a, frame);
      if (!words.empty() && a->total_txt) words.back() += " " + a->total_txt->text;
      if (a->time_txt) words.push_back(a->time_txt->text);
      stage->announce(sentences(words));
    } else if (frame == 2 || frame == 3) {
      stage->announce(sentences(artWords(*a, frame)));
    }
  }

  // The close-up open in this room: its title and line when it opens, its line as it changes.
  const rt::Clip* open = nullptr;
  if (HotspotManager* m = sceneManager(*a))
    if (m->openNumber() > 0 && m->viewClip() && m->viewClip()->currentFrame() == 2) open = m->viewClip();
  if (open != n.view.get()) {
    n.view = const_cast<rt::Clip*>(open);
    n.viewLine = open ? lineOf(*open) : "";
    if (open) stage->announce(sentences({closeUpTitle(open), n.viewLine}));
  } else if (open) {
    std::string line = lineOf(*open);
    if (line != n.viewLine) {
      n.viewLine = line;
      stage->announce(line);
    }
  }

  // A page of the inspection panel.
  if (a->panel) {
    const int page = a->panel->currentFrame();
    std::string line = page > 1 ? lineOf(*a->panel) : "";
    if (page != n.panelFrame) {
      n.panelFrame = page;
      n.panelLine = line;
      if (page > 1) {
        stage->announce(sentences({"Inspection panel: " + closeUpTitle(a->panel), line}));
      }
    } else if (line != n.panelLine) {
      n.panelLine = line;
      stage->announce(line);
    }
  }

  // The break screen, the connectivity pop-up and the hint offer, when they come.
  if (comes(n.onBreak, a->nMc && a->nMc->currentLabel() == "adv" && a->nMc->visibleOnStage()))
    stage->announce(allWordsOf(*a->nMc));
  if (comes(n.offline, showsNow(a->popUp))) stage->announce(allWordsOf(*a->popUp));
  if (comes(n.hintOffer, showsNow(a->watch_vid))) stage->announce(allWordsOf(*a->watch_vid));
  if (comes(n.soundPanel, a->mutStart && a->mute_bg)) stage->announce(allWordsOf(*a->mute_bg));
}

}  // namespace

std::string closeUpTitle(const rt::Clip* c) {
  // Drawn on the screen now, by the clip or one that holds it.
  for (const rt::Clip* k = c; k; k = k->parent())
    for (const rt::DrawnWords& w : rt::wordsOf(*k)) {
      std::string t = titleOf(w.text, w.bold);
      if (!t.empty()) return t;
    }
  // A page of the inspection panel: the item it shows.
  if (Ads* a = doc(); a && a->panel && a->panel->currentFrame() > 1)
    for (const rt::Clip* k = c; k; k = k->parent())
      if (k == a->panel) {
        const int id = bar::pageItem(a->panel->currentFrame());
        return id ? itemCaption(id) : "";
      }
  // A zoom view still closed: the close-up its frame 2 places.
  const rt::Clip* z = zoomViewOf(c);
  if (z && z->stage()) return titleInSymbol(z->stage()->library(), z->symbol(), 2, 0);
  return {};
}

void install(rt::Stage& stage) {
  stage.setDescriber(describe);
  auto n = std::make_shared<Narration>();
  stage.setNarrator([n] { look(*n); });
}

void namePickup(rt::Clip* spot, int id) {
  if (spot) spot->setAccessibleName("Take " + itemCaption(id));
}

namespace {
// A spot named by what it does to the close-up it stands in: `does` + " " + the close-up's
// title, read when the name is (the spot may be armed before the title shows); `alone` without
// a title.
void nameByCloseUp(rt::Clip* spot, std::string does, std::string alone) {
  if (!spot) return;
  rt::Ref<rt::Clip> ref(spot);
  spot->setAccessibleName([ref, does, alone]() -> std::string {
    std::string t = ref ? closeUpTitle(ref.get()) : "";
    return t.empty() ? alone : does + " " + t;
  });
}
}  // namespace

void nameUseSpot(rt::Clip* spot) { nameByCloseUp(spot, "Use the selected item on", "Use the selected item here"); }
void nameOpening(rt::Clip* spot) { nameByCloseUp(spot, "Open", "Open"); }
void nameCloserLook(rt::Clip* spot) { nameByCloseUp(spot, "Look closer at", "Look closer"); }

void nameDial(rt::Clip* dial, int k, int count) {
  if (!dial) return;
  rt::Ref<rt::Clip> ref(dial);
  const std::string which = "Dial " + std::to_string(k) + " of " + std::to_string(count) + ", shows ";
  dial->setAccessibleName([ref, which]() -> std::string {
    rt::Clip* d = ref.get();
    if (!d) return {};
    std::vector<rt::DrawnWords> words = rt::wordsOf(*d);
    return which + (words.empty() ? std::to_string(d->currentFrame()) : words.front().text);
  });
}

void namePuzzlePart(rt::Clip* part, std::string what, bool withFrame) {
  if (!part) return;
  if (!withFrame) {
    part->setAccessibleName(std::move(what));
    return;
  }
  rt::Ref<rt::Clip> ref(part);
  part->setAccessibleName([ref, what]() -> std::string {
    rt::Clip* p = ref.get();
    if (!p) return what;
    // A part that glows is the one chosen.
    return what + ", shows " + std::to_string(p->currentFrame()) + (p->glow ? ", chosen" : "");
  });
}

void sayTaken(int id) {
  if (Ads* a = doc())
    if (a->stage()) a->stage()->announce(itemCaption(id) + " taken");
}

void saySelected(int id, bool selected) {
  if (Ads* a = doc())
    if (a->stage()) a->stage()->announce(itemCaption(id) + (selected ? " selected" : " put down"));
}

void sayLockOpens(const rt::Clip* from) {
  Ads* a = doc();
  if (!a || !a->stage()) return;
  std::string t = closeUpTitle(from);
  a->stage()->announce(t.empty() ? "It opens" : t + " opens");
}

}  // namespace game::access
