/*
 * Fills the loadout before a fight by working the pre-fight pop-up and the inventory screen. Play
 * waits for the pop-up, compares its slots once with the inventory and queues an Equip for what is
 * missing or better chosen. Work then carries out the queue one entry at a time, as a chain of
 * parts spread over many calls, since the screens need time to open. _part, _since and _tabs hold
 * the place within the current entry and _next the place in the queue. With the queue done,
 * CannotFight decides whether the fight may start or the session ends.
 */
#include "KeenLoadout.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KeenChoices.h"
#include "KeenFight.h"
#include "WidgetPath.h"
#include "Scripts/Core/Data/Fight/ItemInstanceRecord.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Scriptables/Items/MeleeItem.h"
#include "Scripts/Scriptables/Items/PotionItem.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/Scriptables/Items/ShieldItem.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "Scripts/UI/Inventory/Grid/InventoryGridAdapter.h"
#include "Scripts/UI/MapUI/PreFight/AlienPreFightPopUp.h"
#include "engine/All.h"
#include "scenario/Targets.h"
#include "ui/UiDriver.h"

namespace app {

namespace {

using Progress = scenario::SetupProgress;
using Item = std::shared_ptr<game::InventoryItemInstance>;
using keen::WeaponKind;

// Both prefixes end in a slash, so a widget's name is appended directly to make its path.
const std::string kPanel = "MapCanvas/InGameUI/InGameCanvas/Hud/AlienPreFightPopUp/Panel/";
const std::string kInventory = "MapCanvas/InventoryScreen/";
constexpr double kSettle = 0.5;  // a screen just opened fills its list at the end of a frame

// One screen per sort of item. PressEquip takes the first whose equip button can be pressed, so it
// need not know which sort was opened.
const char* const kEquipButtons[] = {"WeaponProjectileScreen", "WeaponMeleeScreen",  "WeaponChargeableScreen",
                                     "WeaponShieldScreen",     "WeaponThrowableScreen", "ItemPotionsScreen"};

// A borrowed pointer that may be null, as may the Inventory in it; both need a check.
game::ServerData* Mirror() {
  auto* storage = game::LocalDataStorage::Instance();
  return storage ? storage->ServerData.Get() : nullptr;
}

int Count(const std::string& friendlyId) {
  const auto* mirror = Mirror();
  return mirror && mirror->Inventory ? mirror->Inventory->GetInventoryItemCount(friendlyId) : 0;
}

// Null for an empty item as well as for another type, so a found type also proves that the item is
// there.
template <class T>
const T* As(const Item& item) {
  return item ? dynamic_cast<const T*>(item->ItemTemplate.get()) : nullptr;
}

std::string IdOf(const Item& item) { return item && item->ItemTemplate ? item->ItemTemplate->FriendlyID : std::string(); }

// The instance counts too: two guns of one model share an id but not their wear. Two empty items
// are not the same, so an empty slot matches nothing.
bool Same(const Item& a, const Item& b) { return a && b && IdOf(a) == IdOf(b) && a->InstanceId == b->InstanceId; }

std::optional<WeaponKind> WeaponKindOf(const Item& item) {
  if (const auto* gun = As<game::ProjectileItem>(item))
    return gun->AmmoType == game::AmmoType::Tank ? WeaponKind::Thrower : WeaponKind::Projectile;
  if (As<game::MeleeItem>(item)) return WeaponKind::Melee;
  if (As<game::ChargeableItem>(item)) return WeaponKind::Beam;
  return std::nullopt;  // area fields and throwables take no weapon slot
}

// The item must not be null; callers check it or its type first. An item without instance
// properties counts as unworn.
bool Durable(const Item& item) { return !item->ItemInstanceProperty || item->ItemInstanceProperty->Durability > 0.0f; }

// A projectile gun also needs ammunition of its type in the inventory; the other kinds are judged
// by wear alone.
bool UsableWeapon(const Item& item) {
  if (!Durable(item)) return false;
  if (const auto* gun = As<game::ProjectileItem>(item))
    return Count(game::ItemInstanceRecord::AmmoFriendlyIdOf(gun->AmmoType)) > 0;
  return true;
}

// What the item slots are for, in the order they are filled.
enum class Pick { Web, Potion, Grenade };

// A slot may still show an item that is used up, so the amount is checked before the type; such an
// item fits nothing and its slot can be refilled.
bool Fits(const Item& item, Pick pick) {
  if (!item || item->Amount <= 0) return false;
  if (pick == Pick::Potion) return As<game::PotionItem>(item) != nullptr;
  const auto* throwable = As<game::ThrowableItem>(item);
  return throwable && throwable->ThrowableType == (pick == Pick::Web ? game::ThrowableType::Web : game::ThrowableType::Explosive);
}

const char* PickName(Pick pick) { return pick == Pick::Web ? "a web" : pick == Pick::Potion ? "a potion" : "a grenade"; }

// The inventory's tab that lists the item, as the inventory screen names its buttons.
std::vector<std::string> TabsFor(const Item& item) {
  // The main tab comes before the list within it, and ChooseTab presses them in this order.
  // Whatever matches no test falls to the projectile list at the end.
  if (As<game::PotionItem>(item)) return {kInventory + "Tabs/ItemsTab", kInventory + "ItemTypes/Potion"};
  if (As<game::ThrowableItem>(item)) return {kInventory + "Tabs/WeaponsTab", kInventory + "WeaponTypes/Throwable"};
  if (As<game::ShieldItem>(item)) return {kInventory + "Tabs/WeaponsTab", kInventory + "WeaponTypes/Shield"};
  if (As<game::MeleeItem>(item)) return {kInventory + "Tabs/WeaponsTab", kInventory + "WeaponTypes/Melee"};
  if (As<game::ChargeableItem>(item)) return {kInventory + "Tabs/WeaponsTab", kInventory + "WeaponTypes/Chargeable"};
  return {kInventory + "Tabs/WeaponsTab", kInventory + "WeaponTypes/Projectile"};
}

struct Equip {
  std::string slotButton;  // the pop-up's, e.g. "WeaponTwoButton"
  Item item;
  std::string what;        // for the log
};

// One frame's work of an equip: Done moves on to the next part.
enum class Part { OpenSlot, WaitGrid, FindCell, ChooseTab, PressEquip, WaitPopUp, Close };

class KeenLoadout {
 public:
  Progress Play() {
    if (!_planned) {
      // A start button that can be pressed is the sign that the pop-up is up with nothing over it.
      // Work uses the same sign to tell that the inventory has closed.
      if (!ui::UiDriver::Pressable(kPanel + "StartFightButton")) return Waiting("the pre-fight pop-up is not up");
      Plan();
      _planned = true;
    }
    if (_next < _equips.size()) return Work(_equips[_next]);
    // Checked after the queue, so it judges the slots as they are now and not as they were when
    // planned.
    if (const auto why = CannotFight()) return {Progress::State::Ends, "the fights stopped: " + *why};
    return {Progress::State::Done, {}};
  }

