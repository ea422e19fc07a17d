#pragma once
// Small builders of the widget trees that the game's screen and pop-up templates are made of.
#include <string>

#include <glm/vec2.hpp>

#include "engine/All.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game::uibuild {

// Makes root cover its parent with a backdrop that catches every touch, so that nothing behind
// it can be pressed while it is shown.
engine::Ref<ui::Image> MakeBlockingBackdrop(engine::GameObject& root, const ui::Color& color);
// A panel of that size centred in its parent.
engine::Ref<engine::GameObject> AddPanel(engine::GameObject& parent, const std::string& name, const glm::vec2& size,
                                         const ui::Color& color);
// A text at position (from the parent's centre) that lets touches through.
engine::Ref<ui::Text> AddText(engine::GameObject& parent, const std::string& name, const std::string& text,
                              int fontSize, const glm::vec2& position, const glm::vec2& size);
// An image at position (from the parent's centre).
engine::Ref<ui::Image> AddImage(engine::GameObject& parent, const std::string& name, const glm::vec2& position,
                                const glm::vec2& size);
// A rectangle measured from the parent's lower-left corner, the unit the item screens' layouts use.
engine::Ref<engine::GameObject> Place(const std::string& name, const engine::Ref<engine::GameObject>& parent, float x,
                                      float y, float width, float height);
// A button with an image and a "Label" text child.
engine::Ref<ui::Button> AddButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                  const glm::vec2& position);

}  // namespace game::uibuild
