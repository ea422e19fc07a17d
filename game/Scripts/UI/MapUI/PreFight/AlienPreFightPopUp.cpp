/*
 * Shows the loadout before a fight, lets the player change it through the inventory, and starts
 * the fight when the weapons allow it. Init takes the ship, records the invasion state and fills
 * the slots from the equipped items. A slot click remembers its list and index and opens the
 * inventory, and the next enabling uses them to refresh that slot. The start button checks weapon
 * and ammunition, closes the popup and raises the fight event. Equipped entries are edited in
 * place in the local copy of the server data.
 */
#include "Scripts/UI/MapUI/PreFight/AlienPreFightPopUp.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Data/Local/RuntimeSharedVariables.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Core/Tutorials/Tutorials.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/Map/Spaceship.h"

namespace game {

namespace {

ServerData& Mirror() { return *LocalDataStorage::Instance()->ServerData; }

// Both the instance id and the friendly id must agree. An item lacking its instance properties or
// its template matches nothing.
bool Matches(const InventoryItemInstance& item, const EquippedItemData& entry) {
  return item.ItemInstanceProperty && item.ItemTemplate && item.ItemInstanceProperty->InstanceID == entry.InstanceId &&
         item.ItemTemplate->FriendlyID == entry.FriendlyId;
}

}  // namespace

// The popup outlives a close, so the remembered slot click is still there when it is enabled
// again.
AlienPreFightPopUp::AlienPreFightPopUp() { SetDestroyOnClose(false); }

void AlienPreFightPopUp::Awake() {
  SimplePopup::Awake();
  if (!_gameCanvasController) _gameCanvasController = engine::FindObjectOfType<InGameCanvasController>();
}

void AlienPreFightPopUp::OnEnable() {
  // A list name is set only after a slot was clicked, so the very first enabling skips this. The
  // name is kept afterwards, and ChangeItem returns early when there is nothing new to show.
  if (_clickedListName) ChangeItem();
  const std::pair<engine::Ref<ui::Button>, std::pair<const char*, int>> bindings[] = {
      {_weaponOneButton, {LIST_WEAPON_SLOTS, 0}}, {_weaponTwoButton, {LIST_WEAPON_SLOTS, 1}},
      {_shieldButton, {LIST_SHIELD_SLOTS, 0}},    {_itemOneButton, {LIST_ITEM_SLOTS, 0}},
      {_itemTwoButton, {LIST_ITEM_SLOTS, 1}},     {_itemThreeButton, {LIST_ITEM_SLOTS, 2}}};
  for (const auto& [button, slot] : bindings) {
    if (!button) continue;
    // The handler holds a handle that it tests on each click, together with its own copies of the
    // list name and index, because the bindings table is gone once OnEnable returns.
    const auto self = Self<AlienPreFightPopUp>();
    const std::string list = slot.first;
    const int index = slot.second;
    button->onClick.Connect([self, list, index] {
      if (self) self->OpenInventory(list, index);
    });
  }
  // While a tutorial runs it drives the start button itself.
  if (StartAndCloseAreOurs()) {
    const auto self = Self<AlienPreFightPopUp>();
    if (_startFightButton) _startFightButton->onClick.Connect([self] {
      if (self) self->MoveToARScene();
    });
    if (_closeButton) _closeButton->onClick.Connect([self] {
      if (self) self->Hide();
    });
  }
  ListenWhileEnabled(MapEvents::OnHubStateUpdated().Subscribe(this, &AlienPreFightPopUp::OnHubStateUpdated));
  SimplePopup::OnEnable();
}

void AlienPreFightPopUp::OnDisable() {
  for (const auto& button : {_weaponOneButton, _weaponTwoButton, _shieldButton, _itemOneButton, _itemTwoButton, _itemThreeButton})
    if (button) button->onClick.Clear();
  // While a tutorial plays, the handler on the start button is the tutorial's and must stay.
  if (_startFightButton && StartAndCloseAreOurs()) _startFightButton->onClick.Clear();
  if (_closeButton) _closeButton->onClick.Clear();
  SimplePopup::OnDisable();
}

// Also false when there is no live Tutorials object, in which case neither button is bound here.
bool AlienPreFightPopUp::StartAndCloseAreOurs() {
  const Tutorials* tutorials = Tutorials::Live();
  return tutorials && !tutorials->IsAnyTutorialPlaying();
}

// The ship must be stored before SetInvasionUI, which reads its hub. ShowLoadout comes last and
// rebuilds all slots, replacing whatever enabling put in them.
void AlienPreFightPopUp::Init(engine::Ref<Spaceship> ship) {
  gameObject().SetActive(true);
  _spaceship = std::move(ship);
  SetInvasionUI();
  ShowLoadout();
}

void AlienPreFightPopUp::SetInvasionUI() {
  const engine::Ref<Hub> hub = _spaceship ? _spaceship->ConnectedHub : engine::Ref<Hub>{};
  if (_invasionEnemyText) _invasionEnemyText->gameObject().SetActive(static_cast<bool>(hub));
  // Any state other than an invasion, or no hub at all, clears the shared info, so that an earlier
  // invasion is not carried into this fight.
  if (hub && hub->State == HubState::Invasion)
    RuntimeSharedVariables::UpdateLastInvasionInfo(true, hub->Info.UniqueId, hub->NumberOfAliensRemaining);
  else
    RuntimeSharedVariables::UpdateLastInvasionInfo(false, {}, std::nullopt);
}

void AlienPreFightPopUp::OnHubStateUpdated(bool /*newStateSet*/, Hub& hub, HubState /*state*/) {
  // Updates arrive for other hubs too, so the hub is compared by address with the one of this
  // ship.
  if (_spaceship && _spaceship->ConnectedHub && _spaceship->ConnectedHub.Get() == &hub) SetInvasionUI();
}

void AlienPreFightPopUp::Hide() {
  // Starting a fight also passes through here, so the ship's lifetime coroutine is started on that
  // path as well.
  if (_spaceship) _spaceship->StartLifeTimeCoroutine(false);
  SimplePopup::Hide();
}

void AlienPreFightPopUp::MoveToARScene() {
  if (!CanStartFight()) return;
  // The reference is copied before hiding, so the event gets its ship whatever closing does to the
  // member.
  const engine::Ref<Spaceship> ship = _spaceship;
  Hide();
  if (ship) GameplayEvents::OnFightStartInvoke(*ship);
}

std::vector<engine::Ref<TransitionScreenSlot>>* AlienPreFightPopUp::SelectTransitionSlotList(const std::string& listName) {
  if (listName == LIST_WEAPON_SLOTS) return &_weaponSlots;
  if (listName == LIST_SHIELD_SLOTS) return &_shieldSlots;
  if (listName == LIST_ITEM_SLOTS) return &_itemSlots;
  return nullptr;
}

// Returns a pointer into the stored data, not a copy, so a change through it changes the loadout
// itself. Null means an unknown list name or no equipped items yet.
std::optional<EquippedItemType>* AlienPreFightPopUp::SelectEquippedItemList(const std::string& listName) {
  auto& equipped = Mirror().Player.EquippedItems();
  if (!equipped) return nullptr;
  if (listName == LIST_WEAPON_SLOTS) return &equipped->EquippedWeapons;
  if (listName == LIST_SHIELD_SLOTS) return &equipped->EquippedShields;
  if (listName == LIST_ITEM_SLOTS) return &equipped->EquippedItems;
  return nullptr;
}

// Brings the clicked slot in line with the equipped data after a visit to the inventory. Each
// missing piece, from the list down to the item instance, ends the attempt with a log line and
// leaves the slots as they were.
void AlienPreFightPopUp::ChangeItem() {
  const std::string name = _clickedListName.value_or("");
  auto* slots = SelectTransitionSlotList(name);
  if (!slots) {
    engine::Log::Info("[AlienPreFightPopup] - ElotList is null");
    return;
  }
  auto* group = SelectEquippedItemList(name);
  if (!group || !*group) {
    engine::Log::Info("[AlienPreFightPopup] - EquippedItemType is null");
    return;
  }
  auto& entries = (*group)->EquippedItemData;
  if (!entries || entries->empty()) {
    engine::Log::Info("[AlienPreFightPopup] - EquippedItemData are null or empty");
    return;
  }
  // An entry counts as shown when any slot of the list holds it, whatever its position.
  const auto shown = [&](const EquippedItemData& entry) {
    return std::any_of(slots->begin(), slots->end(), [&](const auto& slot) {
      return slot && !slot->IsEmpty && slot->ItemInstance && Matches(*slot->ItemInstance, entry);
    });
  };
  // If every entry is already on display, nothing was changed and the slots stay. With entries A
  // and B and slots showing A and C, B is not shown and the refresh goes on.
  if (std::all_of(entries->begin(), entries->end(), shown)) {
    engine::Log::Info("[AlienPreFightPopup] - Wrong index");
    return;
  }
  // The data may hold fewer entries than there are slots. A click on the third slot (index 2) with
  // two entries is moved to index 1, the last entry. The moved index is stored in the member and
  // also picks the slot to fill below.
  if (_clickedSlotIndex >= static_cast<int>(entries->size())) _clickedSlotIndex = static_cast<int>(entries->size()) - 1;
  if (_clickedSlotIndex < 0) {
    engine::Log::Info("[AlienPreFightPopup] - Invalid slot index or null slot");
    return;
  }
  const EquippedItemData& entry = (*entries)[static_cast<std::size_t>(_clickedSlotIndex)];
  if (entry.FriendlyId.empty()) {
    engine::Log::Info("[AlienPreFightPopup] - EquippedItemData or its friendly id are null");
    return;
  }
  const auto& inventory = Mirror().Inventory;
  InventoryHandler::Entry found;
  if (inventory)
    for (const auto& item : inventory->InventoryItems)
      if (item && Matches(*item, entry)) {
        found = item;
        break;
      }
  if (!found) {
    engine::Log::Info("[AlienPreFightPopup] - Could not find relevant item instance");
    return;
  }
  if (_clickedSlotIndex < static_cast<int>(slots->size()) && (*slots)[static_cast<std::size_t>(_clickedSlotIndex)])
    (*slots)[static_cast<std::size_t>(_clickedSlotIndex)]->Init(found);
  else
    engine::Log::Info("[AlienPreFightPopup] - Invalid slot index or null slot");
}

std::vector<InventoryItemType> AlienPreFightPopUp::SelectRelevantItemTypes(const std::string& listName) {
  if (listName == LIST_WEAPON_SLOTS)
    return {InventoryItemType::Chargeable, InventoryItemType::Projectile, InventoryItemType::Melee};
  if (listName == LIST_SHIELD_SLOTS) return {InventoryItemType::Shield};
  if (listName == LIST_ITEM_SLOTS) return {InventoryItemType::Potion, InventoryItemType::Throwable};
  return {};
}

// The click is stored before the inventory opens, since the next OnEnable relies on it to know
// which slot to refresh.
void AlienPreFightPopUp::OpenInventory(const std::string& listName, int slotIndex) {
  _clickedListName = listName;
  _clickedSlotIndex = slotIndex;
  if (!_gameCanvasController) _gameCanvasController = engine::FindObjectOfType<InGameCanvasController>();
  if (!_gameCanvasController) {
    engine::Log::Error("[AlienPreFightPopup] - No map canvas to open the inventory from");
    return;
  }
  _gameCanvasController->ShowInventory(SelectRelevantItemTypes(listName), slotIndex);
}

void AlienPreFightPopUp::ShowLoadout() {
  auto& equipped = Mirror().Player.EquippedItems();
  // A player without equipped data gets an empty set, so the references below are valid and the
  // slots are simply cleared.
  if (!equipped) equipped.emplace();
  ShowEquippedItemsInTransitionScreen(equipped->EquippedWeapons, _weaponSlots);
  ShowEquippedItemsInTransitionScreen(equipped->EquippedShields, _shieldSlots);
  ShowEquippedItemsInTransitionScreen(equipped->EquippedItems, _itemSlots);
}

// Empties the slots and fills them again in entry order. Entries past MaxAmount, or without a
// matching inventory item, are also removed from the stored group. With MaxAmount 2 and three
// entries, index 2 exceeds 2 - 1 and is dropped.
void AlienPreFightPopUp::ShowEquippedItemsInTransitionScreen(std::optional<EquippedItemType>& group,
                                                             std::vector<engine::Ref<TransitionScreenSlot>>& slots) {
  for (const auto& slot : slots)
    if (slot) slot->ResetStats();
  if (!group || !group->EquippedItemData) return;
  auto& entries = *group->EquippedItemData;
  const auto& inventory = Mirror().Inventory;
  std::vector<std::size_t> dropped;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (static_cast<int>(i) > group->MaxAmount - 1) {
      dropped.push_back(i);
      continue;
    }
    InventoryHandler::Entry found;
    if (inventory)
      for (const auto& item : inventory->InventoryItems)
        if (item && Matches(*item, entries[i])) {
          found = item;
          break;
        }
    if (!found) {
      engine::Log::Warning("[AlienPreFightPopup] - Could not find relevant item instance");
      dropped.push_back(i);
      continue;
    }
    // Items take the first empty slot rather than the one of their own index, so a dropped entry
    // leaves no gap: if entry 0 is missing from the inventory, entry 1 lands in slot 0. With no
    // free slot the entry stays in the data but is not shown.
    const auto empty = std::find_if(slots.begin(), slots.end(), [](const auto& s) { return s && s->IsEmpty; });
    if (empty != slots.end()) (*empty)->Init(found);
  }
  // Erasing from the back keeps the remaining indices valid. For dropped indices 1 and 3, removing
  // 1 first would shift the entry at 3 to 2.
  for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) entries.erase(entries.begin() + static_cast<long>(*it));
}

