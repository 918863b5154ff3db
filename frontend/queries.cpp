/*
 * Splits driver command lines into words and answers the read-only ones as JSON. parseCommand()
 * fills a Command, Inspector::answer() picks a branch by its name, and the branches that take a
 * path turn it into a live clip through resolve(). pathOf() goes the other way, from clip to path,
 * and has to agree with resolve() on how names, classes and indices are looked up. Replies come
 * from okReply() and errorReply(), so a caller tells success from failure by the "ok" field.
 */
#include "frontend/queries.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <cctype>

#include "frontend/accessible.h"
#include "shell/Game.h"
#include "state/Fields.h"
#include "state/MyVar.h"

namespace frontend {

namespace {

bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Keeps empty segments, so that resolve() can reject them: "a//b" gives "a", "", "b", and "a/"
// ends in "". Even an empty path gives one segment, so the first can be read without a check.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> out;
  std::string cur;
  for (char ch : path) {
    if (ch == '/') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  out.push_back(cur);
  return out;
}

// Depth-first, stacking order, below `from` (not `from` itself).
rt::Clip* firstOfClass(const rt::Clip& from, const std::string& cls) {
  for (const auto& ch : from.children()) {
    // A dead clip is passed over with all that lies below it.
    if (!ch->alive()) continue;
    if (ch->className() == cls) return ch.get();
    if (rt::Clip* deeper = firstOfClass(*ch, cls)) return deeper;
  }
  return nullptr;
}

// Goes on below a match, so a clip nested in another of the same class is listed too, after the
// outer one. Dead clips and what lies below them are left out.
void collectClass(const rt::Clip& from, const std::string& cls, std::vector<const rt::Clip*>& out) {
  for (const auto& ch : from.children()) {
    if (!ch->alive()) continue;
    if (ch->className() == cls) out.push_back(ch.get());
    collectClass(*ch, cls, out);
  }
}

json armedOf(const rt::Clip& c) {
  json a = json::array();
  if (c.hasListener(rt::TouchKind::Press)) a.push_back("press");
  if (c.hasListener(rt::TouchKind::Click)) a.push_back("click");
  return a;
}

json labelOrNull(const rt::Clip& c) {
  std::string l = c.currentLabel();
  return l.empty() ? json(nullptr) : json(l);
}

json rectJson(const rt::Rect& r) { return json::array({r.x, r.y, r.w, r.h}); }

}  // namespace

// ---------------------------------------------------------------- commands and replies
std::string Command::after(size_t words) const {
  // Skips blanks and then a word, once per word asked for. For the line "set a  [1, 2]", after(2)
  // passes "set" and "a" and gives "[1, 2]" with its inner blank kept. When the line has fewer
  // words, i stops at the end and the result is empty.
  size_t i = 0, n = line.size();
  for (size_t w = 0; w < words; ++w) {
    while (i < n && isBlank(line[i])) ++i;
    while (i < n && !isBlank(line[i])) ++i;
  }
  return trim(line.substr(std::min(i, n)));
}

// The out parameter is reset first, so nothing of an earlier command is left in it, even when the
// result is false.
bool parseCommand(const std::string& raw, Command& out) {
  out = Command{};
  out.line = trim(raw);
  if (out.line.empty() || out.line[0] == '#') return false;
  // Words are split at any white space, as a stream would; the first is the command's name.
  const std::string& l = out.line;
  for (size_t i = 0, n = l.size(); i < n;) {
    while (i < n && std::isspace(static_cast<unsigned char>(l[i]))) ++i;
    size_t b = i;
    while (i < n && !std::isspace(static_cast<unsigned char>(l[i]))) ++i;
    // trim() removes only the four characters of isBlank(), while isspace() also knows the form
    // feed and vertical tab. A line ending in one of those gets here with no word left, and must
    // not add an empty argument.
    if (i == b) break;
    (out.name.empty() ? out.name : out.args.emplace_back()) = l.substr(b, i - b);
  }
  return true;
}

// Anything but an object adds nothing to the reply. The fields are copied after "ok" is set, so a
// field of that name would replace it.
json okReply(json fields) {
  json r = json::object();
  r["ok"] = true;
  if (fields.is_object())
    for (auto it = fields.begin(); it != fields.end(); ++it) r[it.key()] = it.value();
  return r;
}

json errorReply(const std::string& message) { return json{{"ok", false}, {"error", message}}; }

namespace {

// Plain decimal notation: an optional sign, digits with an optional fraction, an optional
// exponent. No hex (0x10), no "inf" or "nan", no spaces; a leading 0 is no octal.
bool isDecimal(const std::string& w, bool integer) {
  size_t i = 0, n = w.size();
  auto digits = [&] {
    size_t start = i;
    while (i < n && w[i] >= '0' && w[i] <= '9') ++i;
    return i - start;
  };
  if (i < n && (w[i] == '+' || w[i] == '-')) ++i;
  size_t whole = digits();
  // An integer has to end right after its digits: "+7" passes, while "7.0" and "7e2" do not.
  if (integer) return whole > 0 && i == n;
  size_t frac = 0;
  if (i < n && w[i] == '.') {
    ++i;
    frac = digits();
  }
  // Digits on one side of the point are enough: "5." and ".5" pass, a lone "." or sign does not.
  if (whole + frac == 0) return false;
  if (i < n && (w[i] == 'e' || w[i] == 'E')) {
    ++i;
    if (i < n && (w[i] == '+' || w[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == n;
}

}  // namespace

bool parseNumber(const std::string& word, double& out) {
  if (!isDecimal(word, false)) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(word.c_str(), &end);
  // A number too large for a double, such as "1e999", sets errno and is refused. strtod reads the
  // decimal point of the current locale, so the check on the end also catches a locale that would
  // stop at the point in "1.5". On failure the caller's value is left as it was.
  if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool parseInt(const std::string& word, long long& out) {
  if (!isDecimal(word, true)) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(word.c_str(), &end, 10);
  // A value outside the range of long long, such as 9223372036854775808, sets errno and is refused
  // rather than clamped.
  if (errno != 0 || end != word.c_str() + word.size()) return false;
  out = v;
  return true;
}

json valueToJson(const platform::Value& v) {
  struct Visit {
    json operator()(bool b) const { return b; }
    json operator()(int32_t i) const { return i; }
    // JSON has no way to write infinity or NaN, so they become null.
    json operator()(double d) const { return std::isfinite(d) ? json(d) : json(nullptr); }
    json operator()(const std::string& s) const { return s; }
    json operator()(const platform::List& l) const {
      json a = json::array();
      for (const auto& item : l) {
        if (std::holds_alternative<int32_t>(item)) a.push_back(std::get<int32_t>(item));
        else if (std::holds_alternative<std::string>(item)) a.push_back(std::get<std::string>(item));
        else a.push_back("");
      }
      return a;
    }
  };
  return std::visit(Visit{}, v);
}

json storeDataToJson(const std::map<std::string, platform::Value>& data) {
  json o = json::object();
  for (const auto& [k, v] : data) o[k] = valueToJson(v);
  return o;
}

bool visibleOnScreen(const rt::Clip& c) { return c.visibleOnStage() && !c.visibleBounds().empty(); }

// ---------------------------------------------------------------- paths
rt::Clip* Inspector::resolve(const std::string& rawPath, std::string& error) const {
  std::string path = trim(rawPath);
  rt::Clip* cur = stage_.root();
  if (!cur) {
    error = "no game on stage";
    return nullptr;
  }
  if (path.empty()) return cur;
  std::vector<std::string> segs = splitPath(path);
  size_t i = 0;
  // "Ads/play_btn" looks for play_btn right under the root, because the first segment stands for
  // the root itself. Should the root have a child named "Ads", the segment is not skipped and the
  // loop looks it up like any other name.
  if (segs[0] == "^overlay") {
    cur = stage_.overlay();
    i = 1;
  } else if (segs[0] == "Ads" && !cur->child("Ads")) {
    i = 1;
  }
  // Stops at the first segment that finds nothing, so a syntax error further along the path is not
  // reported; the answer is then "no such clip".
  for (; i < segs.size() && cur; ++i) {
    const std::string& s = segs[i];
    if (s.empty()) {
      error = "bad path: empty segment in \"" + path + "\"";
      return nullptr;
    }
    if (s == "..") {
      // The root and the overlay layer have no parent a path can name.
      cur = (cur == stage_.root() || cur == stage_.overlay()) ? nullptr : cur->parent();
    } else if (s[0] == '@') {
      if (s.size() == 1) {
        error = "bad path: @ needs a class name";
        return nullptr;
      }
      cur = firstOfClass(*cur, s.substr(1));
    } else if (s[0] == '#') {
      long long idx = -1;
      // A negative or non-numeric index is a syntax error, while one past the last child, such as
      // #9 among four children, is just a clip that does not exist.
      if (!parseInt(s.substr(1), idx) || idx < 0) {
        error = "bad path: \"" + s + "\" is not a child index";
        return nullptr;
      }
      cur = idx < cur->numChildren() ? cur->children()[size_t(idx)].get() : nullptr;
    } else {
      cur = cur->child(s);
    }
    // Checked after every segment, however the clip was found, so a path cannot lead to or through
    // a dead clip below its starting point.
    if (cur && !cur->alive()) cur = nullptr;
  }
  if (!cur) error = "no such clip";
  return cur;
}

// Walks up from the clip, choosing for each step the first form that a lookup from the parent
// brings back to this same clip: its name, then its class, then its index. A second sibling named
// "star" fails the name test, since the lookup gives the first one. The class test can fail
// because of a clip deeper inside an earlier sibling, as that search goes depth-first.
std::string Inspector::pathOf(const rt::Clip* c) const {
  if (!c) return {};
  std::vector<std::string> segs;
  const rt::Clip* root = stage_.root();
  const rt::Clip* overlay = stage_.overlay();
  while (c && c != root && c != overlay) {
    const rt::Clip* parent = c->parent();
    if (!parent) break;
    std::string seg;
    if (!c->name().empty() && parent->child(c->name()) == c) {
      seg = c->name();
    } else if (!c->className().empty() && firstOfClass(*parent, c->className()) == c) {
      seg = "@" + c->className();
    } else {
      seg = "#" + std::to_string(parent->getChildIndex(c));
    }
    segs.push_back(seg);
    c = parent;
  }
  // Only the root itself is written as "Ads"; a child of the root is plain "play_btn", without the
  // prefix.
  if (c == root && segs.empty()) return "Ads";
  std::string out = (c == overlay && overlay) ? "^overlay" : "";
  // The segments were gathered from the clip upwards, so they are joined in reverse.
  for (auto it = segs.rbegin(); it != segs.rend(); ++it) {
    if (!out.empty()) out += "/";
    out += *it;
  }
  return out;
}

// ---------------------------------------------------------------- read-only commands
namespace {
// The clip's glow filter, null when it has none.
json glowJson(const rt::Clip& c) {
  if (!c.glow) return nullptr;
  const rt::GlowFilter& g = *c.glow;
  // Only the low 24 bits of the colour are reported; alpha has a field of its own.
  return json{{"color", g.color & 0xFFFFFFu}, {"alpha", g.alpha},       {"blurX", g.blurX},
              {"blurY", g.blurY},            {"strength", g.strength}, {"quality", g.quality}};
}
}  // namespace

json Inspector::clipInfo(const rt::Clip& c) const {
  return okReply({{"class", c.className()},
                  {"frame", c.currentFrame()},
                  {"label", labelOrNull(c)},
                  {"frames", c.totalFrames()},
                  {"playing", c.isPlaying()},
                  {"visible", visibleOnScreen(c)},
                  {"x", c.x},
                  {"y", c.y},
                  {"scaleX", c.scaleX},
                  {"scaleY", c.scaleY},
                  {"alpha", c.alpha},
                  {"bounds", rectJson(c.getBounds())},
                  {"armed", armedOf(c)},
                  {"glow", glowJson(c)}});
}

// Here "visible" is the clip's own flag, whereas clipInfo() reports whether the clip really shows,
// so a child of a hidden parent can be true in one and false in the other. The "text", "armed" and
// "children" keys are present only when there is something to put in them.
json Inspector::tree(const rt::Clip& c) const {
  json node{{"name", c.name()}, {"class", c.className()}, {"frame", c.currentFrame()},
            {"visible", c.visible}};
  if (auto* tf = dynamic_cast<const rt::TextField*>(&c)) node["text"] = tf->text;
  json armed = armedOf(c);
  if (!armed.empty()) node["armed"] = armed;
  // Dead children are left out, so a position in this array may be lower than the index that a #N
  // segment needs, which counts every child.
  json kids = json::array();
  for (const auto& ch : c.children())
    if (ch->alive()) kids.push_back(tree(*ch));
  if (!kids.empty()) node["children"] = kids;
  return node;
}

std::vector<std::string> Inspector::find(const std::string& className) const {
  std::vector<const rt::Clip*> found;
  if (rt::Clip* root = stage_.root()) {
    // collectClass() looks only below its starting clip, so the root is tested apart. The overlay
    // layer is not searched.
    if (root->className() == className) found.push_back(root);
    collectClass(*root, className, found);
  }
  std::vector<std::string> paths;
  for (const rt::Clip* c : found) paths.push_back(pathOf(c));
  return paths;
}

json Inspector::screen() const {
  rt::Clip* root = stage_.root();
  if (!root) return errorReply("no game on stage");
  return okReply({{"frame", root->currentFrame()}, {"label", labelOrNull(*root)}, {"lock", game_ && game_->inputLocked()}});
}

json Inspector::takerAt(rt::Point p) const {
  const rt::Clip* hit = stage_.hitTest(p);
  if (!hit) return nullptr;
  const rt::Clip* taker = hit->nearestListener();
  return pathOf(taker ? taker : hit);
}

// Every branch checks its argument count first and answers misuse with an error reply, so nullopt
// means only that the name is not known here.
std::optional<json> Inspector::answer(const Command& c) const {
  const auto& a = c.args;
  if (c.name == "get") {
    if (a.size() != 1) return errorReply("usage: get NAME");
    json value;
    std::string err;
    if (!game_) return errorReply("no game");
    // A failed lookup may leave the message empty; the reply then names the field that was asked
    // for.
    if (!game_->getField(a[0], value, err)) return errorReply(err.empty() ? "no such field: " + a[0] : err);
    return okReply({{"value", value}});
  }
  if (c.name == "record") {
    // Every field of the game state record at once, as `get MyVar.<field>` gives each.
    if (!a.empty()) return errorReply("usage: record");
    json record = json::object();
    // The fields come from MyVar and not from game_, so this answers even without a game, where
    // `get` gives an error.
    for (const game::FieldDesc& f : game::MyVar::fields()) record[f.name] = game::fieldToJson(f);
    return okReply({{"record", record}});
  }
  if (c.name == "clip" || c.name == "text") {
    if (a.size() != 1) return errorReply("usage: " + c.name + " PATH");
    std::string err;
    rt::Clip* clip = resolve(a[0], err);
    if (!clip) return errorReply(err);
    if (c.name == "clip") return clipInfo(*clip);
    auto* tf = dynamic_cast<rt::TextField*>(clip);
    if (!tf) return errorReply("not a text field");
    return okReply({{"text", tf->text}});
  }
  if (c.name == "find") {
    if (a.size() != 1) return errorReply("usage: find CLASS");
    return okReply({{"paths", find(a[0])}});
  }
  if (c.name == "tree") {
    if (a.size() > 1) return errorReply("usage: tree [PATH]");
    std::string err;
    rt::Clip* clip = resolve(a.empty() ? "" : a[0], err);
    if (!clip) return errorReply(err);
    return okReply({{"tree", tree(*clip)}});
  }
  if (c.name == "screen") {
    if (!a.empty()) return errorReply("usage: screen");
    return screen();
  }
  if (c.name == "hit") {
    // Where a tap on PATH would land, without tapping.
    if (a.size() != 1) return errorReply("usage: hit PATH");
    std::string err;
    rt::Clip* clip = resolve(a[0], err);
    if (!clip) return errorReply(err);
    rt::Rect r = clip->visibleBounds();
    if (!clip->visibleOnStage() || r.empty()) return errorReply("not visible");
    // The tap point is the centre of the part that shows, not of the whole clip. The path in the
    // reply may be that of another clip, when one lies over that point or a parent does the
    // listening.
    return okReply({{"hit", takerAt(r.centre())}});
  }
  if (c.name == "focus") {
    if (!a.empty()) return errorReply("usage: focus");
    if (!focus_) return errorReply("no keyboard here");
    json places = json::array();
    for (const TapPlace& p : tapPlaces(stage_)) places.push_back(pathOf(p.clip));
    // A focused clip counts only while the ring stands somewhere; otherwise the reply holds null
    // for it, though the places are still listed.
    rt::Clip* on = focus_->ring() ? focus_->focused() : nullptr;
    return okReply({{"focus", on ? json(pathOf(on)) : json()}, {"places", places}});
  }
  if (c.name == "names") {
    // The places a touch can act on now as a screen reader hears them, in reading order.
    if (!a.empty()) return errorReply("usage: names");
    json places = json::array();
    for (const NamedPlace& p : namedPlaces(stage_))
      places.push_back({{"name", p.name},
                        {"path", pathOf(p.clip.get())},
                        {"bounds", {p.bounds.x, p.bounds.y, p.bounds.w, p.bounds.h}}});
    return okReply({{"places", places}});
  }
  return std::nullopt;
}

}  // namespace frontend