 private:
  static Progress Waiting(std::string why) { return {Progress::State::Waiting, std::move(why)}; }

  void Plan() {
    const auto popup = engine::FindObjectOfType<game::AlienPreFightPopUp>();
    const auto* mirror = Mirror();
    // With nothing to compare, the queue stays empty and the slots are left as they are.
    if (!popup || !mirror || !mirror->Inventory) return;
    const auto& inventory = mirror->Inventory->InventoryItems;
    // An empty slot becomes an empty Item and is not left out, so that an index in the list stays
    // the number of the slot and its button.
    const auto held = [](const std::vector<engine::Ref<game::TransitionScreenSlot>>& slots) {
      std::vector<Item> items;
      for (const auto& slot : slots) items.push_back(slot && !slot->IsEmpty ? slot->ItemInstance : Item{});
      return items;
    };
    PlanWeapons(held(popup->_weaponSlots), inventory);
    PlanShield(held(popup->_shieldSlots), inventory);
    PlanItems(held(popup->_itemSlots), inventory);
  }

  void PlanWeapons(const std::vector<Item>& slots, const std::vector<Item>& inventory) {
    static const char* const buttons[] = {"WeaponOneButton", "WeaponTwoButton"};
    std::vector<Item> weapons;
    // In step with weapons, so an index from ChooseWeapons picks the item. Weapons that cannot be
    // used are listed too, marked as such.
    std::vector<keen::Owned> owned;
    for (const auto& item : inventory)
      if (const auto kind = WeaponKindOf(item)) {
        weapons.push_back(item);
        owned.push_back({*kind, UsableWeapon(item)});
      }
    std::vector<Item> chosen;
    for (const std::size_t i : keen::ChooseWeapons(owned, KeenFightsPerKind(), std::size(buttons)))
      chosen.push_back(weapons[i]);
    const auto chosenHas = [&](const Item& item) {
      return std::any_of(chosen.begin(), chosen.end(), [&](const Item& c) { return Same(c, item); });
    };
    const auto held = [&](const Item& item) {
      return std::any_of(slots.begin(), slots.end(), [&](const Item& s) { return Same(s, item); });
    };
    // Chosen weapons already in a slot stay where they are. With A and B in the slots and B and C
    // chosen, C is the one to equip; slot one holds A, which was not chosen, so C goes there and B
    // is left alone.
    std::vector<Item> toEquip;
    for (const auto& item : chosen)
      if (!held(item)) toEquip.push_back(item);
    for (std::size_t slot = 0; slot < std::size(buttons) && !toEquip.empty(); ++slot) {
      const Item current = slot < slots.size() ? slots[slot] : Item{};
      if (current && chosenHas(current)) continue;
      _equips.push_back({buttons[slot], toEquip.front(), IdOf(toEquip.front())});
      toEquip.erase(toEquip.begin());
    }
  }

