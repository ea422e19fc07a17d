/*
 * Drives a gun through one use at a time: Use takes the lock, and UseCycle runs Shot, CoolDown
 * and, for the player, Reload in sequence before releasing it. Ammunition comes from the player's
 * inventory, while bullets come from the scene's ProjectileFactory. The use count builds up over
 * several cycles and returns to 0 when a reload begins.
 */
#include "Scripts/Units/Weapons/ProjectileGun.h"

#include <cmath>

#include "Scripts/Core/Data/Fight/ItemInstanceRecord.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Tutorials/Tutorials.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "engine/Find.h"
#include "engine/Log.h"

namespace game {

namespace {

// Null when any link of the chain to the inventory is absent, so callers must test the result.
InventoryHandler* Inventory() {
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData || !storage->ServerData->Inventory) return nullptr;
  return storage->ServerData->Inventory.Get();
}

// Ammunition is spent only once the combat tutorial is behind the player.
bool SpendsAmmo() {
  return Tutorials::Played(TutorialID::Combat);
}

}  // namespace

void ProjectileGun::Awake() { _projectileFactory = engine::FindObjectOfType<ProjectileFactory>(); }

void ProjectileGun::Use() {
  // Two locks: CanUse is the weapon's general state, while _cycleRunning belongs to this class and
  // stays set until UseCycle ends or ForceReady clears it.
  if (_cycleRunning || !CanUse()) return;
  CanUse(false);
  _cycleRunning = true;
  StartCoroutine(UseCycle());
}

void ProjectileGun::SetStats(std::shared_ptr<const WeaponItem> stats) {
  BaseWeapon::SetStats(stats);
  const auto item = std::dynamic_pointer_cast<const ProjectileItem>(stats);
  if (!item) {
    if (stats) engine::Log::Error("[ProjectileGun] " + stats->FriendlyID + " is not a projectile gun's item");
    return;
  }
  _ammoType = item->AmmoType;
  _projectileSpeed = item->ProjectileSpeed;
  _projectileLifeTime = item->ProjectileLifeTime;
  ShootTime = item->ShootTime;
  MaxMagBullets = item->MaxMagBullets;
  ReloadTime = item->ReloadTime;
}

void ProjectileGun::ForceReady() {
  _cycleRunning = false;
  if (_feedBackController) _feedBackController->StopAllFeedBacks();
  BaseWeapon::ForceReady();
}

// With a magazine of 2.5 the ceiling is 3, so the third shot leads to a reload; a magazine of 0 or
// less fails the first test.
bool ProjectileGun::ShouldReload() const {
  // A float magazine such as 2.5 would never equal the count.
  return MaxMagBullets > 0.0f && static_cast<float>(_weaponUsedCount) >= std::ceil(MaxMagBullets);
}

// Guns that are not the player's have no ammunition limit. The player needs at least one unit even
// during the combat tutorial, when shots do not reduce it, and an absent inventory counts as
// empty.
bool ProjectileGun::HasAmmo() const {
  if (!IsPlayers()) return true;
  const InventoryHandler* inventory = Inventory();
  return inventory && inventory->GetInventoryItemCount(ItemInstanceRecord::AmmoFriendlyIdOf(_ammoType)) > 0;
}

engine::Routine ProjectileGun::UseCycle() {
  if (HasAmmo()) {
    ++_weaponUsedCount;
    // The swipe spans both waits that follow: a shoot time of 0.2 s and a cooldown of 0.3 s make
    // it 0.5 s long.
    TriggerCoolDownSwipe(ShootTime + CoolDownTime);
    co_await StartCoroutine(Shot());
    co_await StartCoroutine(CoolDown());
    if (IsPlayers() && ShouldReload()) {
      _weaponUsedCount = 0;
      TriggerCoolDownSwipe(ReloadTime);
      co_await StartCoroutine(Reload());
    }
  } else {
    // Without ammunition there is no wait; the locks are released below at once, so each further
    // tap raises the event again.
    TriggerAmmoEmptyEvent();
    ChangeGunState(WeaponStates::Ready);
  }
  _cycleRunning = false;
  CanUse(true);
}

engine::Routine ProjectileGun::Shot() {
  ChangeGunState(WeaponStates::Using);
  if (IsPlayers()) {
    // The unit is taken before the shoot time passes, not when the bullet leaves.
    if (SpendsAmmo())
      if (InventoryHandler* inventory = Inventory())
        inventory->ReduceInventoryItem(ItemInstanceRecord::AmmoFriendlyIdOf(_ammoType), 1);
    TriggerOnWeaponUsed(engine::Ref<BaseWeapon>(this));
  }
  co_await engine::WaitForSeconds{ShootTime};
  if (_feedBackController) _feedBackController->PlayShootFeedBack();
  // The pool may not have existed at Awake or may be gone since, so it is looked up again before
  // giving up.
  if (!_projectileFactory) _projectileFactory = engine::FindObjectOfType<ProjectileFactory>();
  if (!_projectileFactory) {
    engine::Log::Error("[ProjectileGun] No bullet pool in the scene; nothing is fired");
    co_return;
  }
  const engine::Transform& from = FirePoint() ? *FirePoint() : transform();
  AddShotProjectile(_projectileFactory->SpawnProjectile(_bulletType, from.position(), from.rotation(), Holder(), Damage,
                                                        _projectileSpeed, _projectileLifeTime, BasicDamageType(),
                                                        OwnerInfo()));
}

engine::Routine ProjectileGun::Reload() {
  ChangeGunState(WeaponStates::Reloading);
  if (_feedBackController) _feedBackController->PlayReloadStartFeedBack();
  co_await engine::WaitForSeconds{ReloadTime};
  if (_feedBackController) _feedBackController->PlayReloadEndFeedBack();
  ChangeGunState(WeaponStates::Ready);
}

}  // namespace game
