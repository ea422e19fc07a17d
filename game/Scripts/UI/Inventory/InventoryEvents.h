#pragma once
// The event hub of the inventory screen: its parts (type display, sort and filter panel, search
// bar, item-info dispatch) raise these instead of calling each other, and the screen, the search
// bar and the item-info handler listen while they are enabled. A raiser does nothing when nobody
// listens.
#include <optional>
#include <string>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/UI/Inventory/InventoryItemList.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace game {

class InventoryButtonMain;

struct InventoryEvents {
  using ButtonRef = engine::Ref<InventoryButtonMain>;  // empty for a whole tab

  static engine::Event<bool>& OnAmmoBarShown();
  static engine::Event<const std::string&>& OnInventorySizeChanged();
  static engine::Event<const InventoryItemList&>& OnItemListChanged();
  static engine::Event<const InventoryItemList&>& OnItemCountCheck();
  static engine::Event<InventoryItemType, const ButtonRef&>& OnItemTypeShown();
  // The filter flag: true a type filter's result, false a re-sorted list, none a list to be shown
  // newest first without becoming the current list.
  static engine::Event<const InventoryItemList&, std::optional<bool>>& OnItemsShown();
  static engine::Event<InventoryItemType, bool>& OnInventoryItemsFiltered();
  static engine::Event<const ButtonRef&>& OnActiveButtonScriptChanged();
  static engine::Event<InventoryItemType>& OnActiveItemTypeChanged();
  static engine::Event<>& OnSearchBarReset();
  static engine::Event<>& OnPreFightEquip();

  static void OnAmmoBarShownInvoke(bool show);
  static void OnInventorySizeChangedInvoke(const std::string& text);
  static void OnItemListChangedInvoke(const InventoryItemList& list);
  static void OnItemCountCheckInvoke(const InventoryItemList& list);
  static void OnItemTypeShownInvoke(InventoryItemType type, const ButtonRef& button);
  static void OnItemsShownInvoke(const InventoryItemList& list, std::optional<bool> filter = std::nullopt);
  static void OnInventoryItemsFilteredInvoke(InventoryItemType type, bool wholeTab);
  static void OnActiveButtonScriptChangedInvoke(const ButtonRef& button);
  static void OnActiveItemTypeChangedInvoke(InventoryItemType type);
  static void OnSearchBarResetInvoke();
  static void OnPreFightEquipInvoke();
};

}  // namespace game
