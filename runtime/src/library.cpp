/*
 * Keeps symbols by name, where adding a name again replaces the earlier symbol, and words a
 * content error as file, symbol and problem.
 */
#include "rt/content.h"

namespace rt {

void Library::add(Symbol s) {
  std::string name = s.name;
  symbols_[name] = std::move(s);
}

const Symbol* Library::find(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

std::string ContentError::message() const {
  std::string m = file.empty() ? std::string("content") : file;
  m += ": ";
  if (!symbol.empty()) m += "symbol " + symbol + ": ";
  m += problem;
  return m;
}

}  // namespace rt
