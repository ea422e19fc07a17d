#pragma once
// The map's full-screen inventory: two tabs (weapons, items) with rows of type buttons over a grid
// of cells, an ammunition bar, a sort and filter panel and a count label. It edits the player's
// in-memory data in place and, on closing, sends one update when a favourite changed, an item was
// equipped or an item was new at opening (or an earlier update has not arrived yet).
//
// Two modes, chosen by Init: normal (no type list) and pre-fight (the slot's item types and the
// slot's index; only those types can be pressed, and an equip closes the screen).
//
// Opening it from elsewhere: InventoryScreen::ShowInventory (see docs/architecture.md).
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/UI/Inventory/InventoryEvents.h"
#include "Scripts/UI/Inventory/InventoryProperties.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "engine/Template.h"

namespace game {

class ItemInfoScreenHandler;

class InventoryScreen : public GameScreen {
 public:
  static constexpr const char* TEMPLATE_NAME = "InventoryScreen";

  InventoryProperties Properties;
  // Opens the information screen of a tapped item (also the tutorial's way in).
  engine::Ref<game::ItemInfoScreenHandler> ItemInfoScreenHandler;

  // Creates the screen when none is open (under the active canvas), then Init and Open(true).
  // Normal mode: no types, slot 0. Pre-fight mode: the slot's item types and its index.
  static engine::Ref<InventoryScreen> ShowInventory(const std::optional<std::vector<InventoryItemType>>& types = std::nullopt,
                                                    int slotIndex = 0);
  // The screen's layout, registered under TEMPLATE_NAME.
  static engine::Template CreateTemplate();

  void Init(const std::optional<std::vector<InventoryItemType>>& types, int slotIndex);
  void Close() override;

  // The rectangle of the first shown cell whose item has that friendly ID.
  engine::Ref<ui::RectTransform> GetInventoryItemRect(const std::string& friendlyId) const;
  void SelectAmmo(AmmoType ammo);
  void ToggleFiltering();
  void OnActiveMenuShown(const engine::Ref<engine::GameObject>& activeRow, const engine::Ref<engine::GameObject>& otherRow,
                         bool weapons);
  void OnItemTypeShown(InventoryItemType type, const ButtonRef& button, AmmoType ammo = AmmoType::None);
  void OnItemsShown(const InventoryItemList& list, std::optional<bool> filter);
  void OnItemSelectionShown(const engine::Ref<engine::GameObject>& row, bool show);
  void OnAmmoBarShown(bool show);
  bool OnOnlyOneButtonOnScreenCheck() const;
  bool DataChanged() const;

  // What an item information screen runs for its equip button: the equip manager puts the item in
  // (at the pre-fight slot in that mode) and, once it did, the change is noted and a pre-fight
  // inventory closes.
  void EquipItem(InventoryItemInstance& item);
  void SetEquippedItemsChanged(bool value) { Properties.Values.EquippedItemsChanged = value; }

  // The favourite marks that differ now from the marks at opening, one entry per item (by friendly
  // ID and, for an instance, its instance ID): marking an item and unmarking it again is no change,
  // and marking two instances of one kind is two.
  std::vector<ItemInfo> FavouriteItemsChanged() const;

  // Starts a grid refresh on this screen.
  void RefreshGrid(const InventoryItemList& list);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using MarkKey = std::pair<std::string, int>;  // friendly ID, instance ID (0 for a stack)

  void SubscribeEvents();
  void UnsubscribeEvents();
  void BuildCollections();
  void InitializeForTransitionScreen(const std::vector<InventoryItemType>& types, int slotIndex);
  void ShowTypeSelection(const engine::Ref<engine::GameObject>& row, bool show);
  void MoveGridTop(float by);
  void SetButtonHierarchy(bool weapons);
  std::map<MarkKey, bool> FavouriteMarks() const;

  // Event handlers.
  void OnPreFightEquip() { Close(); }
  void OnItemListChangedInvoke(const InventoryItemList& list) { Properties.Collections.CurrentItemList = list; }
  void OnInventorySizeChanged(const std::string& text);
  void OnItemCountCheck(const InventoryItemList& list);
  void OnItemTypeShownHeard(InventoryItemType type, const ButtonRef& button) { OnItemTypeShown(type, button); }
  void OnInventoryItemsFiltered(InventoryItemType type, bool wholeTab);
  void OnActiveItemTypeChanged(InventoryItemType type);
  void OnSearchBarReset();
  void OnSlotClicked(InventoryItemInstance& item);

  std::map<MarkKey, bool> _favouritesAtOpening;
  std::vector<std::pair<ButtonRef, std::uint64_t>> _buttonConnections;
  bool _closing = false;
};

}  // namespace game
