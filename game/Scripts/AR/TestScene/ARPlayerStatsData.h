#pragma once
// The player's page of the test canvas during a fight: the player's health, defence and
// invincibility, and the values of one of the player's weapons, with the fields of its kind only.
#include "Scripts/AR/TestScene/TestARData.h"
#include "ui/Dropdown.h"
#include "ui/Toggle.h"

namespace game {

class ARPlayerStatsData : public TestARData {
 public:
  static constexpr const char* SUCC_VALUES_SET_TEXT = "Player Values have been Set!";
  static constexpr const char* SUCC_WEAPON_SET_TEXT = "Weapon Values hae been Set!";

  // Designer-set: each value's input and its display.
  engine::Ref<ui::InputField> _playerHealthInput, _playerDefenseInput;
  engine::Ref<ui::Text> _playerHealthText, _playerDefenseText;
  engine::Ref<ui::InputField> _weaponDamageInput, _weaponCoolDownInput, _reloadInput, _shootTimeInput,
      _magazineSizeInput, _depleteRateInput, _rechargeRateInput, _readyChargeInput, _oscillatingSpeedInput,
      _weaponRangeInput;
  engine::Ref<ui::Text> _weaponDamageText, _weaponCoolDownText, _reloadText, _shootTimeText, _magazineSizeText,
      _depleteRateText, _rechargeRateText, _readyChargeText, _oscillatingSpeedText, _weaponRangeText;
  engine::Ref<ui::Toggle> _invincibilityToggle;
  engine::Ref<ui::Text> _invincibilityText;
  engine::Ref<ui::Dropdown> _weaponToChangeDropDown;
  engine::Ref<engine::GameObject> _projectileParent, _chargeableParent, _meleeParent;

  void BuildControls(ToolControls& controls) override;
  void Open(bool forceInit) override;

  void OnGunDropDownValueChange(int index);
  void ApplyPlayerValues();
  void ApplyGunValues();

 private:
  void SelectWeapon();
};

}  // namespace game
