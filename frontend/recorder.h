// A recorded session: what a player did in the window or the page, written as headless driver
// commands, so that the driver can play it again to the same state:
//
//   # lines of comment saying how to replay it
//   wait 5233.4                (ms of the game's clock since the line before)
//   down 412 300               (a finger put down at stage coordinates)
//   up 412 300
//   event key 9                (an app event as the game got it: key CODE, activate, deactivate)
//   network offline            (the network went away, or came back)
//   store                      (at the end: the replay prints the saved game)
//
// The recorder takes touches from the frontend (touch() is called where the frontend hands a
// touch to the stage) and app and network events from the platform's signals, which it watches
// from the moment it is made: make it after the launch, as the driver's runs start there too.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "rt/stage.h"

namespace frontend {

class SessionRecorder {
 public:
  enum class Touch { Down, Up };
  // `out` takes each line as it is written (without the newline).
  SessionRecorder(const rt::Stage& stage, platform::App& app, platform::Network* network,
                  std::function<void(const std::string&)> out);
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // A line as it is: comments and set-up lines at the top.
  void raw(const std::string& line);
  void touch(Touch kind, rt::Point at);
  // Writes the time since the last line and the closing `store` line; nothing more is written.
  void finish();

  // A store's saved text as a comment line for the head of a recording that carries its saves
  // (tools/replay_recording.sh): "#store NAME TEXT", backslashes doubled, newlines as \n, no
  // carriage returns.
  static std::string storeLine(const std::string& name, const std::string& text);
  // Whether any interface is up (the driver's `network online`).
  static bool online(platform::Network& n);
  // A number as the shortest text that reads back as the same double.
  static std::string number(double v);

 private:
  void command(const std::string& line);
  const rt::Stage& stage_;
  platform::App& app_;
  platform::Network* network_;
  std::function<void(const std::string&)> out_;
  double last_ = 0;
  bool online_ = true;
  bool finished_ = false;
  std::vector<int> appSlots_;
  int networkSlot_ = 0;
};

// Copies the store files of a store folder ("<name>.json") into `to` (made when missing), so that
// a replay can start from the saves as they were. False with a message when something failed.
bool copyStores(const std::string& from, const std::string& to, std::string& error);

}  // namespace frontend
