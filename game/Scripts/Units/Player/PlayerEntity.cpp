/*
 * Builds the player's weapons, thrower and shield from templates and passes input on to whichever
 * is active. Guns live in InstantiatedGuns and are chosen by index, while the thrower is kept
 * apart and chosen by an index outside that list. Two flags hold actions back:
 * WeaponActionFinished blocks a new swing or shot until the active gun reports Ready, and
 * _isShieldUp blocks attacks while the shield is raised. Both are updated through state listeners,
 * so SetActiveGun and SetShield must keep those subscriptions matched to the current objects.
 * Incoming hits pass parry, invincibility and shield before the base class takes the health.
 */
#include "Scripts/Units/Player/PlayerEntity.h"

#include <algorithm>
#include <string>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/TypeName.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/GunProjectile.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Ray.h"
#include "engine/Transform.h"
#include "physics/Physics.h"

namespace game {

namespace {

// Null when the storage or its server data is absent, so callers check it before reading. The
// pointer leads into the storage and is not owned.
PlayerData* Player() {
  auto* storage = LocalDataStorage::Instance();
  return storage && storage->ServerData ? &storage->ServerData->Player : nullptr;
}

// Compares the name of the object's actual class, so a subclass of the named class does not match.
// The attack methods rely on this before their static_cast.
bool IsExactly(const engine::Ref<BaseWeapon>& weapon, const char* className) {
  if (!weapon) return false;
  const BaseWeapon& held = *weapon;
  return PlainTypeName(typeid(held)) == className;
}

// An identifier must be in the designer's list and also have a registered template; failing either
// gives null.
const engine::Template* ValidTemplate(const std::vector<std::string>& valid, const std::string& friendlyId) {
  if (std::find(valid.begin(), valid.end(), friendlyId) == valid.end()) return nullptr;
  return engine::Templates::Find(friendlyId);
}

// The entries of one equipped group, in slot order; none when the group or its list is missing.
const std::vector<EquippedItemData>* Entries(const std::optional<EquippedItemType>& group) {
  return group && group->EquippedItemData && !group->EquippedItemData->empty() ? &*group->EquippedItemData : nullptr;
}

}  // namespace

void PlayerEntity::Start() { InitStats(); }

// Without stored stats the health values stay as they were, but the flags and the defence are
// still reset.
void PlayerEntity::InitStats() {
  const PlayerData* player = Player();
  if (player && player->PlayerStats()) {
    MaxHealth(player->PlayerStats()->MaxHP);
    CurrentHealth(player->PlayerStats()->CurrentHP);
  }
  IsDead(false);
  IsStunned(false);
  DefenseValue(0.0f);
}

void PlayerEntity::OnDisable() {
  if (_shield) _shield->OnStateChanged.Remove(this, &PlayerEntity::ShieldReadyCheck);
}

void PlayerEntity::Update() {
  if (!ActiveGun()) return;
  // Points the guns at a spot one weapon range straight ahead, so an off-centre gun meets the line
  // of view at that distance: with a range of 10, ten units in front of this object.
  if (_gunParent) _gunParent->LookAt(transform().position() + transform().forward() * _weaponRange);
  const bool targeting = CheckTargetingAlien();
  _isTargeting = targeting;
  // The event goes out only when the answer changes, not on each frame.
  if (targeting != _lastRangeCheck) {
    _lastRangeCheck = targeting;
    OnTargetAlien.Invoke(targeting);
  }
}

bool PlayerEntity::CheckTargetingAlien() const {
  if (!ActiveGun()) return false;
  // The ray starts at the gun's fire point, or at the gun itself when it has none, so it follows
  // the aim set in Update.
  const engine::Transform& from = ActiveGun()->FirePoint() ? *ActiveGun()->FirePoint() : ActiveGun()->transform();
  return physics::Physics::Raycast(engine::Ray{from.position(), from.forward()}, _weaponRange, _targetLayer)
      .has_value();
}

const engine::Template* PlayerEntity::FriendlyIDToValidGun(const std::string& friendlyId) const {
  return ValidTemplate(ValidGunTemplates, friendlyId);
}

const engine::Template* PlayerEntity::FriendlyIDToValidShield(const std::string& friendlyId) const {
  return ValidTemplate(ValidShields, friendlyId);
}

// Creates the gun under the gun parent, or under the player without one, and appends it to
// InstantiatedGuns, where its position is its slot. On failure it returns an empty reference and
// adds nothing to the list.
engine::Ref<BaseWeapon> PlayerEntity::InstantiateGun(const engine::Template& weaponTemplate, int instanceId) {
  const engine::Ref<engine::GameObject> parent = _gunParent ? engine::Ref<engine::GameObject>(&_gunParent->gameObject())
                                                            : engine::Ref<engine::GameObject>(&gameObject());
  const auto object = engine::Instantiate(weaponTemplate, parent);
  const engine::Ref<BaseWeapon> gun = object ? object->GetComponent<BaseWeapon>() : engine::Ref<BaseWeapon>();
  if (!gun) {
    engine::Log::Error("[Player] weapon chosen is not a valid or is not implemented");
    // An object made from a template without a weapon component is removed at once, so it does not
    // linger in the scene.
    if (object) engine::DestroyImmediate(*object);
    return {};
  }
  object->transform().SetLocalPosition({0, 0, 0});
  gun->SetHolder(engine::Ref<engine::GameObject>(&gameObject()));
  gun->SetWeaponInstanceID(instanceId);
  const auto& stats = gun->BaseStats();
  // The owner info takes its damage types and effects from the gun's stats; a gun without stats
  // gets an empty type list and no effects.
  gun->OwnerInfo(DamageSourceInfo(engine::Ref<Entity>(this), stats ? stats->DamageTypes : std::vector<DamageType>{},
                                  stats ? stats->Effects : std::nullopt));
  InstantiatedGuns.push_back(gun);
  return gun;
}

void PlayerEntity::SetGuns() {
  const PlayerData* player = Player();
  const auto* equipped = player && player->EquippedItems() ? Entries(player->EquippedItems()->EquippedWeapons) : nullptr;
  if (!equipped) return;
  // A copy, so the loop does not depend on the stored list staying unchanged while objects are
  // created and events run.
  const auto entries = *equipped;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i >= static_cast<std::size_t>(MAX_WEAPON_COUNT)) {
      engine::Log::Error("[Player] Fight Currently Doesnt Support more then 2 weapons");
      continue;
    }
    const engine::Template* weaponTemplate = FriendlyIDToValidGun(entries[i].FriendlyId);
    if (!weaponTemplate) {
      engine::Log::Error("[Player] weapon chosen is not a valid or is not implemented");
      // A skipped entry leaves no gap in the slots: if the first of two is invalid, the second
      // becomes slot 0.
      continue;
    }
    InstantiateGun(*weaponTemplate, entries[i].InstanceId);
  }
  // Listeners receive the guns before one is made active, so they know them by the time
  // OnSwapWeapon arrives.
  OnWeaponsInstantiated.Invoke(InstantiatedGuns);
  SetActiveGun(0);
}

