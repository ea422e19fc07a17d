#pragma once
// A gun that makes an area field at its fire point instead of firing a bullet: the alien's area
// attacks. Every Use runs a cycle of its own (Using, the shoot time, the field, the cool-down), so
// cycles may overlap.
#include <memory>
#include <string>

#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "engine/Routine.h"

namespace game {

class BaseAoeWeapon : public BaseGun {
 public:
  // Designer-set.
  std::string SelectedAmmoPrefab;  // the template of the field; it must hold a DamageField
  bool hasSpark = false;
  float _destroyDelay = 2.0f;  // the field's lifetime
  std::string sparks;          // the spark effect's template handed to each field

  float ShootTime = 0.0f;

  void Use() override;
  // The item must be an area weapon's; another is logged and only its weapon numbers are taken.
  void SetStats(std::shared_ptr<const WeaponItem> stats) override;

 private:
  engine::Routine UseCycle();
  void MakeField();
};

}  // namespace game
