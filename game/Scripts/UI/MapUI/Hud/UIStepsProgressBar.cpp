/*
 * Shows today's step count and its share of the second milestone. The steps come from the player's
 * data and the milestone from the title data, both in the mirror. Stored values are tried on
 * enabling and again after login, and change events then keep the bar current.
 */
#include "Scripts/UI/MapUI/Hud/UIStepsProgressBar.h"

#include <algorithm>
#include <string>

#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/UI/MapUI/Hud/HudData.h"

namespace game {

float UIStepsProgressBar::Fill(int stepsToday, int milestone2Steps) {
  if (milestone2Steps <= 0) return 1.0f;
  // 4000 steps of 8000 fill 0.5; 9000 are held at 1.
  return std::clamp(static_cast<float>(stepsToday) / static_cast<float>(milestone2Steps), 0.0f, 1.0f);
}

void UIStepsProgressBar::SetBarProgress(const FitnessData& fitness) {
  ServerData* mirror = hud::Mirror();
  const int milestone =
      mirror && mirror->Title.FitnessTitleData ? mirror->Title.FitnessTitleData->Milestone2Steps : 0;
  UpdateBar(Fill(fitness.StepsToday, milestone));
  if (_stepCount) _stepCount->SetText(std::to_string(fitness.StepsToday));
}

void UIStepsProgressBar::OnEnable() {
  ShowStoredFitness();
  ListenWhileEnabled(DataEvents::OnFitnessDataChanged().Subscribe(this, &UIStepsProgressBar::SetBarProgress));
}

void UIStepsProgressBar::Start() { StartCoroutine(ShowOnceLoggedIn()); }

engine::Routine UIStepsProgressBar::ShowOnceLoggedIn() {
  co_await engine::WaitUntil{[] { return hud::PlayerLoggedIn(); }};
  ShowStoredFitness();
}

void UIStepsProgressBar::ShowStoredFitness() {
  ServerData* mirror = hud::Mirror();
  if (mirror && mirror->Player.FitnessData()) SetBarProgress(*mirror->Player.FitnessData());
}

}  // namespace game
