#include "Scripts/UI/Loading/SceneCanvas.h"

#include "Scripts/UI/Screens/ScreenManagerCanvasSubscriber.h"
#include "ui/Canvas.h"
#include "ui/UiObject.h"

namespace game {

engine::Ref<engine::GameObject> MakeSceneCanvas(SceneLoader::Scenes scene) {
  auto root = ui::CreateUiObject(std::string(SceneLoader::SceneName(scene)) + "Canvas");
  auto canvas = root->AddComponent<ui::Canvas>();
  auto subscriber = root->AddComponent<ScreenManagerCanvasSubscriber>();
  subscriber->_sceneToReactTo = scene;
  subscriber->_canvas = canvas;
  return root;
}

}  // namespace game
