/*
 * Keeps a weapon's working numbers as copies of its item's, so they can be changed without
 * touching the shared item. SetStats fills them, and OnEnable runs it again through the virtual
 * call, so an override's extra numbers are restored too. CoolDown runs as a routine on the weapon,
 * which is why ForceReady can stop it halfway.
 */
#include "Scripts/Units/Weapons/BaseWeapon.h"

#include <algorithm>

#include "Scripts/Units/Weapons/GunProjectile.h"

namespace game {

void BaseWeapon::SetHolder(const engine::Ref<engine::GameObject>& holder) {
  _holder = holder;
  _isPlayers = holder && holder->tag() == "MainCamera";
}

// Null drops the item but leaves the numbers copied earlier in place.
void BaseWeapon::SetStats(std::shared_ptr<const WeaponItem> stats) {
  _baseStats = std::move(stats);
  if (!_baseStats) return;
  _basicDamageType = _baseStats->BasicDamageType;
  _damageTypes = _baseStats->DamageTypes;
  _effects = _baseStats->Effects;
  Damage = _baseStats->Damage;
  WeaponRange = _baseStats->WeaponRange;
  CoolDownTime = _baseStats->CoolDownTime;
}

void BaseWeapon::ForceReady() {
  StopAllCoroutines();
  // The stopped cycle would have let the weapon be used again; so does this.
  _canUse = true;
  ChangeGunState(WeaponStates::Ready);
}

void BaseWeapon::SetVisual(bool isVisible) {
  if (_visual) _visual->SetActive(isVisible);
}

void BaseWeapon::ChangeGunState(WeaponStates newState) {
  _state = newState;
  OnStateChanged.Invoke(newState);
}

void BaseWeapon::OnEnable() {
  if (_baseStats) SetStats(_baseStats);
}

engine::Routine BaseWeapon::CoolDown() {
  ChangeGunState(WeaponStates::CoolDown);
  co_await engine::WaitForSeconds{CoolDownTime};
  ChangeGunState(WeaponStates::Ready);
}

// Null is ignored, and a projectile fired again is not listed twice.
void BaseGun::AddShotProjectile(const engine::Ref<GunProjectile>& projectile) {
  if (projectile && std::find(_shotProjectiles.begin(), _shotProjectiles.end(), projectile) == _shotProjectiles.end())
    _shotProjectiles.push_back(projectile);
}

}  // namespace game
