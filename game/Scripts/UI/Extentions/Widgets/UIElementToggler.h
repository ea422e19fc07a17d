#pragma once
// Gives an image, a text and a button an active and an inactive look. Setting Active alone changes
// nothing visible; Toggle draws the look.
#include <string>

#include "engine/All.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class UIElementToggler : public engine::Component {
 public:
  bool Active = false;

  // Designer-set.
  bool _toggleButton = false;
  engine::Ref<ui::Button> _button;
  bool _toggleImage = false;
  bool _toggleSprite = false;
  bool _toggleAlpha = false;
  engine::Ref<ui::Image> _image;
  std::string _active;
  std::string _inactive;
  float _activeAlpha = 1.0f;
  float _inactiveAlpha = 0.5f;
  bool _toggleText = false;
  engine::Ref<ui::Text> _text;
  bool _toggleTextColor = false;
  ui::Color _activeTextColor = ui::Color::White();
  ui::Color _inactiveTextColor{0.5f, 0.5f, 0.5f, 1.0f};

  void Toggle(bool active);
};

}  // namespace game
