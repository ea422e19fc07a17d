#pragma once
// A throwable's information screen: its damage and its primary damage type.
#include "Scripts/UI/ItemInfo/ItemTypeIcons.h"
#include "Scripts/UI/ItemInfo/StackableItemInfoScreen.h"

namespace game {

class WeaponThrowableScreen : public StackableItemInfoScreen {
 public:
  // Designer-set.
  ItemTypeIconViews _types;  // primary only
  engine::Ref<ui::Text> _damageText;

  void Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) override;
};

}  // namespace game
