#pragma once
// A melee weapon's information screen: damage per second of cool-down, cool-down, durability, types.
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"
#include "Scripts/UI/ItemInfo/ItemTypeIcons.h"

namespace game {

class WeaponMeleeScreen : public ItemInfoScreen {
 public:
  // Designer-set.
  ItemTypeIconViews _types;
  engine::Ref<ui::Image> _progressBar;  // durability
  engine::Ref<ui::Text> _damageText, _cooldownText, _durabilityText;

  void Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) override;
};

}  // namespace game
