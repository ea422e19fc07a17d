#pragma once
// The phone's fitness provider: steps from the step sensor, calories from the steps and the
// player's height and weight. Distance comes from the location fixes, not from here.
#include "Scripts/Fitness/CaloriesCounterController.h"
#include "Scripts/Fitness/StepCounterController.h"
#include "Scripts/Manager/AbstractFitnessDataProvider.h"

namespace game {

class AndroidFitnessDataProvider : public AbstractFitnessDataProvider {
 public:
  bool IsPermissionAuthorized() const override;
  void Init() override;
  int GetNumberOfStepsWalked() override { return _stepCounterController.GetValue(); }
  float GetDistanceWalked() override { return 0.0f; }
  float GetCaloriesBurned(int steps) override { return _caloriesCounterController.GetCaloriesBurned(steps); }
  void Enable() override { _stepCounterController.EnableStepCounter(); }
  void Disable() override { _stepCounterController.DisableStepCounter(); }

 private:
  StepCounterController _stepCounterController;
  CaloriesCounterController _caloriesCounterController;
};

}  // namespace game
