/*
 * Writes a live session down as driver commands, one line for each touch, app event or change of
 * network state. Each goes through command(), which first writes a "wait" for the game time passed
 * since the last one, so the lines keep the session's timing. finish() ends the recording, after
 * which no line goes out. copyStores() stands apart and copies the saved store files from one
 * folder to another.
 */
#include "frontend/recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace frontend {

SessionRecorder::SessionRecorder(const rt::Stage& stage, platform::App& app, platform::Network* network,
                                 std::function<void(const std::string&)> out)
    : stage_(stage), app_(app), network_(network), out_(std::move(out)), last_(stage.now()) {
  // The destructor disconnects these by position, so the order here and there must stay the same.
  appSlots_.push_back(app_.activate.connect([this] { command("event activate"); }));
  appSlots_.push_back(app_.deactivate.connect([this] { command("event deactivate"); }));
  appSlots_.push_back(app_.invoke.connect([this] { command("event invoke"); }));
  appSlots_.push_back(app_.keyDown.connect([this](int code) { command("event key " + std::to_string(code)); }));
  if (network_) {
    // The driver's network is online when a run starts; a session that began without one
    // says so first.
    online_ = online(*network_);
    if (!online_) command("network offline");
    networkSlot_ = network_->changed.connect([this] {
      bool now = online(*network_);
      // The signal can come without the answer changing, as when one of two active interfaces goes
      // down; only a real switch is written.
      if (now == online_) return;
      online_ = now;
      command(now ? "network online" : "network offline");
    });
  }
}

// The handlers hold a pointer to this object, so they must go with it; the app and the network
// have to outlive the recorder.
SessionRecorder::~SessionRecorder() {
  app_.activate.disconnect(appSlots_[0]);
  app_.deactivate.disconnect(appSlots_[1]);
  app_.invoke.disconnect(appSlots_[2]);
  app_.keyDown.disconnect(appSlots_[3]);
  if (network_) network_->changed.disconnect(networkSlot_);
}

std::string SessionRecorder::storeLine(const std::string& name, const std::string& text) {
  std::string line = "#store " + name + " ";
  for (char c : text) {
    // Keeps the text on one line and reversible: a backslash is doubled and a newline becomes a
    // backslash and an n. Carriage returns are dropped.
    if (c == '\\') line += "\\\\";
    else if (c == '\n') line += "\\n";
    else if (c != '\r') line += c;
  }
  return line;
}

bool SessionRecorder::online(platform::Network& n) {
  auto list = n.interfaces();
  if (!list) return false;
  for (const platform::NetInterface& i : *list)
    if (i.active) return true;
  return false;
}

std::string SessionRecorder::number(double v) {
  char buf[64];
  // At least the digits before the point, so that 400 reads "400", not "4e+02".
  int first = std::fabs(v) >= 1 && std::isfinite(v) ? std::min(17, int(std::floor(std::log10(std::fabs(v)))) + 1) : 1;
  // Takes the fewest digits that read back as the same double; 17 are enough for any finite one.
  // For 123.5 it starts at three digits, gets "124", and stops at four with "123.5".
  for (int digits = first; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

void SessionRecorder::raw(const std::string& line) {
  if (!finished_ && out_) out_(line);
}

void SessionRecorder::command(const std::string& line) {
  if (finished_) return;
  double now = stage_.now();
  // Commands at the same game time get no wait between them. With the last one at 1000 and the
  // clock at 1250, "wait 250" comes first.
  if (now > last_) {
    raw("wait " + number(now - last_));
    last_ = now;
  }
  raw(line);
}

void SessionRecorder::touch(Touch kind, rt::Point at) {
  command(std::string(kind == Touch::Down ? "down " : "up ") + number(at.x) + " " + number(at.y));
}

void SessionRecorder::finish() {
  if (finished_) return;
  // Has to come before the flag is set, since command() and raw() drop everything afterwards.
  command("store");
  finished_ = true;
}

bool copyStores(const std::string& from, const std::string& to, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(to, ec);
  if (ec) {
    error = to + ": " + ec.message();
    return false;
  }
  fs::directory_iterator it(from, ec);
  if (ec) return true;  // no folder yet: nothing saved, nothing to copy
  for (const fs::directory_entry& e : it) {
    std::string name = e.path().filename().string();
    // The stores themselves; not the half-written or quarantined copies.
    if (name.empty() || name[0] == '.' || e.path().extension() != ".json" || !e.is_regular_file()) continue;
    // Replaces a file of the same name. The first failure ends the copying, and files copied
    // before it stay in place.
    fs::copy_file(e.path(), fs::path(to) / name, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      error = e.path().string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

}  // namespace frontend
