#pragma once
// Reports its scene's canvas to the screen manager when that scene is made active, so that shared
// pop-ups and screens are made under the canvas of the scene the player sees.
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "engine/All.h"
#include "ui/Canvas.h"

namespace game {

class ScreenManagerCanvasSubscriber : public engine::Component {
 public:
  // Designer-set.
  SceneLoader::Scenes _sceneToReactTo = SceneLoader::Scenes::BootScene;
  engine::Ref<ui::Canvas> _canvas;

 protected:
  void Awake() override;

 private:
  void OnSceneMadeActive(SceneLoader::Scenes scene);

  engine::Connection _sceneMadeActive;
};

}  // namespace game
