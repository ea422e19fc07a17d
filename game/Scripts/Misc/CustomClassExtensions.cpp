#include "Scripts/Misc/CustomClassExtensions.h"

#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "ar/ARPlane.h"
#include "engine/GameObject.h"

namespace game {

int CustomClassExtensions::GetChildNumber(const engine::Transform& parent, const engine::Transform& child) {
  if (child.gameObject().parentObject() != &parent.gameObject()) return 0;
  return child.gameObject().GetSiblingIndex();
}

float CustomClassExtensions::GetARPlaneArea(const ar::ARPlane& plane) { return plane.size().x * plane.size().y; }

std::string CustomClassExtensions::MatchAmmoTypeEnumToGameString(const WeaponItem& gunDefinition) {
  const auto* projectileGun = dynamic_cast<const ProjectileItem*>(&gunDefinition);
  if (!projectileGun) {
    engine::Log::Error("[CustomClassExtensions] " + gunDefinition.FriendlyID + " fires no ammunition: it is no projectile gun");
    return {};
  }
  switch (projectileGun->AmmoType) {
    case AmmoType::Small_bore: return "ammo_small-bore";
    case AmmoType::Large_bore: return "ammo_large-bore";
    case AmmoType::Special: return "ammo_special";
    case AmmoType::Tank: return "ammo_tank";
    default: return {};
  }
}

}  // namespace game
