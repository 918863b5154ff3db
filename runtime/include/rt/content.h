// The drawn content: a library of symbols, each a timeline with frames, labels, the children
// placed on spans of its frames and what each frame draws. Content is data (JSON files under
// assets/content/, format in docs/content-format.md); code addresses it by symbol name,
// instance name, frame number and label.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rt/geom.h"

namespace rt {

// A fill that changes colour across a shape: along the line from (x0, y0) to (x1, y1) (linear),
// or outwards from the centre (x0, y0) to the radius r (radial), in the owning clip's local
// units. Colours between two stops are mixed in straight RGBA; beyond the first and the last
// stop the end's colour carries on.
struct Gradient {
  struct Stop {
    double offset = 0;  // 0..1, not decreasing from stop to stop
    Argb colour = 0;
  };
  bool radial = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // linear: the two ends
  double r = 0;                          // radial: the radius about (x0, y0)
  std::vector<Stop> stops;               // 2 to kMaxStops
  static constexpr size_t kMaxStops = 8;
};

// A soft copy of a shape's silhouette (fill and stroke) in one colour, moved by (dx, dy) and
// blurred over `blur` units, drawn beneath the shape.
struct Shadow {
  double dx = 0, dy = 0, blur = 0;
  Argb colour = 0;
};

// The widest blur or feather a shape may have, in local units.
constexpr double kMaxBlur = 64;

// One drawn shape. Coordinates are in the owning clip's local units.
struct Shape {
  enum class Kind { Rect, RoundRect, Ellipse, Line, Polygon, Text, Image };
  Kind kind = Kind::Rect;
  double x = 0, y = 0, w = 0, h = 0;  // box (rect, roundrect, ellipse, text, image)
  double radius = 0;                  // roundrect corner radius
  std::vector<Point> points;          // line (polyline) and polygon
  Argb fill = 0;                      // 0 = no fill
  Argb stroke = 0;                    // 0 = no stroke
  double strokeWidth = 0;
  double alpha = 1;
  // Rect, round rect, ellipse and polygon: a gradient in place of the fill colour (`fill` is 0
  // then), and edges feathered over `blur` units; those and lines: a shadow.
  std::optional<Gradient> gradient;
  std::optional<Shadow> shadow;
  double blur = 0;
  bool filled() const { return fill != 0 || gradient.has_value(); }
  // Text shapes (static text drawn in the box).
  std::string text;
  double fontSize = 16;
  int align = 0;  // 0 left, 1 centre, 2 right (horizontal, inside the box; vertically centred)
  bool bold = false;
  // Image shapes: path relative to assets/, drawn stretched into the box.
  std::string image;
};

// Shapes drawn on frames first..last (inclusive).
struct FrameArt {
  int first = 1, last = 1;
  std::vector<Shape> shapes;
};

// A motion key on a placement: on parent frame `frame` the child has these values; between two
// keys the values are interpolated linearly frame by frame. Unset values keep the placement's.
struct MotionKey {
  int frame = 1;
  std::optional<double> x, y, scaleX, scaleY, alpha;
};

// A child placed on a span of its parent's frames.
struct Placement {
  std::string name;    // instance name; may be empty for decoration
  std::string symbol;  // symbol to instantiate
  int first = 1, last = 1;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  bool button = false;        // shows a hand cursor when it has touch listeners
  bool mouseEnabled = true;   // false: the clip itself never takes a touch
  bool mouseChildren = true;  // false: its children never take a touch
  std::vector<MotionKey> keys;
};

// Style of a dynamic text field symbol.
struct TextStyle {
  double w = 100, h = 24;
  double fontSize = 16;
  Argb color = 0xFFFFFFFF;
  int align = 0;
  bool bold = false;
  std::string initial;
};

struct Symbol {
  std::string name;
  std::string file;  // content file it was read from (for messages)
  int frames = 1;
  std::map<std::string, int> labels;
  bool autoplay = false;  // starts playing when created (otherwise stopped on frame 1)
  std::vector<FrameArt> art;            // drawn beneath the children
  std::vector<Placement> children;      // stacking order: first is the bottom
  std::optional<Rect> mask;             // children and art are clipped to this local rect
  std::optional<Rect> hitArea;          // replaces the drawn shapes for hit testing
  std::optional<TextStyle> text;        // a dynamic text field
};

class Library {
 public:
  // Adds or replaces a symbol.
  void add(Symbol s);
  const Symbol* find(const std::string& name) const;
  const std::map<std::string, Symbol>& symbols() const { return symbols_; }
  bool empty() const { return symbols_.empty(); }

 private:
  std::map<std::string, Symbol> symbols_;
};

// One problem found while loading or checking content.
struct ContentError {
  std::string file;
  std::string symbol;
  std::string problem;
  std::string message() const;  // "FILE: symbol SYMBOL: PROBLEM"
};

// Parses one content file (JSON text) into `lib`. `file` is used in messages only.
// Returns false and fills `err` on the first problem; `lib` then holds nothing of this file.
bool parseContent(const std::string& file, const std::string& text, Library& lib, ContentError& err);

// How many levels of symbols placed in one another a stage builds (a clip with no children
// is 0 levels deep, one that places such a clip 1, ...); deeper content is refused by validate.
constexpr int kMaxNesting = 64;
// The most clips one symbol may build, itself and all below it (every frame's children
// counted): the game's largest builds about 1,300, so this is far above any screen of it and
// far below what would exhaust memory.
constexpr int64_t kMaxClips = 50000;

class ClassRegistry;
// Checks the whole library: every referenced symbol exists, labels are unique and in range,
// spans lie within the frame count, every instance a registered class binds exists on the
// frames where it is bound and has a compatible class, and every instance path a class requires
// (Clip::require) can be followed through the placed symbols. Returns every problem found.
std::vector<ContentError> validate(const Library& lib, const ClassRegistry& classes);

}  // namespace rt
