/*
 * Runs a melee swing as a chain of coroutines: Use blocks further taps, Swing waits the swing time
 * and casts the ray, CoolDown follows, and only then is the weapon usable again. Meanwhile Update
 * keeps the oscillating value current from the global clock, and DamageTarget turns that value
 * into a damage multiplier.
 */
#include "Scripts/Units/Weapons/MeleeWeapon.h"

#include <glm/gtc/constants.hpp>

#include "Scripts/Core/Pooling/Factory/VFXFactory.h"
#include "Scripts/Scriptables/Items/MeleeItem.h"
#include "Scripts/Units/Alien/Alien.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "physics/Physics.h"

namespace game {

MeleeWeapon::MeleeWeapon() { BindClipEvent("OnPlaySwingVisual", [this] { OnPlaySwingVisual(); }); }

void MeleeWeapon::SetStats(std::shared_ptr<const WeaponItem> stats) {
  BaseWeapon::SetStats(stats);
  const auto item = std::dynamic_pointer_cast<const MeleeItem>(stats);
  if (!item) {
    if (stats) engine::Log::Error("[MeleeWeapon] " + stats->FriendlyID + " is not a melee weapon's item");
    return;
  }
  _swingTime = item->SwingTime;
  OscilatingSpeed = item->OscilatingSpeed;
}

// Both bounds belong to the middle band: exactly 0.33 or 0.66 gives 0.75, while 0.67 gives 1.
float MeleeWeapon::SwingMultiplierOf(float value) {
  if (value < LOW_SWING_BOUND) return 0.5f;
  if (value <= HIGH_SWING_BOUND) return 0.75f;
  return 1.0f;
}

// Shifts a cosine from -1..1 to 0..1; a full cycle lasts 2 / oscillatingSpeed seconds. At speed 1
// the value is 1 at 0 s, 0.5 at 0.5 s, 0 at 1 s and 1 again at 2 s.
float MeleeWeapon::CalculateOscillatingValue(float time, float oscillatingSpeed) {
  return 0.5f + 0.5f * std::cos(oscillatingSpeed * glm::pi<float>() * time);
}

void MeleeWeapon::RefreshOscillatingValue() {
  _oscillatingValue = CalculateOscillatingValue(static_cast<float>(engine::Time::time()), OscilatingSpeed);
}

void MeleeWeapon::Update() { RefreshOscillatingValue(); }

void MeleeWeapon::Use() {
  if (!CanUse()) return;
  // Closed before the routine starts, so a second tap cannot begin an overlapping swing.
  CanUse(false);
  StartCoroutine(UseCycle());
}

engine::Routine MeleeWeapon::UseCycle() {
  TriggerCoolDownSwipe(_swingTime + CoolDownTime);
  co_await StartCoroutine(Swing());
  co_await StartCoroutine(CoolDown());
  CanUse(true);
}

engine::Routine MeleeWeapon::Swing() {
  ChangeGunState(WeaponStates::Using);
  if (_feedbackController) _feedbackController->PlayShootFeedBack();
  TriggerOnWeaponUsed(engine::Ref<BaseWeapon>(this));
  co_await engine::WaitForSeconds{_swingTime};
  // The multiplier is the value at the hit test, not at the tap.
  RefreshOscillatingValue();
  // Read after the wait, so the ray starts where the fire point is at the hit, not where it was at
  // the tap.
  const engine::Transform& from = FirePoint() ? *FirePoint() : transform();
  if (auto hit = physics::Physics::Raycast({from.position(), from.forward()}, WeaponRange, _interactLayer))
    DamageTarget(hit->collider->transform(), *hit);
}

void MeleeWeapon::DamageTarget(engine::Transform& target, const physics::RaycastHit& hitInfo) {
  // The ray may strike a child's collider, while the Alien component is looked up on the topmost
  // object.
  engine::GameObject* root = &target.gameObject();
  while (root->parentObject()) root = root->parentObject();
  auto alien = root->GetComponent<Alien>();
  if (!alien) return;
  PlayOnHitVisual(hitInfo.point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  alien->TakeDamage(Damage * GetSwingMultiplier(), OwnerInfo());
}

void MeleeWeapon::OnPlaySwingVisual() {
  if (!_feedbackController) return;
  const engine::Transform& at = _feedbackController->transform();
  if (auto factory = engine::FindObjectOfType<VFXFactory>()) factory->SpawnVFX(_muzzleFlashType, at.position(), at.rotation());
}

void MeleeWeapon::PlayOnHitVisual(const glm::vec3& position, const glm::quat& rotation) {
  if (auto factory = engine::FindObjectOfType<VFXFactory>()) factory->SpawnVFX(_onHitVfxType, position, rotation);
}

}  // namespace game
