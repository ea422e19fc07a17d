#pragma once
// A tab or type button of the inventory: pressed state and the look that goes with it (text shown
// or coloured, sprite and size, sorting layer), each change switched on by its own option.
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

class InventoryButtonMain : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Button> Button;
  bool _hasTextChange = false;
  bool _disablingText = false;
  bool _hasTextColorChange = false;
  engine::Ref<ui::Text> _text;
  ui::Color _textActiveColor{1, 1, 1, 1};
  ui::Color _textInactiveColor{0.5f, 0.5f, 0.5f, 1};
  bool _hasImageChange = false;
  bool _hasSizeChange = false;
  engine::Ref<ui::Image> _image;
  std::string _inactiveSprite;
  std::string _activeSprite;
  engine::Ref<ui::RectTransform> _transform;
  glm::vec2 _activeSize{1, 1};
  glm::vec2 _inactiveSize{1, 1};
  bool _hasCustomLayering = false;
  engine::Ref<ui::Canvas> _canvas;
  int _activeLayer = 1;
  int _inactiveLayer = 0;

  bool Active = false;

  void SetActive(bool active);
  bool Interactable() const { return Button && Button->interactable(); }
  void SetInteractable(bool value) {
    if (Button) Button->SetInteractable(value);
  }
};

}  // namespace game
