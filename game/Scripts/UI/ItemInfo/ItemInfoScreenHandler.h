#pragma once
// The item-information dispatch on the inventory screen: a tap on a cell (or the tutorial, or a
// compare card) opens the item's information screen, one at a time; what the player then does on
// it refreshes the inventory's list.
#include <memory>
#include <optional>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "Scripts/UI/Inventory/InventoryItemList.h"
#include "Scripts/UI/ItemInfo/ItemScreenFactory.h"
#include "Scripts/UI/ItemInfo/ItemScreenListener.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace game {

class CompareScreenListAdapter;
class InventoryButtonMain;
class InventoryScreen;
class ItemInfoScreen;
class SearchBar;

class ItemInfoScreenHandler : public engine::Component {
 public:
  using Item = std::shared_ptr<InventoryItemInstance>;

  // Designer-set: one template per kind of item.
  engine::Template ItemPotionsScreen, ItemResourcesScreen, ItemOutfitScreen, WeaponProjectileScreen,
      WeaponChargeableScreen, WeaponThrowableScreen, WeaponMeleeScreen, WeaponShieldScreen;

  engine::Ref<InventoryButtonMain> ActiveButtonScript;
  engine::Ref<ItemInfoScreen> ActiveItemInfoScreen;
  engine::Ref<game::CompareScreenListAdapter> CompareScreenListAdapter;  // of the open screen's compare screen
  InventoryItemType ActiveItemType = InventoryItemType::None;
  std::optional<int> SlotIndex;  // pre-fight mode only
  bool AreWeaponsActive = false;
  InventoryItemList InventoryItems;  // pre-fight mode: the relevant items
  engine::Ref<game::SearchBar> SearchBar;
  engine::Ref<game::InventoryScreen> InventoryScreen;

  void Init(game::InventoryScreen& inventory, const engine::Ref<game::SearchBar>& searchBar);
  void ShowItemInfoScreen(const Item& item);
  // An item given by reference: its entry in the inventory.
  void ShowItemInfoScreen(InventoryItemInstance& item);
  void DeleteItem(const Item& item, int amount);
  void OnEquipSuccess();
  void UpdateInventorySlots();
  void OnActiveButtonScriptChanged(const engine::Ref<InventoryButtonMain>& button) { ActiveButtonScript = button; }

  // Stops hearing the open screen and forgets it (the factory destroys it).
  void ForgetActiveScreen();
  void ListenTo(ItemInfoScreen& screen);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemEquippedSuccess() { OnEquipSuccess(); }
  void OnCompareListInit(game::CompareScreenListAdapter& list);
  void OnCompareSlotClicked(const Item& item) { ShowItemInfoScreen(item); }

  ItemScreenFactory _itemScreenFactory;
  ItemScreenListener _itemScreenListener;
};

}  // namespace game
