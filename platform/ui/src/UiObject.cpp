#include "ui/UiObject.h"

namespace ui {

engine::Ref<engine::GameObject> CreateUiObject(std::string name, const engine::Ref<engine::GameObject>& parent) {
  auto object = engine::GameObject::Create(std::move(name), parent);
  // A new widget sits on its anchors' reference point, so that whoever places it moves it from there.
  EnsureRectTransform(*object)->SetAnchoredPosition({0.0f, 0.0f});
  return object;
}

engine::Ref<RectTransform> EnsureRectTransform(engine::GameObject& object) {
  if (auto rt = object.GetComponent<RectTransform>()) return rt;
  return object.AddComponent<RectTransform>();
}

}  // namespace ui
