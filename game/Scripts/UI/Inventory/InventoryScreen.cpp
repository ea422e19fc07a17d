/*
 * Runs the inventory screen: while enabled it listens to InventoryEvents and button clicks and
 * turns them into changed Properties, shown or hidden rows, and calls to
 * InventoryItemFilterHelper, which works out the list and comes back through the events and
 * RefreshGrid. OnEnable has to run before Init, because it adds the listeners and builds the
 * button lists that Init relies on. Init then picks the normal mode, when no types are given, or
 * the pre-fight mode, limited to the given types for one slot. Close compares the favourite marks
 * with those taken in Init and sends the changes.
 */
#include "Scripts/UI/Inventory/InventoryScreen.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Manager/InventoryUpdateSender.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/UI/Inventory/Filtering/Filtering.h"
#include "Scripts/UI/Inventory/Filtering/InventorySorts.h"
#include "Scripts/UI/Inventory/Grid/InventoryGridAdapter.h"
#include "Scripts/UI/Inventory/InventoryAmmoBar.h"
#include "Scripts/UI/Inventory/InventoryButtonMain.h"
#include "Scripts/UI/Inventory/InventoryItemFilterHelper.h"
#include "Scripts/UI/Inventory/ItemSection.h"
#include "Scripts/UI/Inventory/Search/SearchBar.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenHandler.h"

namespace game {

// Gives an empty Ref both for a type that has no entry and for an entry whose button is not set.
ButtonRef InventoryCollectionProperties::ButtonOf(InventoryItemType type) const {
  for (const auto& [key, button] : ButtonMapping)
    if (key == type) return button;
  return {};
}

// Compares by pointer and expects a button that is not null, since an entry whose button is not
// set holds null too.
std::optional<InventoryItemType> InventoryCollectionProperties::TypeOf(const InventoryButtonMain* button) const {
  for (const auto& [key, each] : ButtonMapping)
    if (each.Get() == button) return key;
  return std::nullopt;
}

namespace {

// Looked up on each use and null while the player's data is not there, so callers check the
// result.
InventoryHandler* Inventory() {
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData || !storage->ServerData->Inventory) return nullptr;
  return storage->ServerData->Inventory.Get();
}

}  // namespace

void InventoryScreen::Awake() {
  if (ItemInfoScreenHandler) ItemInfoScreenHandler->Init(*this, Properties.Miscs.SearchBar);
  GameScreen::Awake();
}

// The collections are built before the opened event goes out, so its listeners find the button
// lists filled.
void InventoryScreen::OnEnable() {
  SubscribeEvents();
  BuildCollections();
  GameplayEvents::OnInventoryOpenedInvoke(*this);
  GameScreen::OnEnable();
}

void InventoryScreen::OnDisable() {
  UnsubscribeEvents();
  GameplayEvents::OnInventoryClosedInvoke(*this);
  GameScreen::OnDisable();
}

