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
    checkNesting();
    for (const auto& [name, factory] : classes_.factories()) checkClass(name, factory);
    return std::move(errors_);
  }

 private:
  void report(const Symbol& s, const std::string& problem) {
    errors_.push_back({s.file, s.name, problem});
  }

  // Both ends are inclusive. A false result tells the caller to skip checks that depend on the
  // span. With 10 frames, 8-10 passes, while 8-11 and the backward 5-3 are reported.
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
    // Two children of one instance name on the same frame: the code could reach only one. The
    // children of each name are taken in the order their spans begin, so that a symbol of very
    // many children is checked without comparing every pair.
    std::map<std::string, std::vector<size_t>> byName;
    for (size_t i = 0; i < s.children.size(); ++i)
      if (!s.children[i].name.empty()) byName[s.children[i].name].push_back(i);
    for (auto& [name, all] : byName) {
      if (all.size() < 2) continue;
      std::sort(all.begin(), all.end(), [&](size_t a, size_t b) {
        return std::make_pair(s.children[a].first, a) < std::make_pair(s.children[b].first, b);
      });
      size_t reach = all[0];  // of the children so far, the one whose span ends last
      for (size_t k = 1; k < all.size(); ++k) {
        const Placement& b = s.children[all[k]];
        const Placement& a = s.children[reach];
        if (b.first <= a.last) {
          size_t i = std::min(reach, all[k]), j = std::max(reach, all[k]);
          report(s, placementName(j, s.children[j]) + ": another child is named " + quoted(name) + " on frame " +
                        std::to_string(std::max(a.first, b.first)) + " (" + placementName(i, s.children[i]) + ")");
        }
        if (b.last > a.last) reach = all[k];
      }
    }
    if (s.text && (!s.children.empty() || s.frames != 1))
      report(s, "a text field has one frame and no children");
  }

  // Symbols placed in one another. One that contains itself, directly or through others, would
  // be built without end; one that nests deeper than the stage builds (kMaxNesting) would come
  // out cut short. Both are found in one walk over the placements, without recursion: the
  // strongly connected groups of symbols (Tarjan's method, its stack kept by hand), each group
  // of more than one symbol, or a symbol placing itself, a loop; the other symbols in the order
  // the walk finishes them, so that each one's depth follows from its children's.
  void checkNesting() {
    std::vector<const Symbol*> syms;
    std::map<std::string, int> indexOf;
    for (const auto& [name, s] : lib_.symbols()) {
      indexOf.emplace(name, static_cast<int>(syms.size()));
      syms.push_back(&s);
    }
    const int n = static_cast<int>(syms.size());
    std::vector<std::vector<int>> placed(n);
    for (int i = 0; i < n; ++i)
      for (const Placement& p : syms[i]->children) {
        auto it = indexOf.find(p.symbol);
        if (it != indexOf.end()) placed[i].push_back(it->second);  // an unknown one is reported on its own
      }

    std::vector<int> order(n, -1), low(n, 0), group(n, -1), depth(n, 0), deepest(n, -1);
    // Clips one instance of each symbol builds at most (itself and everything below it, every
    // frame's children counted), held at kMaxClips + 1 so that the sums cannot overflow.
    std::vector<int64_t> clips(n, 1);
    std::vector<bool> onStack(n, false), looped(n, false);
    std::vector<int> stack;
    std::vector<std::pair<int, size_t>> walk;  // (symbol, next placement to follow)
    int counter = 0, groups = 0;
    for (int root = 0; root < n; ++root) {
      if (order[root] >= 0) continue;
      walk.push_back({root, 0});
      order[root] = low[root] = counter++;
      stack.push_back(root);
      onStack[root] = true;
      while (!walk.empty()) {
        auto& [v, next] = walk.back();
        if (next < placed[v].size()) {
          int w = placed[v][next++];
          if (order[w] < 0) {
            order[w] = low[w] = counter++;
            stack.push_back(w);
            onStack[w] = true;
            walk.push_back({w, 0});
          } else if (onStack[w]) {
            low[v] = std::min(low[v], order[w]);
          }
          continue;
        }
        int done = v;
        walk.pop_back();
        if (!walk.empty()) low[walk.back().first] = std::min(low[walk.back().first], low[done]);
        if (low[done] != order[done]) continue;
        // `done` heads a group: everything above it on the stack belongs to it.
        std::vector<int> members;
        for (;;) {
          int m = stack.back();
          stack.pop_back();
          onStack[m] = false;
          group[m] = groups;
          members.push_back(m);
          if (m == done) break;
        }
        bool loop = members.size() > 1 ||
                    std::find(placed[done].begin(), placed[done].end(), done) != placed[done].end();
        if (loop) {
          for (int m : members) looped[m] = true;
          for (int m : members) reportLoop(syms, placed, group, m, members.size());
        } else {
          // Its children are all finished: depth is one more than the deepest of them (a loop
          // below is reported on its own and adds nothing here).
          for (int c : placed[done])
            if (!looped[c] && depth[c] + 1 > depth[done]) {
              depth[done] = depth[c] + 1;
              deepest[done] = c;
            }
          // A symbol placing another twice, that one the next twice and so on, is a few lines
          // of content that builds more clips than memory holds: the count is bounded, and
          // reported where it first goes past the bound.
          bool childTooMany = false;
          for (int c : placed[done]) {
            if (looped[c]) continue;
            childTooMany = childTooMany || clips[c] > kMaxClips;
            clips[done] = std::min<int64_t>(clips[done] + clips[c], kMaxClips + 1);
          }
          // (A chain too deep to build is reported as that instead.)
          if (clips[done] > kMaxClips && !childTooMany && depth[done] <= kMaxNesting)
            report(*syms[done], "it builds more than " + std::to_string(kMaxClips) +
                                    " clips (its children, theirs and so on), more than a screen can hold");
          // Reported where the chain first goes past the limit; the symbols above it are too
          // deep for the same reason.
          if (depth[done] == kMaxNesting + 1) {
            std::string chain;
            int shown = 0;
            for (int c = done; c >= 0 && shown < 6; c = deepest[c], ++shown)
              chain += (shown ? " > " : "") + syms[c]->name;
            if (depth[done] + 1 > shown) chain += " > ...";
            report(*syms[done], "its symbols nest " + std::to_string(depth[done]) + " levels deep (" + chain +
                                    "), deeper than the " + std::to_string(kMaxNesting) +
                                    " levels a stage builds");
          }
        }
        ++groups;
      }
    }
  }

  // "contains itself: A > B > A", the shortest way back through its group; a long way is cut.
  // In a large group only the first step is named (every member of a group reaches every other),
  // so that the whole check stays linear.
  void reportLoop(const std::vector<const Symbol*>& syms, const std::vector<std::vector<int>>& placed,
                  const std::vector<int>& group, int from, size_t groupSize) {
    constexpr size_t kShown = 8;
    if (groupSize > 64) {
      int step = from;
      for (int w : placed[from])
        if (group[w] == group[from]) {
          step = w;
          break;
        }
      report(*syms[from], "contains itself: " + syms[from]->name + " > " + syms[step]->name + " > ... > " +
                              syms[from]->name + " (a loop through " + std::to_string(groupSize) + " symbols)");
      return;
    }
    std::map<int, int> cameFrom;
    std::vector<int> queue{from};
    int last = -1;
    for (size_t q = 0; q < queue.size() && last < 0; ++q) {
      int v = queue[q];
      for (int w : placed[v]) {
        if (group[w] != group[from]) continue;
        if (w == from) {
          last = v;
          break;
        }
        if (cameFrom.emplace(w, v).second) queue.push_back(w);
      }
    }
    std::vector<int> way;
    for (int v = last; v >= 0 && v != from; v = cameFrom.count(v) ? cameFrom[v] : -1) way.push_back(v);
    std::reverse(way.begin(), way.end());
    std::string chain = syms[from]->name;
    for (size_t i = 0; i < way.size() && i < kShown; ++i) chain += " > " + syms[way[i]]->name;
    if (way.size() > kShown) chain += " > ... (" + std::to_string(way.size() - kShown) + " more)";
    report(*syms[from], "contains itself: " + chain + " > " + syms[from]->name);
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
    // Splits at each slash and keeps empty pieces: "a//b" gives "a", "" and "b", and an empty path
    // gives one empty name. The check after the loop relies on this to reject malformed paths.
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
    // Placements of the first name may hold different symbols, so each one within the range is
    // walked. They share `seen`, which keeps a common symbol from being reported twice.
    for (const Placement& p : s.children) {
      if (p.name != names[0] || p.last < first || p.first > last) continue;
      if (const Symbol* cs = lib_.find(p.symbol)) follow(s, what, names, 1, *cs, seen);
    }
  }
  // Every placement of names[k] in `in` must lead on to the end of the path. An unknown symbol
  // on the way is reported on its own.
  void follow(const Symbol& owner, const std::string& what, const std::vector<std::string>& names, size_t k,
              const Symbol& in, std::set<std::pair<std::string, size_t>>& seen) {
    // Past the last name the path is complete. The index grows with each call, so the path's
    // length bounds the recursion even when the content loops.
    if (k >= names.size() || !seen.insert({in.name, k}).second) return;
    bool found = false;
    for (const Placement& p : in.children) {
      if (p.name != names[k]) continue;
      // Set before the lookup, so a child whose symbol is unknown still counts as present.
      found = true;
      if (const Symbol* cs = lib_.find(p.symbol)) follow(owner, what, names, k + 1, *cs, seen);
    }
    if (!found) {
      // Joins the names before index k: for "a/b/c" failing at k = 2, this is "a/b".
      std::string reached = names[0];
      for (size_t i = 1; i < k; ++i) reached += "/" + names[i];
      report(owner, what + " but symbol " + quoted(in.name) + " (reached by " + quoted(reached) +
                        ") has no child named " + quoted(names[k]));
    }
  }

  // One clip of a symbol's class, made once and kept for the whole check.
  Clip* sample(const Symbol& s) {
    // samples_ owns the clip, so the returned pointer stays good as long as the Checker lives.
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
