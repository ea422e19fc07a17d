/*
 * Decides what the inventory grid shows and passes the result on through InventoryEvents and the
 * screen's RefreshGrid. A pressed type button or tab goes through ShowItemType, which updates the
 * pressed states and lets FilterInventoryItems collect the matching entries; a ready-made list
 * enters through ShowItems instead. Both paths count the items, raise the label text and pad the
 * list with empty slots before the grid gets it. The functions keep no state of their own: it is
 * in the screen's Properties, partly written by the screen as it hears the events raised here.
 */
#include "Scripts/UI/Inventory/InventoryItemFilterHelper.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/UI/Inventory/Filtering/Filtering.h"
#include "Scripts/UI/Inventory/Filtering/InventorySorts.h"
#include "Scripts/UI/Inventory/InventoryButtonMain.h"
#include "Scripts/UI/Inventory/InventoryEvents.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"

namespace game {

namespace {

// Returns a new list that shares its entries with the inventory, or an empty one while the
// player's data is not there.
InventoryItemList InventoryEntries() {
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData || !storage->ServerData->Inventory) return {};
  return storage->ServerData->Inventory->InventoryItems;
}

// With a filter panel its own sort is used, and the list keeps its order if that gives no result;
// without a panel SortByNew does the work.
InventoryItemList NewestFirst(InventoryScreen& screen, const InventoryItemList& list) {
  if (auto& filtering = screen.Properties.Miscs.Filtering)
    return filtering->GetSortedItems(SortType::New, true, list).value_or(list);
  return SortByNew::Sort(list, true, true);
}

bool IsShown(const ButtonRef& button) { return button && button->gameObject().activeInHierarchy(); }

}  // namespace

void InventoryItemFilterHelper::ShowItemType(InventoryScreen& screen, InventoryItemType type, const ButtonRef& button,
                                             AmmoType ammo) {
  auto& p = screen.Properties;
  // Pressing the type already shown changes nothing. An ammo choice has to get past this, since it
  // narrows the list while the projectile button is already active.
  if (button && ammo == AmmoType::None && button->Active) return;
  InventoryEvents::OnActiveButtonScriptChangedInvoke(button);
  InventoryEvents::OnActiveItemTypeChangedInvoke(button ? type : InventoryItemType::None);
  if (p.Miscs.Filtering) p.Miscs.Filtering->Reset();
  bool wholeTab = !button;
  for (const auto& [key, each] : p.Collections.ButtonMapping)
    if (each) each->SetActive(button && each.Get() == button.Get());
  // When a group has a single pressable button, the view narrows from the tab to one type: the
  // first visible preselected button is pressed and its type replaces the tab's. The first display
  // of a pre-fight slot spanning both tabs (BothScreens set, AlreadyReenabled not yet) is exempt
  // and stays a whole-tab view.
  if (IsOnlyOneButtonOnScreen(p.Collections.WeaponButtons, p.Collections.ItemButtons) &&
      !(p.Values.BothScreens && !p.Values.AlreadyReenabled)) {
    for (const auto& selected : p.Collections.PreFightSelectedButtons)
      if (IsShown(selected)) {
        selected->SetActive(true);
        if (auto key = p.Collections.TypeOf(selected.Get())) type = *key;
        break;
      }
    wholeTab = false;
  }
  const auto& weaponsTab = p.Buttons.WeaponButtonScript;
  const auto& itemsTab = p.Buttons.ItemButtonScript;
  const bool eitherTabActive = (weaponsTab && weaponsTab->Active) || (itemsTab && itemsTab->Active);
  if (!wholeTab || eitherTabActive) EnableButtonMain(screen);
  FilterInventoryItems(screen, type, wholeTab, ammo);
  InventoryEvents::OnAmmoBarShownInvoke(type == InventoryItemType::Projectile ||
                                        (wholeTab && type == InventoryItemType::Chargeable));
}

void InventoryItemFilterHelper::EnableButtonMain(InventoryScreen& screen) {
  InventoryEvents::OnSearchBarResetInvoke();
  const auto& weaponsTab = screen.Properties.Buttons.WeaponButtonScript;
  const auto& itemsTab = screen.Properties.Buttons.ItemButtonScript;
  if (weaponsTab && weaponsTab->Active)
    weaponsTab->SetActive(true);
  else if (!(itemsTab && itemsTab->Active) && itemsTab)
    itemsTab->SetActive(true);
}

void InventoryItemFilterHelper::FilterInventoryItems(InventoryScreen& screen, InventoryItemType type, bool wholeTab,
                                                     AmmoType ammo) {
  InventoryItemList list;
  for (const auto& entry : InventoryEntries())
    if (entry && IsSuitableItem(*entry, type, wholeTab, ammo)) list.push_back(entry);
  InventoryEvents::OnItemCountCheckInvoke(ItemsWithDefinition(list));
  // Pads the list in place before the sort, so the announced list and the grid hold the same cells
  // in the same order.
  GetFreeSpaceSlots(type, wholeTab, list);
  const auto sorted = NewestFirst(screen, list);
  InventoryEvents::OnItemListChangedInvoke(sorted);
  screen.RefreshGrid(sorted);
}