  void PlanShield(const std::vector<Item>& slots, const std::vector<Item>& inventory) {
    // Any shield that is not worn out is kept; otherwise the first such one in the inventory's
    // order is taken.
    if (!slots.empty() && slots.front() && Durable(slots.front())) return;
    for (const auto& item : inventory)
      if (As<game::ShieldItem>(item) && Durable(item)) {
        _equips.push_back({"ShieldButton", item, IdOf(item)});
        return;
      }
  }

  void PlanItems(std::vector<Item> slots, const std::vector<Item>& inventory) {
    static const char* const buttons[] = {"ItemOneButton", "ItemTwoButton", "ItemThreeButton"};
    // Brought to one entry per button, so that the index found below is valid for buttons even if
    // the pop-up gave fewer slots.
    slots.resize(std::size(buttons));
    const auto useful = [](const Item& item) {
      return item && item->Amount > 0 && (Fits(item, Pick::Web) || Fits(item, Pick::Potion) || Fits(item, Pick::Grenade));
    };
    for (const Pick pick : {Pick::Web, Pick::Potion, Pick::Grenade}) {
      if (std::any_of(slots.begin(), slots.end(), [&](const Item& s) { return Fits(s, pick); })) continue;
      const auto owned = std::find_if(inventory.begin(), inventory.end(), [&](const Item& i) { return Fits(i, pick); });
      if (owned == inventory.end()) continue;
      // Free means empty, used up or holding something that is none of the three picks, so such an
      // item is replaced.
      const auto free = std::find_if(slots.begin(), slots.end(), [&](const Item& s) { return !useful(s); });
      // The picks run in order of importance; without a free slot for this one there is none for
      // the later ones either.
      if (free == slots.end()) return;
      *free = *owned;
      // The copy of the slots was updated just before, so the next pick sees this one as taken.
      // With a potion in slot one and a web and a grenade owned, the web goes to ItemTwoButton and
      // the grenade to ItemThreeButton.
      _equips.push_back({buttons[free - slots.begin()], *owned, PickName(pick)});
    }
  }

  // The usual path is OpenSlot, WaitGrid, FindCell, PressEquip, WaitPopUp. An item not in view at
  // first goes through ChooseTab twice and back to FindCell; if it is still not there, Close gives
  // it up. A part that cannot go on yet returns without a change and is tried again at the next
  // call.
  Progress Work(const Equip& equip) {
    const double now = engine::Time::time();
    switch (_part) {
      case Part::OpenSlot:
        if (!ui::UiDriver::Press(kPanel + equip.slotButton)) return Waiting("the slot " + equip.slotButton + " cannot be pressed yet");
        engine::Log::Info("[KeenPlayer] Loadout: " + equip.what + " into " + equip.slotButton);
        return Next(Part::WaitGrid, now);
      case Part::WaitGrid: {
        const auto shown = ui::UiDriver::IsActive(kInventory + "Grid");
        if (!shown.ok() || !shown.value() || now - _since < kSettle) return Waiting("the inventory opens");
        // Set anew for each item; what is left in the list tells FindCell whether the tabs have
        // been tried.
        _tabs = TabsFor(equip.item);
        return Next(Part::FindCell, now);
      }
      case Part::FindCell: {
        // Looking sooner could miss the item, or find a cell of the list shown before the tab
        // changed.
        if (now - _since < kSettle) return Waiting("the inventory shows its list");
        if (const auto cell = CellOf(equip.item)) {
          if (!ui::UiDriver::Press(*cell)) return Waiting("the item's cell cannot be pressed yet");
          return Next(Part::PressEquip, now);
        }
        // The tabs are used up and the item is still not in view, so this entry is skipped and its
        // slot stays as it was.
        if (_tabs.empty()) {
          engine::Log::Info("[KeenPlayer] Loadout: the inventory does not show " + equip.what);
          return Next(Part::Close, now);
        }
        return Next(Part::ChooseTab, now);
      }
      case Part::ChooseTab: {
        const std::string tab = _tabs.front();
        // Removed whether or not the tab can be pressed, so this part ends after two calls.
        _tabs.erase(_tabs.begin());
        if (ui::UiDriver::Pressable(tab)) ui::UiDriver::Press(tab);
        return Next(_tabs.empty() ? Part::FindCell : Part::ChooseTab, now);
      }
      case Part::PressEquip:
        if (now - _since < kSettle) return Waiting("the item's screen opens");
        for (const char* screen : kEquipButtons)
          if (const std::string button = kInventory + screen + "/EquipButton"; ui::UiDriver::Pressable(button)) {
            ui::UiDriver::Press(button);
            return Next(Part::WaitPopUp, now);
          }
        return Waiting("the item's screen shows no equip button");
      case Part::Close:
        if (ui::UiDriver::Pressable(kInventory + "CloseButton")) ui::UiDriver::Press(kInventory + "CloseButton");
        return Next(Part::WaitPopUp, now);
      case Part::WaitPopUp:
        if (!ui::UiDriver::Pressable(kPanel + "StartFightButton")) return Waiting("back to the pre-fight pop-up");
        // The queue moves on only when the pop-up is back, since the next OpenSlot has to press a
        // button on it.
        ++_next;
        return Next(Part::OpenSlot, now);
    }
    return Waiting({});
  }