// Looks in all registered templates rather than the designer's list, and gives the gun a random
// instance number because no inventory item stands behind it.
void PlayerEntity::SetGun(const std::string& weaponTemplate, int) {
  const engine::Template* found = engine::Templates::Find(weaponTemplate);
  if (!found) {
    engine::Log::Error("[Player] weapon chosen is not a valid or is not implemented");
    return;
  }
  const auto gun = InstantiateGun(*found, engine::Random::Range(100000, 1000000));
  if (!gun) return;
  OnWeaponsInstantiated.Invoke(std::vector<engine::Ref<BaseWeapon>>{gun});
  SetActiveGun(0);
}

void PlayerEntity::RemoveGunFromSlot(int slotIdx) {
  if (slotIdx < 0 || slotIdx >= static_cast<int>(InstantiatedGuns.size())) {
    engine::Log::Error("Chose an index out of Range Please Try Again");
    return;
  }
  const engine::Ref<BaseWeapon> gun = InstantiatedGuns[static_cast<std::size_t>(slotIdx)];
  // Read before the object is destroyed, because the event below still reports it; an empty slot
  // reports 0.
  const int instanceId = gun ? gun->WeaponInstanceID() : 0;
  if (gun) engine::Destroy(gun->gameObject());
  // Later guns move down one slot: removing slot 0 of two turns slot 1 into slot 0.
  InstantiatedGuns.erase(InstantiatedGuns.begin() + slotIdx);
  onWeaponRemoved.Invoke(slotIdx, instanceId);
}

// An empty template name means no thrower and is not an error. The event is sent only once a
// usable weapon exists and knows its holder.
void PlayerEntity::SetWeb() {
  if (ThrowableGunPrefab.empty()) return;
  const engine::Template* thrower = engine::Templates::Find(ThrowableGunPrefab);
  if (!thrower) {
    engine::Log::Error("[Player] No thrower template \"" + ThrowableGunPrefab + "\"");
    return;
  }
  const auto parent = _webParent ? engine::Ref<engine::GameObject>(&_webParent->gameObject())
                                 : engine::Ref<engine::GameObject>(&gameObject());
  const auto object = engine::Instantiate(*thrower, parent);
  _throwableGunObject = object ? object->GetComponent<BaseWeapon>() : engine::Ref<BaseWeapon>();
  if (!_throwableGunObject) return;
  _throwableGunObject->SetHolder(engine::Ref<engine::GameObject>(&gameObject()));
  OnThrowerInstantiated.Invoke(_throwableGunObject);
}

