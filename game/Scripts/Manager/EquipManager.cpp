#include "Scripts/Manager/EquipManager.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "engine/Log.h"

namespace game {

namespace {

int InstanceIdOf(const InventoryItemInstance& item) {
  return item.ItemInstanceProperty ? item.ItemInstanceProperty->InstanceID : 0;
}

bool Names(const EquippedItemData& entry, const InventoryItemInstance& item) {
  return item.ItemTemplate && entry.FriendlyId == item.ItemTemplate->FriendlyID && entry.InstanceId == InstanceIdOf(item);
}

InventoryHandler* Inventory() {
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData || !storage->ServerData->Inventory) return nullptr;
  return storage->ServerData->Inventory.Get();
}

EquippedItemTypes* Equipment() {
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData) return nullptr;
  auto& equipped = storage->ServerData->Player.EquippedItems();
  return equipped ? &*equipped : nullptr;
}

}  // namespace

void EquipManager::OnEnable() {
  ListenWhileEnabled(GameplayEvents::OnItemEquipped().Subscribe(this, &EquipManager::EquipItem));
  ListenWhileEnabled(GameplayEvents::OnInventoryOpened().Subscribe(this, &EquipManager::MarkEquippedItems));
}

EquippedItemType* EquipManager::SelectRelevantItemList(const InventoryItemInstance& item) {
  auto* equipment = Equipment();
  if (!equipment || !item.ItemTemplate) return nullptr;
  std::optional<EquippedItemType>* group = nullptr;
  switch (item.ItemTemplate->InventoryItemType) {
    case InventoryItemType::Projectile:
    case InventoryItemType::Chargeable:
    case InventoryItemType::Melee:
      group = &equipment->EquippedWeapons;
      break;
    case InventoryItemType::Throwable:
    case InventoryItemType::Potion:
    case InventoryItemType::Resource:
      group = &equipment->EquippedItems;
      break;
    case InventoryItemType::Shield:
      group = &equipment->EquippedShields;
      break;
    case InventoryItemType::Outfit:
      group = &equipment->EquippedOutfits;
      break;
    default:
      return nullptr;
  }
  if (!*group) return nullptr;
  if (!(*group)->EquippedItemData) (*group)->EquippedItemData.emplace();
  return &**group;
}

void EquipManager::EquipItem(InventoryItemInstance& item, std::optional<int> slotIndex,
                             const GameplayEvents::EquipCallback& callback) {
  EquippedItemType* group = SelectRelevantItemList(item);
  if (!group || group->MaxAmount <= 0) {
    engine::Log::Warning("[EquipManager] No equipment slot takes " +
                         (item.ItemTemplate ? item.ItemTemplate->FriendlyID : std::string("an empty slot")));
    return;
  }
  auto& list = *group->EquippedItemData;
  const EquippedItemData entry(item.ItemTemplate->FriendlyID, InstanceIdOf(item));
  if (slotIndex) {
    const int index = std::max(0, *slotIndex);
    if (index < static_cast<int>(list.size())) {
      UnequipItem(*group, index);
      item.IsEquipped = true;
      list[static_cast<std::size_t>(index)] = entry;
    } else {
      // Past the end the item is added once, and only while the group has a free slot.
      const bool listed = std::any_of(list.begin(), list.end(), [&](const auto& e) { return Names(e, item); });
      if (!listed) {
        if (static_cast<int>(list.size()) >= group->MaxAmount) {
          engine::Log::Warning("[EquipManager] Every slot of the group is taken; " + entry.FriendlyId +
                               " is not equipped");
          return;
        }
        list.push_back(entry);
      }
      item.IsEquipped = true;
    }
  } else {
    if (_lastEquippedSlot >= group->MaxAmount) _lastEquippedSlot = 0;
    if (static_cast<int>(list.size()) < group->MaxAmount) {
      _lastEquippedSlot = static_cast<int>(list.size());
    } else {
      UnequipItem(*group, _lastEquippedSlot);
      list.erase(list.begin() + _lastEquippedSlot);
    }
    item.IsEquipped = true;
    list.insert(list.begin() + _lastEquippedSlot, entry);
    _lastEquippedSlot = (_lastEquippedSlot + 1) % group->MaxAmount;
  }
  MarkEquippedItemType(*group);
  if (callback) callback();
}

EquippedItemData EquipManager::UnequipItem(EquippedItemType& group, int slotIndex) {
  const EquippedItemData entry = (*group.EquippedItemData)[static_cast<std::size_t>(slotIndex)];
  if (auto* inventory = Inventory())
    for (const auto& item : inventory->InventoryItems)
      if (item && Names(entry, *item)) {
        item->IsEquipped = false;
        break;
      }
  return entry;
}

void EquipManager::MarkEquippedItemType(const EquippedItemType& group) {
  if (!group.EquippedItemData || group.EquippedItemData->empty()) return;
  auto* inventory = Inventory();
  if (!inventory) return;
  for (const auto& item : inventory->InventoryItems) {
    if (!item) continue;
    const auto& list = *group.EquippedItemData;
    if (std::any_of(list.begin(), list.end(), [&](const auto& e) { return Names(e, *item); })) item->IsEquipped = true;
  }
}

void EquipManager::MarkEquippedItems(InventoryScreen& /*screen*/) {
  auto* equipment = Equipment();
  if (!equipment) return;
  for (auto* group : {&equipment->EquippedWeapons, &equipment->EquippedItems, &equipment->EquippedShields,
                      &equipment->EquippedOutfits})
    if (*group) MarkEquippedItemType(**group);
}

}  // namespace game
