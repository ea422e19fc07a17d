#pragma once
// An item slot with a border in the colour of the item's rarity.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/UI/Extentions/Widgets/MenuItemSlot.h"

namespace game {

class InventoryItemSlot : public MenuItemSlot {
 public:
  // Designer-set: the border and its sprite per rarity.
  engine::Ref<ui::Image> _rarityBorder;
  std::string _commonBorder = "border_common";
  std::string _uncommonBorder = "border_uncommon";
  std::string _rareBorder = "border_rare";
  std::string _legendaryBorder = "border_legendary";
  std::string _mythicalBorder = "border_mythical";

  using MenuItemSlot::InitSlot;
  void InitSlot(const std::optional<std::string>& sprite, const std::optional<std::string>& name,
                const std::optional<std::string>& amount, InventoryItemRarity rarity);
  InventoryItemRarity Rarity() const { return _rarity; }

 private:
  InventoryItemRarity _rarity = InventoryItemRarity::Common;
};

// The slots of one row of a grid of items.
struct InventoryItemRow {
  std::vector<engine::Ref<InventoryItemSlot>> InventorySlots;
};

}  // namespace game
