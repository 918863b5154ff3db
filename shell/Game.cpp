/*
 * Ties one run of the game to a platform and a stage, and lets a driver read and write fields by
 * name and hand out items. The constructor resets the global record and platform; start then opens
 * the store, installs the input hooks and creates the shell as the stage's root. The driver calls
 * look the shell up through doc() each time, so before it exists they report an error or, for
 * inputLocked, false.
 */
#include "shell/Game.h"

#include <cstdint>

#include "hotspots/BackKey.h"
#include "inventory/Catalogue.h"
#include "shell/Accessibility.h"
#include "shell/Ads.h"
#include "shell/Registry.h"
#include "state/Fields.h"

namespace game {

void registerClasses(rt::ClassRegistry& reg) {
  registerShellClasses(reg);
  registerServiceClasses(reg);
  registerInventoryClasses(reg);
  registerHotspotClasses(reg);
  registerSceneClasses(reg);
}

// A new game object is a new run of the app: the record starts from its start values and the
// store is opened afresh from its device.
Game::Game(platform::Platform& p) : p_(p) {
  setPlatform(&p_);
  MyVar::reset_fun();
  MyVar::closeStore();
}

Game::~Game() {
  MyVar::closeStore();
  // The global is cleared only while it still points at this object's platform; if another Game
  // has set a different one since, that one stays in place.
  if (hasPlatform() && &plat() == &p_) setPlatform(nullptr);
}

void Game::start(rt::Stage& stage) {
  stage_ = &stage;
  setPlatform(&p_);
  // The store must be open before setRoot, because creating the root already runs the shell's
  // first scripts.
  MyVar::openStore(p_);
  stage.setBackControl(&backControl);
  access::install(stage);
  stage.setRoot("Ads");
}

namespace {

// Splits "MyVar.x" / "Ads.x" / "x" into where to look and the field name. False with a message
// for another owner.
bool splitName(const std::string& name, std::string& owner, std::string& field, std::string& error) {
  // Only the first dot splits, so "MyVar.a.b" asks MyVar for the field "a.b".
  auto dot = name.find('.');
  if (dot == std::string::npos) {
    owner.clear();
    field = name;
  } else {
    owner = name.substr(0, dot);
    field = name.substr(dot + 1);
  }
  if (owner != "" && owner != "MyVar" && owner != "Ads") {
    error = "unknown owner \"" + owner + "\" (use MyVar.<field> or Ads.<field>)";
    return false;
  }
  return true;
}

const FieldDesc* findIn(const std::vector<FieldDesc>& v, const std::string& n) {
  for (const auto& f : v)
    if (n == f.name) return &f;
  return nullptr;
}

}  // namespace

bool Game::getField(const std::string& name, nlohmann::json& out, std::string& error) const {
  std::string owner, field;
  if (!splitName(name, owner, field, error)) return false;
  if (owner != "Ads") {
    if (const FieldDesc* f = MyVar::field(field)) {
      out = fieldToJson(*f);
      return true;
    }
    if (owner == "MyVar") {
      error = "MyVar has no field \"" + field + "\"";
      return false;
    }
  }
  Ads* d = doc();
  if (!d) {
    error = "the game has not started";
    return false;
  }
  // findIn returns a pointer into this vector, so the list has to stay alive in a local until the
  // value has been read.
  std::vector<FieldDesc> fs = d->fields();
  if (const FieldDesc* f = findIn(fs, field)) {
    out = fieldToJson(*f);
    return true;
  }
  error = (owner == "Ads" ? "Ads has no field \"" : "no field \"") + field + "\"";
  return false;
}

bool Game::setField(const std::string& name, const nlohmann::json& value, std::string& error) {
  std::string owner, field;
  if (!splitName(name, owner, field, error)) return false;
  const FieldDesc* f = nullptr;
  // Declared out here because f may point into it until fieldFromJson has written the field.
  std::vector<FieldDesc> shellFields;
  if (owner != "Ads") f = MyVar::field(field);
  if (!f && owner != "MyVar") {
    if (Ads* d = doc()) {
      shellFields = d->fields();
      f = findIn(shellFields, field);
    } else if (owner == "Ads") {
      error = "the game has not started";
      return false;
    }
  }
  if (!f) {
    error = (owner.empty() ? std::string("no field \"") : owner + " has no field \"") + field + "\"";
    return false;
  }
  std::string why;
  if (!fieldFromJson(*f, value, why)) {
    error = std::string(f->name) + ": " + why;
    return false;
  }
  return true;
}

bool Game::give(int id, std::string& error) {
  Ads* d = doc();
  if (!d) {
    error = "the game has not started";
    return false;
  }
  if (id < 1 || id > MyVar::total) {
    error = "no item " + std::to_string(id) + " (items are 1 to " + std::to_string(MyVar::total) + ")";
    return false;
  }
  // Stacked items count their units; a held one gets the repeat animation.
  int32_t* counter = catalogue::counter(id);
  // `held` is read before the count goes up: a count of 0 becomes 1 and plays the full pickup, a
  // count of 1 becomes 2 and plays the repeat. At INT32_MAX the count stays put, as one more would
  // overflow.
  if (counter) {
    bool held = *counter > 0;
    if (*counter < INT32_MAX) *counter += 1;
    if (held)
      d->subtakeInv1(id);
    else
      d->subtakeInv(id);
    return true;
  }
  for (int held : MyVar::array) {
    if (held == id) {
      error = "item " + std::to_string(id) + " is already held";
      return false;
    }
  }
  d->subtakeInv(id);
  return true;
}

bool Game::inputLocked() const {
  Ads* d = doc();
  return d && d->inputLocked();
}

platform::KeyValueStore* Game::store() const { return MyVar::so; }

}  // namespace game
