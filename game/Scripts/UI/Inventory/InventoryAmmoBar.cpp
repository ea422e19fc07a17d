/*
 * Shows how much ammunition of each kind the player holds and reports which kind is picked.
 * OnEnable builds the toggle list and the toggle-to-kind map that SetActive and OnDisable use, and
 * reads the amounts, which are not refreshed until the next enabling.
 */
#include "Scripts/UI/Inventory/InventoryAmmoBar.h"

#include <string>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"

namespace game {

namespace {

// Takes the amount of the first entry with that id and does not add up several; with no match the
// text is "0".
std::string AmountOf(const std::vector<InventoryHandler::Entry>& ammo, const char* friendlyId) {
  for (const auto& entry : ammo)
    if (entry && entry->ItemTemplate && entry->ItemTemplate->FriendlyID == friendlyId) return std::to_string(entry->Amount);
  return "0";
}

}  // namespace

void InventoryAmmoBar::OnEnable() {
  _togglerList = {_smallBoreToggler, _largeBoreToggler, _specialToggler, _tankToggler};
  _ammoTypeMapping = {{_smallBoreToggler.Get(), AmmoType::Small_bore},
                      {_largeBoreToggler.Get(), AmmoType::Large_bore},
                      {_specialToggler.Get(), AmmoType::Special},
                      {_tankToggler.Get(), AmmoType::Tank}};
  // Stays empty when the storage, server data or inventory is missing, so all the texts then read
  // "0".
  std::vector<InventoryHandler::Entry> ammo;
  auto* storage = LocalDataStorage::Instance();
  if (storage && storage->ServerData && storage->ServerData->Inventory)
    ammo = storage->ServerData->Inventory->GetAllItemsOfType(CatalogItemType::Ammo);
  const std::pair<engine::Ref<ui::Text>, const char*> texts[] = {{_smallBoreAmmoText, SMALL_BORE_ID},
                                                                 {_largeBoreAmmoText, LARGE_BORE_ID},
                                                                 {_specialBulletsAmmoText, SPECIAL_ID},
                                                                 {_tanksAmmoText, TANK_ID}};
  for (const auto& [text, id] : texts)
    if (text) text->SetText(AmountOf(ammo, id));
}

void InventoryAmmoBar::SetActive(const engine::Ref<ui::Toggle>& toggler) {
  // Exactly the given toggle is left on. The silent setter raises no change event, so switching
  // the others off does not count as a new pick.
  for (const auto& each : _togglerList)
    if (each) each->SetIsOnWithoutNotify(each.Get() == toggler.Get());
  // A toggle outside the map changes the display but raises no event.
  const auto type = _ammoTypeMapping.find(toggler.Get());
  if (type != _ammoTypeMapping.end()) OnAmmoSelected.Invoke(type->second);
}

void InventoryAmmoBar::OnDisable() {
  for (const auto& each : _togglerList)
    if (each) each->SetIsOnWithoutNotify(false);
}

}  // namespace game
