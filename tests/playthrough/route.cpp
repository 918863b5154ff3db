/*
 * Turns the text of a play-through route into a list of steps with their checks and an end state,
 * and turns the short paths such a route uses into full driver paths. parseRoute goes line by
 * line: it cuts off the note, reads the words before '|' as an action and hands the words after it
 * to parseCheck one at a time, while lines that begin with "final" go to parseFinal. Once a final
 * line has been read, no further step is accepted. The first line that cannot be read ends the
 * reading, and the helpers' reason travels up in `why`, to which parseRoute adds the line number.
 */
#include "playthrough/route.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace playthrough {

namespace {

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string x; in >> x;) w.push_back(x);
  return w;
}

// Takes one to nine digits and nothing else, so std::stoi can neither throw nor overflow:
// 999999999 still fits a 32-bit int. A sign is refused, and `out` stays as it was on failure.
bool number(const std::string& s, int& out) {
  if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); }))
    return false;
  out = std::stoi(s);
  return true;
}

bool item(const std::string& s, int& id) { return number(s, id) && id >= 1 && id <= 61; }

bool flagName(const std::string& s) {
  return !s.empty() && (std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_') &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

struct Action {
  const char* name;
  int minArgs, maxArgs;
};
const Action kActions[] = {
    {"newgame", 0, 0}, {"walk", 1, 1}, {"tap", 1, 2}, {"use", 2, 2}, {"inspect", 1, 1},
    {"back", 0, 0},    {"close", 0, 0}, {"wait", 1, 1},
};

// One check word: +ID, -ID, SCENE-N, SCENE+N, NAME=V, @LABEL or a flag name.
bool parseCheck(const std::string& w, Checks& c, std::string& why) {
  int n = 0;
  // The order of these tests decides the meaning: "-12" is an item lost, while "f1-3" passes this
  // test and, further down, retires hotspot 3 of scene 2. The word must not be empty, which
  // words() ensures.
  if (w[0] == '+' || w[0] == '-') {
    // The comma operator stores the reason and then yields false, so message and result leave in
    // one statement.
    if (!item(w.substr(1), n)) return why = "not an item id: " + w, false;
    (w[0] == '+' ? c.gained : c.lost).insert(n);
    return true;
  }
  if (w[0] == '@') {
    if (w.size() < 2) return why = "no label after @", false;
    c.screen = w.substr(1);
    return true;
  }
  if (auto eq = w.find('='); eq != std::string::npos) {
    if (!flagName(w.substr(0, eq)) || !number(w.substr(eq + 1), n)) return why = "not NAME=NUMBER: " + w, false;
    c.counters[w.substr(0, eq)] = n;
    return true;
  }
  for (char sign : {'-', '+'}) {
    auto at = w.find(sign);
    if (at == std::string::npos) continue;
    int scene = sceneNumber(w.substr(0, at));
    if (!scene) return why = "no scene " + w.substr(0, at) + " in " + w, false;
    if (!number(w.substr(at + 1), n) || n < 1 || n > 9) return why = "not a hotspot number: " + w, false;
    (sign == '-' ? c.retired : c.added)[scene].push_back(n);
    return true;
  }
  if (!flagName(w)) return why = "not a check: " + w, false;
  c.flags.insert(w);
  return true;
}

bool parseFinal(const std::vector<std::string>& w, Final& f, std::string& why) {
  if (w.size() < 2) return why = "final what?", false;
  const std::string& what = w[1];
  if (what == "bar") {
    // Set before any id is read, so a bar named with no ids can be told from a bar that is not
    // mentioned.
    f.hasBar = true;
    for (size_t i = 2; i < w.size(); ++i) {
      int id = 0;
      if (!item(w[i], id)) return why = "not an item id: " + w[i], false;
      f.bar.insert(id);
    }
    return true;
  }
  if (what == "unset") {
    f.hasUnset = true;
    for (size_t i = 2; i < w.size(); ++i) {
      if (!flagName(w[i])) return why = "not a flag: " + w[i], false;
      f.unset.insert(w[i]);
    }
    return true;
  }
  if (what == "screen") {
    if (w.size() != 3) return why = "usage: final screen LABEL", false;
    f.screen = w[2];
    return true;
  }
  if (what == "score") {
    if (w.size() != 2) return why = "usage: final score", false;
    f.score = true;
    return true;
  }
  if (int scene = sceneNumber(what)) {
    // Taking the reference creates the scene's entry even when no number follows; a second line
    // for the same scene adds to the same list.
    std::vector<int>& l = f.lists[scene];
    for (size_t i = 2; i < w.size(); ++i) {
      int n = 0;
      if (!number(w[i], n) || n < 1 || n > 9) return why = "not a hotspot number: " + w[i], false;
      l.push_back(n);
    }
    return true;
  }
  return why = "final bar|unset|screen|score|SCENE, not " + what, false;
}

}  // namespace

const std::vector<std::string>& sceneNames() {
  static const std::vector<std::string> n = {"main", "f1", "f2", "f3", "f4", "f5", "f6"};
  return n;
}

int sceneNumber(const std::string& name) {
  const auto& n = sceneNames();
  auto it = std::find(n.begin(), n.end(), name);
  return it == n.end() ? 0 : int(it - n.begin()) + 1;
}

std::string managerOf(int scene) {
  static const char* const m[] = {"Symbol9_91",   "Symbol15_560", "Symbol21_618", "Symbol28_678",
                                  "Symbol38_753", "Symbol48_817", "Symbol52_862"};
  return scene >= 1 && scene <= 7 ? m[scene - 1] : "";
}

// For "f2.v3/pt1" the scene is 3, the head "v3" and the tail "/pt1", which gives
// "@Symbol21_618/m3/view/pt1". A head such as "view" also starts with 'v' but has no number after
// it, so it stays a plain child name.
std::string expandPath(const std::string& p) {
  if (p.rfind("page/", 0) == 0) return "panel/" + p;
  auto dot = p.find('.');
  if (dot == std::string::npos) return p;
  int scene = sceneNumber(p.substr(0, dot));
  if (!scene) return p;
  std::string rest = p.substr(dot + 1);
  std::string head = rest.substr(0, rest.find('/'));
  std::string tail = rest.substr(head.size());
  int n = 0;
  if (head.size() >= 2 && head[0] == 'v' && number(head.substr(1), n)) head = "m" + std::to_string(n) + "/view";
  return "@" + managerOf(scene) + "/" + head + tail;
}

bool parseRoute(const std::string& text, Route& out, std::string& error) {
  // Clears what an earlier call left. After a failure `out` holds the steps read up to the bad
  // line, so it is a whole route only when the result is true.
  out = {};
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  bool inFinal = false;
  while (std::getline(in, raw)) {
    ++line;
    std::string s = raw.substr(0, raw.find('#'));
    std::string actionPart = s.substr(0, s.find('|'));
    std::vector<std::string> w = words(actionPart);
    if (w.empty()) {
      if (s.find('|') != std::string::npos) return error = "line " + std::to_string(line) + ": checks without a step", false;
      continue;
    }
    std::string why;
    if (w[0] == "final") {
      inFinal = true;
      // A '|' stops the test before parseFinal runs, so an empty `why` means that the line carried
      // checks.
      if (s.find('|') != std::string::npos || !parseFinal(w, out.end, why))
        return error = "line " + std::to_string(line) + ": " + (why.empty() ? "no checks on a final line" : why), false;
      continue;
    }
    if (inFinal) return error = "line " + std::to_string(line) + ": a step after the final lines", false;
    const Action* a = nullptr;
    for (const Action& k : kActions)
      if (w[0] == k.name) a = &k;
    if (!a) return error = "line " + std::to_string(line) + ": unknown step: " + w[0], false;
    int nargs = int(w.size()) - 1;
    // Must come before the tests on st.args[0] below: walk, use, inspect and wait have a minimum
    // of one word, so that element exists.
    if (nargs < a->minArgs || nargs > a->maxArgs)
      return error = "line " + std::to_string(line) + ": wrong number of words for " + w[0], false;
    Step st;
    st.line = line;
    st.action = w[0];
    st.args.assign(w.begin() + 1, w.end());
    // Keeps the line with its note and checks, unlike `s`, which is already cut.
    st.text = raw;
    int n = 0;
    if (st.action == "walk" && !sceneNumber(st.args[0])) why = "no scene " + st.args[0];
    if ((st.action == "use" || st.action == "inspect") && !item(st.args[0], n)) why = "not an item id: " + st.args[0];
    if (st.action == "wait" && !number(st.args[0], n)) why = "not a number of ms: " + st.args[0];
    if (st.action == "tap" && st.args.size() == 2 && (!number(st.args[1], n) || n < 1 || n > 20))
      why = "tap PATH [1..20 times], not " + st.args[1];
    if (!why.empty()) return error = "line " + std::to_string(line) + ": " + why, false;
    if (auto bar = s.find('|'); bar != std::string::npos) {
      for (const std::string& cw : words(s.substr(bar + 1)))
        if (!parseCheck(cw, st.checks, why)) return error = "line " + std::to_string(line) + ": " + why, false;
    }
    out.steps.push_back(std::move(st));
  }
  if (out.steps.empty()) return error = "the route has no steps", false;
  return true;
}

}  // namespace playthrough
