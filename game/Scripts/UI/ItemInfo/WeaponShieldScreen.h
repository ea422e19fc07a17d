#pragma once
// A shield's information screen: its energy and physical mitigation and its durability.
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"

namespace game {

class WeaponShieldScreen : public ItemInfoScreen {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _progressBarED, _progressBarPhD, _progressBarDurability;
  engine::Ref<ui::Text> _durabilityText;

  void Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) override;
};

}  // namespace game
