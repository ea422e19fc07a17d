#pragma once
// The profile screen: name, level and experience, and while it is open (refreshed every
// _dataUpdateRate seconds) today's steps, the ring towards the second daily milestone, calories and
// the week's milestone markers. Its settings and rename buttons ask the map canvas for those screens.
#include <vector>

#include "Scripts/Core/Data/Player/FitnessData.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class UIPlayerDataScreen : public GameScreen {
 public:
  enum class MilestoneType { First = 1, Second = 2 };

  // Designer-set.
  float _dataUpdateRate = 0.5f;
  engine::Ref<ui::Text> _username;
  engine::Ref<ui::Text> _level;
  engine::Ref<ui::Text> _stepsAmount;
  engine::Ref<ui::Text> _caloriesAmount;
  engine::Ref<ui::Text> _dailyStepsMilestonesAmount1;
  engine::Ref<ui::Text> _dailyStepsMilestonesAmount2;
  engine::Ref<ui::Image> _expSlider;
  engine::Ref<ui::Image> _circleSlider;
  engine::Ref<ui::Image> _circleSliderBG;
  std::vector<engine::Ref<ui::Image>> _milestones1;
  std::vector<engine::Ref<ui::Image>> _milestones2;

  engine::Event<> OnMenuOpenRequest;
  engine::Event<> OnRenameOpenRequest;

  void AutoInit() override;
  void UpdateLevellingData(const PlayerStats& stats);
  void UpdateFitnessDataGraphics();
  void SetMilestonesStatus();
  static void SetMilestoneStatus(const std::vector<int>& milestones, MilestoneType type,
                                 const std::vector<engine::Ref<ui::Image>>& markers);
  void OnRenameButtonClicked() { OnRenameOpenRequest.Invoke(); }
  void OnSettingsButtonClicked() { OnMenuOpenRequest.Invoke(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
