#pragma once
// The player's health as a banded bar and a truncated percentage ("75%").
#include <string>

#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/UI/MapUI/Hud/UIMultipleGradientsBar.h"
#include "ui/Text.h"

namespace game {

class UIHealth : public UIMultipleGradientsBar {
 public:
  static constexpr int PERCENTAGE_MULTIPLIER = 100;

  // Designer-set.
  engine::Ref<ui::Image> _healthBar;
  engine::Ref<UIGradient> _healthBarColor;
  bool _hasText = false;
  engine::Ref<ui::Text> _healthBarHealthAmount;

  void UpdateHealthBarFromServer(const PlayerStats& stats);
  void ChangeProgressBar(float amount);
  using UIMultipleGradientsBar::ChangeProgressBar;

  // CurrentHP over MaxHP within 0..1; a maximum of 0 reads as no health.
  static float Share(const PlayerStats& stats);
  // amount × 100 truncated: "{0}%".
  static std::string PercentText(float amount);

 protected:
  void OnEnable() override;
};

}  // namespace game
