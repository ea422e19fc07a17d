#include "Scripts/UI/TestTools/TestScreen.h"

namespace game {

void TestScreen::OnEnable() {
  GameScreen::OnEnable();
  ListenWhileEnabled(SceneLoader::OnSceneMadeActive().Subscribe(this, &TestScreen::OnSceneMadeActive));
  OnSceneMadeActive(SceneLoader::GetActiveScene());
}

void TestScreen::OnSceneMadeActive(SceneLoader::Scenes scene) {
  _activeScene = scene;
  if (_activeSceneText) _activeSceneText->SetText(SceneLoader::SceneName(scene));
}

}  // namespace game