// Each Add here needs its matching Remove in UnsubscribeEvents. This runs on every enable, so a
// listener left behind would be added a second time the next time the screen opens.
void InventoryScreen::SubscribeEvents() {
  InventoryEvents::OnPreFightEquip().Add(this, &InventoryScreen::OnPreFightEquip);
  InventoryEvents::OnItemListChanged().Add(this, &InventoryScreen::OnItemListChangedInvoke);
  InventoryEvents::OnInventorySizeChanged().Add(this, &InventoryScreen::OnInventorySizeChanged);
  InventoryEvents::OnItemCountCheck().Add(this, &InventoryScreen::OnItemCountCheck);
  InventoryEvents::OnAmmoBarShown().Add(this, &InventoryScreen::OnAmmoBarShown);
  InventoryEvents::OnItemTypeShown().Add(this, &InventoryScreen::OnItemTypeShownHeard);
  InventoryEvents::OnItemsShown().Add(this, &InventoryScreen::OnItemsShown);
  InventoryEvents::OnInventoryItemsFiltered().Add(this, &InventoryScreen::OnInventoryItemsFiltered);
  InventoryEvents::OnActiveItemTypeChanged().Add(this, &InventoryScreen::OnActiveItemTypeChanged);
  InventoryEvents::OnSearchBarReset().Add(this, &InventoryScreen::OnSearchBarReset);
  auto& miscs = Properties.Miscs;
  if (miscs.AmmoBar) miscs.AmmoBar->OnAmmoSelected.Add(this, &InventoryScreen::SelectAmmo);
  if (miscs.InventoryGridAdapter) miscs.InventoryGridAdapter->OnSlotClicked.Add(this, &InventoryScreen::OnSlotClicked);
  const auto& b = Properties.Buttons;
  // Keeps the connection together with its button, because UnsubscribeEvents needs both to
  // disconnect. Buttons that are not set are passed over.
  auto connect = [this](const ButtonRef& button, std::function<void()> run) {
    if (button && button->Button) _buttonConnections.emplace_back(button, button->Button->onClick.Connect(std::move(run), this));
  };
  connect(b.WeaponButtonScript, [this] {
    OnActiveMenuShown(Properties.Miscs.WeaponTypesMenu, Properties.Miscs.ItemTypesMenu, true);
  });
  connect(b.ItemButtonScript, [this] {
    OnActiveMenuShown(Properties.Miscs.ItemTypesMenu, Properties.Miscs.WeaponTypesMenu, false);
  });
  // Listed from the button properties rather than from ButtonMapping, which BuildCollections fills
  // only after this method has run.
  const std::pair<InventoryItemType, ButtonRef> typeButtons[] = {
      {InventoryItemType::Potion, b.ItemPotionButton},         {InventoryItemType::Resource, b.ItemResourceButton},
      {InventoryItemType::Outfit, b.ItemOutfitButton},         {InventoryItemType::Projectile, b.WeaponProjectileButton},
      {InventoryItemType::Chargeable, b.WeaponChargeableButton}, {InventoryItemType::Melee, b.WeaponMeleeButton},
      {InventoryItemType::Throwable, b.WeaponThrowableButton}, {InventoryItemType::Shield, b.WeaponShieldButton}};
  // The init captures copy type and button into the handler: they are structured bindings, which a
  // C++17 lambda cannot capture by plain name, and they end with the loop step.
  for (const auto& [type, button] : typeButtons)
    connect(button, [this, type = type, button = button] { OnItemTypeShown(type, button); });
}

void InventoryScreen::UnsubscribeEvents() {
  InventoryEvents::OnPreFightEquip().Remove(this, &InventoryScreen::OnPreFightEquip);
  InventoryEvents::OnItemListChanged().Remove(this, &InventoryScreen::OnItemListChangedInvoke);
  InventoryEvents::OnInventorySizeChanged().Remove(this, &InventoryScreen::OnInventorySizeChanged);
  InventoryEvents::OnItemCountCheck().Remove(this, &InventoryScreen::OnItemCountCheck);
  InventoryEvents::OnAmmoBarShown().Remove(this, &InventoryScreen::OnAmmoBarShown);
  InventoryEvents::OnItemTypeShown().Remove(this, &InventoryScreen::OnItemTypeShownHeard);
  InventoryEvents::OnItemsShown().Remove(this, &InventoryScreen::OnItemsShown);
  InventoryEvents::OnInventoryItemsFiltered().Remove(this, &InventoryScreen::OnInventoryItemsFiltered);
  InventoryEvents::OnActiveItemTypeChanged().Remove(this, &InventoryScreen::OnActiveItemTypeChanged);
  InventoryEvents::OnSearchBarReset().Remove(this, &InventoryScreen::OnSearchBarReset);
  auto& miscs = Properties.Miscs;
  if (miscs.AmmoBar) miscs.AmmoBar->OnAmmoSelected.Remove(this, &InventoryScreen::SelectAmmo);
  if (miscs.InventoryGridAdapter) miscs.InventoryGridAdapter->OnSlotClicked.Remove(this, &InventoryScreen::OnSlotClicked);
  // A button may have gone since it was connected, so it is checked again before its connection is
  // removed.
  for (const auto& [button, connection] : _buttonConnections)
    if (button && button->Button) button->Button->onClick.Disconnect(connection);
  _buttonConnections.clear();
}

