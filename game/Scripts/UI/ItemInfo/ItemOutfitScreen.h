#pragma once
// An outfit's information screen: defence, durability and the outfit's type (the body part).
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"
#include "Scripts/UI/ItemInfo/ItemTypeIcons.h"

namespace game {

class ItemOutfitScreen : public ItemInfoScreen {
 public:
  // Designer-set.
  ItemTypeIconViews _types;  // primary only
  engine::Ref<ui::Image> _progressBarDurability;
  engine::Ref<ui::Text> _text;  // defence
  engine::Ref<ui::Text> _durabilityText;

  void Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) override;
};

}  // namespace game
