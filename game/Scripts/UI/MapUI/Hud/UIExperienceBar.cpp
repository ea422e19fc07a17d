/*
 * Draws level and experience from PlayerStats. The stored stats are tried on enabling and again
 * once the player is logged in, as they may be missing the first time; change events go straight
 * to SetBarProgress.
 */
#include "Scripts/UI/MapUI/Hud/UIExperienceBar.h"

#include <algorithm>
#include <string>

#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/UI/MapUI/Hud/HudData.h"

namespace game {

float UIExperienceBar::Fill(const PlayerStats& stats) {
  const int span = stats.NextLevelXP - stats.PrevLevelXP;
  if (span <= 0) return 1.0f;
  // CurrentLevelXP counts from the level's start: with levels at 100 and 300 and 50 gained, 50 /
  // 200 fills 0.25.
  return std::clamp(static_cast<float>(stats.CurrentLevelXP) / static_cast<float>(span), 0.0f, 1.0f);
}

void UIExperienceBar::SetBarProgress(const PlayerStats& stats) {
  if (_level) _level->SetText(std::to_string(stats.Level));
  if (_progress) _progress->SetFillAmount(Fill(stats));
}

void UIExperienceBar::OnEnable() {
  ShowStoredStats();
  ListenWhileEnabled(DataEvents::OnPlayerStatsChanged().Subscribe(this, &UIExperienceBar::SetBarProgress));
}

void UIExperienceBar::Start() { StartCoroutine(ShowOnceLoggedIn()); }

engine::Routine UIExperienceBar::ShowOnceLoggedIn() {
  co_await engine::WaitUntil{[] { return hud::PlayerLoggedIn(); }};
  ShowStoredStats();
}

void UIExperienceBar::ShowStoredStats() {
  ServerData* mirror = hud::Mirror();
  if (mirror && mirror->Player.PlayerStats()) SetBarProgress(*mirror->Player.PlayerStats());
}

}  // namespace game