// Assigns whole lists instead of appending, so enabling the screen again leaves no duplicates. The
// order of ButtonMapping decides which entry the lookups find first.
void InventoryScreen::BuildCollections() {
  const auto& b = Properties.Buttons;
  auto& c = Properties.Collections;
  c.ButtonMapping = {{InventoryItemType::Projectile, b.WeaponProjectileButton},
                     {InventoryItemType::Chargeable, b.WeaponChargeableButton},
                     {InventoryItemType::Melee, b.WeaponMeleeButton},
                     {InventoryItemType::Throwable, b.WeaponThrowableButton},
                     {InventoryItemType::Shield, b.WeaponShieldButton},
                     {InventoryItemType::Potion, b.ItemPotionButton},
                     {InventoryItemType::Resource, b.ItemResourceButton},
                     {InventoryItemType::Outfit, b.ItemOutfitButton}};
  c.WeaponButtons = {b.WeaponChargeableButton, b.WeaponProjectileButton, b.WeaponMeleeButton, b.WeaponThrowableButton,
                     b.WeaponShieldButton};
  c.ItemButtons = {b.ItemOutfitButton, b.ItemPotionButton, b.ItemResourceButton};
}

// Takes its snapshots before the player can act: the new-item flag makes Close send an update even
// if nothing else changes, and the favourite marks are what FavouriteItemsChanged compares
// against.
void InventoryScreen::Init(const std::optional<std::vector<InventoryItemType>>& types, int slotIndex) {
  if (Properties.Miscs.WeaponMenu) Properties.Miscs.WeaponMenu->UpdateNotificationImage();
  if (Properties.Miscs.ItemMenu) Properties.Miscs.ItemMenu->UpdateNotificationImage();
  auto* inventory = Inventory();
  Properties.Values.HadNewItemsAtStart = inventory && inventory->HasNewItems();
  _favouritesAtOpening = FavouriteMarks();
  if (!types) {
    OnActiveMenuShown(Properties.Miscs.WeaponTypesMenu, Properties.Miscs.ItemTypesMenu, true);
    return;
  }
  InitializeForTransitionScreen(*types, slotIndex);
}

// Limits the screen to the types one slot accepts. It reads ButtonMapping, so the screen must have
// been enabled first. The preselected buttons, the disabled buttons and the relevant items have to
// be in place before the first menu is shown, because ShowItemType decides from them whether to
// open on a single type.
void InventoryScreen::InitializeForTransitionScreen(const std::vector<InventoryItemType>& types, int slotIndex) {
  auto& c = Properties.Collections;
  auto& b = Properties.Buttons;
  c.PreFightSelectedButtons.clear();
  bool weaponsOnly = true;
  for (const auto type : types) {
    if (auto button = c.ButtonOf(type)) c.PreFightSelectedButtons.push_back(button);
    if (type == InventoryItemType::Resource || type == InventoryItemType::Throwable) weaponsOnly = false;
  }
  if (weaponsOnly && b.ItemButtonScript) b.ItemButtonScript->SetInteractable(false);
  // Type buttons outside the slot's types can no longer be pressed, and that is also what
  // IsOnlyOneButtonOnScreen counts.
  for (const auto& mapped : c.ButtonMapping) {
    const auto* button = mapped.second.Get();
    if (button && std::none_of(c.PreFightSelectedButtons.begin(), c.PreFightSelectedButtons.end(),
                               [button](const ButtonRef& s) { return s.Get() == button; }))
      mapped.second->SetInteractable(false);
  }
  c.InventoryItems.clear();
  if (auto* inventory = Inventory())
    for (const auto& entry : inventory->InventoryItems)
      if (entry && entry->ItemTemplate &&
          std::find(types.begin(), types.end(), entry->ItemTemplate->InventoryItemType) != types.end())
        c.InventoryItems.push_back(entry);
  // From here on a set SlotIndex marks the pre-fight mode; EquipItem goes by it.
  Properties.SlotIndex = slotIndex;
  if (ItemInfoScreenHandler) {
    ItemInfoScreenHandler->InventoryItems = c.InventoryItems;
    ItemInfoScreenHandler->SlotIndex = slotIndex;
  }
  OnActiveMenuShown(Properties.Miscs.WeaponTypesMenu, Properties.Miscs.ItemTypesMenu, true);
  const bool throwables = std::find(types.begin(), types.end(), InventoryItemType::Throwable) != types.end();
  const bool potions = std::find(types.begin(), types.end(), InventoryItemType::Potion) != types.end();
  // A slot for throwables and potions leaves one pressable button in each group, so neither tab
  // alone covers it. Both tabs are shown as pressed, the type row is hidden and the grid gets the
  // items of both.
  if (throwables && potions) {
    Properties.Values.BothScreens = true;
    if (b.WeaponButtonScript) b.WeaponButtonScript->SetActive(true);
    if (b.ItemButtonScript) b.ItemButtonScript->SetActive(true);
    OnItemSelectionShown(Properties.Miscs.WeaponTypesMenu, false);
    // BothScreens is already set while AlreadyReenabled is not, so this shows the whole tab
    // instead of narrowing it to throwables.
    OnItemTypeShown(InventoryItemType::Chargeable, {});
    // Has to follow the call above, which raises the ammo bar for the whole weapons tab.
    OnAmmoBarShown(false);
    // Replaces the weapons list just sent to the grid with the slot's own items.
    OnItemsShown(c.InventoryItems, std::nullopt);
  }
  // With a single pressable button ShowItemType has already filled the grid with that type, and
  // the list for both tabs was shown above. Other slots, such as one with three weapon types, get
  // their combined items here.
  if (!OnOnlyOneButtonOnScreenCheck()) OnItemsShown(c.InventoryItems, std::nullopt);
  // ShowItems without a filter flag does not announce its list, so the current list is set and
  // announced here.
  c.CurrentItemList = c.InventoryItems;
  InventoryEvents::OnItemListChangedInvoke(c.CurrentItemList);
}

