// Small helpers to build clip trees in code for the runtime tests.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/stage.h"

namespace rtt {

inline rt::Placement place(const std::string& name, const std::string& symbol, int first = 1, int last = 1,
                           double x = 0, double y = 0) {
  rt::Placement p;
  p.name = name;
  p.symbol = symbol;
  p.first = first;
  p.last = last;
  p.x = x;
  p.y = y;
  return p;
}

inline rt::Shape rect(double x, double y, double w, double h, rt::Argb fill = 0xFF808080) {
  rt::Shape s;
  s.kind = rt::Shape::Kind::Rect;
  s.x = x;
  s.y = y;
  s.w = w;
  s.h = h;
  s.fill = fill;
  return s;
}

inline rt::Symbol symbol(const std::string& name, int frames = 1, std::vector<rt::Placement> kids = {},
                         std::vector<rt::Shape> art = {}) {
  rt::Symbol s;
  s.name = name;
  s.frames = frames;
  s.children = std::move(kids);
  if (!art.empty()) s.art.push_back({1, frames, std::move(art)});
  return s;
}

// A library, a class registry and a stage made from them on first use.
struct World {
  rt::Library lib;
  rt::ClassRegistry reg;
  std::unique_ptr<rt::Stage> stage;
  std::vector<std::string> log;

  void add(rt::Symbol s) { lib.add(std::move(s)); }
  rt::Stage& st() {
    if (!stage) stage = std::make_unique<rt::Stage>(lib, reg);
    return *stage;
  }
  rt::Clip* start(const std::string& rootSymbol) { return st().setRoot(rootSymbol); }
};

}  // namespace rtt
