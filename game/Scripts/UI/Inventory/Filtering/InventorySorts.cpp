/*
 * Orders and narrows inventory lists for display, handing back a list and leaving the entries
 * themselves unchanged. The sorts by time, wear and damage supply only a key and share SortByKey,
 * while the alphabetical sort has its own comparison because it needs two titles at once. The
 * filters copy matching entries into a new list in their old order. Each path ends in the same
 * optional FavouritesFirst pass, which must come last to override the order before it. For
 * stackable items the marks and times come from LocalDataStorage, for others from the entry's
 * instance record.
 */
#include "Scripts/UI/Inventory/Filtering/InventorySorts.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Scriptables/Items/OutfitItem.h"
#include "Scripts/Scriptables/Items/ShieldItem.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "Scripts/Scriptables/Items/WeaponItem.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace game {

namespace {

// Gives null when the entry has no item, the storage or its server data is not there, or no sizes
// are loaded. Callers read null as "no mark" or "no time known", so they work before the data
// arrives.
const StackableItemSpaceSize* StackableSpace(const InventoryItemInstance& entry) {
  if (!entry.ItemTemplate) return nullptr;
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData) return nullptr;
  const auto& sizes = storage->ServerData->Player.InventorySizes();
  return sizes ? sizes->GetStackableItemSpaceSize(entry.ItemTemplate->FriendlyID) : nullptr;
}

// Sorts by a key that only some entries have: those first, by key in the direction asked, then the
// other items, then the empty slots, each group in its order before.
template <class Key>
InventoryItemList SortByKey(InventoryItemList list, bool descending, bool favourite, Key key) {
  // Lower group numbers come first. The key is worked out again for each comparison, so it must
  // give the same answer for an entry throughout one sort.
  auto group = [&](const InventoryItemInstance& entry) {
    if (IsEmptySlot(entry)) return 2;
    return key(entry) ? 0 : 1;
  };
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    const int ga = group(*a);
    const int gb = group(*b);
    // Groups are compared before the direction is looked at, so descending never brings empty
    // slots or items without a key to the front.
    if (ga != gb) return ga < gb;
    if (ga != 0) return false;
    const auto ka = *key(*a);
    const auto kb = *key(*b);
    // Descending swaps the operands instead of negating the result: equal keys then give false
    // both ways, which std::stable_sort requires and which keeps ties in their old order.
    return descending ? kb < ka : ka < kb;
  });
  // The partition keeps the key order inside both halves: damages 50, 40, 30 with 40 and 30
  // favourite become 40, 30, 50.
  return favourite ? FavouritesFirst(std::move(list)) : list;
}

}  // namespace

bool IsFavourite(const InventoryItemInstance& entry) {
  if (!entry.ItemTemplate) return false;
  if (entry.IsStackable) {
    const auto* space = StackableSpace(entry);
    return space && space->Favourite;
  }
  return entry.ItemInstanceProperty && entry.ItemInstanceProperty->Favourite;
}

bool IsNewItem(const InventoryItemInstance& entry) {
  if (!entry.ItemTemplate) return false;
  if (entry.IsStackable) {
    const auto* space = StackableSpace(entry);
    return space && space->NewItem;
  }
  return entry.ItemInstanceProperty && entry.ItemInstanceProperty->NewInstance;
}

InventoryItemList FavouritesFirst(InventoryItemList list) {
  std::stable_partition(list.begin(), list.end(), [](const auto& entry) { return IsFavourite(*entry); });
  return list;
}

InventoryItemList SortByNew::Sort(InventoryItemList list, bool descending, bool favourite) {
  if (list.empty()) {
    engine::Log::Error("[SortByNew] - unsorted items list is null or empty");
    return list;
  }
  // Read once for the whole sort, so that all items without a known time share one key and the
  // comparisons stay consistent.
  const auto now = engine::Time::UtcNow();
  return SortByKey(std::move(list), descending, favourite, [now](const InventoryItemInstance& entry) {
    // Every item has a time; only empty slots have none and go last.
    std::optional<std::int64_t> ticks;
    if (!entry.ItemTemplate) return ticks;
    // An item whose space or record is missing counts as obtained now, which puts it among the
    // newest.
    auto time = now;
    if (entry.IsStackable) {
      if (const auto* space = StackableSpace(entry)) time = space->TimeObtained;
    } else if (entry.ItemInstanceProperty) {
      time = entry.ItemInstanceProperty->TimeObtained;
    }
    ticks = time.time_since_epoch().count();
    return ticks;
  });
}