// Switches to one tab: shows its type row, hides the other and lists the whole tab by passing an
// empty button.
void InventoryScreen::OnActiveMenuShown(const engine::Ref<engine::GameObject>& activeRow,
                                        const engine::Ref<engine::GameObject>& otherRow, bool weapons) {
  const auto& b = Properties.Buttons;
  auto& v = Properties.Values;
  const bool eitherTabActive = (b.WeaponButtonScript && b.WeaponButtonScript->Active) ||
                               (b.ItemButtonScript && b.ItemButtonScript->Active);
  // A second press on the open tab ends here. A row that is visible while neither tab is pressed
  // still goes on, so the first call after opening does its work.
  if (activeRow && activeRow->activeSelf() && eitherTabActive) return;
  if (activeRow) {
    if (!v.BothScreens || v.AlreadyReenabled) {
      activeRow->SetActive(true);
    } else {
      // The row was hidden through ShowTypeSelection, which moved the grid, so it has to come back
      // the same way. Later tab changes swap one row for the other and leave the grid alone.
      ShowTypeSelection(activeRow, true);
      v.AlreadyReenabled = true;
    }
  }
  if (otherRow && otherRow->activeSelf()) otherRow->SetActive(false);
  v.AreWeaponsActive = weapons;
  if (ItemInfoScreenHandler) ItemInfoScreenHandler->AreWeaponsActive = weapons;
  // Comes before ShowItemType, which looks at the pressed state of the tabs.
  SetButtonHierarchy(weapons);
  InventoryItemFilterHelper::ShowItemType(*this, weapons ? InventoryItemType::Chargeable : InventoryItemType::Potion, {},
                                          AmmoType::None);
}

void InventoryScreen::SetButtonHierarchy(bool weapons) {
  const auto& weaponsTab = Properties.Buttons.WeaponButtonScript;
  const auto& itemsTab = Properties.Buttons.ItemButtonScript;
  if (weapons && weaponsTab) weaponsTab->SetActive(true);
  if (!weapons && itemsTab) itemsTab->SetActive(true);
  if (!weaponsTab || !itemsTab) return;
  auto& active = weapons ? weaponsTab->gameObject() : itemsTab->gameObject();
  auto& other = weapons ? itemsTab->gameObject() : weaponsTab->gameObject();
  // Sibling indices can be compared only under the same parent.
  if (active.parentObject() != other.parentObject()) return;
  // The active tab is drawn over the other: it comes after it among their siblings.
  const int activeIndex = active.GetSiblingIndex();
  const int otherIndex = other.GetSiblingIndex();
  // Example: with the active tab at 1 and the other at 3 they trade places. A tab that already
  // comes later is left alone, and no sound is played for it.
  if (activeIndex < otherIndex) {
    active.SetSiblingIndex(otherIndex);
    other.SetSiblingIndex(activeIndex);
    if (auto* sound = SoundManager::Instance()) sound->PlayOneShotSFX("sfx_changetab");
  }
}

// Leaves early when the row is already in the wanted state. Showing and hiding move the grid by
// opposite amounts, so a repeated call without this check would shift it again.
void InventoryScreen::ShowTypeSelection(const engine::Ref<engine::GameObject>& row, bool show) {
  if (!row || row->activeSelf() == show) return;
  row->SetActive(show);
  MoveGridTop(show ? -Properties.Values.TypeOffset : Properties.Values.TypeOffset);
}