// An ammo type other than None overrides type and tab. For a whole tab the type only names the
// tab: Chargeable for weapons and shields, Potion for items, and another type matches nothing.
bool InventoryItemFilterHelper::IsSuitableItem(const InventoryItemInstance& item, InventoryItemType type, bool wholeTab,
                                               AmmoType ammo) {
  const ItemBase* definition = item.ItemTemplate.get();
  if (!definition) return false;
  if (ammo != AmmoType::None) {
    const auto* gun = dynamic_cast<const ProjectileItem*>(definition);
    return gun && gun->AmmoType == ammo;
  }
  const auto catalog = definition->CatalogItemType;
  if (wholeTab) {
    if (type == InventoryItemType::Chargeable) return catalog == CatalogItemType::Weapon || catalog == CatalogItemType::Shield;
    if (type == InventoryItemType::Potion) return catalog == CatalogItemType::Item;
    return false;
  }
  return type != InventoryItemType::None && definition->InventoryItemType == type &&
         (catalog == CatalogItemType::Shield || catalog == CatalogItemType::Weapon || catalog == CatalogItemType::Item);
}

// Example: 3 items with a limit of 5 raise "3/5" and gain 2 empty slots. The loop compares the
// full size, so a list already padded to the limit does not grow again, and one above the limit is
// not cut. A whole tab has no constraint and gets no padding.
InventoryItemList& InventoryItemFilterHelper::GetFreeSpaceSlots(InventoryItemType type, bool wholeTab,
                                                                InventoryItemList& list) {
  const auto count = static_cast<float>(ItemsWithDefinition(list).size());
  const auto constraint = UpdateInventorySize(type, count, wholeTab);
  if (constraint && constraint->Slots)
    while (static_cast<int>(list.size()) < constraint->Slots->Max) list.push_back(MakeEmptySlot());
  return list;
}

std::optional<InventoryTypeConstraint> InventoryItemFilterHelper::UpdateInventorySize(InventoryItemType type,
                                                                                      float count, bool wholeTab) {
  const std::string counted = std::to_string(static_cast<int>(count));
  if (wholeTab) {
    InventoryEvents::OnInventorySizeChangedInvoke(counted);
    return std::nullopt;
  }
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData) return std::nullopt;
  const auto& sizes = storage->ServerData->Player.InventorySizes();
  if (!sizes || !sizes->InventoryTypeSizes) return std::nullopt;
  // A type without an entry here raises nothing, so the label keeps its previous text.
  for (const auto& constraint : *sizes->InventoryTypeSizes)
    if (constraint.ItemType == type) {
      const int maximum = constraint.Slots ? constraint.Slots->Max : 0;
      InventoryEvents::OnInventorySizeChangedInvoke(counted + "/" + std::to_string(maximum));
      return constraint;
    }
  return std::nullopt;
}

// Takes the list by value because the padding changes it.
void InventoryItemFilterHelper::ShowItems(InventoryScreen& screen, InventoryItemList list, std::optional<bool> filter) {
  auto& p = screen.Properties;
  CheckItemCount(screen, ItemsWithDefinition(list));
  if (p.Values.ActiveItemType != InventoryItemType::None) {
    GetFreeSpaceSlots(p.Values.ActiveItemType, false, list);
  } else if (!IsOnlyOneButtonOnScreen(p.Collections.WeaponButtons, p.Collections.ItemButtons)) {
    GetFreeSpaceSlots(InventoryItemType::None, true, list);
  } else {
    // A pre-fight slot of one pressable type (the shield slot) counts against that type's limit;
    // the item slot mixes potions and throwables and shows its count alone.
    std::vector<InventoryItemType> pressable;
    for (const auto& [type, button] : p.Collections.ButtonMapping)
      if (button && button->Interactable()) pressable.push_back(type);
    if (pressable.size() == 1)
      GetFreeSpaceSlots(pressable.front(), false, list);
    else
      GetFreeSpaceSlots(InventoryItemType::None, true, list);
  }
  // Tests whether a flag was given, not its value: true and false both keep the order of the list
  // and announce it.
  if (filter) {
    InventoryEvents::OnItemListChangedInvoke(list);
    screen.RefreshGrid(list);
  } else {
    screen.RefreshGrid(NewestFirst(screen, list));
  }
}

void InventoryItemFilterHelper::CheckItemCount(InventoryScreen& screen, const InventoryItemList& list) {
  auto& p = screen.Properties;
  if (p.Miscs.EmptySearchPopup) p.Miscs.EmptySearchPopup->SetActive(list.empty());
  if (p.Buttons.FilterButton) p.Buttons.FilterButton->SetInteractable(!list.empty());
}

// Each group is counted on its own: 1 weapon and 3 item buttons give true, 2 and 0 give false.
bool InventoryItemFilterHelper::IsOnlyOneButtonOnScreen(const std::vector<ButtonRef>& weaponButtons,
                                                        const std::vector<ButtonRef>& itemButtons) {
  const auto pressable = [](const std::vector<ButtonRef>& buttons) {
    return std::count_if(buttons.begin(), buttons.end(), [](const ButtonRef& b) { return b && b->Interactable(); });
  };
  return pressable(weaponButtons) == 1 || pressable(itemButtons) == 1;
}

}  // namespace game
