#include "Scripts/UI/MapUI/PreFight/AlienPreFightPopUp.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"

namespace game {

namespace {

ServerData& Mirror() { return *LocalDataStorage::Instance()->ServerData; }

bool Matches(const InventoryItemInstance& item, const EquippedItemData& entry) {
  return item.ItemInstanceProperty && item.ItemTemplate && item.ItemInstanceProperty->InstanceID == entry.InstanceId &&
         item.ItemTemplate->FriendlyID == entry.FriendlyId;
}

}  // namespace

AlienPreFightPopUp::AlienPreFightPopUp() { SetDestroyOnClose(false); }

void AlienPreFightPopUp::Awake() {
  SimplePopup::Awake();
  if (!_gameCanvasController) _gameCanvasController = engine::FindObjectOfType<InGameCanvasController>();
}

std::vector<InventoryItemType> AlienPreFightPopUp::SelectRelevantItemTypes(const std::string& listName) {
  if (listName == LIST_WEAPON_SLOTS)
    return {InventoryItemType::Chargeable, InventoryItemType::Projectile, InventoryItemType::Melee};
  if (listName == LIST_SHIELD_SLOTS) return {InventoryItemType::Shield};
  if (listName == LIST_ITEM_SLOTS) return {InventoryItemType::Potion, InventoryItemType::Throwable};
  return {};
}

void AlienPreFightPopUp::OpenInventory(const std::string& listName, int slotIndex) {
  _clickedListName = listName;
  _clickedSlotIndex = slotIndex;
  if (!_gameCanvasController) _gameCanvasController = engine::FindObjectOfType<InGameCanvasController>();
  if (!_gameCanvasController) {
    engine::Log::Error("[AlienPreFightPopup] - No map canvas to open the inventory from");
    return;
  }
  _gameCanvasController->ShowInventory(SelectRelevantItemTypes(listName), slotIndex);
}

void AlienPreFightPopUp::ShowLoadout() {
  auto& equipped = Mirror().Player.EquippedItems();
  if (!equipped) equipped.emplace();
  ShowEquippedItemsInTransitionScreen(equipped->EquippedWeapons, _weaponSlots);
  ShowEquippedItemsInTransitionScreen(equipped->EquippedShields, _shieldSlots);
  ShowEquippedItemsInTransitionScreen(equipped->EquippedItems, _itemSlots);
}

void AlienPreFightPopUp::ShowEquippedItemsInTransitionScreen(std::optional<EquippedItemType>& group,
                                                             std::vector<engine::Ref<TransitionScreenSlot>>& slots) {
  for (const auto& slot : slots)
    if (slot) slot->ResetStats();
  if (!group || !group->EquippedItemData) return;
  auto& entries = *group->EquippedItemData;
  const auto& inventory = Mirror().Inventory;
  std::vector<std::size_t> dropped;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (static_cast<int>(i) > group->MaxAmount - 1) {
      dropped.push_back(i);
      continue;
    }
    InventoryHandler::Entry found;
    if (inventory)
      for (const auto& item : inventory->InventoryItems)
        if (item && Matches(*item, entries[i])) {
          found = item;
          break;
        }
    if (!found) {
      engine::Log::Warning("[AlienPreFightPopup] - Could not find relevant item instance");
      dropped.push_back(i);
      continue;
    }
    const auto empty = std::find_if(slots.begin(), slots.end(), [](const auto& s) { return s && s->IsEmpty; });
    if (empty != slots.end()) (*empty)->Init(found);
  }
  for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) entries.erase(entries.begin() + static_cast<long>(*it));
}

bool AlienPreFightPopUp::CanStartFight() {
  if (_weaponSlots.empty() || !_weaponSlots[0] || _weaponSlots[0]->IsEmpty) {
    SetErrorText(false, ERROR_TEXT_NO_WEAPON);
    return false;
  }
  const auto& inventory = Mirror().Inventory;
  for (const auto& slot : _weaponSlots) {
    if (!slot || slot->IsEmpty || !slot->ItemInstance) continue;
    const auto* projectile = dynamic_cast<const ProjectileItem*>(slot->ItemInstance->ItemTemplate.get());
    if (!projectile) continue;
    const std::string ammo = MatchAmmoTypeEnumToGameString(*projectile);
    const InventoryHandler::Entry item = inventory ? inventory->GetItem(ammo) : InventoryHandler::Entry{};
    bool passes = false;
    if (!item) {
      engine::Log::Warning("[AlienPreFightPopUp] - Cannot find instance of item: " + ammo);
    } else {
      const int count = inventory->GetInventoryItemCount(item->ItemTemplate ? item->ItemTemplate->FriendlyID : ammo);
      passes = count >= 1;
      if (!passes) engine::Log::Warning("[AlienPreFightPopUp] - Dont have enough amount: " + std::to_string(count));
    }
    if (!passes) {
      SetErrorText(false, ERROR_TEXT_NO_AMMO);
      return false;
    }
  }
  return true;
}

void AlienPreFightPopUp::SetErrorText(bool /*flag*/, const std::string& text) {
  if (!_errorPopup) return;
  _errorPopup->Show();
  _errorPopup->SetText(text);
}

std::string AlienPreFightPopUp::MatchAmmoTypeEnumToGameString(const ProjectileItem& weapon) {
  switch (weapon.AmmoType) {
    case AmmoType::Small_bore: return "ammo_small-bore";
    case AmmoType::Large_bore: return "ammo_large-bore";
    case AmmoType::Special: return "ammo_special";
    case AmmoType::Tank: return "ammo_tank";
    default: return "";
  }
}

}  // namespace game
