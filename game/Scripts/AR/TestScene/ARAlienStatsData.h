#pragma once
// The alien's page of the test canvas during a fight: its health, defence, weakening point and
// movement, the scaling of its instance, and the damage and cool-down of one of its attacks.
#include "Scripts/AR/TestScene/TestARData.h"
#include "ui/Dropdown.h"

namespace game {

class ARAlienStatsData : public TestARData {
 public:
  static constexpr const char* SUCC_ALIEN_DATA_SET = "Alien Data Set";
  static constexpr const char* SUCC_ALIEN_SLICE_SET = "Alien Scaling Data Set";
  static constexpr const char* SUCC_ALIEN_ATTACK_SET = "Attack Values Set";

  // Designer-set: each value's input and its display.
  engine::Ref<ui::InputField> _alienHealthInput, _alienDefenseInput, _alienWeakenedAtInput, _alienMoveDurationInput,
      _alienMoveSpeedInput, _healthScaleInput, _defenseScaleInput, _damagePerHitScaleInput, _attackDamageInput,
      _attackCoolDownInput;
  engine::Ref<ui::Text> _alienHealthText, _alienDefenseText, _alienWeakenedAtText, _alienMoveDurationText,
      _alienMoveSpeedText, _healthScaleText, _defenseScaleText, _damagePerHitScaleText, _attackDamageText,
      _attackCoolDownText;
  engine::Ref<ui::Dropdown> _alienAttackToChangeDropDown;

  void BuildControls(ToolControls& controls) override;
  void Open(bool forceInit) override;
  void Close() override;

  void OnAttackDropDownValueChange(int index);
  void ApplyAlienData();
  void ApplyAlienSlice();
  void ApplyAlienAttack();

 private:
  void SelectAttack();
  void ClearAll();
};

}  // namespace game