void InventoryScreen::OnItemSelectionShown(const engine::Ref<engine::GameObject>& row, bool show) {
  ShowTypeSelection(row, show);
}

void InventoryScreen::OnAmmoBarShown(bool show) {
  auto& bar = Properties.Miscs.AmmoBar;
  // The same check as for the type row: ShowItemType raises this event on each change of type,
  // mostly without a change of the bar.
  if (!bar || bar->gameObject().activeSelf() == show) return;
  bar->gameObject().SetActive(show);
  MoveGridTop(show ? -Properties.Values.AmmoBarOffset : Properties.Values.AmmoBarOffset);
}

void InventoryScreen::MoveGridTop(float by) {
  auto& grid = Properties.Miscs.InventoryGrid;
  if (!grid) return;
  // The grid's top edge is its size above the anchors: lowering it shrinks the grid from the top.
  auto size = grid->sizeDelta();
  auto position = grid->anchoredPosition();
  size.y += by;
  position.y += by * (1.0f - grid->pivot().y);
  grid->SetSizeDelta(size);
  grid->SetAnchoredPosition(position);
}

void InventoryScreen::OnItemTypeShown(InventoryItemType type, const ButtonRef& button, AmmoType ammo) {
  InventoryItemFilterHelper::ShowItemType(*this, type, button, ammo);
}

// Passes the ammo type along with the projectile button, so that ShowItemType goes on although
// that button is already pressed.
void InventoryScreen::SelectAmmo(AmmoType ammo) {
  OnItemTypeShown(InventoryItemType::Projectile, Properties.Buttons.WeaponProjectileButton, ammo);
}

void InventoryScreen::OnItemsShown(const InventoryItemList& list, std::optional<bool> filter) {
  InventoryItemFilterHelper::ShowItems(*this, list, filter);
}

void InventoryScreen::OnInventorySizeChanged(const std::string& text) {
  if (Properties.Miscs.InventorySize) Properties.Miscs.InventorySize->SetText(text);
}

void InventoryScreen::OnItemCountCheck(const InventoryItemList& list) { InventoryItemFilterHelper::CheckItemCount(*this, list); }

void InventoryScreen::OnInventoryItemsFiltered(InventoryItemType type, bool wholeTab) {
  InventoryItemFilterHelper::FilterInventoryItems(*this, type, wholeTab, AmmoType::None);
}

bool InventoryScreen::OnOnlyOneButtonOnScreenCheck() const {
  return InventoryItemFilterHelper::IsOnlyOneButtonOnScreen(Properties.Collections.WeaponButtons,
                                                            Properties.Collections.ItemButtons);
}

// Opens or hides the filter panel.
void InventoryScreen::ToggleFiltering() {
  auto& filtering = Properties.Miscs.Filtering;
  if (!filtering) return;
  if (filtering->gameObject().activeSelf()) {
    filtering->Hide();
    return;
  }
  // At most one of the two flags given to Init is true. With the whole weapons tab open they are
  // true and false, with a single type such as Melee both are false.
  const bool wholeTab = Properties.Values.ActiveItemType == InventoryItemType::None;
  const std::vector<InventoryItemType> types{Properties.Values.ActiveItemType};
  // The panel is set up from the current list only while no sort is chosen, so reopening it keeps
  // an earlier choice.
  if (filtering->CurrentSortType == SortType::None)
    filtering->Init(Properties.Collections.CurrentItemList, types, wholeTab && Properties.Values.AreWeaponsActive,
                    wholeTab && !Properties.Values.AreWeaponsActive);
  filtering->gameObject().SetActive(true);
}

void InventoryScreen::OnSlotClicked(InventoryItemInstance& item) {
  if (ItemInfoScreenHandler) ItemInfoScreenHandler->ShowItemInfoScreen(item);
}

// The item-info handler holds its own copy of the type, so both are written together.
void InventoryScreen::OnActiveItemTypeChanged(InventoryItemType type) {
  Properties.Values.ActiveItemType = type;
  if (ItemInfoScreenHandler) ItemInfoScreenHandler->ActiveItemType = type;
}

void InventoryScreen::OnSearchBarReset() {
  if (Properties.Miscs.SearchBar) Properties.Miscs.SearchBar->ClearText(false);
}

