#pragma once
// The definition of a gun that fires projectiles from a magazine.
#include "Scripts/Scriptables/Items/WeaponItem.h"

namespace game {

class ProjectileItem : public WeaponItem {
 public:
  game::AmmoType AmmoType = game::AmmoType::None;
  float ProjectileSpeed = 0;
  float ProjectileLifeTime = 0;
  float ShootTime = 0;
  float MaxMagBullets = 0;
  float ReloadTime = 0;

  void FillData(const CatalogItem& item) override;
  bool AreDataTheSame(const CatalogItem& item) const override;
  bool ReadAsset(const JsonValue& asset, JsonReadError& error) override;

};

void Members(auto& visit, RecordOf<ProjectileItem> auto& r) {
  Members(visit, AsBase<WeaponItem>(r));
  visit("AmmoType", r.AmmoType);
  visit("ProjectileSpeed", r.ProjectileSpeed);
  visit("ProjectileLifeTime", r.ProjectileLifeTime);
  visit("ShootTime", r.ShootTime);
  visit("MaxMagBullets", r.MaxMagBullets);
  visit("ReloadTime", r.ReloadTime);
}
ORBITSNARE_JSON_RECORD(ProjectileItem)

}  // namespace game
