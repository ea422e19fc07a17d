#pragma once
// The sorts and filters of the sort and filter panel. Every sort is stable and keeps empty slots
// last; with the favourite option a last stable pass puts favourite items first (empty slots are
// never favourites, so they stay last).
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/UI/Inventory/InventoryItemList.h"

namespace game {

// A stack whose stackable space has the mark, or an instance whose record has it.
bool IsFavourite(const InventoryItemInstance& entry);
// Whether the entry carries a new mark (its stackable space's, or its instance record's).
bool IsNewItem(const InventoryItemInstance& entry);
InventoryItemList FavouritesFirst(InventoryItemList list);

struct SortByNew {
  // By obtained time, newest first when descending.
  static InventoryItemList Sort(InventoryItemList list, bool descending, bool favourite);
};
struct SortByUsed {
  // By durability over its maximum, for weapons other than throwables, shields and outfits; the
  // rest after them.
  static InventoryItemList Sort(InventoryItemList list, bool descending, bool favourite);
};
struct SortByDamage {
  // By the definition's damage for weapons; shields and items after them.
  static InventoryItemList Sort(InventoryItemList list, bool descending, bool favourite);
};
struct SortByAlphabet {
  // By neutral title, A to Z unless descending. The order is the same on every device: ASCII
  // letters compare without case, every other character by its Unicode code point (UTF-8 byte
  // order), and titles equal that way by their bytes.
  static InventoryItemList Sort(InventoryItemList list, bool descending, bool favourite);
  static bool Less(const std::string& a, const std::string& b);
};
struct FilterByDamageType {
  // Weapons whose damage types hold the type (any weapon with damage types for None).
  static InventoryItemList Filter(const InventoryItemList& list, DamageType type, bool favourite);
  // Weapons of that basic damage type (every weapon for None); shields are not weapons here.
  static InventoryItemList Filter(const InventoryItemList& list, BasicDamageType type, bool favourite);
};
struct FilterByOutfitType {
  // Outfits of that type (every outfit for None).
  static InventoryItemList Filter(const InventoryItemList& list, OutfitType type, bool favourite);
};

}  // namespace game
