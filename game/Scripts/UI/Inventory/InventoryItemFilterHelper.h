#pragma once
// Which items the inventory grid shows and how many cells it has: showing a type or a whole tab,
// building its list, the count label and the empty slots up to the type's slot limit, and showing
// a given list (a search, sort or filter result).
#include <optional>
#include <string>

#include "Scripts/Core/Data/TitleData/DefaultInventorySizes.h"
#include "Scripts/UI/Inventory/InventoryProperties.h"

namespace game {

class InventoryScreen;

struct InventoryItemFilterHelper {
  static void ShowItemType(InventoryScreen& screen, InventoryItemType type, const ButtonRef& button, AmmoType ammo);
  static void FilterInventoryItems(InventoryScreen& screen, InventoryItemType type, bool wholeTab, AmmoType ammo);
  static bool IsSuitableItem(const InventoryItemInstance& item, InventoryItemType type, bool wholeTab, AmmoType ammo);
  // Raises the count label's text and pads the list with empty slots up to the type's limit.
  static InventoryItemList& GetFreeSpaceSlots(InventoryItemType type, bool wholeTab, InventoryItemList& list);
  static std::optional<InventoryTypeConstraint> UpdateInventorySize(InventoryItemType type, float count, bool wholeTab);
  static void ShowItems(InventoryScreen& screen, InventoryItemList list, std::optional<bool> filter);
  static void CheckItemCount(InventoryScreen& screen, const InventoryItemList& list);
  // Exactly one weapon type button or exactly one item type button can be pressed.
  static bool IsOnlyOneButtonOnScreen(const std::vector<ButtonRef>& weaponButtons, const std::vector<ButtonRef>& itemButtons);
  static void EnableButtonMain(InventoryScreen& screen);
};

}  // namespace game