  // Restarts the clock, so kSettle is counted from the start of the new part. Returning here also
  // limits a call to one part.
  Progress Next(Part part, double now) {
    _part = part;
    _since = now;
    return Waiting("equipping");
  }

  // Why the pop-up will not start the fight with the loadout it shows: no weapon, or a projectile
  // gun without ammunition that no usable weapon could replace (nothing takes a weapon off).
  static std::optional<std::string> CannotFight() {
    const auto popup = engine::FindObjectOfType<game::AlienPreFightPopUp>();
    const auto* mirror = Mirror();
    if (!popup || !mirror || !mirror->Inventory) return std::nullopt;
    std::string dry;
    bool armed = false;
    for (const auto& slot : popup->_weaponSlots) {
      if (!slot || slot->IsEmpty || !slot->ItemInstance) continue;
      armed = true;
      // Only projectile guns are tested, so a worn melee or beam weapon does not stop the fight.
      // One dry gun is enough to stop it, even beside a weapon that works.
      if (As<game::ProjectileItem>(slot->ItemInstance) && !UsableWeapon(slot->ItemInstance)) dry = IdOf(slot->ItemInstance);
    }
    if (armed && dry.empty()) return std::nullopt;
    std::string usable, unusable;
    for (const auto& item : mirror->Inventory->InventoryItems)
      if (WeaponKindOf(item)) (UsableWeapon(item) ? usable : unusable) += (IdOf(item) + ", ");
    // Each name was added with a comma and a space after it; the last two characters are cut off
    // here, and an empty list reads "none".
    const auto listed = [](std::string names) { return names.empty() ? std::string("none") : names.substr(0, names.size() - 2); };
    const std::string left = "; usable weapons left: " + listed(usable) + "; without ammunition or worn: " + listed(unusable);
    if (!armed) return "no weapon is left to fight with" + left;
    return dry + " has no ammunition left and no other usable weapon can take its slot" + left;
  }

  // The path of the visible cell that shows the item.
  static std::optional<std::string> CellOf(const Item& item) {
    const auto grid = engine::FindObjectOfType<game::InventoryGridAdapter>();
    if (!grid || !grid->_list) return std::nullopt;
    // Only cells now on screen are searched: an item further down the list counts as not shown.
    for (const auto* cell : grid->_list->VisibleCells()) {
      // A cell may have no item, or an index beyond the present data, so the index is checked
      // before it is used.
      if (!cell || !cell->root || cell->itemIndex < 0 || cell->itemIndex >= static_cast<int>(grid->Data.size())) continue;
      if (!Same(grid->Data[static_cast<std::size_t>(cell->itemIndex)], item)) continue;
      return WidgetPathOf(*cell->root) + "/Views/ItemBG";
    }
    return std::nullopt;
  }

  bool _planned = false;
  std::vector<Equip> _equips;
  std::size_t _next = 0;
  Part _part = Part::OpenSlot;
  double _since = 0.0;
  std::vector<std::string> _tabs;
};

}  // namespace

void RegisterKeenLoadout() {
  // Kept between calls and shared by copies of the lambda; a first call starts over with a new
  // plan, as the slots and the tally may have changed since the last fight.
  auto loadout = std::make_shared<std::optional<KeenLoadout>>();
  scenario::RegisterPlayer("keen_loadout", [loadout](bool first) {
    if (first || !*loadout) loadout->emplace();
    return (*loadout)->Play();
  });
}

}  // namespace app
