// Reading content files (JSON, format in docs/content-format.md) into the symbol library.
//
// Nothing here throws: the JSON is parsed with the non-throwing API and every value's type is
// checked before it is read, so a broken file gives a message naming the file, the symbol and
// where in the symbol the problem is. The same code runs in the browser build, which has no
// exceptions.
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "rt/content.h"

namespace rt {
namespace {

using json = nlohmann::json;

// Largest frame count a symbol may have; keeps a typo ("frames": 1000000000) from making the
// checks walk a billion frames.
constexpr int kMaxFrames = 100000;

// A picture's path as it is read below the assets folder: relative, made of plain names only,
// so that it cannot climb out of the folder ("..") or name a file elsewhere ("/etc/...").
bool insideAssets(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos)
    return false;
  // Takes the path apart at each '/' and tests every part, the last one included. "ui/a.png" gives
  // "ui" and "a.png" and passes; "ui//a.png" and "ui/" each give an empty part and fail, and
  // "ui/../a.png" fails on its second part.
  for (size_t from = 0;;) {
    size_t slash = path.find('/', from);
    std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) return true;
    from = slash + 1;
  }
}

// Keys written twice in one object, found from the parser's events as the text is read (the
// parser would silently keep the last one, so a label written twice would vanish without a
// word), and the symbol that holds the first such key. The event's depth is the number of
// objects and lists around it (a key's: around and including its object).
class DuplicateKeys {
 public:
  // Empty until a repeated key has been found; parseContent tests it after the parse to decide
  // whether to refuse the file.
  std::string key;
  int symbol = -1;  // index in "symbols" of the symbol holding it, -1 outside any

  bool event(int depth, json::parse_event_t e, const json& parsed) {
    switch (e) {
      case json::parse_event_t::object_start:
        // Start events count only what is already open: the root object starts at depth 0, its
        // list at depth 1 and an object in that list at depth 2. Deeper objects, such as a child
        // or a shape, do not move the index.
        if (depth == 2 && inSymbols_) ++symbolIndex_;  // root object, "symbols" list, one symbol
        objects_.emplace_back();
        break;
      case json::parse_event_t::object_end:
        objects_.pop_back();
        break;
      case json::parse_event_t::array_start:
        // A key's event comes before the events of its value, so rootKey_ already holds the key
        // this list belongs to.
        if (depth == 1) inSymbols_ = rootKey_ == "symbols";
        break;
      case json::parse_event_t::key: {
        if (objects_.empty()) break;
        const std::string& k = parsed.get_ref<const std::string&>();
        if (depth == 1) rootKey_ = k;
        // insert() reports false in .second when the set already holds the key. The test of
        // key.empty() keeps the first repeat and its symbol when more follow.
        if (!objects_.back().insert(k).second && key.empty()) {
          key = k;
          // A key directly in a symbol has depth 3 (root object, list, symbol), and keys of
          // objects inside the symbol lie deeper. A repeat at depth 1 is in the root object, so it
          // gets -1.
          symbol = depth >= 3 && inSymbols_ ? symbolIndex_ : -1;
        }
        break;
      }
      default:
        break;
    }
    // The parser drops a value from the result when its callback returns false. This class only
    // watches, so it answers true to every event.
    return true;
  }

 private:
  // One set of keys for each object now open, innermost last. Thanks to this, "x" in a child and
  // "x" in the next child, or in the symbol around them, do not count as a repeat.
  std::vector<std::set<std::string>> objects_;
  int symbolIndex_ = -1;
  std::string rootKey_;
  bool inSymbols_ = false;
};

// A pass over a text that is not valid JSON with the SAX interface: says what is wrong where.
class SyntaxError : public nlohmann::json_sax<json> {
 public:
  // Stays empty if the pass reports no error; parseContent then gives its plain "not valid JSON"
  // message.
  std::string what;

  // The value handlers ignore what they are given and return true, which tells the parser to go on
  // until it reaches the error.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool key(string_t&) override { return true; }
  // Called by the parser with the exception object it would otherwise throw, so the message can be
  // read without exceptions. Returning false ends the pass.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    std::string text = ex.what();
    // Drop the library's "[json.exception.parse_error.101] " tag.
    auto close = text.find("] ");
    // The +2 skips the "] " itself, so the text starts at the library's own words. text[0] is
    // looked at only after the tag's end was found, so the text cannot be empty there; a message
    // without a leading '[' is kept whole.
    what = close != std::string::npos && text[0] == '[' ? text.substr(close + 2) : text;
    return false;
  }
};

