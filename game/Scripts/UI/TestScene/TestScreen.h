#pragma once
// The developer test screen: shows which scene is the active one, and follows it.
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "ui/Text.h"

namespace game {

class TestScreen : public GameScreen {
 public:
  engine::Ref<ui::Text> _activeSceneText;  // designer-set

  SceneLoader::Scenes ActiveScene() const { return _activeScene; }

 protected:
  void OnEnable() override;

 private:
  void OnSceneMadeActive(SceneLoader::Scenes scene);
  SceneLoader::Scenes _activeScene = SceneLoader::Scenes::BootScene;
};

}  // namespace game
