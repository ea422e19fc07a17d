#pragma once
// Shows or hides a designer-set list of objects when the game manager asks for the objects of its
// scene (the map's objects are hidden during a fight).
#include <vector>

#include "Scripts/Core/Scenes/SceneLoader.h"
#include "engine/All.h"

namespace game {

class GameObjectToggler : public engine::Component {
 public:
  SceneLoader::Scenes _targetScene = SceneLoader::Scenes::Map;
  std::vector<engine::Ref<engine::GameObject>> _ObjectsToToggle;

  void ToggleObjects(SceneLoader::Scenes sceneToToggleIn, bool value);

 protected:
  void OnEnable() override;
};

}  // namespace game
