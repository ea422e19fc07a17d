#pragma once
// The stat texts of a compare card (cool-down, magazine, damage, reload, ammunition); a stat the
// card's item does not have reads DEFAULT_STAT_TEXT.
#include <string>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"

namespace game {

class CompareScreenItemViewsHolder;

class CompareScrollviewWeaponHelper {
 public:
  void DetermineWeaponStats(CompareScreenItemViewsHolder& card, const InventoryItemInstance& item) const;
  static std::string DetermineCooldown(const InventoryItemInstance& item);
  static std::string DetermineMagStat(const InventoryItemInstance& item);
  static std::string DetermineDamage(const InventoryItemInstance& item);
  static std::string DetermineReload(const InventoryItemInstance& item);
  static std::string DetermineAmmo(const InventoryItemInstance& item);
};

class CompareScrollviewOutfitHelper {
 public:
  void DetermineOutfitStats(CompareScreenItemViewsHolder& card, const InventoryItemInstance& item) const;
  static std::string DetermineOutfitDefense(const InventoryItemInstance& item);
};

}  // namespace game
