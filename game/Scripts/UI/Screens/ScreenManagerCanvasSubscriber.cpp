/*
 * Hands the set canvas to the screen manager when the chosen scene becomes active.
 */
#include "Scripts/UI/Screens/ScreenManagerCanvasSubscriber.h"

#include "Scripts/UI/Screens/ScreenManager.h"

namespace game {

void ScreenManagerCanvasSubscriber::Awake() {
  _sceneMadeActive =
      SceneLoader::OnSceneMadeActive().Subscribe(this, &ScreenManagerCanvasSubscriber::OnSceneMadeActive);
}

void ScreenManagerCanvasSubscriber::OnSceneMadeActive(SceneLoader::Scenes scene) {
  if (scene != _sceneToReactTo) return;
  ScreenManager* screens = ScreenManager::Instance();
  if (!screens) return;
  screens->SetActiveCanvas(_canvas);
  // Written together with the canvas, so that the flag always describes the canvas just reported.
  screens->ActiveCanvasMap = scene == SceneLoader::Scenes::Map;
}

}  // namespace game
