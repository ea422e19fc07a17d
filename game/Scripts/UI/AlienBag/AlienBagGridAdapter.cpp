/*
 * Keeps the entries in Data and feeds them to a virtual list, which asks for cells through
 * CreateHolder, OnCellCreated and BindCell. A cell knows its entry only by its index into Data, so
 * each method that changes Data notifies the list afterwards. A tap looks the entry up again by
 * that index.
 */
#include "Scripts/UI/AlienBag/AlienBagGridAdapter.h"

#include <algorithm>

#include "Scripts/Manager/IconStorage.h"
#include "Scripts/UI/AlienBag/AlienInstanceViewsHolder.h"
#include "Scripts/UI/AlienBag/AlienTierSprite.h"

namespace game {

void AlienBagGridAdapter::Awake() {
  // Skipped when the list already has this adapter, so it is not set a second time.
  if (_list && _list->adapter() != this) _list->SetAdapter(this);
}

// The entries are taken by value because the routine outlives the call: a caller's temporary would
// be gone once the wait ends.
engine::Routine AlienBagGridAdapter::RetrieveDataAndUpdate(std::vector<AlienProperties> entries) {
  co_await engine::WaitForEndOfFrame{};
  // Cleared only after the wait, so the old entries stay available until then; OnDataRetrieved
  // appends, and without this the old ones would remain in front.
  Data.clear();
  OnDataRetrieved(entries);
}

void AlienBagGridAdapter::OnDataRetrieved(const std::vector<AlienProperties>& entries) {
  Data.insert(Data.end(), entries.begin(), entries.end());
  if (_list) _list->NotifyDataChanged();
}

void AlienBagGridAdapter::AddItemsAt(int index, const std::vector<AlienProperties>& entries) {
  // With 5 entries, index 9 becomes 5 and appends, and -2 becomes 0 and inserts at the front.
  index = std::clamp(index, 0, static_cast<int>(Data.size()));
  Data.insert(Data.begin() + index, entries.begin(), entries.end());
  if (_list) _list->NotifyDataChanged();
}

void AlienBagGridAdapter::RemoveItemsFrom(int index, int count) {
  const int size = static_cast<int>(Data.size());
  index = std::clamp(index, 0, size);
  // Limited to what follows the index: with 5 entries, index 3 and count 10 remove the last 2, and
  // a negative count removes none.
  count = std::clamp(count, 0, size - index);
  Data.erase(Data.begin() + index, Data.begin() + index + count);
  if (_list) _list->NotifyDataChanged();
}

void AlienBagGridAdapter::SetItems(const std::vector<AlienProperties>& entries) {
  Data = entries;
  if (_list) _list->NotifyDataChanged();
}

std::unique_ptr<ui::CellHolder> AlienBagGridAdapter::CreateHolder() { return std::make_unique<AlienInstanceViewsHolder>(); }

void AlienBagGridAdapter::OnCellCreated(ui::CellHolder& holder) {
  auto& cell = static_cast<AlienInstanceViewsHolder&>(holder);
  // The holder lives as long as its cell; the index is read at the tap, after any re-binding.
  if (cell.SlotButton)
    cell.SlotButton->onClick.Connect(
        [this, &cell] {
          // The index is checked against the present size, as Data may have shrunk since the cell
          // was bound.
          if (cell.itemIndex >= 0 && cell.itemIndex < static_cast<int>(Data.size()))
            OnSlotClicked.Invoke(Data[static_cast<std::size_t>(cell.itemIndex)]);
        },
        this);
}

void AlienBagGridAdapter::BindCell(ui::CellHolder& holder) {
  auto& cell = static_cast<AlienInstanceViewsHolder&>(holder);
  if (holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(Data.size())) return;
  const auto& entry = Data[static_cast<std::size_t>(holder.itemIndex)];
  // A cell is bound again for other entries, so a missing icon is still written over the previous
  // entry's picture.
  if (cell.AlienIcon && IconStorage::Exist())
    cell.AlienIcon->SetSprite(
        IconStorage::Instance()->GetIcon(entry.FriendlyId, CatalogItemType::None, SpriteSize::Thumbnail).value_or(""));
  if (cell.SlotIcon) cell.SlotIcon->SetSprite(TierSprite(_params.TierSprites, entry.AlienTier, "AlienBagGridAdapter").value_or(""));
}

}  // namespace game
