/*
 * Builds a player's inventory directly in the shared local data, so that screens and sorts can run
 * on known items. A definition is made first; owning it then writes both the player's record or
 * stackable space and the entry in the inventory list, which have to agree. All helpers work on
 * the single LocalDataStorage instance, so the engine must be booted and the data cleared before
 * anything is added. The fixture at the end does this in its constructor, and derived fixtures can
 * add items in theirs.
 */
#pragma once
// Inventory entries made in code: definitions of each kind with a few stats, instance entries with
// their records, stacks with their stackable spaces, all put into the data mirror's inventory.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Scriptables/Items/MeleeItem.h"
#include "Scripts/Scriptables/Items/OutfitItem.h"
#include "Scripts/Scriptables/Items/PotionItem.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/Scriptables/Items/ShieldItem.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "Scripts/UI/Inventory/InventoryItemList.h"
#include "helpers/EngineTest.h"

struct InventoryItemsMaker {
  using Entry = std::shared_ptr<game::InventoryItemInstance>;

  // Empty instances and sizes in the data mirror.
  static void ClearInventoryData() {
    // Empty vectors are passed, not absent values: SetSlots, Own and OwnStack dereference these
    // lists and append to them without a check.
    Player().SetInventorySizes(game::PlayerInventorySizes({std::vector<game::InventoryTypeConstraint>{}},
                                                          std::vector<game::StackableItemSpaceSize>{}));
    Player().SetInventoryInstances(game::PlayerInventoryInstances{std::vector<game::InventoryItemProperties>{}});
  }
  static void SetSlots(game::InventoryItemType type, int max) {
    // Appends a constraint from 0 to max without looking for an earlier one of the same type, so
    // call it once for each type.
    auto& sizes = *Player().InventorySizes()->InventoryTypeSizes;
    sizes.push_back({type, game::SizeConstrainsInt(0, max), std::nullopt});
  }

  static game::ServerData& Mirror() { return *game::LocalDataStorage::Instance()->ServerData; }
  static game::PlayerData& Player() { return Mirror().Player; }

  template <class Definition>
  static std::shared_ptr<Definition> Define(const std::string& friendlyId, game::CatalogItemType catalog,
                                            game::InventoryItemType type) {
    auto definition = std::make_shared<Definition>();
    definition->FriendlyID = friendlyId;
    // The title equals the friendly id, so an order by name can be read straight from the ids that
    // Names writes.
    definition->Title.Neutral = friendlyId;
    definition->CatalogItemType = catalog;
    definition->InventoryItemType = type;
    return definition;
  }

  // An owned instance with its record in the player's data; times are seconds after an epoch.
  static Entry Own(const std::shared_ptr<game::ItemBase>& definition, int instanceId, int obtainedSecond = 0,
            bool favourite = false, bool isNew = false, float durability = 0) {
    // One record is handed to both the player's data and the entry, so the two describe the same
    // instance.
    auto record = std::make_shared<game::ItemInstanceProperty>();
    record->InstanceID = instanceId;
    record->Favourite = favourite;
    record->NewInstance = isNew;
    record->Durability = durability;
    record->TimeObtained = engine::UtcTime(std::chrono::seconds(obtainedSecond));
    auto& items = *Player().InventoryInstances()->Items;
    // Instances are grouped by friendly id: the first gun creates the group and a second joins it.
    // The pointer is taken again after push_back because the vector may have moved its elements.
    auto* kind = Player().InventoryInstances()->GetItemRecord(definition->FriendlyID);
    if (!kind) {
      items.push_back({definition->FriendlyID, std::vector<std::shared_ptr<game::ItemInstanceProperty>>{}});
      kind = &items.back();
    }
    kind->Instances->push_back(record);
    auto entry = std::make_shared<game::InventoryItemInstance>(false, definition, 1, instanceId, record);
    Mirror().Inventory->InventoryItems.push_back(entry);
    return entry;
  }
  // A stack with its stackable space.
  static Entry OwnStack(const std::shared_ptr<game::ItemBase>& definition, int amount, int obtainedSecond = 0,
                 bool favourite = false, bool isNew = false) {
    Player().InventorySizes()->StackablesSpaces->push_back(
        {definition->FriendlyID, amount, 99, isNew, favourite, engine::UtcTime(std::chrono::seconds(obtainedSecond))});
    // A stack has an amount but no instance id or record; its times and marks are in the stackable
    // space added above.
    auto entry = std::make_shared<game::InventoryItemInstance>(true, definition, amount);
    Mirror().Inventory->InventoryItems.push_back(entry);
    return entry;
  }

  // Instance 1 of "gun" becomes "gun#1", a potion stack just "potion", and an entry without a
  // definition "-", which is how empty slots show in expected lists.
  static std::vector<std::string> Names(const game::InventoryItemList& list) {
    std::vector<std::string> names;
    for (const auto& entry : list)
      names.push_back(entry->ItemTemplate ? entry->ItemTemplate->FriendlyID + (entry->IsStackable ? "" : "#" + std::to_string(entry->InstanceId)) : "-");
    return names;
  }
};

class InventoryScreenTestItems : public EngineTest, public InventoryItemsMaker {
 protected:
  InventoryScreenTestItems() {
    // Booting comes first because clearing already goes through the storage instance.
    BootEmpty();
    ClearInventoryData();
  }
};
