#pragma once
// Lists the items that the fight destroyed, one slot each, when the backend's answer to the end
// report names any.
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/UI/Extentions/Widgets/InventoryItemSlot.h"
#include "Scripts/UI/Popups/Popup.h"
#include "engine/Template.h"

namespace game {

class DestroyedItemPopup : public Popup {
 public:
  // Designer-set.
  engine::Ref<engine::GameObject> _scrollContentTransform;
  engine::Template _itemIconPrefab;

  void SetItemInfo(const std::vector<ItemInfo>& items);
  void Hide() override;
  const std::vector<engine::Ref<InventoryItemSlot>>& DeletedItems() const { return _deletedItems; }

  static constexpr const char* TEMPLATE_NAME = "DestroyedItemPopup";
  static engine::Template CreateTemplate();
  static engine::Template SlotTemplate();

 private:
  std::vector<engine::Ref<InventoryItemSlot>> _deletedItems;
};

}  // namespace game
