/*
 * Shows and edits the player's health, defence, invincibility and one weapon's values through the
 * fields of ARFightControllerTester. Open fills the displays and lists the player's guns, then
 * SelectWeapon finds the gun for the chosen title, stores it in the bench and shows the group of
 * inputs for its kind. The two Apply methods parse the inputs into the bench's fields with
 * SetValues and then call the bench's own setter; a bad number stops them before that.
 */
#include "Scripts/AR/TestScene/ARPlayerStatsData.h"

#include <typeinfo>

#include "Scripts/UI/TestScene/ToolControls.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/MeleeWeapon.h"
#include "Scripts/Units/Weapons/ProjectileGun.h"

namespace game {

void ARPlayerStatsData::BuildControls(ToolControls& controls) {
  _projectileParent = controls.Group("_projectileParent");
  _chargeableParent = controls.Group("_chargeableParent");
  _meleeParent = controls.Group("_meleeParent");
  _playerHealthInput = controls.Input("_playerHealthInput");
  _playerHealthText = controls.Text("_playerHealthText");
  _playerDefenseInput = controls.Input("_playerDefenseInput");
  _playerDefenseText = controls.Text("_playerDefenseText");
  _invincibilityToggle = controls.Toggle("_invincibilityToggle");
  _invincibilityText = controls.Text("_invincibilityText");
  _weaponToChangeDropDown =
      controls.Dropdown("_weaponToChangeDropDown", this, &ARPlayerStatsData::OnGunDropDownValueChange);
  // Pointers to the fields are paired by position with the key stems below, so both tables must
  // keep the same order and length. The stem "_reload" at index 2 fills _reloadInput from
  // "_reloadInput" and _reloadText from "_reloadText".
  const std::pair<engine::Ref<ui::InputField>*, engine::Ref<ui::Text>*> weaponFields[] = {
      {&_weaponDamageInput, &_weaponDamageText},       {&_weaponCoolDownInput, &_weaponCoolDownText},
      {&_reloadInput, &_reloadText},                   {&_shootTimeInput, &_shootTimeText},
      {&_magazineSizeInput, &_magazineSizeText},       {&_depleteRateInput, &_depleteRateText},
      {&_rechargeRateInput, &_rechargeRateText},       {&_readyChargeInput, &_readyChargeText},
      {&_oscillatingSpeedInput, &_oscillatingSpeedText}, {&_weaponRangeInput, &_weaponRangeText}};
  const char* const keys[] = {"_weaponDamage", "_weaponCoolDown", "_reload",      "_shootTime",       "_magazineSize",
                              "_depleteRate",  "_rechargeRate",   "_readyCharge", "_oscillatingSpeed", "_weaponRange"};
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    *weaponFields[i].first = controls.Input(std::string(keys[i]) + "Input");
    *weaponFields[i].second = controls.Text(std::string(keys[i]) + "Text");
  }
  controls.Button("ApplyPlayerValues", this, &ARPlayerStatsData::ApplyPlayerValues);
  controls.Button("ApplyGunValues", this, &ARPlayerStatsData::ApplyGunValues);
}

void ARPlayerStatsData::Open(bool forceInit) {
  TestARData::Open(forceInit);
  const engine::Ref<ui::InputField> emptied[] = {_playerHealthInput, _playerDefenseInput, _weaponDamageInput,
                                                 _weaponCoolDownInput};
  Clear(emptied);
  if (!_arFightControllerTester) return;
  const ARFightControllerTester& bench = *_arFightControllerTester;
  if (_playerHealthText) _playerHealthText->SetText(NumberText(bench.PlayerMaxHealth));
  if (_playerDefenseText) _playerDefenseText->SetText(NumberText(bench.PlayerDefenseValue));
  const bool invincible = bench.Player && bench.Player->IsInvincible;
  if (_invincibilityToggle) _invincibilityToggle->SetIsOnWithoutNotify(invincible);
  if (_invincibilityText) _invincibilityText->SetText(TrueOrFalse(invincible));
  if (_weaponToChangeDropDown) {
    // Null guns are skipped, so an option's number may differ from the gun's index in
    // InstantiatedGuns; SelectWeapon therefore looks guns up by title.
    std::vector<std::string> titles;
    if (bench.Player)
      for (const auto& gun : bench.Player->InstantiatedGuns)
        if (gun) titles.push_back(WeaponTitle(*gun));
    _weaponToChangeDropDown->ClearOptions();
    _weaponToChangeDropDown->AddOptions(titles);
  }
  // Called directly so that the selected weapon's values appear without waiting for a drop-down
  // event.
  SelectWeapon();
}

void ARPlayerStatsData::OnGunDropDownValueChange(int) { SelectWeapon(); }