// Words for the "must be ..., not ..." messages, chosen for people who write content and not for
// programmers. The library has separate types for signed, unsigned and floating numbers; all three
// fall to the default.
const char* typeName(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "true/false";
    case json::value_t::string: return "a text";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    case json::value_t::binary: return "binary data";
    case json::value_t::discarded: return "nothing";
    default: return "a number";
  }
}

// Reads one symbol. The first problem wins; `where` names the part being read
// ("children[2] \"md14\"") so the message points at it.
class Reader {
 public:
  // Empty while all is well. Since fail() never overwrites it, a Reader that has failed cannot be
  // used for another symbol; parseContent makes a new one for each.
  std::string problem;

  // Always returns false, so a check can record its problem and leave with one "return fail(...)".
  // Callers pass the false on up without adding text, which keeps the innermost and most exact
  // place in the message.
  bool fail(const std::string& where, const std::string& what) {
    if (problem.empty()) problem = where.empty() ? what : where + ": " + what;
    return false;
  }

  // Needs an object, since only an object's iterator has a key(). A misspelt optional key would
  // otherwise be skipped in silence and its default used. A new key must therefore be added to the
  // list at the call as well as to the code that reads it.
  bool onlyKeys(const json& o, const std::string& where, std::initializer_list<const char*> allowed) {
    for (auto it = o.begin(); it != o.end(); ++it) {
      const std::string& k = it.key();
      if (!k.empty() && k[0] == '_') continue;  // notes for people: "_note": "..."
      bool known = false;
      for (const char* a : allowed) known = known || k == a;
      if (!known) return fail(where, "unknown key \"" + k + "\"");
    }
    return true;
  }

  bool isObject(const json& v, const std::string& where) {
    if (v.is_object()) return true;
    return fail(where, std::string("must be an object, not ") + typeName(v));
  }

