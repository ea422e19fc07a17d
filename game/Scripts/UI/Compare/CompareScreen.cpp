/*
 * Compares one inventory item with the player's other items of a chosen kind. Init has to run
 * before Start, which reads the kinds it sets: a base weapon first opens the chooser, whose event
 * comes back through ChooseButton, while anything else goes straight to SelectWeaponType. That
 * method filters the inventory, switches the header and card, and hands the list to the adapter.
 * Closing brings back the objects given to Init and destroys the screen.
 */
#include "Scripts/UI/Compare/CompareScreen.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/UI/Compare/ChooseTypeScreen.h"
#include "Scripts/UI/Compare/CompareScreenListAdapter.h"
#include "Scripts/UI/Compare/UpperCompareScreen.h"
#include "Scripts/UI/Inventory/InventoryButtonMain.h"
#include "engine/Find.h"

namespace game {

namespace {

using T = InventoryItemType;

bool IsBaseKind(T kind) { return kind == T::Chargeable || kind == T::Projectile || kind == T::Melee; }

}  // namespace

bool CompareScreen::IsItemBaseWeapon(const InventoryItemInstance& item) {
  return item.ItemTemplate && item.ItemTemplate->CatalogItemType == CatalogItemType::Weapon &&
         IsBaseKind(item.ItemTemplate->InventoryItemType);
}

// The fixed cell size needs both a wide enough header and at least two items; a single item or a
// narrow header gets a card as wide as the header.
float CompareScreen::CardWidth(float headerWidth, std::size_t count) {
  return headerWidth >= SCREEN_SIZE_THRESHOLD && count >= 2 ? CELL_SIZE_ABOVE_THRESHOLD : headerWidth;
}

void CompareScreen::Init(const Item& item, const std::vector<engine::Ref<engine::GameObject>>& objectsToEnable) {
  _itemInstance = item;
  _objectsToEnable = objectsToEnable;
  // The objects to bring back are stored before this return, so closing restores them even for an
  // item without a template.
  if (!item || !item->ItemTemplate) return;
  _baseWeapon = IsItemBaseWeapon(*item);
  const auto& definition = *item->ItemTemplate;
  // The catalog type lets at most one of these three fields hold a kind; the others become None,
  // which is what lets Start try them in turn.
  _weaponType = definition.CatalogItemType == CatalogItemType::Weapon ? definition.InventoryItemType : T::None;
  _itemType = definition.CatalogItemType == CatalogItemType::Item ? definition.InventoryItemType : T::None;
  _shieldType = definition.CatalogItemType == CatalogItemType::Shield ? definition.InventoryItemType : T::None;
}

void CompareScreen::OnEnable() {
  if (_chooseTypeScreen)
    ListenWhileEnabled(_chooseTypeScreen->OnWeaponSelected.Subscribe(this, &CompareScreen::ChooseButton));
  if (_closeButton) _closeButton->onClick.Connect([this] { Close(); }, this);
  const std::pair<engine::Ref<InventoryButtonMain>, T> kinds[] = {
      {_chargeableButton, T::Chargeable}, {_projectileButton, T::Projectile}, {_meleeButton, T::Melee}};
  for (const auto& [button, kind] : kinds) {
    if (!button) continue;
    if (button->Button)
      button->Button->onClick.Connect([this, kind = kind, button = button] { SelectWeaponType(kind, button); }, this);
    // A kind without an inner button is still listed, so ShowButtons can switch it. The list is
    // emptied on disable, otherwise enabling again would add each entry twice.
    _buttons.push_back(button);
  }
}

void CompareScreen::OnDisable() {
  if (_closeButton) _closeButton->onClick.Clear();
  for (const auto& button : {_chargeableButton, _projectileButton, _meleeButton})
    if (button && button->Button) button->Button->onClick.Clear();
  _buttons.clear();
}

void CompareScreen::Start() {
  if (_baseWeapon) {
    ShowScreens(_weaponType, true);
    return;
  }
  T kind = _weaponType;
  if (kind == T::None) kind = _itemType;
  if (kind == T::None) kind = _shieldType;
  // No button goes with these kinds, so the empty reference hides all the kind buttons.
  SelectWeaponType(kind, {});
}

// Kinds other than these three are ignored and leave the screen as it is.
void CompareScreen::ChooseButton(InventoryItemType kind) {
  if (kind == T::Projectile) SelectWeaponType(kind, _projectileButton);
  else if (kind == T::Chargeable) SelectWeaponType(kind, _chargeableButton);
  else if (kind == T::Melee) SelectWeaponType(kind, _meleeButton);
}

std::vector<CompareScreen::Item> CompareScreen::FilterInventoryItems(InventoryItemType kind) const {
  std::vector<Item> items;
  if (kind == T::None) return items;
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData || !storage->ServerData->Inventory) return items;
  for (const auto& entry : storage->ServerData->Inventory->InventoryItems) {
    // The item being compared is left out, so an inventory holding only that item of the kind
    // gives an empty list and the empty screen.
    if (!entry || entry == _itemInstance || !entry->ItemTemplate) continue;
    const auto catalog = entry->ItemTemplate->CatalogItemType;
    // The kind alone is not enough: the entry must also be catalogued as a weapon, item or shield.
    if (entry->ItemTemplate->InventoryItemType == kind &&
        (catalog == CatalogItemType::Weapon || catalog == CatalogItemType::Item || catalog == CatalogItemType::Shield))
      items.push_back(entry);
  }
  return items;
}

