#pragma once
// The gun that fires single bullets: one use spends one unit of ammunition (the player's, once the
// combat tutorial has been played), waits the shoot time, shoots, cools down and, for the player,
// reloads once the shots reach the magazine.
#include <memory>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "Scripts/Units/Weapons/ProjectileFactory.h"
#include "engine/Routine.h"

namespace game {

class ProjectileGun : public BaseGun {
 public:
  game::AmmoType AmmoType() const { return _ammoType; }
  float ProjectileSpeed() const { return _projectileSpeed; }
  float ProjectileLifeTime() const { return _projectileLifeTime; }
  int WeaponUsedCount() const { return _weaponUsedCount; }

  float ShootTime = 0.0f;
  float MaxMagBullets = 0.0f;
  float ReloadTime = 0.0f;

  void Use() override;
  // The item must be a projectile gun's; another is logged and only its weapon numbers are taken.
  void SetStats(std::shared_ptr<const WeaponItem> stats) override;
  void ForceReady() override;
  // The shots reached the magazine, its size rounded up; a gun without a magazine never reloads.
  bool ShouldReload() const;

 protected:
  void Awake() override;

 private:
  engine::Routine UseCycle();
  engine::Routine Shot();
  engine::Routine Reload();
  bool HasAmmo() const;

  game::AmmoType _ammoType = game::AmmoType::None;
  float _projectileSpeed = 0.0f;
  float _projectileLifeTime = 0.0f;
  int _weaponUsedCount = 0;
  bool _cycleRunning = false;
  engine::Ref<ProjectileFactory> _projectileFactory;
};

}  // namespace game
