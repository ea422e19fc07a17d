/*
 * Feeds the virtual list from Data, the adapter's own list of shared entries. Each change to Data
 * is followed by NotifyDataChanged, since the list cannot see the change itself. The list asks for
 * holders through CreateHolder, has their taps wired in OnCellCreated and gets them filled in
 * BindCell, where itemIndex links a cell to its entry. Taps go back the same way, from the cell's
 * index to the entry and out through OnSlotClicked.
 */
#include "Scripts/UI/Inventory/Grid/InventoryGridAdapter.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace game {

void InventoryGridAdapter::Awake() {
  if (_list && _list->adapter() != this) _list->SetAdapter(this);
}

void InventoryGridAdapter::OnEnable() {
  // Each enabling starts from an empty list.
  Data.clear();
  if (!_list) return;
  // Re-adopting would drop the pooled cells, whose tap handlers name their holders.
  if (_list->adapter() != this) _list->SetAdapter(this);
  _list->NotifyDataChanged();
}

engine::Routine InventoryGridAdapter::RetrieveDataAndUpdate(InventoryItemList list) {
  // The list parameter is taken by value, so the coroutine still owns its entries after this wait.
  co_await engine::WaitForEndOfFrame{};
  OnDataRetrieved(list);
}

void InventoryGridAdapter::OnDataRetrieved(const InventoryItemList& list) {
  Data.assign(list.begin(), list.end());
  if (_list) _list->NotifyDataChanged();
  CheckContentSize();
}

void InventoryGridAdapter::AddItemsAtEnd(const InventoryItemList& items) {
  Data.insert(Data.end(), items.begin(), items.end());
  if (_list) _list->NotifyDataChanged();
  CheckContentSize();
}

void InventoryGridAdapter::RemoveItemsFrom(int index, int count) {
  const int size = static_cast<int>(Data.size());
  // The range is cut to what exists: with 10 entries, index 8 and count 5 remove the last 2. The
  // index is clamped first because the limit for count depends on it.
  index = std::clamp(index, 0, size);
  count = std::clamp(count, 0, size - index);
  Data.erase(Data.begin() + index, Data.begin() + index + count);
  if (_list) _list->NotifyDataChanged();
}

void InventoryGridAdapter::SetItems(const InventoryItemList& items) { OnDataRetrieved(items); }

void InventoryGridAdapter::CheckContentSize() {
  if (!_params.IncreaseSpace || !_list) return;
  _params.IncreaseSpace->SetActive(
      InventoryScrollviewHelper::ItemsOverflow(_list->viewportSize().y, _list->contentSize().y));
}

std::unique_ptr<ui::CellHolder> InventoryGridAdapter::CreateHolder() {
  return std::make_unique<InventoryItemViewsHolder>();
}

void InventoryGridAdapter::OnCellCreated(ui::CellHolder& holder) {
  // The cast holds because CreateHolder makes no other holder type.
  auto& cell = static_cast<InventoryItemViewsHolder&>(holder);
  // The holder lives as long as its cell, which the list keeps while this adapter is its adapter.
  if (cell.ItemImageButton) cell.ItemImageButton->onClick.Connect([this, &cell] { OnItemTapped(cell); }, this);
  // The add-slots button offers nothing yet.
}

void InventoryGridAdapter::OnItemTapped(InventoryItemViewsHolder& cell) {
  if (cell.itemIndex < 0 || cell.itemIndex >= static_cast<int>(Data.size())) return;
  // Hides the mark on this cell only; the entry's own flag is not touched here.
  if (cell.NewItem && cell.NewItem->enabled()) cell.NewItem->SetEnabled(false);
  // A copy of the shared pointer, so the entry stays alive even if a handler of the event replaces
  // Data.
  auto entry = Data[static_cast<std::size_t>(cell.itemIndex)];
  OnSlotClicked.Invoke(*entry);
}

void InventoryGridAdapter::BindCell(ui::CellHolder& holder) {
  auto& cell = static_cast<InventoryItemViewsHolder&>(holder);
  if (holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(Data.size())) return;
  const auto& entry = Data[static_cast<std::size_t>(holder.itemIndex)];
  _scrollviewHelper.UpdateCell(cell, *entry, holder.itemIndex == static_cast<int>(Data.size()) - 1, _params);
  // Raised after UpdateCell because listeners such as SlidingText measure the text that it has
  // just set.
  if (entry->ItemTemplate && cell.Name) OnNameChanged.Invoke(*cell.Name);
}

}  // namespace game
