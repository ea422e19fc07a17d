/*
 * Drives the information screen of one inventory item: Init stores the item and fills the views,
 * the buttons connected in OnEnable call the action methods, and the results leave as events.
 * Stackable items keep their new and favourite marks in a space record of the local player data,
 * other items in their own instance property, so the mark code branches on IsStackable. The
 * compare and transfer screens are spawned on this screen's object, and their events are passed on
 * to this screen's listeners. OnDisable undoes those subscriptions before it closes.
 */
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Manager/IconStorage.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/Scriptables/Items/OutfitItem.h"
#include "Scripts/UI/Compare/CompareScreen.h"
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/UI/Inventory/ItemSection.h"
#include "Scripts/UI/ItemInfo/Bubbles/PopupInfo.h"
#include "Scripts/UI/ItemInfo/TransferScreen.h"
#include "engine/Find.h"

namespace game {

namespace {

// Null while the storage, its server data or the player's sizes are missing. The pointer reaches
// into the local data itself, so a write through it changes that data.
PlayerInventorySizes* Sizes() {
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData) return nullptr;
  auto& sizes = storage->ServerData->Player.InventorySizes();
  return sizes ? &*sizes : nullptr;
}

void PlaySound(const std::string& name) {
  if (auto* sound = SoundManager::Instance()) sound->PlayOneShotSFX(name);
}

}  // namespace

// The record belongs to the player's sizes, not to this screen. CheckNew writes through the
// pointer, while ToggleFavourite edits a copy and hands it back.
StackableItemSpaceSize* ItemInfoScreen::SpaceRecord() const {
  auto* sizes = Sizes();
  if (!sizes || !_itemInstance || !_itemInstance->ItemTemplate) return nullptr;
  return sizes->GetStackableItemSpaceSize(_itemInstance->ItemTemplate->FriendlyID);
}

void ItemInfoScreen::SetButtonLook(const engine::Ref<ui::Button>& button, const std::string& sprite) {
  if (!button) return;
  if (auto image = button->GetComponent<ui::Image>()) image->SetSprite(sprite);
}

// A button that is not set is skipped, so a kind of screen can leave out equip or compare.
void ItemInfoScreen::ConnectButton(const engine::Ref<ui::Button>& button, void (ItemInfoScreen::*handler)()) {
  if (button) button->onClick.Connect([this, handler] { (this->*handler)(); }, this);
}

void ItemInfoScreen::OnEnable() {
  ConnectButton(_favouriteItemButton, &ItemInfoScreen::ToggleFavourite);
  ConnectButton(_transferButton, &ItemInfoScreen::Transfer);
  ConnectButton(_closeButton, &ItemInfoScreen::OnGameScreenCloseClicked);
  ConnectButton(_compareButton, &ItemInfoScreen::Compare);
  ConnectButton(_repairButton, &ItemInfoScreen::Repair);
  ConnectButton(_equipButton, &ItemInfoScreen::Equip);
  ConnectButton(_craftButton, &ItemInfoScreen::Craft);
  GameScreen::OnEnable();
}

void ItemInfoScreen::OnDisable() {
  for (const auto& button : {_favouriteItemButton, _transferButton, _closeButton, _compareButton, _repairButton,
                             _equipButton, _craftButton})
    if (button) button->onClick.Clear();
  // The subscriptions go before Close, so a compare or transfer screen that is still alive no
  // longer calls into this one.
  if (_compareScreenInstantiated)
    _compareScreenInstantiated->OnCompareListInit.Remove(this, &ItemInfoScreen::OnCompareListInitInvoke);
  if (_transferScreen) {
    _transferScreen->OnItemDelete.Remove(this, &ItemInfoScreen::ItemDeleted);
    _transferScreen->OnClose.Remove(this, &ItemInfoScreen::TransferClosed);
  }
  // Disabling counts as closing; the call returns at once when Close has already run or
  // destruction is requested.
  Close();
  GameScreen::OnDisable();
}