// The first weapon slot must be filled, and a weapon in the second slot alone is not enough. After
// that every projectile weapon on display needs at least one round, so a single one without
// ammunition blocks the fight. Each refusal shows its own error text.
bool AlienPreFightPopUp::CanStartFight() {
  if (_weaponSlots.empty() || !_weaponSlots[0] || _weaponSlots[0]->IsEmpty) {
    SetErrorText(false, ERROR_TEXT_NO_WEAPON);
    return false;
  }
  const auto& inventory = Mirror().Inventory;
  for (const auto& slot : _weaponSlots) {
    if (!slot || slot->IsEmpty || !slot->ItemInstance) continue;
    const auto* projectile = dynamic_cast<const ProjectileItem*>(slot->ItemInstance->ItemTemplate.get());
    // Weapons that are not projectile items need no ammunition and pass unchecked.
    if (!projectile) continue;
    const std::string ammo = MatchAmmoTypeEnumToGameString(*projectile);
    const InventoryHandler::Entry item = inventory ? inventory->GetItem(ammo) : InventoryHandler::Entry{};
    bool passes = false;
    if (!item) {
      engine::Log::Warning("[AlienPreFightPopUp] - Cannot find instance of item: " + ammo);
    } else {
      // The count is asked for by the friendly id of the item found, falling back to the looked-up
      // name when it has no template.
      const int count = inventory->GetInventoryItemCount(item->ItemTemplate ? item->ItemTemplate->FriendlyID : ammo);
      passes = count >= 1;
      if (!passes) engine::Log::Warning("[AlienPreFightPopUp] - Dont have enough amount: " + std::to_string(count));
    }
    if (!passes) {
      SetErrorText(false, ERROR_TEXT_NO_AMMO);
      return false;
    }
  }
  return true;
}

void AlienPreFightPopUp::SetErrorText(bool /*flag*/, const std::string& text) {
  if (!_errorPopup) return;
  _errorPopup->Show();
  _errorPopup->SetText(text);
}

// The result is the name under which CanStartFight looks up the ammunition, so these strings must
// equal the inventory's item names.
std::string AlienPreFightPopUp::MatchAmmoTypeEnumToGameString(const ProjectileItem& weapon) {
  switch (weapon.AmmoType) {
    case AmmoType::Small_bore: return "ammo_small-bore";
    case AmmoType::Large_bore: return "ammo_large-bore";
    case AmmoType::Special: return "ammo_special";
    case AmmoType::Tank: return "ammo_tank";
    default: return "";
  }
}

}  // namespace game
