/*
 * Loads a game's content and settings, then wires the platform services and starts the game on its
 * stage. Loading must have succeeded before launch. In launch each object is made before the ones
 * that use it: extensions join the platform before the Game receives it.
 */
#include "frontend/session.h"

namespace frontend {

GameSession::~GameSession() {
  // Null when launch never ran. Members are destroyed in reverse order, the stage before the
  // extensions, so the extensions must let go of the stage here.
  if (extensions) extensions->setStage(nullptr);  // the overlays go first
}

bool GameSession::load(const std::string& assetsDir, const std::string& settingsFile, std::string& error) {
  game::registerClasses(classes);
  return loadContent(assetsDir, classes, lib, error) && finishLoading(settingsFile, error);
}

std::unique_ptr<ContentLoading> GameSession::beginLoading(const std::string& assetsDir) {
  game::registerClasses(classes);
  return std::make_unique<ContentLoading>(assetsDir, classes, lib);
}

bool GameSession::finishLoading(const std::string& settingsFile, std::string& error) {
  return loadSettings(settingsFile, settings, error);
}

void GameSession::launch(const std::string& assetsDir, const platform::Platform& services) {
  platform = services;
  platform.settings = &settings;
  extensions = std::make_unique<platform::SimExtensions>(
      settings, platform.openStore(platform::SimServices::kRatingStateStore), platform.log);
  extensions->plugInto(platform);
  painter = std::make_unique<Painter>(assetsDir, platform.log);
  game = std::make_unique<game::Game>(platform);
  stage = std::make_unique<rt::Stage>(lib, classes);
  extensions->setStage(stage.get());
  launchGame(*game, *stage, *platform.app);
}

}  // namespace frontend