void ItemInfoScreen::Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) {
  _itemInstance = item;
  _inventoryScreen = engine::Ref<InventoryScreen>(inventory);
  _slotIndex = slotIndex;
  // CheckNew and DetermineRaritySprite use the item, and the latter its template, without a check
  // of their own, so this return keeps them from a null.
  if (!item || !item->ItemTemplate) return;
  const auto& definition = *item->ItemTemplate;

  if (_equipButton) {
    _equipButton->SetInteractable(!item->IsEquipped);
    // The badge is switched first because its activeInHierarchy then picks the button's sprite;
    // under an inactive parent the badge does not count as shown.
    if (_equippedImage) _equippedImage->gameObject().SetActive(item->IsEquipped);
    const bool markShown = _equippedImage && _equippedImage->gameObject().activeInHierarchy();
    SetButtonLook(_equipButton, markShown ? _disabledButton : _enabledButton);
    // This compares exact types, so a class derived from OutfitItem would not match.
    if (typeid(definition) == typeid(OutfitItem)) {  // outfits are never equipped from here
      _equipButton->SetInteractable(false);
      SetButtonLook(_equipButton, _disabledButton);
    }
  }
  CheckNew();
  if (_favouriteItemToggler) _favouriteItemToggler->Toggle(CheckFavourite());
  // A screen opened with a slot index does not offer transfer.
  if (_slotIndex && _transferButton) {
    _transferButton->SetInteractable(false);
    SetButtonLook(_transferButton,
                  _transferButton->gameObject().activeInHierarchy() ? _disabledButton : _enabledButton);
  }
  if (_itemImage && IconStorage::Exist())
    _itemImage->SetSprite(
        IconStorage::Instance()->GetIcon(definition.FriendlyID, definition.CatalogItemType, SpriteSize::Default).value_or(""));
  if (_itemDescription) _itemDescription->SetText(definition.Description.Neutral);
  if (_itemTitle) _itemTitle->SetText(definition.Title.Neutral);
  if (_rarity) _rarity->SetSprite(DetermineRaritySprite());
  if (definition.InventoryItemRarity == InventoryItemRarity::Mythical && _slotImage) _slotImage->SetSprite(_mythicalBackground);
}

// Opening the screen is what marks the item as seen. The mark is cleared before the menus update
// their notification images, so they run on the new state.
void ItemInfoScreen::CheckNew() {
  if (_itemInstance->IsStackable) {
    if (auto* space = SpaceRecord()) space->NewItem = false;
  } else if (_itemInstance->ItemInstanceProperty) {
    _itemInstance->ItemInstanceProperty->NewInstance = false;
  }
  if (!_inventoryScreen) return;
  if (const auto& menu = _inventoryScreen->Properties.Miscs.WeaponMenu) menu->UpdateNotificationImage();
  if (const auto& menu = _inventoryScreen->Properties.Miscs.ItemMenu) menu->UpdateNotificationImage();
}

// A missing space record or instance property counts as not favourite.
bool ItemInfoScreen::CheckFavourite() const {
  if (!_itemInstance) return false;
  if (!_itemInstance->IsStackable)
    return _itemInstance->ItemInstanceProperty && _itemInstance->ItemInstanceProperty->Favourite;
  const auto* space = SpaceRecord();
  return space && space->Favourite;
}

std::string ItemInfoScreen::DetermineRaritySprite() const {
  switch (_itemInstance->ItemTemplate->InventoryItemRarity) {
    case InventoryItemRarity::Common: return _common;
    case InventoryItemRarity::Uncommon: return _uncommon;
    case InventoryItemRarity::Rare: return _rare;
    case InventoryItemRarity::Legendary: return _legendary;
    case InventoryItemRarity::Mythical: return _mythical;
  }
  // Reached only by a rarity outside the listed cases, which then shows the common sprite.
  return _common;
}

void ItemInfoScreen::ToggleFavourite() {
  DestroyPopupInfo();
  if (!_itemInstance) return;
  if (_itemInstance->IsStackable) {
    if (auto* space = SpaceRecord()) {
      // The mark is flipped on a copy, and the sizes object takes the change through
      // UpdateStackableItemSpaceSize. The toggler shows the copy's value, so a stored false shows
      // as true.
      StackableItemSpaceSize updated = *space;
      updated.Favourite = !updated.Favourite;
      if (auto* sizes = Sizes()) sizes->UpdateStackableItemSpaceSize(updated);
      if (_favouriteItemToggler) _favouriteItemToggler->Toggle(updated.Favourite);
    }
  } else if (_itemInstance->ItemInstanceProperty) {
    auto& property = *_itemInstance->ItemInstanceProperty;
    property.Favourite = !property.Favourite;
    if (_favouriteItemToggler) _favouriteItemToggler->Toggle(property.Favourite);
  }
  OnItemMarkedFavourite.Invoke();
}

