#include "Scripts/Manager/GameObjectToggler.h"

#include "Scripts/Manager/GameManager.h"

namespace game {

void GameObjectToggler::OnEnable() {
  ListenWhileEnabled(GameManager::Instance()->ToggleObjectsEvent.Subscribe(this, &GameObjectToggler::ToggleObjects));
}

void GameObjectToggler::ToggleObjects(SceneLoader::Scenes sceneToToggleIn, bool value) {
  if (sceneToToggleIn != _targetScene) return;
  for (auto& object : _ObjectsToToggle)
    if (object) object->SetActive(value);
}

}  // namespace game
