#pragma once
// The movement page of the test canvas during a fight: the non-AR movement and look modes.
#include "Scripts/AR/PlayerMovement.h"
#include "Scripts/AR/TestScene/TestARData.h"
#include "ui/Dropdown.h"

namespace game {

class ARMovementChanger : public TestARData {
 public:
  static constexpr const char* SUCC_MOVEMENT_CHANGED = "MovementTypeChange";
  static constexpr const char* ERROR_KEYBOARD_MOVEMENT = "KeyBoard movement is not offered: Accel stays";

  // Designer-set.
  engine::Ref<ui::Dropdown> _moveDropDown;
  engine::Ref<ui::Dropdown> _lookDropDown;

  void BuildControls(ToolControls& controls) override;

  void Apply();

 protected:
  void Start() override;
};

}  // namespace game