  // An absent key is no error: out keeps the value it had, so the defaults set in the structs, or
  // by the caller just before, stand. A key that is required has to be looked up by the caller
  // first. boolean(), text(), align() and the keyed colour() follow the same rule.
  bool number(const json& o, const char* key, double& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_number())
      return fail(where, std::string("\"") + key + "\" must be a number, not " + typeName(*it));
    double v = it->get<double>();
    if (!std::isfinite(v)) return fail(where, std::string("\"") + key + "\" is out of range");
    out = v;
    return true;
  }

  // Judges the value and not how it is written: 5, 5.0 and 5e0 are all accepted as 5, while 2.5 is
  // refused by the floor test.
  bool integer(const json& v, int& out, const std::string& where, const std::string& what) {
    if (!v.is_number()) return fail(where, what + " must be a whole number, not " + typeName(v));
    double d = v.get<double>();
    // The limit of 1e9 lies inside a 32-bit int, so the cast below cannot overflow. The range that
    // makes sense for the value, such as a symbol's frames, is for others to check.
    if (!std::isfinite(d) || d != std::floor(d) || std::abs(d) > 1e9)
      return fail(where, what + " must be a whole number");
    out = static_cast<int>(d);
    return true;
  }

  bool integer(const json& o, const char* key, int& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    return integer(*it, out, where, std::string("\"") + key + "\"");
  }

  bool boolean(const json& o, const char* key, bool& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_boolean())
      return fail(where, std::string("\"") + key + "\" must be true or false, not " + typeName(*it));
    out = it->get<bool>();
    return true;
  }

  bool text(const json& o, const char* key, std::string& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_string())
      return fail(where, std::string("\"") + key + "\" must be a text, not " + typeName(*it));
    out = it->get<std::string>();
    return true;
  }

  // "#rrggbb", "#rrggbbaa", the short "#rgb" and "#rgba" (each digit doubled), or "none".
  bool colour(const json& o, const char* key, Argb& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    // The label is built as a std::string, which picks the overload below. Passing the bare key on
    // would pick this overload again and recurse.
    return colour(*it, std::string("\"") + key + "\"", out, where);
  }
  // Takes the value itself, with a label for messages, so that gradient() can use it for a colour
  // that sits in a list and has no key. out is written only once the whole text has proved good.
  bool colour(const json& value, const std::string& what, Argb& out, const std::string& where) {
    const json* it = &value;
    std::string bad = what + " must be a colour \"#rrggbb\" or \"#rrggbbaa\"";
    if (!it->is_string()) return fail(where, bad + ", not " + typeName(*it));
    const std::string s = it->get<std::string>();
    if (s == "none") {
      out = 0;
      return true;
    }
    // A text without '#', or a lone "#", becomes an empty string here and is then refused by the
    // length test, together with all other wrong lengths.
    std::string hex = s.size() > 1 && s[0] == '#' ? s.substr(1) : std::string();
    if (hex.size() == 3 || hex.size() == 4) {
      std::string longHex;
      for (char c : hex) longHex += std::string(2, c);
      hex = longHex;
    }
    if (hex.size() != 6 && hex.size() != 8) return fail(where, bad + ", not \"" + s + "\"");
    uint32_t v = 0;
    for (char c : hex) {
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return fail(where, bad + ", not \"" + s + "\"");
      v = v * 16 + static_cast<uint32_t>(d);
    }
    // The file puts alpha last, Argb puts it in the top byte. Six digits get full alpha: "#f80"
    // grows to "ff8800" and gives 0xFFFF8800. With eight, "#ff880080" is read as 0xFF880080, its
    // last byte 0x80 moves to the top and the rest moves down 8 bits, giving 0x80FF8800.
    out = hex.size() == 6 ? (0xFF000000u | v) : ((v & 0xFFu) << 24) | (v >> 8);
    return true;
  }

  // Stores 0 for left, 1 for center and 2 for right. A value that is not a text falls through to
  // the same message as an unknown word.
  bool align(const json& o, const char* key, int& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (it->is_string()) {
      std::string s = it->get<std::string>();
      if (s == "left") { out = 0; return true; }
      if (s == "center" || s == "centre") { out = 1; return true; }
      if (s == "right") { out = 2; return true; }
    }
    return fail(where, std::string("\"") + key + "\" must be \"left\", \"center\" or \"right\"");
  }

  // [x, y, w, h] with w, h >= 0.
  bool rect(const json& v, Rect& out, const std::string& where, const std::string& what) {
    if (!v.is_array() || v.size() != 4)
      return fail(where, what + " must be a list of four numbers [x, y, w, h]");
    double n[4];
    for (int i = 0; i < 4; ++i) {
      // is_number() has to come first: get<double>() on a text or a list is a type error in the
      // library.
      if (!v[i].is_number() || !std::isfinite(v[i].get<double>()))
        return fail(where, what + " must be a list of four numbers [x, y, w, h]");
      n[i] = v[i].get<double>();
    }
    if (n[2] < 0 || n[3] < 0) return fail(where, what + " has a negative width or height");
    out = {n[0], n[1], n[2], n[3]};
    return true;
  }

  // One frame number or [first, last]; absent means every frame of the symbol.
  bool span(const json& o, int& first, int& last, int frames, const std::string& where) {
    auto it = o.find("frames");
    if (it == o.end()) {
      // The default depends on the symbol's frame count, which is why symbol() reads "frames"
      // before it reads art and children.
      first = 1;
      last = frames;
      return true;
    }
    if (it->is_number()) {
      if (!integer(*it, first, where, "\"frames\"")) return false;
      last = first;
      return true;
    }
    // Only the form is checked here: 3 gives 3 to 3 and [2, 5] gives 2 to 5, but [5, 2] or a frame
    // past the end also gets through. The library check in content_validate.cpp reports those
    // through spanOk(), together with all the others.
    if (it->is_array() && it->size() == 2)
      return integer((*it)[0], first, where, "\"frames\" first") &&
             integer((*it)[1], last, where, "\"frames\" last");
    return fail(where, "\"frames\" must be one frame number or [first, last]");
  }

  // Unlike the readers above, this one fails when its key is absent. It appends to out and then
  // compares the total with atLeast, so out must come in empty.
  bool points(const json& o, std::vector<Point>& out, size_t atLeast, const std::string& where) {
    auto it = o.find("points");
    if (it == o.end()) return fail(where, "\"points\" is required");
    std::string bad = "\"points\" must be a list of [x, y] pairs";
    if (!it->is_array()) return fail(where, bad);
    for (const json& p : *it) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
        return fail(where, bad);
      out.push_back({p[0].get<double>(), p[1].get<double>()});
    }
    if (out.size() < atLeast)
      return fail(where, "\"points\" needs at least " + std::to_string(atLeast) + " points");
    return true;
  }

  // {"linear": [x0, y0, x1, y1] or "radial": [cx, cy, r], "stops": [[offset, colour], ...]}.
  bool gradient(const json& v, Gradient& g, const std::string& where) {
    const std::string bad = "\"fill\" must be a colour or a gradient {\"linear\": [x0, y0, x1, y1] or \"radial\": "
                            "[cx, cy, r], \"stops\": [[offset, colour], ...]}";
    // The caller must have made sure that v is an object; shape() only comes here after
    // is_object().
    if (!onlyKeys(v, where + " \"fill\"", {"linear", "radial", "stops"})) return false;
    auto lin = v.find("linear"), rad = v.find("radial");
    // Both sides ask "is it missing?", so they are equal when neither form is given and when both
    // are. Exactly one gets past, and the choice of geo below relies on that.
    if ((lin == v.end()) == (rad == v.end())) return fail(where, bad);
    g.radial = rad != v.end();
    const json& geo = g.radial ? *rad : *lin;
    const size_t n = g.radial ? 3 : 4;
    double c[4] = {0, 0, 0, 0};
    if (!geo.is_array() || geo.size() != n) return fail(where, bad);
    for (size_t i = 0; i < n; ++i) {
      if (!geo[i].is_number() || !std::isfinite(geo[i].get<double>())) return fail(where, bad);
      c[i] = geo[i].get<double>();
    }
    // The first two numbers go to the same fields in both forms: the centre of a radial gradient,
    // or the start of a linear one.
    g.x0 = c[0], g.y0 = c[1];
    if (g.radial) {
      g.r = c[2];
      if (!(g.r > 0)) return fail(where, "a radial gradient's radius must be more than 0");
    } else {
      g.x1 = c[2], g.y1 = c[3];
      if (g.x0 == g.x1 && g.y0 == g.y1) return fail(where, "a linear gradient's two ends must differ");
    }
    auto st = v.find("stops");
    if (st == v.end() || !st->is_array()) return fail(where, "a gradient needs \"stops\": [[offset, colour], ...]");
    // Checked before the loop, so no more than kMaxStops stops are ever stored.
    if (st->size() < 2 || st->size() > Gradient::kMaxStops)
      return fail(where, "a gradient has 2 to " + std::to_string(Gradient::kMaxStops) + " stops, not " +
                             std::to_string(st->size()));
    for (size_t i = 0; i < st->size(); ++i) {
      const json& e = (*st)[i];
      const std::string at = "gradient stop " + std::to_string(i);
      if (!e.is_array() || e.size() != 2 || !e[0].is_number())
        return fail(where, at + " must be [offset, colour]");
      Gradient::Stop stop;
      stop.offset = e[0].get<double>();
      if (!(stop.offset >= 0 && stop.offset <= 1)) return fail(where, at + ": the offset must lie between 0 and 1");
      // Compares with the stop stored in the round before, which is why each good stop is pushed
      // at the end of its round. Equal offsets are allowed and make a hard edge: 0, 0.5, 0.5, 1
      // passes, while 0, 0.5, 0.4 fails at stop 2.
      if (i > 0 && stop.offset < g.stops.back().offset)
        return fail(where, at + ": the offsets must not go down");
      if (!colour(e[1], at + "'s colour", stop.colour, where)) return false;
      g.stops.push_back(stop);
    }
    return true;
  }

  // {"dx", "dy", "blur", "color"}: only the colour is required.
  bool shadow(const json& v, Shadow& sh, const std::string& where) {
    const std::string at = where + " \"shadow\"";
    if (!v.is_object()) return fail(where, std::string("\"shadow\" must be an object, not ") + typeName(v));
    if (!onlyKeys(v, at, {"dx", "dy", "blur", "color"})) return false;
    // colour() takes an absent key as fine, so the required one has to be asked for here.
    if (v.find("color") == v.end()) return fail(at, "\"color\" is required");
    if (!number(v, "dx", sh.dx, at) || !number(v, "dy", sh.dy, at) || !number(v, "blur", sh.blur, at) ||
        !colour(v, "color", sh.colour, at))
      return false;
    if (sh.blur < 0 || sh.blur > kMaxBlur) return fail(at, "\"blur\" must lie between 0 and " + std::to_string(int(kMaxBlur)));
    if (std::abs(sh.dx) > 1e6 || std::abs(sh.dy) > 1e6) return fail(at, "\"dx\" and \"dy\" are out of range");
    return true;
  }

  // Runs in a fixed order: the kind, the keys that kind may have, its place (box or points),
  // alpha, and then what belongs to the kind. Text and images return early, so anything every kind
  // shares has to be read before them.
  bool shape(const json& v, Shape& s, const std::string& where) {
    if (!isObject(v, where)) return false;
    auto t = v.find("type");
    if (t == v.end() || !t->is_string()) return fail(where, "\"type\" is required (rect, roundrect, ellipse, line, polygon, text or image)");
    const std::string type = t->get<std::string>();
    bool boxed = true;
    if (type == "rect") s.kind = Shape::Kind::Rect;
    else if (type == "roundrect") s.kind = Shape::Kind::RoundRect;
    else if (type == "ellipse") s.kind = Shape::Kind::Ellipse;
    else if (type == "line") { s.kind = Shape::Kind::Line; boxed = false; }
    else if (type == "polygon") { s.kind = Shape::Kind::Polygon; boxed = false; }
    else if (type == "text") s.kind = Shape::Kind::Text;
    else if (type == "image") s.kind = Shape::Kind::Image;
    else return fail(where, "unknown shape type \"" + type + "\"");

    // Each kind has its own list, so a key that would have no effect, such as "fill" on a line or
    // "shadow" on an image, is an error and not silently ignored. The code further down can then
    // read keys for several kinds at once, since a forbidden one is already known to be absent.
    switch (s.kind) {
      case Shape::Kind::Rect:
      case Shape::Kind::Ellipse:
        if (!onlyKeys(v, where, {"type", "box", "fill", "stroke", "width", "alpha", "shadow", "blur"})) return false;
        break;
      case Shape::Kind::RoundRect:
        if (!onlyKeys(v, where, {"type", "box", "r", "fill", "stroke", "width", "alpha", "shadow", "blur"}))
          return false;
        break;
      case Shape::Kind::Line:
        if (!onlyKeys(v, where, {"type", "points", "stroke", "width", "alpha", "shadow"})) return false;
        break;
      case Shape::Kind::Polygon:
        if (!onlyKeys(v, where, {"type", "points", "fill", "stroke", "width", "alpha", "shadow", "blur"}))
          return false;
        break;
      case Shape::Kind::Text:
        if (!onlyKeys(v, where, {"type", "box", "text", "size", "color", "align", "bold", "alpha"})) return false;
        break;
      case Shape::Kind::Image:
        if (!onlyKeys(v, where, {"type", "box", "src", "alpha"})) return false;
        break;
    }

    if (boxed) {
      auto b = v.find("box");
      if (b == v.end()) return fail(where, "\"box\" is required for a " + type);
      Rect r;
      if (!rect(*b, r, where, "\"box\"")) return false;
      s.x = r.x, s.y = r.y, s.w = r.w, s.h = r.h;
    } else if (!points(v, s.points, s.kind == Shape::Kind::Line ? 2 : 3, where)) {
      return false;
    }
    if (!number(v, "alpha", s.alpha, where)) return false;
    if (s.alpha < 0 || s.alpha > 1) return fail(where, "\"alpha\" must lie between 0 and 1");

    if (s.kind == Shape::Kind::Text) {
      // Set before the colour is read, because an absent "color" leaves the field alone. A text is
      // drawn in its fill colour, so "color" lands there.
      s.fill = 0xFF000000;  // black unless told
      if (v.find("text") == v.end()) return fail(where, "\"text\" is required for a text");
      if (!text(v, "text", s.text, where) || !number(v, "size", s.fontSize, where) ||
          !colour(v, "color", s.fill, where) || !align(v, "align", s.align, where) ||
          !boolean(v, "bold", s.bold, where))
        return false;
      if (s.fontSize <= 0) return fail(where, "\"size\" must be more than 0");
      return true;
    }
    if (s.kind == Shape::Kind::Image) {
      if (v.find("src") == v.end()) return fail(where, "\"src\" is required for an image");
      if (!text(v, "src", s.image, where)) return false;
      if (s.image.empty()) return fail(where, "\"src\" is empty");
      // Only the form of the path is judged, the file itself is not looked for. The message quotes
      // at most 80 characters, so a very long path does not swamp it.
      if (!insideAssets(s.image))
        return fail(where, "\"src\" must be a path inside the assets folder (relative, with no \"..\", \".\" or "
                           "empty parts and no backslash), not \"" + s.image.substr(0, 80) + "\"");
      return true;
    }
    if (s.kind == Shape::Kind::Line) s.stroke = 0xFF000000;  // a line is drawn black unless told
    auto f = v.find("fill");
    // An object can only be a gradient; everything else goes to colour(), which also words the
    // error for a wrong type. emplace() makes an empty gradient for gradient() to fill, and s.fill
    // keeps its default in that case.
    if (f != v.end() && f->is_object()) {
      if (!gradient(*f, s.gradient.emplace(), where)) return false;
    } else if (!colour(v, "fill", s.fill, where)) {
      return false;
    }
    if (!colour(v, "stroke", s.stroke, where)) return false;
    if (!number(v, "blur", s.blur, where)) return false;
    if (s.blur < 0 || s.blur > kMaxBlur) return fail(where, "\"blur\" must lie between 0 and " + std::to_string(int(kMaxBlur)));
    auto sh = v.find("shadow");
    if (sh != v.end() && !shadow(*sh, s.shadow.emplace(), where)) return false;
    // The default width follows from the stroke, so it must be set after "stroke" is read and
    // before "width". With a stroke it is 1, and with "none", which is stored as 0, it is 0; a
    // "width" in the file replaces either.
    s.strokeWidth = s.stroke ? 1 : 0;
    if (!number(v, "width", s.strokeWidth, where)) return false;
    if (s.strokeWidth < 0) return fail(where, "\"width\" must not be negative");
    if (s.kind == Shape::Kind::RoundRect) {
      if (!number(v, "r", s.radius, where)) return false;
      if (s.radius < 0) return fail(where, "\"r\" must not be negative");
    }
    return true;
  }

  // frames is the symbol's frame count, passed through to span() for art that names no frames of
  // its own.
  bool art(const json& v, FrameArt& a, int frames, const std::string& where) {
    if (!isObject(v, where) || !onlyKeys(v, where, {"frames", "shapes"})) return false;
    if (!span(v, a.first, a.last, frames, where)) return false;
    auto sh = v.find("shapes");
    if (sh == v.end()) return fail(where, "\"shapes\" is required");
    if (!sh->is_array()) return fail(where, "\"shapes\" must be a list");
    for (size_t i = 0; i < sh->size(); ++i) {
      Shape s;
      // The place grows with each level, for example art[0].shapes[2], so a message from deep
      // inside a shape still says where it is. Indexes count from 0, frames from 1.
      if (!shape((*sh)[i], s, where + ".shapes[" + std::to_string(i) + "]")) return false;
      a.shapes.push_back(std::move(s));
    }
    return true;
  }

  // The fields other than "frame" are optionals and stay unset when the file does not give them,
  // so a key that leaves out "x" differs from one that says "x": 0. Frame order and the range of
  // alpha are checked by placement(), which sees the neighbouring keys.
  bool key(const json& v, MotionKey& k, const std::string& where) {
    if (!isObject(v, where) ||
        !onlyKeys(v, where, {"frame", "x", "y", "scale", "scaleX", "scaleY", "alpha"}))
      return false;
    auto f = v.find("frame");
    if (f == v.end()) return fail(where, "\"frame\" is required");
    if (!integer(*f, k.frame, where, "\"frame\"")) return false;
    // number() alone cannot tell an absent key from a given one, as both return true. This looks
    // the key up first and sets the optional only when there is a value.
    auto opt = [&](const char* name, std::optional<double>& out) {
      double d = 0;
      if (v.find(name) == v.end()) return true;
      if (!number(v, name, d, where)) return false;
      out = d;
      return true;
    };
    std::optional<double> scale;
    if (!opt("x", k.x) || !opt("y", k.y) || !opt("scale", scale) || !opt("scaleX", k.scaleX) ||
        !opt("scaleY", k.scaleY) || !opt("alpha", k.alpha))
      return false;
    // "scale" stands for both axes, but an axis given by itself wins: {"scale": 2, "scaleY": 1}
    // gives scaleX 2 and scaleY 1, in whatever order the file writes them.
    if (scale) {
      if (!k.scaleX) k.scaleX = scale;
      if (!k.scaleY) k.scaleY = scale;
    }
    return true;
  }

  bool placement(const json& v, Placement& p, int frames, const std::string& where) {
    if (!isObject(v, where) ||
        !onlyKeys(v, where, {"name", "symbol", "frames", "x", "y", "scale", "scaleX", "scaleY", "alpha",
                             "visible", "button", "mouse", "mouseChildren", "keys"}))
      return false;
    // The name is read before everything else so that w, used in all later messages, can carry it;
    // a wrong name itself can only be reported by index.
    if (!text(v, "name", p.name, where)) return false;
    std::string w = p.name.empty() ? where : where + " \"" + p.name + "\"";
    if (v.find("symbol") == v.end()) return fail(w, "\"symbol\" is required");
    if (!text(v, "symbol", p.symbol, w)) return false;
    if (p.symbol.empty()) return fail(w, "\"symbol\" is empty");
    if (!span(v, p.first, p.last, frames, w)) return false;
    double scale = 1;
    bool hasScale = v.find("scale") != v.end();
    if (!number(v, "x", p.x, w) || !number(v, "y", p.y, w) || !number(v, "scale", scale, w))
      return false;
    // Comes before scaleX and scaleY are read, so those override it on their own axis. Without
    // "scale" nothing is written and the defaults of Placement stay.
    if (hasScale) p.scaleX = p.scaleY = scale;
    if (!number(v, "scaleX", p.scaleX, w) || !number(v, "scaleY", p.scaleY, w) ||
        !number(v, "alpha", p.alpha, w) || !boolean(v, "visible", p.visible, w) ||
        !boolean(v, "button", p.button, w) || !boolean(v, "mouse", p.mouseEnabled, w) ||
        !boolean(v, "mouseChildren", p.mouseChildren, w))
      return false;
    if (p.alpha < 0 || p.alpha > 1) return fail(w, "\"alpha\" must lie between 0 and 1");
    auto ks = v.find("keys");
    if (ks != v.end()) {
      if (!ks->is_array()) return fail(w, "\"keys\" must be a list");
      for (size_t i = 0; i < ks->size(); ++i) {
        MotionKey k;
        if (!key((*ks)[i], k, w + ".keys[" + std::to_string(i) + "]")) return false;
        if (k.alpha && (*k.alpha < 0 || *k.alpha > 1))
          return fail(w + ".keys[" + std::to_string(i) + "]", "\"alpha\" must lie between 0 and 1");
        // Strictly rising, so two keys on one frame are refused as well: frames 1, 5, 5 fail at
        // keys[2]. Whether a key lies inside the child's span is left to the library check.
        if (!p.keys.empty() && k.frame <= p.keys.back().frame)
          return fail(w + ".keys[" + std::to_string(i) + "]", "keys must be in rising frame order");
        p.keys.push_back(k);
      }
    }
    return true;
  }

  bool textStyle(const json& v, TextStyle& t) {
    const std::string where = "\"text\"";
    if (!isObject(v, where) ||
        !onlyKeys(v, where, {"w", "h", "size", "color", "align", "bold", "initial"}))
      return false;
    if (!number(v, "w", t.w, where) || !number(v, "h", t.h, where) ||
        !number(v, "size", t.fontSize, where) || !colour(v, "color", t.color, where) ||
        !align(v, "align", t.align, where) || !boolean(v, "bold", t.bold, where) ||
        !text(v, "initial", t.initial, where))
      return false;
    if (t.w < 0 || t.h < 0) return fail(where, "\"w\" and \"h\" must not be negative");
    if (t.fontSize <= 0) return fail(where, "\"size\" must be more than 0");
    return true;
  }

  // Expects an object whose "name" parseContent has already checked and stored; it is in the list
  // here only so that it is not taken for unknown. The place is left empty for problems of the
  // symbol itself, and err.symbol supplies the name.
  bool symbol(const json& v, Symbol& s) {
    if (!onlyKeys(v, "", {"name", "frames", "labels", "autoplay", "art", "children", "mask", "hit", "text"}))
      return false;
    if (v.find("frames") != v.end()) {
      if (!integer(v["frames"], s.frames, "", "\"frames\"")) return false;
      // Must stay ahead of art and children, whose default spans end at s.frames.
      if (s.frames < 1 || s.frames > kMaxFrames)
        return fail("", "\"frames\" must lie between 1 and " + std::to_string(kMaxFrames));
    }
    auto labels = v.find("labels");
    if (labels != v.end()) {
      if (!labels->is_object()) return fail("", "\"labels\" must be an object of label: frame");
      // Only the type of the frame is checked. A label outside the symbol's frames, or two labels
      // on one frame, is reported later by the library check.
      for (auto it = labels->begin(); it != labels->end(); ++it) {
        if (it.key().empty()) return fail("\"labels\"", "a label is empty");
        int f = 0;
        if (!integer(it.value(), f, "\"labels\"", "label \"" + it.key() + "\"")) return false;
        s.labels[it.key()] = f;
      }
    }
    if (!boolean(v, "autoplay", s.autoplay, "")) return false;
    auto art_ = v.find("art");
    if (art_ != v.end()) {
      if (!art_->is_array()) return fail("", "\"art\" must be a list");
      for (size_t i = 0; i < art_->size(); ++i) {
        FrameArt a;
        if (!art((*art_)[i], a, s.frames, "art[" + std::to_string(i) + "]")) return false;
        s.art.push_back(std::move(a));
      }
    }
    auto ch = v.find("children");
    if (ch != v.end()) {
      if (!ch->is_array()) return fail("", "\"children\" must be a list");
      for (size_t i = 0; i < ch->size(); ++i) {
        Placement p;
        if (!placement((*ch)[i], p, s.frames, "children[" + std::to_string(i) + "]")) return false;
        s.children.push_back(std::move(p));
      }
    }
    Rect r;
    if (v.find("mask") != v.end()) {
      // On a const object, operator[] needs the key to exist, hence the find() before each use. r
      // is shared with "hit", which is fine because rect() fills it whole before it is copied on.
      if (!rect(v["mask"], r, "", "\"mask\"")) return false;
      s.mask = r;
    }
    if (v.find("hit") != v.end()) {
      if (!rect(v["hit"], r, "", "\"hit\"")) return false;
      s.hitArea = r;
    }
    if (v.find("text") != v.end()) {
      TextStyle t;
      if (!textStyle(v["text"], t)) return false;
      s.text = t;
    }
    return true;
  }
};

}  // namespace

