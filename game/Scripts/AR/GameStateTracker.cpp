/*
 * Keeps a running record of what the player uses and how much health is left, fed by events of the
 * player, the thrower, the shield and the guns. SetUpGameStateTracker starts a fresh record for a
 * player and subscribes; from then on the handlers update it. Each shield or gun gets an entry at
 * subscription, found later by instance ID, while potions and throwables are counted by friendly
 * ID when first used. The tracker remembers which objects it subscribed to, so that it can detach
 * from those same ones.
 */
#include "Scripts/AR/GameStateTracker.h"

#include <algorithm>

#include "Scripts/Core/TypeName.h"
#include "Scripts/Units/Alien/Alien.h"  // ChargeableGun.h holds a reference to one
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/ProjectileGun.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"
#include "engine/Log.h"

namespace game {

namespace {

// Matches the exact class by name, so a class derived from ChargeableGun gives null, as does an
// empty reference. The name test is what makes the static_cast valid.
ChargeableGun* ExactlyChargeable(const engine::Ref<BaseWeapon>& gun) {
  if (!gun) return nullptr;
  const BaseWeapon& weapon = *gun;
  return PlainTypeName(typeid(weapon)) == "ChargeableGun" ? static_cast<ChargeableGun*>(gun.Get()) : nullptr;
}

}  // namespace

// The order matters: the handlers come off the old player before _player is replaced, and the
// record is cleared before subscribing, because subscribing adds the item entries to it.
void GameStateTracker::SetUpGameStateTracker(const engine::Ref<PlayerEntity>& player) {
  UnsubscribePlayerStates();
  _player = player;
  PlayerStateRecord = {};
  if (_player) PlayerStateRecord.CurrentPlayerHealthRecord = _player->CurrentHealth();
  SubscribePlayerStates();
}

// Leaves no handler behind that would call into a destroyed tracker.
void GameStateTracker::OnDestroy() { UnsubscribePlayerStates(); }

void GameStateTracker::SubscribePlayerStates() {
  // Returning here leaves _subscribed false, so a later unsubscribe does nothing.
  if (!_player) {
    engine::Log::Info("[Game State Tracker] player is null -> game move forward with subscribing");
    return;
  }
  _player->OnDamageTaken.Add(this, &GameStateTracker::OnHealthChange);
  _player->OnHeal.Add(this, &GameStateTracker::OnHealthChange);
  _player->OnPotionUsed.Add(this, &GameStateTracker::OnUseHealthPot);
  _thrower = _player->ThrowableGunObject();
  if (_thrower) _thrower->OnWeaponUsed.Add(this, &GameStateTracker::OnThrowableUsed);
  _shield = _player->Shield();
  if (_shield) {
    _shield->OnShieldUsed.Add(this, &GameStateTracker::IncrementShieldUsage);
    AddEntryToItemInstances(*_shield);
  }
  // A copy of the list, so that unsubscribing reaches these guns even if the player's own list has
  // changed by then.
  _guns = _player->InstantiatedGuns;
  for (const auto& gun : _guns) {
    if (!gun) continue;
    gun->OnWeaponUsed.Add(this, &GameStateTracker::IncrementInstanceUsage);
    // A beam has both handlers, so its entry counts uses and spent charges separately.
    if (auto* beam = ExactlyChargeable(gun)) beam->OnChargeableShoot.Add(this, &GameStateTracker::IncrementChargeableUsage);
    AddEntryToItemInstances(*gun);
  }
  _subscribed = true;
}

// Can be called repeatedly; the flag lets only the first call after a subscription do the work.
// The record is kept and stays readable.
void GameStateTracker::UnsubscribePlayerStates() {
  if (!_subscribed) return;
  _subscribed = false;
  if (_player) {
    _player->OnDamageTaken.Remove(this, &GameStateTracker::OnHealthChange);
    _player->OnHeal.Remove(this, &GameStateTracker::OnHealthChange);
    _player->OnPotionUsed.Remove(this, &GameStateTracker::OnUseHealthPot);
  }
  if (_thrower) _thrower->OnWeaponUsed.Remove(this, &GameStateTracker::OnThrowableUsed);
  _thrower = {};
  if (_shield) _shield->OnShieldUsed.Remove(this, &GameStateTracker::IncrementShieldUsage);
  for (const auto& gun : _guns) {
    if (!gun) continue;
    gun->OnWeaponUsed.Remove(this, &GameStateTracker::IncrementInstanceUsage);
    if (auto* beam = ExactlyChargeable(gun))
      beam->OnChargeableShoot.Remove(this, &GameStateTracker::IncrementChargeableUsage);
  }
  _shield = {};
  _guns.clear();
}

// Without stats there is no friendly ID to record, so the shield gets no entry.
void GameStateTracker::AddEntryToItemInstances(const BaseShield& shield) {
  if (!shield.Stats()) return;
  PlayerStateRecord.UsedItemInstance.emplace_back(shield.Stats()->FriendlyID, shield.ShieldInstanceID(),
                                                  shield.Stats()->InventoryItemType, AmmoType::None, "");
}

void GameStateTracker::AddEntryToItemInstances(const BaseWeapon& gun) {
  if (!gun.BaseStats()) return;
  AmmoType ammo = AmmoType::None;
  // The ammo type is read only when the class is exactly ProjectileGun. Other guns keep None and
  // get an empty ammo ID.
  if (PlainTypeName(typeid(gun)) == "ProjectileGun") ammo = static_cast<const ProjectileGun&>(gun).AmmoType();
  PlayerStateRecord.UsedItemInstance.emplace_back(gun.BaseStats()->FriendlyID, gun.WeaponInstanceID(),
                                                  gun.BaseStats()->WeaponType(), ammo,
                                                  ammo == AmmoType::None ? "" : ItemInstanceRecord::AmmoFriendlyIdOf(ammo));
}

// Returns the first entry listing the ID, or null. The pointer reaches into the vector and is good
// only until an entry is added, so callers use it at once.
ItemInstanceRecord* GameStateTracker::FindEntry(int instanceId) {
  for (auto& entry : PlayerStateRecord.UsedItemInstance) {
    const auto& ids = entry.ItemInfo.InstancesIds;
    if (ids && std::find(ids->begin(), ids->end(), instanceId) != ids->end()) return &entry;
  }
  return nullptr;
}

// The first use of an item appends an entry with amount 1 and later ones raise it: three potions
// of one ID give a single entry with amount 3.
void GameStateTracker::IncreaseResourceEntry(const std::string& friendlyId, bool stackable) {
  for (auto& entry : PlayerStateRecord.UsedResources) {
    if (entry.Id.Value != friendlyId) continue;
    ++entry.Amount;
    return;
  }
  PlayerStateRecord.UsedResources.emplace_back(stackable, 1, friendlyId, "", std::nullopt);
}

// Serves both damage and healing. The event's numbers are ignored and the health is read from the
// player, so the record cannot drift from it.
void GameStateTracker::OnHealthChange(float, float) {
  if (_player) PlayerStateRecord.CurrentPlayerHealthRecord = _player->CurrentHealth();
}

void GameStateTracker::OnUseHealthPot(const PotionItem& potion) { IncreaseResourceEntry(potion.FriendlyID, true); }

void GameStateTracker::OnThrowableUsed(const engine::Ref<BaseWeapon>& thrower, bool) {
  const auto* throwing = dynamic_cast<const ThrowableGun*>(thrower.Get());
  if (!throwing || !throwing->SelectedAmmoPrefab()) return;
  // The kind of the ammo selected at the moment of the event decides which item is counted.
  switch (throwing->SelectedAmmoPrefab()->Kind) {
    case ThrowableType::Web: IncreaseResourceEntry(ThrowableGun::WEB_ITEM, true); break;
    case ThrowableType::Explosive: IncreaseResourceEntry(ThrowableGun::EXPLOSIVE_ITEM, true); break;
  }
}

void GameStateTracker::IncrementInstanceUsage(const engine::Ref<BaseWeapon>& gun, bool) {
  ItemInstanceRecord* entry = gun ? FindEntry(gun->WeaponInstanceID()) : nullptr;
  if (!entry) {
    engine::Log::Error("[GameStateTracker] Couldn't Find weapon Instance");
    return;
  }
  ++entry->Usages;
}

void GameStateTracker::IncrementChargeableUsage(const engine::Ref<BaseWeapon>& gun) {
  ItemInstanceRecord* entry = gun ? FindEntry(gun->WeaponInstanceID()) : nullptr;
  if (!entry) {
    engine::Log::Error("[GameStateTracker] Couldn't Find weapon Instance");
    return;
  }
  ++entry->ChargeUsed;
}

void GameStateTracker::IncrementShieldUsage(const engine::Ref<BaseShield>& shield, float damage) {
  ItemInstanceRecord* entry = shield ? FindEntry(shield->ShieldInstanceID()) : nullptr;
  if (!entry) {
    engine::Log::Error("[GameStateTracker] Couldn't Find shield Instance");
    return;
  }
  // Adds up damage rather than uses: hits of 10 and 5 leave 15.
  entry->ShieldDurabilityTaken += damage;
}

}  // namespace game
