/*
 * Runs the beam as a per-frame choice between draining and recharging. Use only sets the firing
 * flag; LateUpdate reads it and takes one of the two steps, both of which change the same charge
 * value. Firing casts the beam first, because the drawing and the damage use the end point and
 * target found by that cast. Recharging clears the beam and its target, then picks the state from
 * the new charge. Stats and instance ID must be set before Start, which looks up the stored charge
 * by them.
 */
#include "Scripts/Units/Weapons/ChargeableGun.h"

#include <cmath>
#include <utility>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Units/Alien/Alien.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "physics/Physics.h"

namespace game {

namespace {

// Null while the storage or its inventory is not there yet, so callers must check.
const InventoryHandler* Inventory() {
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData || !storage->ServerData->Inventory) return nullptr;
  return storage->ServerData->Inventory.Get();
}

engine::GameObject& RootOf(engine::GameObject& object) {
  engine::GameObject* root = &object;
  while (root->parentObject()) root = root->parentObject();
  return *root;
}

// An up vector parallel to the direction gives no usable rotation, so within about 2.5 degrees of
// vertical the z axis takes over: for (0, 1, 0) the dot product is 1, above 0.999. The direction
// must have unit length for that test to hold.
glm::quat LookAlong(const glm::vec3& direction) {
  const glm::vec3 up = std::abs(glm::dot(direction, glm::vec3(0, 1, 0))) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::quatLookAtLH(glm::normalize(direction), up);
}

}  // namespace

// The base takes a copy of the pointer because the cast below still needs it. With null or another
// kind of item the charge numbers stay as they were, and the current charge is not touched in
// either case.
void ChargeableGun::SetStats(std::shared_ptr<const WeaponItem> stats) {
  BaseWeapon::SetStats(stats);
  const auto item = std::dynamic_pointer_cast<const ChargeableItem>(stats);
  if (!item) {
    if (stats) engine::Log::Error("[Chargeable] " + stats->FriendlyID + " is not a chargeable weapon's item");
    return;
  }
  DepleteRate = item->DepleteRate;
  RechargeRate = item->RechargeRate;
  ReadyCharge = item->ReadyCharge;
  _maxCharge = item->MaxCharge;
}

// Both the item's FriendlyID and the instance ID must match, since a player may own several of one
// weapon. The stored points are taken unclamped; the first recharge step cuts them to the maximum.
// Without a match the charge stays as it is.
void ChargeableGun::SetInitChargeAmount() {
  const InventoryHandler* inventory = Inventory();
  if (!inventory || !BaseStats()) return;
  for (const auto& entry : inventory->InventoryItems) {
    if (!entry || !entry->ItemTemplate || entry->ItemTemplate->FriendlyID != BaseStats()->FriendlyID) continue;
    if (!entry->ItemInstanceProperty || entry->ItemInstanceProperty->InstanceID != WeaponInstanceID()) continue;
    if (const auto* chargeable = AsChargeable(entry->ItemInstanceProperty.get()))
      _currentChargeValue = chargeable->ChargePoints;
    else
      engine::Log::Error("[Chargeable] The instance " + std::to_string(WeaponInstanceID()) + " of " +
                         BaseStats()->FriendlyID + " has no charge record");
  }
}

// The ready charge is checked only here, not while firing. With a ReadyCharge of 20, a press at 15
// is refused, but a beam begun at 25 runs on below 20 down to _minChargeValue. A repeated press
// below 20 would end it.
void ChargeableGun::Use(bool isFiring) {
  if (isFiring && _accumDamage > 0.0f) ReportDamage();
  _isFiring = isFiring;
  if (ReadyCharge > _currentChargeValue) {
    engine::Log::Info("[Chargeable] gun is still recharging.");
    _isFiring = false;
  }
}

// Leaves _isFiring alone, so a gun frozen with the button held fires again once freed, unless
// Use(false) came in between.
void ChargeableGun::SetAbleToUse(bool value) {
  _ableToUse = value;
  ClearVisual();
}

void ChargeableGun::LateUpdate() {
  if (!_ableToUse) return;
  if (_isFiring)
    FiringStep();
  else
    RechargeStep();
}

void ChargeableGun::FiringStep() {
  // The last drain can take the charge below zero, so it is set to 0 here. The beam is cleared by
  // the recharge step of the next frame.
  if (_currentChargeValue <= _minChargeValue) {
    engine::Log::Info("[Chargeable] Ran out of Charge");
    _isFiring = false;
    _currentChargeValue = 0.0f;
    return;
  }
  const float dt = static_cast<float>(engine::Time::deltaTime());
  // Not reset when the beam stops, so short bursts add up to a second. What goes over is dropped:
  // frames of 0.3 s raise the event at 1.2 s and start again from 0.
  _chargeDepleteTimer += dt;
  if (_chargeDepleteTimer >= 1.0f) {
    OnChargeableShoot.Invoke(engine::Ref<BaseWeapon>(this));
    _chargeDepleteTimer = 0.0f;
  }
  if (State() != WeaponStates::Using) ChangeGunState(WeaponStates::Using);
  if (_feedBackController) {
    // Once as the beam comes on: played every frame it would start over and never be seen.
    if (!_beamShown) _feedBackController->PlayShootFeedBack();
    _feedBackController->PlayShootSoundFeedBack(true);
  }
  _beamShown = true;
  CastBeam();
  ShowBeam();
  _currentChargeValue -= DepleteRate * dt;
  if (HasTarget()) {
    // Damage is per second here: 30 at 0.02 s a frame deals 0.6, and a report follows after about
    // 50 frames on the target.
    const float damage = Damage * dt;
    _alienTarget->TakeDamage(damage, OwnerInfo());
    _accumDamage += damage;
    if (_accumDamage >= Damage) ReportDamage();
  } else if (_accumDamage > 0.0f) {
    ReportDamage();
  }
}

