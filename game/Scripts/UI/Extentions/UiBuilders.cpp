#include "Scripts/UI/Extentions/UiBuilders.h"

#include "ui/UiObject.h"

namespace game::uibuild {

namespace {

constexpr glm::vec2 kButtonSize{360.0f, 120.0f};
constexpr int kButtonFontSize = 40;
constexpr ui::Color kButtonColor{0.18f, 0.55f, 0.85f, 1.0f};

engine::Ref<engine::GameObject> AddWidgetObject(engine::GameObject& parent, const std::string& name,
                                                const glm::vec2& position, const glm::vec2& size) {
  auto object = ui::CreateUiObject(name, engine::RefTo(&parent));
  auto rect = object->GetComponent<ui::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

}  // namespace

engine::Ref<ui::Image> MakeBlockingBackdrop(engine::GameObject& root, const ui::Color& color) {
  ui::EnsureRectTransform(root)->FillParent();
  auto image = root.AddComponent<ui::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(true);
  return image;
}

engine::Ref<engine::GameObject> AddPanel(engine::GameObject& parent, const std::string& name, const glm::vec2& size,
                                         const ui::Color& color) {
  auto panel = AddWidgetObject(parent, name, {0.0f, 0.0f}, size);
  panel->AddComponent<ui::Image>()->SetColor(color);
  return panel;
}

engine::Ref<ui::Text> AddText(engine::GameObject& parent, const std::string& name, const std::string& text,
                              int fontSize, const glm::vec2& position, const glm::vec2& size) {
  auto object = AddWidgetObject(parent, name, position, size);
  auto widget = object->AddComponent<ui::Text>();
  widget->SetText(text);
  widget->SetFontSize(fontSize);
  widget->SetAlignment(ui::TextAnchor::MiddleCenter);
  widget->SetRaycastTarget(false);
  return widget;
}

engine::Ref<ui::Image> AddImage(engine::GameObject& parent, const std::string& name, const glm::vec2& position,
                                const glm::vec2& size) {
  return AddWidgetObject(parent, name, position, size)->AddComponent<ui::Image>();
}

engine::Ref<engine::GameObject> Place(const std::string& name, const engine::Ref<engine::GameObject>& parent, float x,
                                      float y, float width, float height) {
  auto object = ui::CreateUiObject(name, parent);
  auto rect = object->GetComponent<ui::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({width, height});
  rect->SetAnchoredPosition({x, y});
  return object;
}

engine::Ref<ui::Button> AddButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                  const glm::vec2& position) {
  auto object = AddWidgetObject(parent, name, position, kButtonSize);
  object->AddComponent<ui::Image>()->SetColor(kButtonColor);
  auto button = object->AddComponent<ui::Button>();
  AddText(*object, "Label", label, kButtonFontSize, {0.0f, 0.0f}, kButtonSize);
  return button;
}

}  // namespace game::uibuild
