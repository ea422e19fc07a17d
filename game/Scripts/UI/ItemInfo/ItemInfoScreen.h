#pragma once
// The information screen of one owned item, one class per kind below this one. It shows the item,
// and offers equip, favourite, compare and transfer (delete); the dispatch on the inventory screen
// creates one at a time and hears its four events.
//
// It edits only the local copy of the player's data: the new mark and the favourite mark change in
// place (the inventory screen sends the net change of the marks when it closes), equipping goes
// through the equip manager.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "engine/Template.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace protocol {
struct StackableItemSpaceSize;
}  // namespace protocol

namespace game {

using protocol::StackableItemSpaceSize;
class InventoryScreen;
class TransferScreen;
class CompareScreen;
class CompareScreenListAdapter;
class UIElementToggler;

class ItemInfoScreen : public GameScreen {
 public:
  using Item = std::shared_ptr<InventoryItemInstance>;

  // Designer-set; the optional buttons may be empty.
  engine::Ref<ui::Button> _compareButton;
  std::vector<engine::Ref<engine::GameObject>> _thingsToHideWhileComparing;
  engine::Template _compareScreenPrefab;
  engine::Ref<ui::Button> _repairButton;
  engine::Ref<ui::Button> _equipButton;
  std::string _enabledButton = "button_enabled";
  std::string _disabledButton = "button_disabled";
  engine::Ref<ui::Image> _equippedImage;
  engine::Ref<ui::Button> _craftButton;
  engine::Ref<ui::Button> _favouriteItemButton;
  engine::Ref<UIElementToggler> _favouriteItemToggler;
  engine::Ref<ui::Button> _transferButton;
  engine::Template _transferScreenPrefab;
  engine::Ref<ui::Button> _closeButton;
  engine::Ref<ui::Image> _rarity, _slotImage, _itemImage;
  engine::Ref<ui::Text> _itemDescription, _itemTitle;
  std::string _common = "rarity_common", _uncommon = "rarity_uncommon", _rare = "rarity_rare",
              _legendary = "rarity_legendary", _mythical = "rarity_mythical";
  std::string _mythicalBackground = "slot_mythical";

  engine::Event<> OnItemEquippedSuccess;
  engine::Event<> OnItemMarkedFavourite;
  engine::Event<const Item&, int> OnItemDeleted;
  engine::Event<CompareScreenListAdapter&> OnCompareListInit;

  const engine::Ref<ui::Button>& EquipButton() const { return _equipButton; }
  const engine::Ref<ui::Button>& CloseButton() const { return _closeButton; }
  const Item& ItemInstance() const { return _itemInstance; }
  const engine::Ref<TransferScreen>& OpenTransferScreen() const { return _transferScreen; }
  const engine::Ref<CompareScreen>& OpenCompareScreen() const { return _compareScreenInstantiated; }

  // Fills the screen; called once, right after the screen is created.
  virtual void Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex);

  void Equip();
  void ToggleFavourite();
  void Compare();
  void Transfer();
  void Repair() {}
  void Craft() {}
  // Closes once, however many paths ask (close button, dispatch, a finished deletion).
  void Close() override;
  void DestroyPopupInfo();

  // The transfer screen's news.
  void ItemDeleted(int amount);
  void TransferClosed();
  void OnItemDeletedInvoke(const Item& item, int amount);
  void OnCompareListInitInvoke(CompareScreenListAdapter& list);

  bool CheckFavourite() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void CheckNew();
  std::string DetermineRaritySprite() const;
  // The space record of a stackable item, or none.
  StackableItemSpaceSize* SpaceRecord() const;
  static void SetButtonLook(const engine::Ref<ui::Button>& button, const std::string& sprite);

  engine::Ref<TransferScreen> _transferScreen;
  engine::Ref<CompareScreen> _compareScreenInstantiated;
  std::optional<int> _slotIndex;
  Item _itemInstance;
  engine::Ref<InventoryScreen> _inventoryScreen;

 private:
  void ConnectButton(const engine::Ref<ui::Button>& button, void (ItemInfoScreen::*handler)());
  void OnGameScreenCloseClicked() { GameScreen::Close(); }
  bool _closed = false;
};

}  // namespace game
