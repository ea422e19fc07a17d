/*
 * Fills the profile screen from the local copy of the server data. Name and milestone amounts are
 * written in AutoInit, level and experience on enabling and on each stats event, and the fitness
 * part by a repeating timer that runs between enabling and disabling. The fitness refresh needs an
 * initialized provider from the GameManager and ends by updating the weekly markers.
 */
#include "Scripts/UI/MapUI/Menus/UIPlayerDataScreen.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Manager/GameManager.h"
#include "ui/Format.h"

namespace game {

namespace {

// Key under which the timer is started and cancelled, so both calls must use the same text.
constexpr const char* kFitnessRefresh = "UpdateFitnessDataGraphics";

ServerData& Mirror() { return *LocalDataStorage::Instance()->ServerData; }

int SecondMilestone() {
  const auto& title = Mirror().Title.FitnessTitleData;
  return title ? title->Milestone2Steps : 0;
}

}  // namespace

void UIPlayerDataScreen::AutoInit() {
  if (!LocalDataStorage::Exist()) return;
  if (_username) _username->SetText(Mirror().Player.DisplayName);
  const auto& title = Mirror().Title.FitnessTitleData;
  if (_dailyStepsMilestonesAmount1) _dailyStepsMilestonesAmount1->SetText(std::to_string(title ? title->Milestone1Steps : 0));
  if (_dailyStepsMilestonesAmount2) _dailyStepsMilestonesAmount2->SetText(std::to_string(SecondMilestone()));
}

void UIPlayerDataScreen::OnEnable() {
  GameScreen::OnEnable();
  ListenWhileEnabled(DataEvents::OnPlayerStatsChanged().Subscribe(this, &UIPlayerDataScreen::UpdateLevellingData));
  // The event reports later changes only, so the stats already held are shown at once.
  if (const auto& stats = Mirror().Player.PlayerStats()) UpdateLevellingData(*stats);
  InvokeRepeating(kFitnessRefresh, _dataUpdateRate, _dataUpdateRate, [this] { UpdateFitnessDataGraphics(); });
  // The first timed refresh comes after _dataUpdateRate seconds, and this call fills that gap.
  UpdateFitnessDataGraphics();
}

void UIPlayerDataScreen::OnDisable() {
  GameScreen::OnDisable();
  CancelInvoke(kFitnessRefresh);
}

void UIPlayerDataScreen::UpdateLevellingData(const PlayerStats& stats) {
  if (_level) _level->SetText(std::to_string(stats.Level));
  // CurrentLevelXP is measured against the width of the level, not the total. With bounds 100 and
  // 300 and 50 points, the bar fills to 50 / 200 = 0.25. A span of zero or less shows a full bar.
  const int span = stats.NextLevelXP - stats.PrevLevelXP;
  if (_expSlider) _expSlider->SetFillAmount(span > 0 ? static_cast<float>(stats.CurrentLevelXP) / static_cast<float>(span) : 1.0f);
}

void UIPlayerDataScreen::UpdateFitnessDataGraphics() {
  if (!GameManager::Exist()) return;
  AbstractFitnessDataProvider* provider = GameManager::Instance()->FitnessDataProvider();
  // Until the provider is ready the texts and rings keep what they showed before.
  if (!provider || !provider->IsInitialized()) return;
  const auto& fitness = Mirror().Player.FitnessData();
  const int steps = fitness ? fitness->StepsToday : 0;
  if (_stepsAmount) _stepsAmount->SetText(std::to_string(steps));
  // A milestone of nothing counts as reached, rather than a fill that is not a number.
  const int milestone = SecondMilestone();
  // 5000 steps towards 8000 give 0.625, and 10000 are capped at 1.
  const float ring = milestone > 0 ? std::min(1.0f, static_cast<float>(steps) / static_cast<float>(milestone)) : 1.0f;
  for (const auto& image : {_circleSlider, _circleSliderBG})
    if (image) image->SetFillAmount(ring);
  // Rounds to three decimals, so 123.4567 is shown as 123.457.
  const float calories = std::nearbyint(provider->GetCaloriesBurned(steps) * 1000.0f) / 1000.0f;  // halves to even
  if (_caloriesAmount) _caloriesAmount->SetText(ui::Format("{0}", calories));
  SetMilestonesStatus();
}

void UIPlayerDataScreen::SetMilestonesStatus() {
  const auto& fitness = Mirror().Player.FitnessData();
  if (!fitness) return;
  if (fitness->WeeklyMilestones1) SetMilestoneStatus(*fitness->WeeklyMilestones1, MilestoneType::First, _milestones1);
  if (fitness->WeeklyMilestones2) SetMilestoneStatus(*fitness->WeeklyMilestones2, MilestoneType::Second, _milestones2);
}

void UIPlayerDataScreen::SetMilestoneStatus(const std::vector<int>& milestones, MilestoneType /*type*/,
                                            const std::vector<engine::Ref<ui::Image>>& markers) {
  // Hiding all markers first keeps those beyond the end of a short list from showing an old state.
  // After that only an entry of exactly 1 shows its marker.
  for (const auto& marker : markers)
    if (marker) marker->gameObject().SetActive(false);
  for (std::size_t i = 0; i < milestones.size() && i < markers.size(); ++i)
    if (markers[i]) markers[i]->gameObject().SetActive(milestones[i] == 1);
}

}  // namespace game
