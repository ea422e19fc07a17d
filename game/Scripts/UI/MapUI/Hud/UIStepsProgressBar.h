#pragma once
// Today's steps against the day's second milestone.
#include "Scripts/Core/Data/Player/FitnessData.h"
#include "Scripts/UI/Extentions/Widgets/UIProgressBar.h"

namespace game {

class UIStepsProgressBar : public UIProgressBar {
 public:
  // Designer-set.
  engine::Ref<ui::Text> _stepCount;

  void SetBarProgress(const FitnessData& fitness);

  // Steps over the milestone within 0..1; a milestone of 0 or less counts as reached.
  static float Fill(int stepsToday, int milestone2Steps);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine ShowOnceLoggedIn();
  void ShowStoredFitness();
};

}  // namespace game