void ItemInfoScreen::Close() {
  // A toggled favourite needs no report here: the inventory screen sends the net change of every
  // mark against the marks at its opening when it closes.
  if (_closed || gameObject().IsDestroyRequested()) return;
  // Set before GameScreen::Close, because closing can disable the screen and OnDisable calls Close
  // again; that second call then stops at the check above.
  _closed = true;
  GameScreen::Close();
}

// The stats of a screen share one spawn transform and so one bubble, which is why removing the
// single one found is enough.
void ItemInfoScreen::DestroyPopupInfo() {
  if (auto bubble = gameObject().GetComponentInChildren<PopupInfo>(true)) engine::Destroy(bubble->gameObject());
}

void ItemInfoScreen::Equip() {
  DestroyPopupInfo();
  PlaySound("sfx_equip");
  // The badge and button change before the equip is dispatched, so the button takes no second
  // press while the result is pending.
  if (_equippedImage) _equippedImage->gameObject().SetActive(true);
  SetButtonLook(_equipButton, _disabledButton);
  if (_equipButton) _equipButton->SetInteractable(false);
  if (!_itemInstance) return;
  // The callback may run after this screen is gone, so it tests a Self reference instead of
  // relying on this.
  GameplayEvents::OnItemEquippedInvoke(*_itemInstance, _slotIndex, [self = Self<ItemInfoScreen>()] {
    if (self) self->OnItemEquippedSuccess.Invoke();
  });
}

void ItemInfoScreen::Compare() {
  if (!_compareScreenPrefab || !_itemInstance) return;
  DestroyPopupInfo();
  for (const auto& object : _thingsToHideWhileComparing)
    if (object) object->SetActive(false);
  auto object = engine::Instantiate(_compareScreenPrefab, engine::Ref<engine::GameObject>(&gameObject()));
  _compareScreenInstantiated = object ? object->GetComponent<CompareScreen>() : engine::Ref<CompareScreen>{};
  if (!_compareScreenInstantiated) return;
  // Subscribed before Init, so a list announced while Init runs is already passed on.
  _compareScreenInstantiated->OnCompareListInit.Add(this, &ItemInfoScreen::OnCompareListInitInvoke);
  _compareScreenInstantiated->Init(_itemInstance, _thingsToHideWhileComparing);
}

void ItemInfoScreen::Transfer() {
  if (!_transferScreenPrefab || !_itemInstance) return;
  DestroyPopupInfo();
  auto object = engine::Instantiate(_transferScreenPrefab, engine::Ref<engine::GameObject>(&gameObject()));
  _transferScreen = object ? object->GetComponent<TransferScreen>() : engine::Ref<TransferScreen>{};
  if (!_transferScreen) return;
  _transferScreen->Init(*this, _itemInstance);
  _transferScreen->OnItemDelete.Add(this, &ItemInfoScreen::ItemDeleted);
  _transferScreen->OnClose.Add(this, &ItemInfoScreen::TransferClosed);
}

void ItemInfoScreen::ItemDeleted(int amount) {
  // A listener of OnItemDeleted may destroy this screen during the call, so the reference is taken
  // first and tested before any member is touched again.
  auto self = Self<ItemInfoScreen>();
  OnItemDeletedInvoke(_itemInstance, amount);
  if (!self) return;
  TransferClosed();
  // The one close after a deletion: the dispatch may have closed this screen already.
  Close();
}

// Stops listening and forgets the transfer screen without closing it. Both its OnClose and
// ItemDeleted lead here; the second call finds an empty reference and does nothing.
void ItemInfoScreen::TransferClosed() {
  if (_transferScreen) {
    _transferScreen->OnItemDelete.Remove(this, &ItemInfoScreen::ItemDeleted);
    _transferScreen->OnClose.Remove(this, &ItemInfoScreen::TransferClosed);
  }
  _transferScreen = {};
}

void ItemInfoScreen::OnItemDeletedInvoke(const Item& item, int amount) { OnItemDeleted.Invoke(item, amount); }

// Lets the handler hear of the list from this screen alone, without subscribing to the compare
// screen.
void ItemInfoScreen::OnCompareListInitInvoke(CompareScreenListAdapter& list) { OnCompareListInit.Invoke(list); }


}  // namespace game
