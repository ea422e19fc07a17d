#include "Scripts/Core/Data/Inventory/InventoryHandler.h"

#include <algorithm>
#include <cctype>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Core/Utils/PlayFabUtils.h"
#include "engine/Log.h"

namespace game {

namespace {

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The mirror the inventory reads the catalog and the player's records from.
ServerData* Mirror() {
  LocalDataStorage* storage = LocalDataStorage::Instance();
  return storage ? storage->ServerData.Get() : nullptr;
}

CatalogHandler* Catalog() {
  ServerData* mirror = Mirror();
  CatalogHandler* catalog = mirror ? mirror->Catalog.Get() : nullptr;
  if (!catalog) engine::Log::Error("[InventoryHandler] There is no catalog to find items in!");
  return catalog;
}

const InventoryItemProperties* InstanceRecord(const PlayerData& player, std::string_view friendlyId) {
  const auto& instances = player.InventoryInstances();
  return instances ? instances->GetItemRecord(friendlyId) : nullptr;
}

std::size_t InstanceCount(const InventoryItemProperties& record) {
  return record.Instances ? record.Instances->size() : 0;
}

// A stack's new mark is the player's stack state; an instance's is its own record.
bool IsNew(const InventoryItemInstance& entry, const PlayerData& player) {
  if (!entry.IsStackable) return entry.ItemInstanceProperty && entry.ItemInstanceProperty->NewInstance;
  const auto& sizes = player.InventorySizes();
  const StackableItemSpaceSize* space =
      sizes ? sizes->GetStackableItemSpaceSize(entry.ItemTemplate->FriendlyID) : nullptr;
  return space && space->NewItem;
}

}  // namespace

void InventoryHandler::OnEnable() {
  ListenWhileEnabled(DataEvents::OnItemDestroyed().Subscribe(this, &InventoryHandler::RemoveItems));
}

void InventoryHandler::ClearInventory() {
  InventoryItems.clear();
  _itemsMarkedForDeletion.clear();
}

void InventoryHandler::InitializeInventory(const std::vector<InventoryItem>& inventoryItems) {
  ClearInventory();
  const CatalogHandler* catalog = Catalog();
  ServerData* mirror = Mirror();
  if (!catalog || !mirror) return;
  const PlayerData& player = mirror->Player;
  for (const auto& item : inventoryItems) {
    const auto definition = catalog->GetItemByID(item.Id);
    if (!definition) {
      engine::Log::Error("[InventoryHandler] Trying to get item with ID " + item.Id +
                         " from the catalog, but it was not found!");
      continue;
    }
    const std::string& friendlyId = definition->FriendlyID;
    if (PlayFabUtils::IsItemStackable(definition->InventoryItemType)) {
      // A stack the backend lists without any amount owns nothing, and an entry of it would show 0.
      if (item.Amount < 1) {
        engine::Log::Warning("[InventoryHandler] Stack of " + friendlyId + " has no amount (" +
                             std::to_string(item.Amount) + "), leaving it out!");
        continue;
      }
      InventoryItems.push_back(std::make_shared<InventoryItemInstance>(true, definition, item.Amount));
      continue;
    }
    const InventoryItemProperties* record = InstanceRecord(player, friendlyId);
    if (!record) {
      engine::Log::Warning("[InventoryHandler] Trying to get item " + friendlyId +
                           " record from player data, but nothing has been found!");
      continue;
    }
    const std::size_t instances = InstanceCount(*record);
    if (instances != static_cast<std::size_t>(std::max(item.Amount, 0)))
      engine::Log::Warning("[InventoryHandler] " + friendlyId + " instances (" + std::to_string(item.Amount) +
                           ") from inventory does not fit player data instances (" + std::to_string(instances) +
                           ")!");
    if (!record->Instances) continue;
    for (const auto& instance : *record->Instances)
      if (instance)
        InventoryItems.push_back(
            std::make_shared<InventoryItemInstance>(false, definition, 1, instance->InstanceID, instance));
  }
}

InventoryHandler::Entry InventoryHandler::GetItem(std::string_view friendlyId, std::optional<int> instanceId) const {
  const auto found = std::find_if(InventoryItems.begin(), InventoryItems.end(), [&](const Entry& entry) {
    return entry && entry->ItemTemplate && entry->ItemTemplate->FriendlyID == friendlyId &&
           (!instanceId || entry->InstanceId == *instanceId);
  });
  return found == InventoryItems.end() ? nullptr : *found;
}

std::vector<InventoryHandler::Entry> InventoryHandler::GetAllItemsOfType(CatalogItemType type) const {
  std::vector<Entry> items;
  std::copy_if(InventoryItems.begin(), InventoryItems.end(), std::back_inserter(items),
               [type](const Entry& entry) {
                 return entry && entry->ItemTemplate && entry->ItemTemplate->CatalogItemType == type;
               });
  return items;
}

bool InventoryHandler::UseItem(const std::string& /*id*/) const { return true; }

void InventoryHandler::AddItem(const ItemInfo& itemInfo) {
  const CatalogHandler* catalog = Catalog();
  ServerData* mirror = Mirror();
  if (!catalog || !mirror) return;
  const std::string& friendlyId = itemInfo.Id.Value;
  std::shared_ptr<ItemBase> definition;
  if (!friendlyId.empty()) definition = catalog->GetItemByFriendlyID(friendlyId);
  else if (!itemInfo.UniqueId.empty()) definition = catalog->GetItemByID(itemInfo.UniqueId);
  if (!definition) {
    engine::Log::Error("[InventoryHandler] Trying to get item with friendly ID " + friendlyId +
                       " from the catalog, but it was not found!");
    return;
  }
  if (PlayFabUtils::IsItemStackable(definition->InventoryItemType)) AddStack(definition, itemInfo.Amount);
  else AddInstances(definition, itemInfo, mirror->Player);
}

void InventoryHandler::AddStack(const std::shared_ptr<ItemBase>& definition, int amount) {
  auto found = std::find_if(InventoryItems.begin(), InventoryItems.end(),
                            [&](const Entry& entry) { return entry && entry->ItemTemplate == definition; });
  Entry entry;
  if (found != InventoryItems.end()) {
    entry = *found;
    entry->AddAmount(amount);
  } else {
    entry = std::make_shared<InventoryItemInstance>(true, definition, amount);
    InventoryItems.push_back(entry);
  }
  OnItemsAdded.Invoke(entry, amount);
}

void InventoryHandler::AddInstances(const std::shared_ptr<ItemBase>& definition, const ItemInfo& itemInfo,
                                    const PlayerData& player) {
  const std::string& friendlyId = definition->FriendlyID;
  const InventoryItemProperties* record = InstanceRecord(player, friendlyId);
  if (!record) {
    engine::Log::Error("[InventoryHandler] Trying to get item " + friendlyId +
                       " record from player data, but nothing has been found!");
    return;
  }
  const std::vector<int> noIds;
  const std::vector<int>& ids = itemInfo.InstancesIds ? *itemInfo.InstancesIds : noIds;
  // Only the listed instances can be added: an amount beyond the list names nothing more.
  if (itemInfo.Amount > static_cast<int>(ids.size()))
    engine::Log::Error("[InventoryHandler] Item " + friendlyId + " is added " + std::to_string(itemInfo.Amount) +
                       " times but names only " + std::to_string(ids.size()) + " instance IDs; adding those!");
  const std::size_t count = std::min(ids.size(), static_cast<std::size_t>(std::max(itemInfo.Amount, 0)));
  for (std::size_t i = 0; i < count; ++i) {
    const int id = ids[i];
    // One instance is one entry: a result applied again must not show the player two of it.
    if (GetItem(friendlyId, id)) {
      engine::Log::Warning("[InventoryHandler] Item " + friendlyId + " instance " + std::to_string(id) +
                           " is already in the inventory, not adding it again!");
      continue;
    }
    std::shared_ptr<ItemInstanceProperty> instance;
    if (record->Instances)
      for (const auto& candidate : *record->Instances)
        if (candidate && candidate->InstanceID == id) {
          instance = candidate;
          break;
        }
    if (!instance) {
      engine::Log::Error("[InventoryHandler] Trying to get item " + friendlyId +
                         " instances from player data, but nothing has been found! ID: " + std::to_string(id));
      continue;
    }
    auto entry = std::make_shared<InventoryItemInstance>(false, definition, 1, id, instance);
    InventoryItems.push_back(entry);
    OnItemsAdded.Invoke(entry, 1);
  }
}

void InventoryHandler::RemoveItem(const Entry& entry, int amount) {
  if (!entry) return;
  if (amount >= entry->Amount) {
    const auto found = std::find(InventoryItems.begin(), InventoryItems.end(), entry);
    if (found == InventoryItems.end()) return;
    InventoryItems.erase(found);
  } else {
    entry->DecreaseAmount(amount);
  }
  OnItemsRemoved.Invoke(entry, amount);
}

void InventoryHandler::RemoveItem(const ItemInfo& itemInfo) {
  const CatalogHandler* catalog = Catalog();
  if (!catalog) return;
  const std::string& friendlyId = itemInfo.Id.Value;
  const auto definition = catalog->GetItemByFriendlyID(friendlyId);
  if (!definition) {
    engine::Log::Error("[InventoryHandler - RemoveItem] Trying to get item with friendly ID " + friendlyId +
                       " from the catalog, but it was not found!");
    return;
  }
  if (!PlayFabUtils::IsItemStackable(definition->InventoryItemType)) {
    RemoveInstances(itemInfo);
    return;
  }
  if (const Entry entry = GetItem(friendlyId)) RemoveItem(entry, itemInfo.Amount);
  else
    engine::Log::Error("[InventoryHandler - RemoveItem] Trying to get item with friendly ID " + friendlyId +
                       " from inventory, but it was not found!");
}

void InventoryHandler::RemoveInstances(const ItemInfo& itemInfo) {
  const std::string& friendlyId = itemInfo.Id.Value;
  const std::vector<int> ids = itemInfo.InstancesIds.value_or(std::vector<int>{});
  if (itemInfo.Amount != static_cast<int>(ids.size()))
    engine::Log::Error("[InventoryHandler - RemoveItem] Item " + friendlyId + ", number of instance IDs " +
                       std::to_string(ids.size()) + " does not match amount of items to be removed (" +
                       std::to_string(itemInfo.Amount) + ")");
  for (const int id : ids) {
    const Entry entry = GetItem(friendlyId, id);
    if (!entry) {
      engine::Log::Error("[InventoryHandler - RemoveItem] Trying to get item with friendly ID " + friendlyId +
                         " and instanceID " + std::to_string(id) + " from inventory, but it was not found!");
      return;
    }
    RemoveItem(entry, 1);
  }
}

void InventoryHandler::RemoveItems(const std::vector<ItemInfo>& itemInfos) {
  for (const auto& itemInfo : itemInfos) RemoveItem(itemInfo);
}

int InventoryHandler::GetInventoryItemCount(const std::string& friendlyId) const {
  if (IsBlank(friendlyId)) return 0;
  const Entry entry = GetItem(friendlyId);
  if (!entry) return 0;
  if (entry->IsStackable) return entry->Amount;
  ServerData* mirror = Mirror();
  const InventoryItemProperties* record = mirror ? InstanceRecord(mirror->Player, friendlyId) : nullptr;
  return record ? static_cast<int>(InstanceCount(*record)) : 0;
}

int InventoryHandler::ReduceInventoryItem(const std::string& friendlyId, int amount) {
  if (IsBlank(friendlyId)) return NOT_FOUND_AMOUNT;
  const Entry entry = GetItem(friendlyId);
  if (!entry) {
    engine::Log::Error("[InventoryHandler] Trying to reduce item " + friendlyId +
                       ", but it is not in the inventory!");
    return NOT_FOUND_AMOUNT;
  }
  entry->DecreaseAmount(amount);
  const bool marked =
      std::find(_itemsMarkedForDeletion.begin(), _itemsMarkedForDeletion.end(), entry) != _itemsMarkedForDeletion.end();
  if (entry->Amount < 1 && !marked) _itemsMarkedForDeletion.push_back(entry);
  return entry->Amount;
}

void InventoryHandler::FlushInventory() {
  // An entry refilled since it was used up (a reward during the fight) is owned again and stays.
  for (const auto& entry : _itemsMarkedForDeletion)
    if (entry->Amount < 1) RemoveItem(entry, 1);
  _itemsMarkedForDeletion.clear();
}

bool InventoryHandler::HasNewItems() const { return !GetNewItems().empty(); }

std::vector<InventoryHandler::Entry> InventoryHandler::GetNewItems() const {
  std::vector<Entry> items;
  ServerData* mirror = Mirror();
  if (!mirror) return items;
  std::copy_if(InventoryItems.begin(), InventoryItems.end(), std::back_inserter(items),
               [&](const Entry& entry) { return entry && entry->ItemTemplate && IsNew(*entry, mirror->Player); });
  return items;
}

}  // namespace game