void ARPlayerStatsData::SelectWeapon() {
  const engine::Ref<ui::InputField> emptied[] = {_weaponDamageInput, _weaponCoolDownInput};
  Clear(emptied);
  if (!_arFightControllerTester || !_weaponToChangeDropDown) return;
  ARFightControllerTester& bench = *_arFightControllerTester;
  const auto& options = _weaponToChangeDropDown->options();
  const int chosen = _weaponToChangeDropDown->value();
  engine::Ref<BaseWeapon> weapon;
  // With guns {null, A, B} the options are A and B; option 1 means B although index 1 of the guns
  // is A. When titles repeat, the first gun with that title is taken.
  if (bench.Player && chosen >= 0 && chosen < static_cast<int>(options.size()))
    for (const auto& gun : bench.Player->InstantiatedGuns)
      if (gun && WeaponTitle(*gun) == options[static_cast<std::size_t>(chosen)].text) {
        weapon = gun;
        break;
      }
  // Reached when there is no player, no valid option or no match; the bench's weapon and the
  // visible groups then stay as they were.
  if (!weapon) {
    engine::Log::Error("[TestScreen] Couldnt get weapon");
    return;
  }
  bench.PlayerWeaponToChange = weapon;
  const BaseWeapon& held = *weapon;
  // typeid on the reference gives the object's exact class, so at most one group is on, and a
  // class derived from ProjectileGun turns none of them on.
  if (_projectileParent) _projectileParent->SetActive(typeid(held) == typeid(ProjectileGun));
  if (_chargeableParent) _chargeableParent->SetActive(typeid(held) == typeid(ChargeableGun));
  if (_meleeParent) _meleeParent->SetActive(typeid(held) == typeid(MeleeWeapon));
  const auto show = [](const engine::Ref<ui::Text>& text, float value) {
    if (text) text->SetText(NumberText(value));
  };
  show(_weaponDamageText, held.Damage);
  show(_weaponCoolDownText, held.CoolDownTime);
  // The pointer cast gives null for another kind, so the displays of other kinds keep their old
  // text inside their hidden groups.
  if (const auto* gun = dynamic_cast<const ProjectileGun*>(&held)) {
    show(_reloadText, gun->ReloadTime);
    show(_shootTimeText, gun->ShootTime);
    show(_magazineSizeText, gun->MaxMagBullets);
  }
  if (const auto* beam = dynamic_cast<const ChargeableGun*>(&held)) {
    show(_rechargeRateText, beam->RechargeRate);
    show(_depleteRateText, beam->DepleteRate);
    show(_readyChargeText, beam->ReadyCharge);
  }
  if (const auto* melee = dynamic_cast<const MeleeWeapon*>(&held)) {
    show(_oscillatingSpeedText, melee->OscilatingSpeed);
    show(_weaponRangeText, melee->WeaponRange);
  }
}

void ARPlayerStatsData::ApplyGunValues() {
  if (!Allowed() || !_arFightControllerTester) return;
  ARFightControllerTester& bench = *_arFightControllerTester;
  // A row ties an input to the bench field it writes and the text that shows it. The name starts
  // the error message, as in "Damage" followed by the parser's error.
  const ValueInput inputs[] = {
      {"Damage", _weaponDamageInput, &bench.PlayerWeaponDamage, _weaponDamageText},
      {"Cool-down", _weaponCoolDownInput, &bench.PlayerWeaponCoolDownTime, _weaponCoolDownText},
      {"Reload time", _reloadInput, &bench.PlayerProjReloadTime, _reloadText},
      {"Shoot time", _shootTimeInput, &bench.PlayerProjShootTime, _shootTimeText},
      {"Magazine size", _magazineSizeInput, &bench.PlayerProjMaxMagBullets, _magazineSizeText},
      {"Deplete rate", _depleteRateInput, &bench.PlayerChargeableDepleteRate, _depleteRateText},
      {"Recharge rate", _rechargeRateInput, &bench.PlayerChargeableRechargeRate, _rechargeRateText},
      {"Ready charge", _readyChargeInput, &bench.PlayerChargeableReadyCharge, _readyChargeText},
      {"Oscillating speed", _oscillatingSpeedInput, &bench.PlayerMeleeOscilatingSpeed, _oscillatingSpeedText},
      {"Weapon range", _weaponRangeInput, &bench.PlayerMeleeWeaponRange, _weaponRangeText}};
  // SetValues writes nothing when one input is refused and has already shown the error, so the
  // bench is not called with a half-applied set.
  if (!SetValues(inputs)) return;
  bench.SetPlayerWeaponValues();
  const engine::Ref<ui::InputField> emptied[] = {_weaponDamageInput, _weaponCoolDownInput};
  Clear(emptied);
  ShowSuccess(SUCC_WEAPON_SET_TEXT);
}

void ARPlayerStatsData::ApplyPlayerValues() {
  if (!Allowed() || !_arFightControllerTester) return;
  ARFightControllerTester& bench = *_arFightControllerTester;
  const ValueInput inputs[] = {{"Player health", _playerHealthInput, &bench.PlayerMaxHealth, _playerHealthText},
                               {"Player defence", _playerDefenseInput, &bench.PlayerDefenseValue, _playerDefenseText}};
  // Passing true shows the number as read: a parsed 7.50 appears as 7.5, while the weapon displays
  // repeat the typed text.
  if (!SetValues(inputs, true)) return;
  const bool wanted = _invincibilityToggle && _invincibilityToggle->isOn();
  // The bench is called just on a difference, so applying health with the toggle unchanged does
  // not touch invincibility.
  if (bench.Player && wanted != bench.Player->IsInvincible) {
    if (_invincibilityText) _invincibilityText->SetText(TrueOrFalse(wanted));
    bench.SetPlayerInvisibility(wanted);
  }
  bench.SetPlayerValues();
  // Emptied after success so that a second press does not apply the old numbers again; blank
  // inputs keep the bench's values.
  const engine::Ref<ui::InputField> emptied[] = {_playerHealthInput, _playerDefenseInput};
  Clear(emptied);
  ShowSuccess(SUCC_VALUES_SET_TEXT);
}

}  // namespace game
