/*
 * Applies the environment from the settings to the developer-only objects once, on waking, and
 * carries out the log-out and test scene actions of the menu.
 */
#include "Scripts/UI/MapUI/Menus/SettingsPage.h"

#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/Manager/PlayFabManager.h"

namespace game {

void SettingsPage::Awake() {
  SimpleMenu::Awake();
  for (const auto& object : _toggleWithDev)
    if (object) object->SetActive(InDevelopment());
}

void SettingsPage::LogOut() {
  // The session is ended before the scene change is asked for, so the menu is reached already
  // logged out.
  PlayFabManager::Instance()->LogOut();
  LoadSceneManager::Instance()->GoMapToMenu();
}

void SettingsPage::LoadTestScene() {
  // Hidden outside development, and refused there too should anything still call it.
  if (!InDevelopment()) {
    engine::Log::Warning("[SettingsPage] - The test scene is for the development environment only");
    return;
  }
  using Scenes = SceneLoader::Scenes;
  if (SceneLoader::IsSceneLoaded(Scenes::TestScene)) SceneLoader::UnloadScene(Scenes::TestScene);
  else SceneLoader::LoadScene(Scenes::TestScene, true, false);
}

}  // namespace game