// Creates the first equipped shield and restores its durability from the matching inventory
// instance. With nothing equipped, listeners get an empty reference, which tells them there is no
// shield.
void PlayerEntity::SetShield() {
  const PlayerData* player = Player();
  const auto* equipped = player && player->EquippedItems() ? Entries(player->EquippedItems()->EquippedShields) : nullptr;
  if (!equipped) {
    OnShieldInstantiated.Invoke(engine::Ref<BaseShield>());
    return;
  }
  // Entries returns null for an empty list, so a first element exists here.
  const EquippedItemData entry = equipped->front();
  const engine::Template* shieldTemplate = FriendlyIDToValidShield(entry.FriendlyId);
  if (!shieldTemplate) {
    engine::Log::Error("[Player] weapon chosen is not a valid or is not implemented");
    return;
  }
  const auto parent = _gunParent ? engine::Ref<engine::GameObject>(&_gunParent->gameObject())
                                 : engine::Ref<engine::GameObject>(&gameObject());
  const auto object = engine::Instantiate(*shieldTemplate, parent);
  const engine::Ref<BaseShield> shield = object ? object->GetComponent<BaseShield>() : engine::Ref<BaseShield>();
  if (!shield) {
    engine::Log::Error("[Player] weapon chosen is not a valid or is not implemented");
    return;
  }
  shield->SetShieldInstanceID(entry.InstanceId);
  // The record covers all items of this kind; the instance number picks out the equipped one, and
  // null entries are passed over.
  std::vector<std::shared_ptr<ItemInstanceProperty>> matches;
  if (const auto* record = player->InventoryInstances() ? player->InventoryInstances()->GetItemRecord(entry.FriendlyId)
                                                        : nullptr;
      record && record->Instances)
    for (const auto& instance : *record->Instances)
      if (instance && instance->InstanceID == entry.InstanceId) matches.push_back(instance);
  if (matches.empty()) {
    engine::Log::Error("[Shield] Couldnt find the shield with instance ID " + std::to_string(entry.InstanceId));
    return;
  }
  if (matches.size() > 1) engine::Log::Error("[Shield] There are 2 shields with the same ID -> Taking First instance");
  // Durability is set before the listener is added and the shield announced, so receivers of the
  // event see the restored value.
  shield->SetShieldDurability(matches.front()->Durability);
  _shield = shield;
  _shield->OnStateChanged.Add(this, &PlayerEntity::ShieldReadyCheck);
  OnShieldInstantiated.Invoke(_shield);
}

void PlayerEntity::ShieldReadyCheck(BaseShield::ShieldState state) {
  // Any state but Active lowers the flag, so a shield that leaves Active without Unblock also
  // frees the weapons again.
  _isShieldUp = state == BaseShield::ShieldState::Active;
}

// Makes a gun or the thrower active. An index inside InstantiatedGuns picks that gun and any other
// picks the thrower: with two guns, 0 and 1 are guns. While the current weapon cannot be used, the
// call changes nothing and sends no event.
void PlayerEntity::SetActiveGun(int gunIndex) {
  if (ActiveGun() && !ActiveGun()->CanUse()) return;
  ActiveWeaponIndex(gunIndex);
  // The old weapon is dropped first, so its later Ready cannot release an action of the new one.
  if (_listenedGun) _listenedGun->OnStateChanged.Remove(this, &PlayerEntity::GunReadyCheck);
  // Ammunition is cleared on a change to any other slot, but kept when the thrower itself is
  // chosen.
  if (auto* thrower = dynamic_cast<ThrowableGun*>(_throwableGunObject.Get()); thrower && gunIndex != THROWER_SLOT)
    thrower->RemoveSlottedAmmo();
  if (gunIndex >= 0 && gunIndex < static_cast<int>(InstantiatedGuns.size())) {
    ActiveGun(InstantiatedGuns[static_cast<std::size_t>(gunIndex)]);
    // Only a gun with stats sets the range; otherwise the previous value stays in force.
    if (ActiveGun() && ActiveGun()->BaseStats()) _weaponRange = ActiveGun()->BaseStats()->WeaponRange;
  } else {
    ActiveGun(_throwableGunObject);
  }
  _listenedGun = ActiveGun();
  if (_listenedGun) _listenedGun->OnStateChanged.Add(this, &PlayerEntity::GunReadyCheck);
  for (std::size_t i = 0; i < InstantiatedGuns.size(); ++i)
    if (InstantiatedGuns[i]) InstantiatedGuns[i]->SetVisual(static_cast<int>(i) == ActiveWeaponIndex());
  OnSwapWeapon.Invoke(ActiveGun(), false);
}

