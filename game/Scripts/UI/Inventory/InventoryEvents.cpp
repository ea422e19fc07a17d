/*
 * Holds the inventory screen's events and offers two ways to each: an accessor returning the event
 * itself, through which listeners add and remove themselves, and a raiser that invokes it with its
 * arguments. Both go through State(), so listener and raiser meet on the same object. Arguments
 * declared as const references, such as the item lists, can point at a raiser's local variable, so
 * a listener that keeps one beyond the call must copy it.
 */
#include "Scripts/UI/Inventory/InventoryEvents.h"

#include "engine/RunState.h"

namespace game {

namespace {

// One member for each accessor below, under the same name.
struct InventoryEventsState {
  engine::Event<bool> OnAmmoBarShown;
  // Carries the finished label text: a bare count such as "3" for a whole tab, or count and limit
  // such as "3/5" for one type.
  engine::Event<const std::string&> OnInventorySizeChanged;
  engine::Event<const InventoryItemList&> OnItemListChanged;
  // FilterInventoryItems raises this with empty slots left out, so an empty list means that there
  // is no item to show.
  engine::Event<const InventoryItemList&> OnItemCountCheck;
  engine::Event<InventoryItemType, const InventoryEvents::ButtonRef&> OnItemTypeShown;
  engine::Event<const InventoryItemList&, std::optional<bool>> OnItemsShown;
  engine::Event<InventoryItemType, bool> OnInventoryItemsFiltered;
  engine::Event<const InventoryEvents::ButtonRef&> OnActiveButtonScriptChanged;
  // ShowItemType raises this right after OnActiveButtonScriptChanged, with None when it was given
  // no button, which stands for a whole tab.
  engine::Event<InventoryItemType> OnActiveItemTypeChanged;
  engine::Event<> OnSearchBarReset;
  engine::Event<> OnPreFightEquip;
};
// The events sit in the engine's RunState rather than in static variables here, so their lifetime
// follows that store.
InventoryEventsState& State() { return engine::RunState<InventoryEventsState>(); }

}  // namespace

engine::Event<bool>& InventoryEvents::OnAmmoBarShown() { return State().OnAmmoBarShown; }
engine::Event<const std::string&>& InventoryEvents::OnInventorySizeChanged() { return State().OnInventorySizeChanged; }
engine::Event<const InventoryItemList&>& InventoryEvents::OnItemListChanged() { return State().OnItemListChanged; }
engine::Event<const InventoryItemList&>& InventoryEvents::OnItemCountCheck() { return State().OnItemCountCheck; }
engine::Event<InventoryItemType, const InventoryEvents::ButtonRef&>& InventoryEvents::OnItemTypeShown() {
  return State().OnItemTypeShown;
}
engine::Event<const InventoryItemList&, std::optional<bool>>& InventoryEvents::OnItemsShown() {
  return State().OnItemsShown;
}
engine::Event<InventoryItemType, bool>& InventoryEvents::OnInventoryItemsFiltered() {
  return State().OnInventoryItemsFiltered;
}
engine::Event<const InventoryEvents::ButtonRef&>& InventoryEvents::OnActiveButtonScriptChanged() {
  return State().OnActiveButtonScriptChanged;
}
engine::Event<InventoryItemType>& InventoryEvents::OnActiveItemTypeChanged() { return State().OnActiveItemTypeChanged; }
engine::Event<>& InventoryEvents::OnSearchBarReset() { return State().OnSearchBarReset; }
engine::Event<>& InventoryEvents::OnPreFightEquip() { return State().OnPreFightEquip; }

void InventoryEvents::OnAmmoBarShownInvoke(bool show) { State().OnAmmoBarShown.Invoke(show); }
void InventoryEvents::OnInventorySizeChangedInvoke(const std::string& text) { State().OnInventorySizeChanged.Invoke(text); }
void InventoryEvents::OnItemListChangedInvoke(const InventoryItemList& list) { State().OnItemListChanged.Invoke(list); }
void InventoryEvents::OnItemCountCheckInvoke(const InventoryItemList& list) { State().OnItemCountCheck.Invoke(list); }
void InventoryEvents::OnItemTypeShownInvoke(InventoryItemType type, const ButtonRef& button) {
  State().OnItemTypeShown.Invoke(type, button);
}
void InventoryEvents::OnItemsShownInvoke(const InventoryItemList& list, std::optional<bool> filter) {
  State().OnItemsShown.Invoke(list, filter);
}
void InventoryEvents::OnInventoryItemsFilteredInvoke(InventoryItemType type, bool wholeTab) {
  State().OnInventoryItemsFiltered.Invoke(type, wholeTab);
}
void InventoryEvents::OnActiveButtonScriptChangedInvoke(const ButtonRef& button) {
  State().OnActiveButtonScriptChanged.Invoke(button);
}
void InventoryEvents::OnActiveItemTypeChangedInvoke(InventoryItemType type) {
  State().OnActiveItemTypeChanged.Invoke(type);
}
void InventoryEvents::OnSearchBarResetInvoke() { State().OnSearchBarReset.Invoke(); }
void InventoryEvents::OnPreFightEquipInvoke() { State().OnPreFightEquip.Invoke(); }

}  // namespace game
