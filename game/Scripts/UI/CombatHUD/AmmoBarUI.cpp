/*
 * Keeps one record per projectile gun, keyed by instance id, and redraws the bar when a recorded
 * gun is used or a weapon is swapped in. A record's maximum is the inventory count at the moment
 * the gun is registered, so the bar shows what is left of that first amount. Registration has to
 * come before any update, because a gun without a record only logs an error. Removing a weapon or
 * destroying the bar takes back the subscriptions made here.
 */
#include "Scripts/UI/CombatHUD/AmmoBarUI.h"

#include <string>
#include <typeinfo>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Tutorials/Tutorials.h"
#include "Scripts/Misc/CustomClassExtensions.h"
#include "engine/Find.h"
#include "engine/Log.h"

namespace game {

namespace {

// Matches the exact type, so a class derived from ProjectileGun fails as well. The static casts in
// the handlers rely on this check having passed.
bool IsProjectileGun(const engine::Ref<BaseWeapon>& weapon) {
  if (!weapon) return false;
  const BaseWeapon& held = *weapon;
  return typeid(held) == typeid(ProjectileGun);
}

// Missing gun stats, server data or inventory count as 0. A gun registered in that state keeps a
// maximum of 0 and so an empty bar, even if the number beside it rises later.
int AmmoInInventory(const ProjectileGun& gun) {
  const auto* storage = LocalDataStorage::Instance();
  if (!gun.BaseStats() || !storage->ServerData || !storage->ServerData->Inventory) return 0;
  return storage->ServerData->Inventory->GetInventoryItemCount(
      CustomClassExtensions::MatchAmmoTypeEnumToGameString(*gun.BaseStats()));
}

}  // namespace

void AmmoBarUI::Awake() { _player = engine::FindObjectOfType<PlayerEntity>(); }

void AmmoBarUI::OnEnable() {
  // Heard once for the bar's life: it is hidden and shown with the active gun's kind and must stay
  // current meanwhile, and showing it again must not hear everything twice.
  if (!_player || _listening) return;
  _listening = true;
  _player->OnWeaponsInstantiated.Add(this, &AmmoBarUI::OnWeaponsGiven);
  _player->OnSwapWeapon.Add(this, &AmmoBarUI::OnUpdateBar);
  _player->onWeaponRemoved.Add(this, &AmmoBarUI::OnWeaponRemoved);
  // Its page may be shown only after the guns were given: it takes them as they are.
  OnWeaponsGiven(_player->InstantiatedGuns);
  // Passing false draws the current state without counting a shot.
  OnUpdateBar(_player->ActiveGun(), false);
}

void AmmoBarUI::OnDestroy() {
  if (_player && _listening) {
    _player->OnWeaponsInstantiated.Remove(this, &AmmoBarUI::OnWeaponsGiven);
    _player->OnSwapWeapon.Remove(this, &AmmoBarUI::OnUpdateBar);
    _player->onWeaponRemoved.Remove(this, &AmmoBarUI::OnWeaponRemoved);
  }
  // The use event is subscribed on each gun rather than on the player, so it has to be taken back
  // gun by gun before the records are dropped.
  for (auto& [id, record] : _projectileGuns)
    if (record.Gun) record.Gun->OnWeaponUsed.Remove(this, &AmmoBarUI::OnUpdateBar);
  _projectileGuns.clear();
}

void AmmoBarUI::OnWeaponsGiven(const std::vector<engine::Ref<BaseWeapon>>& weapons) {
  for (const auto& weapon : weapons) {
    // A gun already recorded is skipped. This keeps its first maximum and avoids a second
    // subscription, which would count every shot of the first fight twice.
    if (!IsProjectileGun(weapon) || _projectileGuns.contains(weapon->WeaponInstanceID())) continue;
    engine::Ref<ProjectileGun> gun(static_cast<ProjectileGun*>(weapon.Get()));
    gun->OnWeaponUsed.Add(this, &AmmoBarUI::OnUpdateBar);
    _projectileGuns.emplace(gun->WeaponInstanceID(), AmmoBarGunRecord(gun, gun->WeaponInstanceID(), AmmoInInventory(*gun)));
  }
}

void AmmoBarUI::OnUpdateBar(const engine::Ref<BaseWeapon>& weaponUsed, bool shoot) {
  if (!IsProjectileGun(weaponUsed)) return;
  const auto found = _projectileGuns.find(weaponUsed->WeaponInstanceID());
  if (found == _projectileGuns.end()) {
    engine::Log::Error("[AmmoBar] " + weaponUsed->gameObject().name() + " is not registered");
    return;
  }
  const AmmoBarGunRecord& record = found->second;
  const auto& gun = static_cast<const ProjectileGun&>(*weaponUsed);
  int value;
  if (Tutorials::Played(TutorialID::Combat)) {
    value = AmmoInInventory(gun);
  } else {
    // The first fight spends nothing from the inventory: the bar counts down from it once and stops
    // at 0 instead of starting over.
    if (!_tutorialAmmoCounted) {
      // Seeded by the first update, which may itself be a shot: with 10 in the inventory, a first
      // update without a shot shows 10 and the next shot 9.
      _tutorialAmmo = AmmoInInventory(gun);
      _tutorialAmmoCounted = true;
    }
    if (shoot && _tutorialAmmo > 0) --_tutorialAmmo;
    value = _tutorialAmmo;
  }
  // A gun registered with 30 that has 12 left fills 0.4 of the bar. A maximum of 0 gives an empty
  // bar instead of a division by zero.
  const float fill = record.MaxAmmo > 0 ? static_cast<float>(value) / static_cast<float>(record.MaxAmmo) : 0.0f;
  if (_filledBar) _filledBar->SetFillAmount(fill);
  if (_fillTextAmount) _fillTextAmount->SetText(std::to_string(value));
}

void AmmoBarUI::OnWeaponRemoved(int, int instanceId) {
  const auto found = _projectileGuns.find(instanceId);
  if (found == _projectileGuns.end()) {
    engine::Log::Error("[AmmoBar] instance wasnt found, doesnt need to remove anything");
    return;
  }
  // Unsubscribes while the record still holds the gun; after the erase this reference is gone.
  if (found->second.Gun) found->second.Gun->OnWeaponUsed.Remove(this, &AmmoBarUI::OnUpdateBar);
  _projectileGuns.erase(found);
}

void AmmoBarUI::SetReload(bool active) {
  if (_elementToggler) _elementToggler->Toggle(active);
  if (_reloadUpperObject) _reloadUpperObject->SetActive(!active);
}

}  // namespace game
