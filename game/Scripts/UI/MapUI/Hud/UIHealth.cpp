/*
 * Turns player stats into a share of health, then into the percentage text and the banded bar of
 * the base class. Stored stats are shown on enabling, later ones as their event arrives.
 */
#include "Scripts/UI/MapUI/Hud/UIHealth.h"

#include <algorithm>

#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/UI/MapUI/Hud/HudData.h"

namespace game {

float UIHealth::Share(const PlayerStats& stats) {
  // Written as a negated comparison so that a NaN maximum also ends here, before the division.
  if (!(stats.MaxHP > 0.0f)) return 0.0f;
  return std::clamp(stats.CurrentHP / stats.MaxHP, 0.0f, 1.0f);
}

std::string UIHealth::PercentText(float amount) {
  // The cast cuts the fraction off: 0.999 reads "99%".
  return std::to_string(static_cast<int>(amount * PERCENTAGE_MULTIPLIER)) + "%";
}

void UIHealth::UpdateHealthBarFromServer(const PlayerStats& stats) { ChangeProgressBar(Share(stats)); }

void UIHealth::ChangeProgressBar(float amount) {
  if (_hasText && _healthBarHealthAmount) _healthBarHealthAmount->SetText(PercentText(amount));
  ChangeProgressBar(amount, _healthBarColor, _healthBar);
}

void UIHealth::OnEnable() {
  ServerData* mirror = hud::Mirror();
  if (mirror && mirror->Player.PlayerStats()) UpdateHealthBarFromServer(*mirror->Player.PlayerStats());
  ListenWhileEnabled(DataEvents::OnPlayerStatsChanged().Subscribe(this, &UIHealth::UpdateHealthBarFromServer));
}

}  // namespace game