void PlayerEntity::SwapToWebGun(const std::string& throwableFriendlyId) {
  auto* thrower = dynamic_cast<ThrowableGun*>(_throwableGunObject.Get());
  if (!thrower) return;
  for (const ThrowableTemplate& throwable : ValidThrowables) {
    if (!throwable.Stats || throwable.Stats->FriendlyID != throwableFriendlyId) continue;
    // Slotted before the swap; SetActiveGun leaves it in place because the index is the thrower's.
    thrower->SlotAmmo(throwable);
    SetActiveGun(THROWER_SLOT);
  }
}

void PlayerEntity::GunReadyCheck(WeaponStates state) {
  if (state == WeaponStates::Ready) WeaponActionFinished(true);
}

void PlayerEntity::SwingMeleeAttack() {
  if (!WeaponActionFinished() || _isShieldUp) return;
  if (!IsExactly(ActiveGun(), "MeleeWeapon")) return;
  // Cleared before Use: if the weapon reported Ready during the call, clearing afterwards would
  // overwrite that and block further attacks.
  WeaponActionFinished(false);
  static_cast<BaseMelee*>(ActiveGun().Get())->Use();
}

void PlayerEntity::ShootProjectile() {
  if (!WeaponActionFinished() || _isShieldUp) return;
  if (!IsExactly(ActiveGun(), "ProjectileGun")) return;
  // The same order as in SwingMeleeAttack, for the same reason.
  WeaponActionFinished(false);
  static_cast<BaseGun*>(ActiveGun().Get())->Use();
}

void PlayerEntity::ShootChargeable(bool buttonState) {
  if (_isShieldUp && buttonState) return;  // a release still stops the beam
  if (!IsExactly(ActiveGun(), "ChargeableGun")) return;
  // The beam is held rather than fired once, so it has this flag instead of WeaponActionFinished;
  // while it is set, Block refuses to raise the shield.
  _isUsingChargeable = buttonState;
  static_cast<ChargeableGun*>(ActiveGun().Get())->Use(buttonState);
}

void PlayerEntity::Block() {
  // A broken shield does not go up: held "up" with nothing to lower, no weapon could be used again.
  if (!_shield || _shield->IsBroken() || !BlockingEnabled || _isUsingChargeable || _isShieldUp) return;
  _isShieldUp = true;
  // An earlier parry window is ended first, so its timer cannot cut the new one short.
  StopParry();
  _parryRoutine = StartCoroutine(ParryWindow());
  _shield->ActivateBlock();
}

// Ends the parry window together with the block, even if its time has not run out.
void PlayerEntity::Unblock() {
  if (!_shield || !BlockingEnabled || !_isShieldUp) return;
  StopParry();
  _isShieldUp = false;
  _shield->DisableBlock();
}

void PlayerEntity::StopParry() {
  if (_parryRoutine) StopCoroutine(_parryRoutine);
  _parryRoutine = {};
  // A stopped coroutine never reaches its own last lines, so the flag has to be cleared here.
  _isParrying = false;
}

engine::Routine PlayerEntity::ParryWindow() {
  _isParrying = true;
  co_await engine::WaitForSeconds{_parryTime};
  // Drops the handle of the finished window, so StopParry has nothing to stop.
  _parryRoutine = {};
  _isParrying = false;
}

// Uses the first potion with this identifier; an unknown one heals nothing and sends no event.
void PlayerEntity::UseHealthPotion(const std::string& potionFriendlyId) {
  for (const auto& potion : ValidPotions) {
    if (!potion || potion->FriendlyID != potionFriendlyId) continue;
    Heal(static_cast<float>(potion->HealAmount));
    OnPotionUsed.Invoke(*potion);
    return;
  }
}

// A parry comes first, even for an invincible player: it stuns the alien that fired and cancels
// the hit. A projectile without an origin, or whose origin is no alien, is treated as an ordinary
// hit.
void PlayerEntity::TakeDamage(float amount, const GunProjectile& source) {
  if (_isParrying) {
    if (source.Origin()) {
      if (const auto alien = source.Origin()->GetComponent<Alien>()) {
        alien->Stun();
        return;
      }
    }
  }
  if (IsInvincible) return;
  if (!_shield || _shield->State() != BaseShield::ShieldState::Active) {
    Entity::TakeDamage(amount);
    return;
  }
  // The shield's reduction comes first and the base class then applies defence to what is left.
  // With the defence of 0 set in InitStats, the mitigated amount is taken in full.
  Entity::TakeDamage(_shield->CalculateMitigatedDamage(amount));
}

}  // namespace game
