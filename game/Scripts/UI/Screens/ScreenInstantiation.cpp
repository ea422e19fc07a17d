#include "Scripts/UI/Screens/ScreenInstantiation.h"

#include "Scripts/UI/Screens/ScreenManager.h"
#include "ui/Canvas.h"
#include "ui/UiObject.h"

namespace game {

namespace {

constexpr int kFallbackCanvasOrder = 10;

}  // namespace

engine::Ref<engine::GameObject> InstantiateOnActiveCanvas(const char* templateName, engine::Template (*makeTemplate)(),
                                                          const std::string& fallbackCanvas) {
  if (!engine::Templates::Find(templateName)) engine::Templates::Register(makeTemplate());
  engine::Ref<engine::GameObject> parent;
  if (ScreenManager::Exist())
    if (const auto& canvas = ScreenManager::Instance()->ActiveCanvas())
      parent = engine::Ref<engine::GameObject>(&canvas->gameObject());
  if (!parent) {
    parent = ui::CreateUiObject(fallbackCanvas);
    parent->AddComponent<ui::Canvas>()->SetSortingOrder(kFallbackCanvasOrder);
  }
  return engine::Templates::Instantiate(templateName, parent);
}

}  // namespace game
