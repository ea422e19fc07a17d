#pragma once
// A button whose state transition also recolours its label and fades its image when disabled.
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Text.h"

namespace game {

class ExtendedButton : public ui::Button {
 public:
  // Designer-set.
  bool _applyCustomTextColor = false;
  engine::Ref<ui::Text> _buttonText;
  ui::Color _enabledTextColor = ui::Color::White();
  ui::Color _disabledTextColor{0.5f, 0.5f, 0.5f, 1.0f};
  bool _applyCustomSpriteAlpha = false;
  float _disabledSpriteAlpha = 0.5f;

 protected:
  void DoStateTransition(ui::SelectionState state) override;
};

}  // namespace game