void ChargeableGun::CastBeam() {
  const engine::Transform& from = FirePoint() ? *FirePoint() : transform();
  const engine::Ray ray{from.position(), from.forward()};
  if (auto hit = physics::Physics::Raycast(ray, WeaponRange, _interactLayerMask)) {
    // The collider may sit on a child object, while the alien component is looked for on the root.
    _target = engine::Ref<engine::GameObject>(&RootOf(hit->collider->gameObject()));
    _endPoint = hit->point;
    _endRotation = LookAlong(hit->normal);
  } else {
    _target = {};
    _endPoint = ray.GetPoint(WeaponRange);
    _endRotation = from.rotation();
  }
  // Looked up every frame: once the beam leaves the alien it damages it no more.
  _alienTarget = _target ? _target->GetComponent<Alien>() : engine::Ref<Alien>{};
}

void ChargeableGun::ShowBeam() {
  const engine::Transform& from = FirePoint() ? *FirePoint() : transform();
  if (_beamType == ChargeableBeamType::ParticleEffect) {
    if (_particleBeam) {
      // Moved every frame to follow the gun, but started only when not playing, so the effect is
      // not restarted each frame.
      _particleBeam->transform().SetPosition(from.position());
      if (!_particleBeam->isPlaying()) _particleBeam->Play();
    }
    if (_hitParticle) {
      _hitParticle->transform().SetPosition(_endPoint);
      _hitParticle->transform().SetRotation(_endRotation);
    }
    if (_particleHit && !_particleHit->isPlaying()) _particleHit->Play();
    return;
  }
  if (_beam) {
    if (!_beam->gameObject().activeSelf()) _beam->gameObject().SetActive(true);
    _beam->SetPositions({from.position(), _endPoint});
  }
  if (_muzzleFlash && !_muzzleFlash->activeSelf()) {
    _muzzleFlash->transform().SetPosition(from.position());
    _muzzleFlash->SetActive(true);
  }
  if (_hitParticle) {
    _hitParticle->transform().SetPosition(_endPoint);
    _hitParticle->transform().SetRotation(_endRotation);
    if (!_hitParticle->activeSelf()) _hitParticle->SetActive(true);
  }
}

// Runs in every frame without firing, so each branch returns early when the state is already right
// and listeners hear only of changes. With a ReadyCharge of 30 and a maximum of 100, the charge 29
// gives Charging, 30 gives Ready and 100 gives Charged.
void ChargeableGun::RechargeStep() {
  _isFiring = false;
  ClearVisual();
  const float dt = static_cast<float>(engine::Time::deltaTime());
  _currentChargeValue += RechargeRate * dt;
  WeaponStates next;
  if (_currentChargeValue >= _maxCharge) {
    _currentChargeValue = _maxCharge;
    if (State() == WeaponStates::Charged) return;
    engine::Log::Info("[Chargeable] Charged");
    next = WeaponStates::Charged;
  } else {
    // Reached only below the maximum, so a full gun counts no further uses.
    _ammoReduceTimer += dt;
    if (_ammoReduceTimer >= 1.0f) {
      TriggerOnWeaponUsed(engine::Ref<BaseWeapon>(this));
      _ammoReduceTimer = 0.0f;
    }
    if (_currentChargeValue >= ReadyCharge) {
      if (State() == WeaponStates::Ready) return;
      engine::Log::Info("[Chargeable] Ready");
      next = WeaponStates::Ready;
    } else {
      if (State() == WeaponStates::Charging) return;
      next = WeaponStates::Charging;
    }
  }
  ChangeGunState(next);
}

void ChargeableGun::ClearVisual() {
  // What the beam dealt since its last report is told before the beam lets go of its target.
  if (_accumDamage > 0.0f) ReportDamage();
  PlayBeamOffFeedback();
  if (_beamType == ChargeableBeamType::ParticleEffect) {
    if (_particleBeam && _particleBeam->isPlaying()) _particleBeam->Stop();
    if (_particleHit && _particleHit->isPlaying()) _particleHit->Stop();
  } else {
    if (_muzzleFlash) _muzzleFlash->SetActive(false);
    if (_beam) _beam->gameObject().SetActive(false);
    if (_hitParticle) _hitParticle->SetActive(false);
  }
  _target = {};
  _alienTarget = {};
}

void ChargeableGun::PlayBeamOffFeedback() {
  if (!_feedBackController) return;
  _feedBackController->PlayShootSoundFeedBack(false);
  // Played when the beam goes off and when the charge crosses the ready level, not every frame.
  const bool ready = ReadyCharge <= _currentChargeValue;
  // Reading and clearing the flag together makes each beam end count once, although this runs
  // every frame while recharging.
  const bool wentOff = std::exchange(_beamShown, false);
  // An empty _beamOffReadyShown equals neither true nor false, so the first call always plays.
  if (!wentOff && _beamOffReadyShown == ready) return;
  _beamOffReadyShown = ready;
  if (ready) {
    _feedBackController->PlayReloadEndFeedBack();
    _feedBackController->PlayIdleFeedBack();
  } else {
    _feedBackController->PlayReloadStartFeedBack();
  }
}

void ChargeableGun::ReportDamage() {
  // Halves go to the even neighbour.
  OnDamageAccumulated.Invoke(std::nearbyint(_accumDamage));
  _accumDamage = 0.0f;
}

}  // namespace game
