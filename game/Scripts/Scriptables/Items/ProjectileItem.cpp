#include "Scripts/Scriptables/Items/ProjectileItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

void ProjectileItem::FillData(const CatalogItem& item) {
  WeaponItemTemplate weapon;
  ProjectileItemTemplate projectile;
  if (!ReadDisplayProperties(item, weapon, projectile)) return;
  FillWeapon(item, weapon);
  AmmoType = projectile.AmmoType;
  CoolDownTime = projectile.CoolDownTime;
  ProjectileSpeed = projectile.ProjectileSpeed;
  ProjectileLifeTime = projectile.ProjectileLifeTime;
  ShootTime = projectile.ShootTime;
  MaxMagBullets = projectile.MaxMagBullets;
  ReloadTime = projectile.ReloadTime;
}

bool ProjectileItem::AreDataTheSame(const CatalogItem& item) const {
  WeaponItemTemplate weapon;
  ProjectileItemTemplate projectile;
  return TryReadDisplayProperties(item, weapon, projectile) && SameWeapon(item, weapon) &&
         AmmoType == projectile.AmmoType && CoolDownTime == projectile.CoolDownTime &&
         ProjectileSpeed == projectile.ProjectileSpeed && ProjectileLifeTime == projectile.ProjectileLifeTime &&
         ShootTime == projectile.ShootTime && MaxMagBullets == projectile.MaxMagBullets &&
         ReloadTime == projectile.ReloadTime;
}

bool ProjectileItem::ReadAsset(const JsonValue& asset, JsonReadError& error) { return JsonRead(asset, *this, error); }

ORBITSNARE_JSON_RECORD_CODEC(ProjectileItem)

}  // namespace game
