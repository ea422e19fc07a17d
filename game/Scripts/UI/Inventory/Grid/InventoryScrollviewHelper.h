#pragma once
// What a cell of the inventory grid shows for its entry.
#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "Scripts/UI/Inventory/Grid/InventoryItemParams.h"
#include "Scripts/UI/Inventory/Grid/InventoryItemViewsHolder.h"

namespace game {

class InventoryScrollviewHelper {
 public:
  static constexpr double SPACE_SLOT_ENABLE_THRESHOLD = 0.99;

  // isLast: the entry is the list's last, the only one whose add-slots button works.
  void UpdateCell(InventoryItemViewsHolder& cell, const InventoryItemInstance& entry, bool isLast,
                  const InventoryItemParams& params) const;
  // Whether the increase-space control shows: the items do not fit in the view.
  static bool ItemsOverflow(float viewportHeight, float contentHeight);
};

}  // namespace game
