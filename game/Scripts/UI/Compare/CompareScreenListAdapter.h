#pragma once
// The compare screen's horizontal list of cards, one per other owned item of the chosen kind,
// snapping card by card; its arrows wrap around. Each card shows its item against the selected item
// (its bars, stat texts and markers), and its charge live while a charge timer counts.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "Scripts/Core/Timers/Timer.h"
#include "Scripts/UI/Compare/CompareScrollviewHelper.h"
#include "Scripts/UI/Compare/CompareScrollviewWeaponHelper.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "ui/ListSnapper.h"
#include "ui/VirtualList.h"

namespace game {

class ChargeableItem;
class CompareScreenItemViewsHolder;
class UpperCompareScreen;

struct CompareScreenParams {
  std::string ActiveSlotSprite = "slot_active", MythicalSlotSprite = "slot_mythical";
  std::string ArrowLeftActive = "arrow_left_active", ArrowRightActive = "arrow_right_active",
              ArrowLeftInactive = "arrow_left_inactive", ArrowRightInactive = "arrow_right_inactive";
  std::string Common = "rarity_common", Uncommon = "rarity_uncommon", Rare = "rarity_rare",
              Legendary = "rarity_legendary", Mythical = "rarity_mythical";
};

// The arrows' snapping: with n cards and m in the middle, next is (m + 1) mod n and the previous
// (n + m - 1) mod n.
struct CompareScrollviewArrows {
  static int GetNextIndex(int middle, int count);
  static int GetPrevIndex(int middle, int count);
};

class CompareScreenListAdapter : public engine::Component,
                                 public ui::DataListAdapter<std::shared_ptr<InventoryItemInstance>> {
 public:
  using Item = std::shared_ptr<InventoryItemInstance>;
  static constexpr const char* AMMO_DEFAULT = "default";

  // Designer-set.
  CompareScreenParams _params;
  engine::Ref<ui::VirtualList> _list;
  engine::Ref<ui::ListSnapper> Snapper;

  engine::Event<const Item&> OnSlotClicked;

  engine::Routine RetrieveDataAndUpdate(std::vector<Item> items, Item selected);
  void OnDataRetrieved(const std::vector<Item>& items);
  void AddItemsAt(int index, const std::vector<Item>& items);
  void RemoveItemsFrom(int index, int count);
  void SetItems(const std::vector<Item>& items);
  // The card template, at its width.
  void SetCellPrefab(const engine::Template& card, float width);
  void OnSlotClickedInvoke(int index);
  void UpdateChargeAmount(const engine::Ref<Timer>& timer, const ChargeableItem& definition);
  void SnapToIndex(int index);

  std::unique_ptr<ui::CellHolder> CreateHolder() override;
  void OnCellCreated(ui::CellHolder& holder) override;
  void BindCell(ui::CellHolder& holder) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void UpdateHeader();
  std::string DetermineSlotSprite(const InventoryItemInstance& item) const;
  std::string DetermineRaritySprite(const InventoryItemInstance& item) const;

  engine::Ref<UpperCompareScreen> _upperCompareScreen;
  Item _itemInstance;
  CompareScrollviewHelper _scrollviewHelper;
  CompareScrollviewWeaponHelper _scrollviewWeaponHelper;
  CompareScrollviewShieldHelper _scrollviewShieldHelper;
  CompareScrollviewOutfitHelper _scrollviewOutfitHelper;
  Item _currentModel;
  CompareScreenItemViewsHolder* _currentViewsHolder = nullptr;
  engine::Ref<Timer> _instanceTimer, _modelTimer;
};

}  // namespace game
