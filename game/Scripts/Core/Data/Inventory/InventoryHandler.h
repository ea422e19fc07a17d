#pragma once
// The run-time inventory: one entry per owned stack and per owned instance, each pointing to its
// item definition. Built once per login from the backend's inventory and the player's instance
// records, then changed by backend results and by what a fight uses up. The backend owns the real
// inventory; nothing here writes to it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Core/Data/Inventory/InventoryItem.h"
#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class PlayerData;

class InventoryHandler : public engine::Component {
 public:
  using Entry = std::shared_ptr<InventoryItemInstance>;

  // What ReduceInventoryItem answers when there is nothing to reduce.
  static constexpr int NOT_FOUND_AMOUNT = -1;

  std::vector<Entry> InventoryItems;  // in the order the entries were added
  // Raised for every removal with the entry and the amount asked to be removed.
  engine::Event<const Entry&, int> OnItemsRemoved;
  // Raised for every addition with the entry and the amount added.
  engine::Event<const Entry&, int> OnItemsAdded;

  // Builds the inventory afresh from all inventory pages: what an earlier build left is dropped
  // first, so a second login never doubles it.
  void InitializeInventory(const std::vector<InventoryItem>& inventoryItems);
  // Empties the inventory and what the last fight marked as used up.
  void ClearInventory();

  // The first entry of the kind and, when given, of that instance number; none otherwise.
  Entry GetItem(std::string_view friendlyId, std::optional<int> instanceId = std::nullopt) const;
  std::vector<Entry> GetAllItemsOfType(CatalogItemType type) const;
  bool UseItem(const std::string& id) const;

  void AddItem(const ItemInfo& itemInfo);
  // At least the entry's amount removes the entry; less lowers it.
  void RemoveItem(const Entry& entry, int amount);
  void RemoveItem(const ItemInfo& itemInfo);
  // Heard from `DataEvents.OnItemDestroyed` while enabled.
  void RemoveItems(const std::vector<ItemInfo>& itemInfos);

  // 0 for a blank ID or a kind not owned; a stack's amount; for an instance kind the number of the
  // player's instance records.
  int GetInventoryItemCount(const std::string& friendlyId) const;
  // Uses items up during a fight and answers the new amount; an entry that drops below 1 stays,
  // at that amount, until FlushInventory. NOT_FOUND_AMOUNT, with a log for an absent kind, when
  // there is nothing to reduce.
  int ReduceInventoryItem(const std::string& friendlyId, int amount);
  // Removes the entries that the fight used up and that nothing has refilled since.
  void FlushInventory();

  bool HasNewItems() const;
  std::vector<Entry> GetNewItems() const;

 protected:
  void OnEnable() override;

 private:
  void AddStack(const std::shared_ptr<ItemBase>& definition, int amount);
  void AddInstances(const std::shared_ptr<ItemBase>& definition, const ItemInfo& itemInfo, const PlayerData& player);
  void RemoveInstances(const ItemInfo& itemInfo);

  std::vector<Entry> _itemsMarkedForDeletion;
};

}  // namespace game
