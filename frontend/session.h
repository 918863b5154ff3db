// The game as every frontend runs it: the content read and checked, the settings, the platform
// the game is handed (the frontend's own log, sound, app, network, browser and stores, with the
// simulated ad, video and rating extensions), the painter, and the game launched on its stage.
//
//   frontend::GameSession s;
//   if (!s.load(assetsDir, settingsFile, error)) fail(error);   // nothing made yet
//   ... useShippedPages(assetsDir, s.settings) ...              // the settings may change here
//   s.launch(assetsDir, services);                              // the game runs
#pragma once
#include <memory>
#include <string>

#include "frontend/startup.h"
#include "platform/platform.h"
#include "platform/sim.h"
#include "rt/clip.h"
#include "rt/content.h"
#include "rt/stage.h"
#include "shell/Game.h"

namespace frontend {

struct GameSession {
  GameSession() = default;
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Reads and checks every content file and reads the settings (loadContent, loadSettings).
  // False with one message.
  bool load(const std::string& assetsDir, const std::string& settingsFile, std::string& error);
  // The same in steps, for a frontend that must not hold its thread for long: beginLoading
  // gives the content's loading (see ContentLoading) into this session's library; once it is
  // checked(), finishLoading reads the settings. The game may launch then, while the loading
  // goes on checking the pictures.
  std::unique_ptr<ContentLoading> beginLoading(const std::string& assetsDir);
  bool finishLoading(const std::string& settingsFile, std::string& error);
  // `services` holds the frontend's log, audio, app, network, browser and openStore, which
  // outlive the session. Makes the extensions from the settings as they are now and the platform
  // of both, the painter, the game on a stage, and launches it (launchGame).
  void launch(const std::string& assetsDir, const platform::Platform& services);

  rt::ClassRegistry classes;
  rt::Library lib;
  platform::Settings settings;
  std::unique_ptr<platform::SimExtensions> extensions;
  platform::Platform platform;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<game::Game> game;
  std::unique_ptr<rt::Stage> stage;  // goes before the game its clips call into
};

}  // namespace frontend
