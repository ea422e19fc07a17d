#pragma once
// A projectile weapon's information screen: damage per second, reload, cool-down, magazine,
// durability, the owned ammunition of its kind and its types.
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"
#include "Scripts/UI/ItemInfo/ItemTypeIcons.h"

namespace game {

class ProjectileItem;

class WeaponProjectileScreen : public ItemInfoScreen {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _ammo;
  ItemTypeIconViews _types;
  engine::Ref<ui::Image> _progressBarDurability;
  engine::Ref<ui::Text> _ammoText;
  engine::Ref<InteractableUIElement> _ammoElement;
  engine::Ref<ui::Text> _reloadText, _cooldownText, _magazineText, _damageText, _durabilityText;
  std::string _smallBore = "ammo_small_bore", _largeBore = "ammo_large_bore", _special = "ammo_special",
              _tank = "ammo_tank";

  void Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) override;
  // The owned amount of the weapon's ammunition: the first ammunition entry of its kind, or 0.
  static std::string SetAmmoAmount(const ProjectileItem& weapon);
  std::string SetAmmoImage(const ProjectileItem& weapon) const;
};

}  // namespace game
