/*
 * Sends the game from boot to its first scene: Start uses the phone settings at once, while
 * DebugLogin waits for the player data and then uses the editor settings. The menu goes through
 * LoadSceneManager; other scenes load directly.
 */
#include "Scripts/Boot/BootLoader.h"

#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/Manager/PlayFabManager.h"

namespace game {

void BootLoader::Start() { GoToFirstScene(_phoneBootSettings); }

void BootLoader::GoToFirstScene(const BootSettings& settings) {
  const auto scene = settings.SceneToLoadAfterBoot();
  if (scene == SceneLoader::Scenes::Menu) {
    LoadSceneManager::Instance()->GoBootToMenu();
    return;
  }
  SceneLoader::LoadScene(scene, true, true);
}

void BootLoader::DebugLogin() {
  // Subscribed before the login starts, so an answer that comes at once is not missed.
  _debugDataInitialized +=
      PlayFabManager::Instance()->OnAllDataInitialized.Subscribe(this, &BootLoader::OnDebugDataInitialized);
  PlayFabManager::Instance()->DebugLogin({}, [](const backend::BackendError& error) {
    engine::Log::Error("[DEBUG Login] Playfab login had an error! Message: " + error.ErrorMessage);
  });
}

void BootLoader::OnDebugDataInitialized() {
  // Dropped after the first signal, so a later data load does not change the scene again.
  _debugDataInitialized.DisconnectAll();
  GoToFirstScene(_editorBootSettings);
}

}  // namespace game
