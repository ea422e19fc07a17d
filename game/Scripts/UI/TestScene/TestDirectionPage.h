#pragma once
// The index of the test canvas: the pages that fit the scene active under it (fitness, levelling
// and the map's page on the map; the fight's pages in the fight), and the switch that keeps the
// pages' changes away from the backend.
#include "Scripts/UI/TestScene/TestScreen.h"
#include "ui/Button.h"
#include "ui/Toggle.h"

namespace game {

class TestDirectionPage : public TestScreen {
 public:
  // Designer-set.
  engine::Ref<ui::Button> _fitnessButton;
  engine::Ref<ui::Button> _levelingButton;
  engine::Ref<ui::Button> _mapButton;
  engine::Ref<ui::Button> _ARButton;
  engine::Ref<ui::Button> _ARMovementButton;
  engine::Ref<ui::Toggle> _serverEnabledToggle;

  void AutoInit() override;
  void BuildControls(ToolControls& controls) override;

  void ChangeToFitnessPage();
  void ChangeToLevelingPage();
  void ChangeToMapPage();
  void ChangeToARPage();
  void ChangeTpARMovement();
  void ChangeServerEnabled(bool enabled);

 private:
  void Go(TestPageTypes page);
};

}  // namespace game