// The result comes through a callback, and only then is the change recorded for Close. Whether a
// slot is being filled is read before the request, so the callback goes by the mode in which the
// player equipped the item.
void InventoryScreen::EquipItem(InventoryItemInstance& item) {
  auto self = Self<InventoryScreen>();
  const bool preFight = Properties.SlotIndex.has_value();
  GameplayEvents::OnItemEquippedInvoke(item, Properties.SlotIndex, [self, preFight] {
    // The screen may be gone by the time the callback runs, so it holds a Ref and checks it first.
    if (!self) return;
    self->SetEquippedItemsChanged(true);
    if (preFight) InventoryEvents::OnPreFightEquipInvoke();
  });
}

// One reason is enough: a changed favourite mark, a changed equipment, or new items that were
// there at opening.
bool InventoryScreen::DataChanged() const {
  return !FavouriteItemsChanged().empty() || Properties.Values.EquippedItemsChanged ||
         Properties.Values.HadNewItemsAtStart;
}

// Keys each mark by friendly id and instance id. Stackable entries and those without an instance
// record use 0, so a stack has the key {id, 0} and a single item with instance 7 has {id, 7}. If
// two entries share a key, the first one's mark is kept, because emplace does not overwrite.
std::map<InventoryScreen::MarkKey, bool> InventoryScreen::FavouriteMarks() const {
  std::map<MarkKey, bool> marks;
  if (auto* inventory = Inventory())
    for (const auto& entry : inventory->InventoryItems)
      if (entry && entry->ItemTemplate)
        marks.emplace(MarkKey{entry->ItemTemplate->FriendlyID,
                              entry->IsStackable || !entry->ItemInstanceProperty ? 0 : entry->ItemInstanceProperty->InstanceID},
                      IsFavourite(*entry));
  return marks;
}

// Goes through the marks as they are now, so items that have left the inventory since opening are
// not reported.
std::vector<ItemInfo> InventoryScreen::FavouriteItemsChanged() const {
  std::vector<ItemInfo> changed;
  auto* inventory = Inventory();
  if (!inventory) return changed;
  for (const auto& [key, mark] : FavouriteMarks()) {
    const auto before = _favouritesAtOpening.find(key);
    // An unchanged mark is skipped, and so is an item gained since opening that is not a
    // favourite. A gained item that has been marked is reported.
    if (before != _favouritesAtOpening.end() && before->second == mark) continue;
    if (before == _favouritesAtOpening.end() && !mark) continue;
    // An instance part of 0 in the key means that there is no instance to ask for, so the lookup
    // goes by friendly id alone.
    const auto entry = inventory->GetItem(key.first, key.second == 0 ? std::nullopt : std::optional<int>(key.second));
    const bool stackable = entry && entry->IsStackable;
    changed.emplace_back(stackable, 0, key.first, entry && entry->ItemTemplate ? entry->ItemTemplate->ID : "",
                         stackable ? std::nullopt : std::optional<std::vector<int>>({key.second}));
  }
  return changed;
}

void InventoryScreen::Close() {
  // A second call while closing returns here, so the update is sent at most once.
  if (_closing) return;
  _closing = true;
  auto* sender = InventoryUpdateSender::Instance();
  // An earlier update that has not arrived goes again with this one, even when nothing changed.
  if (sender && (DataChanged() || sender->IsDirty())) sender->Send(FavouriteItemsChanged());
  GameScreen::Close();
}

// Relies on a cell having the same index as its entry in the grid's data. It stops at the first
// entry with the id and gives an empty Ref if the list has no cell for it.
engine::Ref<ui::RectTransform> InventoryScreen::GetInventoryItemRect(const std::string& friendlyId) const {
  const auto& grid = Properties.Miscs.InventoryGridAdapter;
  if (!grid || !grid->_list) return {};
  for (std::size_t i = 0; i < grid->Data.size(); ++i) {
    const auto& entry = grid->Data[i];
    if (!entry || !entry->ItemTemplate || entry->ItemTemplate->FriendlyID != friendlyId) continue;
    if (auto* cell = grid->_list->CellAt(static_cast<int>(i))) return cell->rectTransform();
    return {};
  }
  return {};
}

// The grid is updated by a coroutine, so callers must not count on the new cells being there when
// this returns.
void InventoryScreen::RefreshGrid(const InventoryItemList& list) {
  if (auto& grid = Properties.Miscs.InventoryGridAdapter) StartCoroutine(grid->RetrieveDataAndUpdate(list));
}

}  // namespace game
