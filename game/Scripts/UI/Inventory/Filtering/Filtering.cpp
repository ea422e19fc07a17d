#include "Scripts/UI/Inventory/Filtering/Filtering.h"

#include <algorithm>

#include "Scripts/UI/Inventory/Filtering/Controls/FilterElements.h"
#include "Scripts/UI/Inventory/Filtering/Controls/SortByElements.h"
#include "Scripts/UI/Inventory/Filtering/InventorySorts.h"
#include "Scripts/UI/Inventory/InventoryEvents.h"
#include "engine/GameObject.h"

namespace game {

namespace {

bool DefaultDescending(SortType type) { return type != SortType::Alphabet; }

bool AnyOf(const std::vector<InventoryItemType>& types, const std::vector<InventoryItemType>& chosen) {
  return std::any_of(types.begin(), types.end(),
                     [&](InventoryItemType t) { return std::find(chosen.begin(), chosen.end(), t) != chosen.end(); });
}

}  // namespace

void Filtering::OnEnable() {
  if (_filterElements) ListenWhileEnabled(_filterElements->OnOptionPicked.Subscribe(this, &Filtering::SelectType));
  if (_sortByElements) {
    ListenWhileEnabled(_sortByElements->OnSortingArrowsChanged.Subscribe(this, &Filtering::Sort));
    _sortByElements->OnSortingDamageTypeChanged.Add(this, static_cast<void (Filtering::*)(DamageType)>(&Filtering::Filter));
    _sortByElements->OnSortingBasicDamageTypeChanged.Add(this, static_cast<void (Filtering::*)(BasicDamageType)>(&Filtering::Filter));
    _sortByElements->OnSortingOutfitTypeChanged.Add(this, static_cast<void (Filtering::*)(OutfitType)>(&Filtering::Filter));
  }
}

void Filtering::OnDisable() {
  if (_sortByElements) {
    _sortByElements->OnSortingDamageTypeChanged.Remove(this, static_cast<void (Filtering::*)(DamageType)>(&Filtering::Filter));
    _sortByElements->OnSortingBasicDamageTypeChanged.Remove(this, static_cast<void (Filtering::*)(BasicDamageType)>(&Filtering::Filter));
    _sortByElements->OnSortingOutfitTypeChanged.Remove(this, static_cast<void (Filtering::*)(OutfitType)>(&Filtering::Filter));
  }
}

void Filtering::ShowOptions() {
  if (_filterElements) _filterElements->Show(_shown, _selected, _favourite);
}

void Filtering::Init(const InventoryItemList& list, const std::vector<InventoryItemType>& itemTypes,
                     bool wholeWeaponsTab, bool wholeItemsTab) {
  _currentItems = list;
  const bool every = std::find(itemTypes.begin(), itemTypes.end(), InventoryItemType::None) != itemTypes.end();
  const auto& chosen = wholeItemsTab ? _itemTypes : wholeWeaponsTab ? _weaponTypes : itemTypes;
  _shown.clear();
  for (const auto& option : _types)
    if (option.Type == SortType::Favourite || (!wholeItemsTab && !wholeWeaponsTab && every) ||
        AnyOf(option.ItemTypes, chosen))
      _shown.push_back(option.Type);
  SetInitSort();
  ShowOptions();
  OnSortTypeChanged(_selected, DefaultDescending(_selected));
}

void Filtering::SetInitSort() {
  // The first option of the designer's order, as long as it is offered for these items.
  _selected = SortType::None;
  if (!_types.empty() && std::find(_shown.begin(), _shown.end(), _types.front().Type) != _shown.end())
    _selected = _types.front().Type;
  else
    for (auto type : _shown)
      if (type != SortType::Favourite) {
        _selected = type;
        break;
      }
}

std::optional<InventoryItemList> Filtering::GetSortedItems(SortType type, bool descending,
                                                           const InventoryItemList& list) {
  IsCurrentlyDescending = descending;
  switch (type) {
    case SortType::New:
      return SortByNew::Sort(list, descending, _favourite);
    case SortType::Crafted:
      return list;
    case SortType::Used:
      return SortByUsed::Sort(list, descending, _favourite);
    case SortType::Damage:
      return SortByDamage::Sort(list, descending, _favourite);
    case SortType::Alphabet:
      return SortByAlphabet::Sort(list, descending, _favourite);
    default:
      return std::nullopt;
  }
}

void Filtering::Reset() {
  _currentItems.clear();
  CurrentSortType = SortType::None;
  SetInitSort();
  ShowOptions();
  if (_sortByElements) _sortByElements->Reset();
}

void Filtering::Hide() { gameObject().SetActive(false); }

void Filtering::SelectType(SortType type) {
  if (type == SortType::Favourite) {
    _favourite = !_favourite;
  } else {
    if (type == _selected) return;
    _selected = type;
  }
  ShowOptions();
  OnSortTypeChanged(_selected, DefaultDescending(_selected));
}

void Filtering::OnSortTypeChanged(SortType type, bool descending) {
  if (type != SortType::Favourite) CurrentSortType = type;
  if (_sortByElements) _sortByElements->SortBy(type);
  switch (type) {
    case SortType::DamageType:
      Filter(BasicDamageType::None);
      break;
    case SortType::OutfitType:
      Filter(OutfitType::None);
      break;
    case SortType::New:
    case SortType::Crafted:
    case SortType::Used:
    case SortType::Damage:
    case SortType::Alphabet:
      Sort(descending);
      break;
    default:
      break;
  }
}

void Filtering::Sort(bool descending) {
  IsCurrentlyDescending = descending;
  // An option that is no sort leaves the list as it is shown.
  if (auto sorted = GetSortedItems(_selected, descending, _currentItems)) _currentItems = std::move(*sorted);
  InventoryEvents::OnItemsShownInvoke(_currentItems, false);
}

void Filtering::Filter(BasicDamageType type) {
  InventoryEvents::OnItemsShownInvoke(FilterByDamageType::Filter(_currentItems, type, _favourite), true);
}

void Filtering::Filter(DamageType type) {
  InventoryEvents::OnItemsShownInvoke(FilterByDamageType::Filter(_currentItems, type, _favourite), true);
}

void Filtering::Filter(OutfitType type) {
  InventoryEvents::OnItemsShownInvoke(FilterByOutfitType::Filter(_currentItems, type, _favourite), true);
}

}  // namespace game