// All or nothing: on failure lib is as it was, and err holds the file, the problem and, where
// known, the symbol. On success err is cleared. Files are read one after another into the same
// lib, so a name clash is found in the later file.
bool parseContent(const std::string& file, const std::string& text, Library& lib, ContentError& err) {
  err = ContentError{file, "", ""};
  DuplicateKeys twice;
  json doc = json::parse(
      text, [&twice](int depth, json::parse_event_t e, json& parsed) { return twice.event(depth, e, parsed); }, false);
  if (doc.is_discarded()) {
    SyntaxError wrong;
    // The first parse only says that the text is bad, not why. The second pass runs on this path
    // alone, so good files are parsed once.
    json::sax_parse(text, &wrong);
    err.problem = wrong.what.empty() ? "not valid JSON" : "not valid JSON: " + wrong.what;
    return false;
  }
  if (!twice.key.empty()) {
    // The index was noted during the parse and is tested against the finished document before use.
    // If "symbols" itself is written twice, the parser keeps the last list, which may be shorter
    // than the one the index came from.
    if (twice.symbol >= 0 && doc.is_object() && doc.contains("symbols") && doc["symbols"].is_array() &&
        twice.symbol < static_cast<int>(doc["symbols"].size())) {
      const json& s = doc["symbols"][twice.symbol];
      if (s.is_object() && s.contains("name") && s["name"].is_string()) err.symbol = s["name"].get<std::string>();
    }
    err.problem = "key \"" + twice.key + "\" is written twice in one object";
    return false;
  }
  if (!doc.is_object()) {
    err.problem = std::string("the file must hold one object {\"symbols\": [...]}, not ") + typeName(doc);
    return false;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    // Keys that begin with '_' are notes here too, as they are inside symbols; an empty key is
    // refused before its first character is looked at.
    if (it.key() != "symbols" && (it.key().empty() || it.key()[0] != '_')) {
      err.problem = "unknown key \"" + it.key() + "\" at the top of the file";
      return false;
    }
  }
  auto syms = doc.find("symbols");
  if (syms == doc.end() || !syms->is_array()) {
    err.problem = "the file must hold a list \"symbols\"";
    return false;
  }

  // Finished symbols wait here until the whole file has passed. Adding each one at once would
  // leave half a file in lib when a later symbol fails.
  std::vector<Symbol> read;
  std::set<std::string> names;
  for (size_t i = 0; i < syms->size(); ++i) {
    const json& v = (*syms)[i];
    std::string where = "symbols[" + std::to_string(i) + "]";
    if (!v.is_object()) {
      err.problem = where + " must be an object, not " + typeName(v);
      return false;
    }
    auto n = v.find("name");
    if (n == v.end() || !n->is_string() || n->get<std::string>().empty()) {
      err.problem = where + ": \"name\" is required (a text)";
      return false;
    }
    Symbol s;
    s.name = n->get<std::string>();
    // Kept in the symbol so that later messages, such as "already defined in ..." below, can name
    // the file it came from.
    s.file = file;
    // Set before the checks that follow, so their messages need not repeat the name.
    err.symbol = s.name;
    // lib does not yet hold this file's symbols, so a repeat within the file has to be caught by
    // this set; the look in lib below catches names from files read before.
    if (!names.insert(s.name).second) {
      err.problem = "defined twice in this file";
      return false;
    }
    if (const Symbol* old = lib.find(s.name)) {
      err.problem = "already defined in " + old->file;
      return false;
    }
    Reader r;
    if (!r.symbol(v, s)) {
      err.problem = r.problem;
      return false;
    }
    read.push_back(std::move(s));
  }
  for (Symbol& s : read) lib.add(std::move(s));
  err = ContentError{};
  return true;
}

}  // namespace rt
