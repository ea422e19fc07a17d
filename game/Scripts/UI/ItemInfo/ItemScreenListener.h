#pragma once
// Refreshes the inventory after what the player did on an information screen (a deletion, an
// equip, a favourite mark) and links a compare list's taps back to the dispatch.
#include <memory>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"

namespace game {

class ItemInfoScreenHandler;

class ItemScreenListener {
 public:
  void DeleteItem(ItemInfoScreenHandler& handler, const std::shared_ptr<InventoryItemInstance>& item, int amount);
  void OnEquipSuccess(ItemInfoScreenHandler& handler);
  void UpdateInventorySlots(ItemInfoScreenHandler& handler);
  static InventoryItemType DetermineItemType(const ItemInfoScreenHandler& handler);
};

}  // namespace game
