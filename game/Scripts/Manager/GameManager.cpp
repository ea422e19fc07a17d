#include "Scripts/Manager/GameManager.h"

namespace game {

void GameManager::Init() {
  engine::Application::SetTargetFrameRate(_targetDeviceFramerate);
  engine::Application::SetSleepTimeout(engine::Application::kSleepNever);
  engine::Log::Info("GAME MANAGER, init!");
  SetDebugConsole();
}

void GameManager::SetDebugConsole() {
  if (!_debugConsole) {
    engine::Log::Warning("Debug Console is not assigned.");
    return;
  }
  _debugConsole->SetActive(_gameSettings.CurrentEnvironment == OrbitsnareSettings::Environment::Development);
}

void GameManager::ToggleObjects(SceneLoader::Scenes scene, bool state) { ToggleObjectsEvent.Invoke(scene, state); }

}  // namespace game
