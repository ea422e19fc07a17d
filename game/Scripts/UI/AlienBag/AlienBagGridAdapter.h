#pragma once
// The alien bag's grid: one cell per entry, its picture on its tier's background; a tap raises
// OnSlotClicked with the cell's entry.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienProperties.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "ui/VirtualList.h"

namespace game {

struct AlienSlotParams {
  std::vector<std::string> TierSprites{"tier_1", "tier_2", "tier_3"};  // tier 1 first
};

class AlienBagGridAdapter : public engine::Component, public ui::DataListAdapter<AlienProperties> {
 public:
  // Designer-set.
  AlienSlotParams _params;
  engine::Ref<ui::VirtualList> _list;

  engine::Event<const AlienProperties&> OnSlotClicked;

  // Replaces the entries at the end of the frame; the caller runs it on its own screen.
  engine::Routine RetrieveDataAndUpdate(std::vector<AlienProperties> entries);
  void OnDataRetrieved(const std::vector<AlienProperties>& entries);
  void AddItemsAt(int index, const std::vector<AlienProperties>& entries);
  void RemoveItemsFrom(int index, int count);
  void SetItems(const std::vector<AlienProperties>& entries);

  std::unique_ptr<ui::CellHolder> CreateHolder() override;
  void OnCellCreated(ui::CellHolder& holder) override;
  void BindCell(ui::CellHolder& holder) override;

 protected:
  void Awake() override;
};

}  // namespace game
