#pragma once
// One entry of the run-time inventory: a stack of a stackable kind, or one owned instance of any
// other kind. An instance entry shares its record with the player's data, so marks changed through
// either are seen by both.
#include <memory>

#include "Scripts/Core/Data/Catalog/ItemBase.h"
#include "Scripts/Core/Data/Inventory/ItemInstanceProperty.h"

namespace game {

class InventoryItemInstance {
 public:
  bool IsStackable = false;
  std::shared_ptr<ItemBase> ItemTemplate;  // the item's definition
  int Amount = 0;                          // the number in the stack; 1 for an instance
  int InstanceId = 0;                      // 0 for a stack
  // The instance's record; a fresh empty one for a stack.
  std::shared_ptr<game::ItemInstanceProperty> ItemInstanceProperty;
  bool IsEquipped = false;  // kept by the equip screens

  InventoryItemInstance(bool isStackable, std::shared_ptr<ItemBase> itemTemplate, int amount);
  InventoryItemInstance(bool isStackable, std::shared_ptr<ItemBase> itemTemplate, int amount, int instanceId,
                        std::shared_ptr<game::ItemInstanceProperty> itemInstanceProperty);

  void AddAmount(int amount) { Amount += amount; }
  void DecreaseAmount(int amount) { Amount -= amount; }
};

}  // namespace game
