#pragma once
// The fitness test page: shows the day's milestone steps (title data) and the player's counts, and
// writes the typed values into them; a second action uploads the player's record to the backend.
#include <optional>
#include <string>

#include "Scripts/UI/TestScene/TestScreen.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace game {

class TestFitnessData : public TestScreen {
 public:
  // A week's list holds one entry per day, so no more milestones than days can be reached in it.
  static constexpr int DAYS_IN_WEEK = 7;

  // Designer-set.
  engine::Ref<ui::Text> _currentMilestone1StepsNeeded;
  engine::Ref<ui::Text> _currentMilestone2StepsNeeded;
  engine::Ref<ui::Text> _currentStepsToday;
  engine::Ref<ui::Text> _currentNumOfMilestones1Reached;
  engine::Ref<ui::Text> _currentMilestone1ReachedToday;
  engine::Ref<ui::Text> _currentMilestone2ReachedToday;
  engine::Ref<ui::Text> _currentNumOfMilestones2Reached;
  engine::Ref<ui::InputField> _milestone1StepsNeededInput;
  engine::Ref<ui::InputField> _milestone2StepsNeededInput;
  engine::Ref<ui::InputField> _stepsTodayInput;
  engine::Ref<ui::InputField> _numOfMilestones1ReachedInput;
  engine::Ref<ui::InputField> _numOfMilestones2ReachedInput;
  engine::Ref<ui::Toggle> _isMilestone1ReachedTodayToggle;
  engine::Ref<ui::Toggle> _isMilestone2ReachedTodayToggle;

  void BuildControls(ToolControls& controls) override;

  void Apply();
  void ApplyChangesToServer();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BlankCounts();
  void FillDisplays();
};

}  // namespace game