// The order matters: the filtered count decides the card width, and the card is set before the
// adapter receives the data. Listeners of OnCompareListInit get the adapter before its data is
// requested.
void CompareScreen::SelectWeaponType(InventoryItemType kind, const engine::Ref<InventoryButtonMain>& button) {
  _inventoryItems = FilterInventoryItems(kind);
  ShowButtons(button);
  ShowScreens(kind, false);
  SelectScreenPrefab();
  if (_adapter) OnCompareListInit.Invoke(*_adapter);
  if (_emptyScreen) _emptyScreen->SetActive(_inventoryItems.empty());
  if (_adapter) StartCoroutine(_adapter->RetrieveDataAndUpdate(_inventoryItems, _itemInstance));
}

void CompareScreen::ShowButtons(const engine::Ref<InventoryButtonMain>& button) {
  // Shows only the chosen kind's button; an empty reference matches none, so all are hidden.
  for (const auto& each : _buttons)
    if (each) each->SetActive(button && each == button);
}

void CompareScreen::ShowScreens(InventoryItemType kind, bool chooserShown) {
  if (_chooseTypeScreen) _chooseTypeScreen->gameObject().SetActive(chooserShown);
  // The outfit header is the fallback for every kind that is neither a base weapon nor a shield,
  // None included.
  const auto& header = IsBaseKind(kind) ? _upperScreen : kind == T::Shield ? _upperScreenShield : _upperScreenOutfit;
  if (header) header->gameObject().SetActive(true);
  if (_compareScreen) _compareScreen->SetActive(!chooserShown);
}

void CompareScreen::SelectScreenPrefab() {
  const auto rect = _upperScreen ? _upperScreen->GetComponent<ui::RectTransform>() : engine::Ref<ui::RectTransform>{};
  const float width = rect ? rect->rect().width : 0.0f;
  // The card follows the compared item's own kind from Init, not the kind picked later. An item
  // matching none of these branches leaves the adapter's cell unchanged.
  if (_baseWeapon) SetPrefab(_weaponCompare, width);
  else if (_shieldType == T::Shield) SetPrefab(_shieldCompare, width);
  else if (_itemType == T::Outfit) SetPrefab(_outfitCompare, width);
}

void CompareScreen::SetPrefab(const engine::Template& card, float headerWidth) {
  // The width is recorded even when there is no adapter or card to apply it to.
  _cardWidth = CardWidth(headerWidth, _inventoryItems.size());
  if (_adapter && card) _adapter->SetCellPrefab(card, _cardWidth);
}

void CompareScreen::Close() {
  for (const auto& object : _objectsToEnable)
    if (object) object->SetActive(true);
  engine::Destroy(gameObject());
}

}  // namespace game
