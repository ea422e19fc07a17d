#pragma once
// The inventory grid: a virtual grid over a plain list of entries, one cell per entry, drawn by
// the scroll-view helper's rules. A tap on a cell's item raises OnSlotClicked with its entry.
#include <memory>
#include <vector>

#include "Scripts/UI/Inventory/Grid/InventoryItemParams.h"
#include "Scripts/UI/Inventory/Grid/InventoryItemViewsHolder.h"
#include "Scripts/UI/Inventory/Grid/InventoryScrollviewHelper.h"
#include "Scripts/UI/Inventory/InventoryItemList.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "ui/VirtualList.h"

namespace game {

class InventoryGridAdapter : public engine::Component, public ui::DataListAdapter<std::shared_ptr<InventoryItemInstance>> {
 public:
  // Designer-set.
  InventoryItemParams _params;
  engine::Ref<ui::VirtualList> _list;

  engine::Event<InventoryItemInstance&> OnSlotClicked;
  engine::Event<ui::Text&> OnNameChanged;

  // Replaces the entries at the end of the frame; the caller runs it on the inventory screen.
  // Several started in one frame apply in the order they were started.
  engine::Routine RetrieveDataAndUpdate(InventoryItemList list);
  void OnDataRetrieved(const InventoryItemList& list);
  void AddItemsAtEnd(const InventoryItemList& items);
  void RemoveItemsFrom(int index, int count);
  void SetItems(const InventoryItemList& items);

  std::unique_ptr<ui::CellHolder> CreateHolder() override;
  void OnCellCreated(ui::CellHolder& holder) override;
  void BindCell(ui::CellHolder& holder) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void CheckContentSize();
  void OnItemTapped(InventoryItemViewsHolder& cell);

  InventoryScrollviewHelper _scrollviewHelper;
};

}  // namespace game
