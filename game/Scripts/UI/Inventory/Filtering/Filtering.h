#pragma once
// The sort and filter panel's logic: the list that sorts and filters start from, the option the
// player picked, the direction and the favourites-first switch. Results reach the grid through
// InventoryEvents.OnItemsShown: a sort's result becomes the current list, a filter's does not, so
// each type choice filters the same list.
#include <optional>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/UI/Inventory/Filtering/SortType.h"
#include "Scripts/UI/Inventory/InventoryItemList.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class FilterElements;
class SortByElements;

class Filtering : public engine::Component {
 public:
  // Designer-set: the option buttons and the secondary controls (arrows, type choosers); the panel
  // works without them.
  engine::Ref<game::FilterElements> _filterElements;
  engine::Ref<game::SortByElements> _sortByElements;

  // One option of the panel and the item types it is offered for (designer-set, in order).
  struct Option {
    SortType Type = SortType::None;
    std::vector<InventoryItemType> ItemTypes;
  };
  std::vector<Option> _types;
  std::vector<InventoryItemType> _weaponTypes;  // the whole weapons tab's types
  std::vector<InventoryItemType> _itemTypes;    // the whole items tab's types

  SortType CurrentSortType = SortType::None;
  bool IsCurrentlyDescending = false;

  void Init(const InventoryItemList& list, const std::vector<InventoryItemType>& itemTypes, bool wholeWeaponsTab,
            bool wholeItemsTab);
  // None for the options that are not sorts (None, DamageType, OutfitType, Favourite): the caller
  // keeps the list it shows.
  std::optional<InventoryItemList> GetSortedItems(SortType type, bool descending, const InventoryItemList& list);
  void Reset();
  void Hide();
  // The player picked an option (Favourite flips the favourites-first switch).
  void SelectType(SortType type);
  void OnSortTypeChanged(SortType type, bool descending);
  void Sort(bool descending);
  void Filter(BasicDamageType type);
  void Filter(DamageType type);
  void Filter(OutfitType type);

  bool Favourite() const { return _favourite; }
  SortType SelectedSortType() const { return _selected; }
  const std::vector<SortType>& ShownOptions() const { return _shown; }
  const InventoryItemList& CurrentItems() const { return _currentItems; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetInitSort();
  void ShowOptions();

  InventoryItemList _currentItems;
  bool _favourite = true;
  SortType _selected = SortType::None;
  std::vector<SortType> _shown;
};

}  // namespace game
