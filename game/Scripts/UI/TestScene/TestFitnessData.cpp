/*
 * Shows fitness values from the data returned by TestedMirror and lets typed values replace them.
 * While the page is enabled a repeating call refreshes the labels every second. Apply reads and
 * checks all inputs first, then writes the player's record and the milestone steps, and redraws.
 * Uploading is a separate button, so values can be tried out before they are sent.
 */
#include "Scripts/UI/TestScene/TestFitnessData.h"

#include <vector>

#include "Scripts/Core/Data/Local/ServerData.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/UI/TestScene/TestNumberInput.h"
#include "Scripts/UI/TestScene/ToolControls.h"
#include "Scripts/UI/TestScene/TestToolsEnvironment.h"

namespace game {

namespace {

// Names the repeating refresh; OnEnable starts it and OnDisable cancels it under this same key.
constexpr const char* kRefresh = "RefreshFitness";

void Show(const engine::Ref<ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
std::string InputText(const engine::Ref<ui::InputField>& input) { return input ? input->text() : std::string{}; }

// One whole-number input of the page, read before anything changes.
struct WholeInput {
  // Starts the failure message, followed by the parser's error text.
  const char* name;
  // Refers to the page's own field, so an instance must not outlive the page; Apply keeps its
  // array local.
  const engine::Ref<ui::InputField>& field;
  int max;
  NumberInput read{};
};

}  // namespace

void TestFitnessData::BuildControls(ToolControls& controls) {
  _currentMilestone1StepsNeeded = controls.Text("_currentMilestone1StepsNeeded");
  _currentMilestone2StepsNeeded = controls.Text("_currentMilestone2StepsNeeded");
  _currentStepsToday = controls.Text("_currentStepsToday");
  _currentNumOfMilestones1Reached = controls.Text("_currentNumOfMilestones1Reached");
  _currentMilestone1ReachedToday = controls.Text("_currentMilestone1ReachedToday");
  _currentMilestone2ReachedToday = controls.Text("_currentMilestone2ReachedToday");
  _currentNumOfMilestones2Reached = controls.Text("_currentNumOfMilestones2Reached");
  _milestone1StepsNeededInput = controls.Input("_milestone1StepsNeededInput");
  _milestone2StepsNeededInput = controls.Input("_milestone2StepsNeededInput");
  _stepsTodayInput = controls.Input("_stepsTodayInput");
  _numOfMilestones1ReachedInput = controls.Input("_numOfMilestones1ReachedInput");
  _numOfMilestones2ReachedInput = controls.Input("_numOfMilestones2ReachedInput");
  _isMilestone1ReachedTodayToggle = controls.Toggle("_isMilestone1ReachedTodayToggle");
  _isMilestone2ReachedTodayToggle = controls.Toggle("_isMilestone2ReachedTodayToggle");
  // The buttons aren't kept in fields, because the page doesn't change them after this.
  controls.Button("Apply", this, &TestFitnessData::Apply);
  controls.Button("ApplyChangesToServer", this, &TestFitnessData::ApplyChangesToServer);
}

// The labels are filled once directly because the first repeat comes only after a second. Blanking
// first matters when FillDisplays finds no data and returns early: the counts are then empty
// instead of left over from an earlier visit.
void TestFitnessData::OnEnable() {
  TestScreen::OnEnable();
  BlankCounts();
  FillDisplays();
  InvokeRepeating(kRefresh, 1.0, 1.0, [this] { FillDisplays(); });
}

void TestFitnessData::OnDisable() {
  CancelInvoke(kRefresh);
  TestScreen::OnDisable();
}

// Covers just the five player values. The two milestone step labels come from title data and keep
// their text.
void TestFitnessData::BlankCounts() {
  for (const auto& text : {_currentStepsToday, _currentNumOfMilestones1Reached, _currentMilestone1ReachedToday,
                           _currentMilestone2ReachedToday, _currentNumOfMilestones2Reached})
    Show(text, "");
}

// Title data and player data are handled independently: if one is absent, its labels stay as they
// are while the other's are still updated.
void TestFitnessData::FillDisplays() {
  const ServerData* mirror = TestedMirror();
  if (!mirror) return;
  if (const auto& title = mirror->Title.FitnessTitleData) {
    Show(_currentMilestone1StepsNeeded, std::to_string(title->Milestone1Steps));
    Show(_currentMilestone2StepsNeeded, std::to_string(title->Milestone2Steps));
  }
  const auto& fitness = mirror->Player.FitnessData();
  if (!fitness) return;
  // The number of milestones reached is the length of the week's list, whatever its entries hold;
  // a missing list counts as 0.
  const auto count = [](const std::optional<std::vector<int>>& list) { return list ? list->size() : 0u; };
  Show(_currentStepsToday, std::to_string(fitness->StepsToday));
  Show(_currentNumOfMilestones1Reached, std::to_string(count(fitness->WeeklyMilestones1)));
  Show(_currentNumOfMilestones2Reached, std::to_string(count(fitness->WeeklyMilestones2)));
  Show(_currentMilestone1ReachedToday, TrueOrFalse(fitness->Milestone1TodaySet));
  Show(_currentMilestone2ReachedToday, TrueOrFalse(fitness->Milestone2TodaySet));
}

void TestFitnessData::Apply() {
  if (!Allowed()) return;
  ServerData* mirror = TestedMirror();
  if (!mirror || !mirror->Title.FitnessTitleData) {
    ShowFailure("No fitness data to change");
    return;
  }
  // The order is fixed: the code below picks the results by index, 0 and 1 for the milestone
  // steps, 2 for today's steps, 3 and 4 for the weekly lists. A new input belongs at the end, or
  // the indexes must change too.
  WholeInput inputs[] = {{"Milestone 1 steps", _milestone1StepsNeededInput, std::numeric_limits<int>::max()},
                         {"Milestone 2 steps", _milestone2StepsNeededInput, std::numeric_limits<int>::max()},
                         {"Steps today", _stepsTodayInput, std::numeric_limits<int>::max()},
                         {"Milestones 1 reached", _numOfMilestones1ReachedInput, DAYS_IN_WEEK},
                         {"Milestones 2 reached", _numOfMilestones2ReachedInput, DAYS_IN_WEEK}};
  // All inputs are parsed before anything is written, so a mistake in the last one can't leave the
  // data half changed. The first refusal is reported and ends the action.
  for (auto& input : inputs) {
    input.read = ParseWholeInput(InputText(input.field), input.max);
    if (input.read.refused()) {
      ShowFailure(std::string(input.name) + " " + input.read.error);
      return;
    }
  }
  // The title data is a reference, so changes land in the mirror. The player's record is a copy,
  // which keeps the old values readable while the new record is put together; a player without one
  // starts from defaults.
  FitnessTitleData& title = *mirror->Title.FitnessTitleData;
  const FitnessData current = mirror->Player.FitnessData().value_or(FitnessData{});
  // A blank input means "leave as it is", so the current value is used.
  const auto valueOr = [](const NumberInput& read, int fallback) {
    return read.blank() ? fallback : static_cast<int>(read.value);
  };
  // Turns a typed count into a list of that length: 3 becomes {1, 1, 1}, and 0 becomes a list that
  // is present but empty. A blank input keeps the old list, including its absence.
  const auto weekList = [](const NumberInput& read, const std::optional<std::vector<int>>& kept) {
    return read.blank() ? kept : std::optional(std::vector<int>(static_cast<std::size_t>(read.value), 1));
  };
  const int milestone1Steps = valueOr(inputs[0].read, title.Milestone1Steps);
  const int milestone2Steps = valueOr(inputs[1].read, title.Milestone2Steps);
  // A toggle has no blank state, so both flags are written on each Apply: one left off, or
  // missing, stores false even if the record held true.
  const bool reached1 = _isMilestone1ReachedTodayToggle && _isMilestone1ReachedTodayToggle->isOn();
  const bool reached2 = _isMilestone2ReachedTodayToggle && _isMilestone2ReachedTodayToggle->isOn();
  // The record is replaced as a whole, so the totals, calories and distance that the page doesn't
  // edit are passed through from the copy.
  mirror->Player.SetFitnessData(FitnessData(current.StepsTotal, valueOr(inputs[2].read, current.StepsToday),
                                            current.CaloriesBurnedTotal, current.CaloriesBurnedToday,
                                            current.DistanceTotal, current.DistanceToday,
                                            weekList(inputs[3].read, current.WeeklyMilestones1),
                                            weekList(inputs[4].read, current.WeeklyMilestones2), reached1, reached2));
  title.UpdateMilestonesSteps(milestone1Steps, milestone2Steps);
  // Redraws at once instead of waiting up to a second for the next refresh.
  BlankCounts();
  FillDisplays();
}

// With the server switch off this does nothing, so the changes stay local.
void TestFitnessData::ApplyChangesToServer() {
  if (!Allowed()) return;
  if (GameManager::Instance()->IsServerEnabled) PlayFabManager::Instance()->UploadFitnessData({}, {});
}

}  // namespace game
