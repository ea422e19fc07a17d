#pragma once
// Keeps the player's equipped-item lists in the in-memory copy of the player's data: the only
// client code that changes their entries (backend results replace them whole). It equips what an
// item information screen asks for and marks the equipped items when the inventory opens; the
// inventory screen sends the lists when it closes.
#include <optional>

#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "engine/Component.h"

namespace game {

class EquipManager : public engine::Component {
 public:
  // With a slot index (pre-fight) the item goes into that slot, or at the end when the index is at
  // or past the list's length and the group has room; without one it goes into the next slot of
  // the rotation. The callback hears only an equip that happened.
  void EquipItem(InventoryItemInstance& item, std::optional<int> slotIndex,
                 const GameplayEvents::EquipCallback& callback);
  void MarkEquippedItems(InventoryScreen& screen);
  // The group of the item's type, or null for a type without one.
  EquippedItemType* SelectRelevantItemList(const InventoryItemInstance& item);
  // Clears the equipped mark of the inventory item the entry names; the list keeps the entry.
  EquippedItemData UnequipItem(EquippedItemType& group, int slotIndex);
  void MarkEquippedItemType(const EquippedItemType& group);

  // Where the next equip without a slot index goes once a list is full; one counter for all groups.
  int LastEquippedSlot() const { return _lastEquippedSlot; }

 protected:
  void OnEnable() override;

 private:
  int _lastEquippedSlot = 0;
};

}  // namespace game