InventoryItemList SortByUsed::Sort(InventoryItemList list, bool descending, bool favourite) {
  return SortByKey(std::move(list), descending, favourite, [](const InventoryItemInstance& entry) {
    std::optional<double> ratio;
    const ItemBase* definition = entry.ItemTemplate.get();
    if (!definition || !entry.ItemInstanceProperty) return ratio;
    float maximum = 0;
    // Tested before WeaponItem, so a throwable that is also a weapon still gets no ratio.
    if (dynamic_cast<const ThrowableItem*>(definition)) return ratio;
    if (const auto* weapon = dynamic_cast<const WeaponItem*>(definition)) maximum = weapon->MaxDurability;
    else if (const auto* shield = dynamic_cast<const ShieldItem*>(definition)) maximum = shield->MaxDurability;
    else if (const auto* outfit = dynamic_cast<const OutfitItem*>(definition)) maximum = outfit->MaxDurability;
    // Without a maximum there is no ratio; such an item goes with the unrated ones.
    if (maximum <= 0) return ratio;
    // Durability 30 of 120 gives 0.25 and 50 of 100 gives 0.5, so ascending order puts the more
    // worn item first whatever the absolute values.
    ratio = static_cast<double>(entry.ItemInstanceProperty->Durability) / maximum;
    return ratio;
  });
}

InventoryItemList SortByDamage::Sort(InventoryItemList list, bool descending, bool favourite) {
  return SortByKey(std::move(list), descending, favourite, [](const InventoryItemInstance& entry) {
    std::optional<float> damage;
    if (const auto* weapon = dynamic_cast<const WeaponItem*>(entry.ItemTemplate.get())) damage = weapon->Damage;
    return damage;
  });
}

// "apple" comes before "Banana" because B is folded to b, and "Gun" before "Gunner" because the
// shorter of two matching titles wins. "Axe" and "axe" tie on both tests, so the plain byte
// comparison puts "Axe" first and the order never depends on the input. The bytes are taken as
// unsigned so that non-ASCII ones sort after ASCII.
bool SortByAlphabet::Less(const std::string& a, const std::string& b) {
  const auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; };
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char ca = fold(static_cast<unsigned char>(a[i]));
    const unsigned char cb = fold(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

InventoryItemList SortByAlphabet::Sort(InventoryItemList list, bool descending, bool favourite) {
  std::stable_sort(list.begin(), list.end(), [descending](const auto& a, const auto& b) {
    const bool emptyA = IsEmptySlot(*a);
    const bool emptyB = IsEmptySlot(*b);
    if (emptyA != emptyB) return emptyB;
    if (emptyA) return false;
    // The titles are read without a null check, so this relies on the empty-slot tests above
    // having dealt with entries that have no template.
    const auto& ta = a->ItemTemplate->Title.Neutral;
    const auto& tb = b->ItemTemplate->Title.Neutral;
    return descending ? Less(tb, ta) : Less(ta, tb);
  });
  return favourite ? FavouritesFirst(std::move(list)) : list;
}

InventoryItemList FilterByDamageType::Filter(const InventoryItemList& list, DamageType type, bool favourite) {
  InventoryItemList kept;
  for (const auto& entry : list) {
    // A dynamic_cast of a null pointer gives null, so empty slots drop out here together with
    // items that are not weapons. The other filters rely on this too.
    const auto* weapon = dynamic_cast<const WeaponItem*>(entry->ItemTemplate.get());
    // A weapon with no damage types is dropped even for None, unlike in the BasicDamageType
    // overload, where None keeps every weapon.
    if (!weapon || weapon->DamageTypes.empty()) continue;
    if (type == DamageType::None ||
        std::find(weapon->DamageTypes.begin(), weapon->DamageTypes.end(), type) != weapon->DamageTypes.end())
      kept.push_back(entry);
  }
  return favourite ? FavouritesFirst(std::move(kept)) : kept;
}

InventoryItemList FilterByDamageType::Filter(const InventoryItemList& list, BasicDamageType type, bool favourite) {
  InventoryItemList kept;
  for (const auto& entry : list) {
    const auto* weapon = dynamic_cast<const WeaponItem*>(entry->ItemTemplate.get());
    if (weapon && (type == BasicDamageType::None || weapon->BasicDamageType == type)) kept.push_back(entry);
  }
  return favourite ? FavouritesFirst(std::move(kept)) : kept;
}

InventoryItemList FilterByOutfitType::Filter(const InventoryItemList& list, OutfitType type, bool favourite) {
  InventoryItemList kept;
  for (const auto& entry : list) {
    const auto* outfit = dynamic_cast<const OutfitItem*>(entry->ItemTemplate.get());
    if (outfit && (type == OutfitType::None || outfit->OutfitType == type)) kept.push_back(entry);
  }
  return favourite ? FavouritesFirst(std::move(kept)) : kept;
}

}  // namespace game
