#pragma once
// The large shield bar shown while the shield is raised: its durability, with the low look at a
// quarter or less.
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/Extentions/Widgets/UIProgressBar.h"

namespace game {

class UIShieldProgressBar : public UIProgressBar {
 public:
  static constexpr float LOW_HP_THRESHOLD = 0.25f;

  engine::Ref<UIElementToggler> _uiElementToggler;  // designer-set: active is the normal look

  void UpdateBar(float amount) override;
};

}  // namespace game
