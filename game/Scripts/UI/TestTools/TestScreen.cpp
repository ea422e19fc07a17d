/*
 * Shows the name of the active scene on the page while it is enabled.
 */
#include "Scripts/UI/TestTools/TestScreen.h"

namespace game {

void TestScreen::OnEnable() {
  GameScreen::OnEnable();
  SceneLoader::OnSceneMadeActive().Add(this, &TestScreen::OnSceneMadeActive);
  // The event tells only of later changes, so the scene already active is passed in by hand.
  OnSceneMadeActive(SceneLoader::GetActiveScene());
}

void TestScreen::OnDisable() {
  GameScreen::OnDisable();
  SceneLoader::OnSceneMadeActive().Remove(this, &TestScreen::OnSceneMadeActive);
}

void TestScreen::OnSceneMadeActive(SceneLoader::Scenes scene) {
  _activeScene = scene;
  if (_activeSceneText) _activeSceneText->SetText(SceneLoader::SceneName(scene));
}

}  // namespace game
