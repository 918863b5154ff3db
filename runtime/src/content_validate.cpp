// The whole-library check run before the game starts: every problem is collected, so one run
// names everything that is wrong.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rt/clip.h"
#include "rt/content.h"

namespace rt {
namespace {

std::string spanText(int first, int last) {
  return first == last ? "frame " + std::to_string(first)
                       : "frames " + std::to_string(first) + "-" + std::to_string(last);
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string placementName(size_t i, const Placement& p) {
  std::string w = "children[" + std::to_string(i) + "]";
  if (!p.name.empty()) w += " " + quoted(p.name);
  return w;
}

class Checker {
 public:
  Checker(const Library& lib, const ClassRegistry& classes) : lib_(lib), classes_(classes) {}

  std::vector<ContentError> run() {
    for (const auto& [name, s] : lib_.symbols()) checkSymbol(s);
    for (const auto& [name, s] : lib_.symbols()) checkCycle(s);
    for (const auto& [name, factory] : classes_.factories()) checkClass(name, factory);
    return std::move(errors_);
  }

 private:
  void report(const Symbol& s, const std::string& problem) {
    errors_.push_back({s.file, s.name, problem});
  }

  bool spanOk(const Symbol& s, const std::string& where, int first, int last) {
    if (first < 1 || last > s.frames || first > last) {
      report(s, where + ": " + spanText(first, last) + (first == last ? " is" : " are") +
                    " outside the symbol's frames 1-" + std::to_string(s.frames));
      return false;
    }
    return true;
  }

  void checkSymbol(const Symbol& s) {
    std::map<int, std::string> labelOfFrame;
    for (const auto& [label, frame] : s.labels) {
      if (frame < 1 || frame > s.frames) {
        report(s, "label " + quoted(label) + " names frame " + std::to_string(frame) +
                      ", outside the symbol's frames 1-" + std::to_string(s.frames));
        continue;
      }
      auto [it, fresh] = labelOfFrame.emplace(frame, label);
      if (!fresh)
        report(s, "labels " + quoted(it->second) + " and " + quoted(label) + " both name frame " +
                      std::to_string(frame));
    }
    for (size_t i = 0; i < s.art.size(); ++i)
      spanOk(s, "art[" + std::to_string(i) + "]", s.art[i].first, s.art[i].last);
    for (size_t i = 0; i < s.children.size(); ++i) {
      const Placement& p = s.children[i];
      std::string where = placementName(i, p);
      if (!lib_.find(p.symbol)) report(s, where + ": unknown symbol " + quoted(p.symbol));
      if (!spanOk(s, where, p.first, p.last)) continue;
      for (const MotionKey& k : p.keys)
        if (k.frame < p.first || k.frame > p.last)
          report(s, where + ": motion key on frame " + std::to_string(k.frame) +
                        " lies outside the child's " + spanText(p.first, p.last));
    }
    // Two children of one instance name on the same frame: the code could reach only one.
    for (size_t i = 0; i < s.children.size(); ++i) {
      const Placement& a = s.children[i];
      if (a.name.empty()) continue;
      for (size_t j = i + 1; j < s.children.size(); ++j) {
        const Placement& b = s.children[j];
        if (b.name != a.name || b.first > a.last || a.first > b.last) continue;
        int f = std::max(a.first, b.first);
        report(s, placementName(j, b) + ": another child is named " + quoted(a.name) + " on frame " +
                      std::to_string(f) + " (" + placementName(i, a) + ")");
        break;
      }
    }
    if (s.text && (!s.children.empty() || s.frames != 1))
      report(s, "a text field has one frame and no children");
  }

  // A symbol that contains itself, directly or through others, would be built without end.
  void checkCycle(const Symbol& s) {
    std::vector<const Symbol*> path{&s};
    std::map<std::string, bool> done;
    if (contains(s, s.name, path, done)) {
      std::string chain;
      for (const Symbol* p : path) chain += p->name + " > ";
      report(s, "contains itself: " + chain + s.name);
    }
  }
  bool contains(const Symbol& from, const std::string& target, std::vector<const Symbol*>& path,
                std::map<std::string, bool>& done) {
    for (const Placement& p : from.children) {
      if (p.symbol == target) return true;
      if (done[p.symbol]) continue;
      done[p.symbol] = true;
      const Symbol* c = lib_.find(p.symbol);
      if (!c) continue;
      path.push_back(c);
      if (contains(*c, target, path, done)) return true;
      path.pop_back();
    }
    return false;
  }

  // Instantiates a registered class once and checks what it binds against its symbol.
  void checkClass(const std::string& name, const ClassRegistry::Factory& factory) {
    const Symbol* s = lib_.find(name);
    if (!s) {
      errors_.push_back({"", name, "a clip class is registered under this name but no content file defines it"});
      return;
    }
    std::shared_ptr<Clip> clip = factory ? factory() : nullptr;
    if (!clip) {
      report(*s, "its clip class could not be made");
      return;
    }
    for (const Clip::Binding& b : clip->bindings()) {
      int first = b.first, last = b.last;
      if (first == 0) {
        first = 1;
        last = s->frames;
        // "Any frame": the instance must be placed somewhere on the timeline.
        bool found = false;
        for (const Placement& p : s->children) found = found || p.name == b.name;
        if (!found) {
          report(*s, "the class binds instance " + quoted(b.name) + " but no child has that name");
          continue;
        }
      } else {
        if (last == 0) last = first;
        if (first > last || last > s->frames) {
          report(*s, "the class binds instance " + quoted(b.name) + " on " + spanText(first, last) +
                         ", outside the symbol's frames 1-" + std::to_string(s->frames));
          continue;
        }
        std::vector<int> missing;
        for (int f = first; f <= last; ++f) {
          bool placed = false;
          for (const Placement& p : s->children)
            placed = placed || (p.name == b.name && p.first <= f && f <= p.last);
          if (!placed) missing.push_back(f);
        }
        if (!missing.empty()) {
          std::string where = missing.size() == 1 ? spanText(missing[0], missing[0])
                                                  : spanText(missing.front(), missing.back());
          report(*s, "instance " + quoted(b.name) + " (bound by the class) is missing on " + where);
          continue;
        }
      }
      for (size_t i = 0; i < s->children.size(); ++i) {
        const Placement& p = s->children[i];
        if (p.name != b.name || p.last < first || p.first > last) continue;
        const Symbol* cs = lib_.find(p.symbol);
        if (!cs || !b.accepts) continue;  // an unknown symbol is reported on its own
        Clip* made = sample(*cs);
        if (!made || !b.accepts(made))
          report(*s, placementName(i, p) + ": symbol " + quoted(p.symbol) +
                         " makes a clip of the wrong class for instance " + quoted(b.name));
      }
    }
    for (const Clip::Requirement& r : clip->requirements()) checkRequirement(*s, r);
    for (const std::string& label : clip->requiredLabels())
      if (!s->labels.count(label))
        report(*s, "the class shows or plays label " + quoted(label) + " but the symbol has no such label");
    for (int f : clip->requiredFrames())
      if (f < 1 || f > s->frames)
        report(*s, "the class shows or plays frame " + std::to_string(f) + ", outside the symbol's frames 1-" +
                       std::to_string(s->frames));
    for (int f : clip->scriptedFrames())
      if (f < 1 || f > s->frames)
        report(*s, "the class has a script for frame " + std::to_string(f) + ", outside the symbol's frames 1-" +
                       std::to_string(s->frames));
  }

  // A path the class reaches by instance names: the first name on the class's own frames, each
  // further one anywhere in the symbol placed under the name before it.
  void checkRequirement(const Symbol& s, const Clip::Requirement& r) {
    const std::string what = "the class requires " + quoted(r.path);
    std::vector<std::string> names;
    for (size_t from = 0;;) {
      size_t slash = r.path.find('/', from);
      names.push_back(r.path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
      if (slash == std::string::npos) break;
      from = slash + 1;
    }
    if (std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); })) {
      report(s, what + ", which is not a path of instance names joined by '/'");
      return;
    }
    int first = r.first, last = r.last;
    if (first == 0) {
      first = 1;
      last = s.frames;
      bool found = false;
      for (const Placement& p : s.children) found = found || p.name == names[0];
      if (!found) {
        report(s, what + " but no child is named " + quoted(names[0]));
        return;
      }
    } else {
      if (last == 0) last = first;
      if (first < 0 || first > last || last > s.frames) {
        report(s, what + " on " + spanText(first, last) + ", outside the symbol's frames 1-" +
                      std::to_string(s.frames));
        return;
      }
      std::vector<int> missing;
      for (int f = first; f <= last; ++f) {
        bool placed = false;
        for (const Placement& p : s.children)
          placed = placed || (p.name == names[0] && p.first <= f && f <= p.last);
        if (!placed) missing.push_back(f);
      }
      if (!missing.empty()) {
        report(s, "instance " + quoted(names[0]) + " (the start of " + quoted(r.path) +
                      ", required by the class) is missing on " + spanText(missing.front(), missing.back()));
        return;
      }
    }
    std::set<std::pair<std::string, size_t>> seen;  // (symbol, index of the next name) walked
    for (const Placement& p : s.children) {
      if (p.name != names[0] || p.last < first || p.first > last) continue;
      if (const Symbol* cs = lib_.find(p.symbol)) follow(s, what, names, 1, *cs, seen);
    }
  }
  // Every placement of names[k] in `in` must lead on to the end of the path. An unknown symbol
  // on the way is reported on its own.
  void follow(const Symbol& owner, const std::string& what, const std::vector<std::string>& names, size_t k,
              const Symbol& in, std::set<std::pair<std::string, size_t>>& seen) {
    if (k >= names.size() || !seen.insert({in.name, k}).second) return;
    bool found = false;
    for (const Placement& p : in.children) {
      if (p.name != names[k]) continue;
      found = true;
      if (const Symbol* cs = lib_.find(p.symbol)) follow(owner, what, names, k + 1, *cs, seen);
    }
    if (!found) {
      std::string reached = names[0];
      for (size_t i = 1; i < k; ++i) reached += "/" + names[i];
      report(owner, what + " but symbol " + quoted(in.name) + " (reached by " + quoted(reached) +
                        ") has no child named " + quoted(names[k]));
    }
  }

  // One clip of a symbol's class, made once and kept for the whole check.
  Clip* sample(const Symbol& s) {
    auto it = samples_.find(s.name);
    if (it == samples_.end()) it = samples_.emplace(s.name, classes_.make(s)).first;
    return it->second.get();
  }

  const Library& lib_;
  const ClassRegistry& classes_;
  std::map<std::string, std::shared_ptr<Clip>> samples_;
  std::vector<ContentError> errors_;
};

}  // namespace

std::vector<ContentError> validate(const Library& lib, const ClassRegistry& classes) {
  return Checker(lib, classes).run();
}

}  // namespace rt
