/*
 * Grows a trigger sphere frame by frame and turns its contacts into damage. Update drives the
 * growth once any delay is over, while contacts arrive through OnTriggerEnter, which filters them
 * by unit before dealing damage. The endings run as separate timed routines that do not depend on
 * the growth, so a field can outlast its collider.
 */
#include "Scripts/Units/Weapons/DamageField.h"

#include <algorithm>

#include "Scripts/Units/Entity.h"
#include "Scripts/Units/Weapons/ProjectileHits.h"
#include "engine/Find.h"
#include "engine/ParticleSystem.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace game {

void DamageField::Awake() {
  _sphereCollider = GetComponent<physics::SphereCollider>();
  _animationController = gameObject().GetComponentInChildren<anim::Animator>(true);
}

// The delay holds back growth only; contacts at the starting size still count meanwhile.
void DamageField::Start() {
  if (_hasDelay) StartCoroutine(EndDelay());
  if (_animationController) StartCoroutine(Disappear());
}

void DamageField::Update() {
  if (!_hasDelay) Move();
}

// The radius is tested before it grows, so it can pass the maximum by one step: at rate 30 and
// 0.02 s a frame, 4.8 becomes 5.4 with a maximum of 5. The next frame disables the collider, and
// later calls return at once.
void DamageField::Move() {
  if (!_sphereCollider || !_sphereCollider->enabled()) return;
  if (_sphereCollider->radius() <= _maximumRadius)
    _sphereCollider->SetRadius(_sphereCollider->radius() + _expansionRate * static_cast<float>(engine::Time::deltaTime()));
  else
    _sphereCollider->SetEnabled(false);
}

bool DamageField::IsOwnUnit(const Entity& entity) const {
  // An alien's area attack must not hurt the alien, nor a grenade the player who threw it.
  if (Origin() && Origin().Get() == &entity.gameObject()) return true;
  return DamageSource().SourceEntity && DamageSource().SourceEntity.Get() == &entity;
}

void DamageField::OnTriggerEnter(physics::Collider& other) {
  engine::Ref<Entity> entity = HitEntityOf(other);
  if (!entity || IsOwnUnit(*entity)) return;
  if (std::find(_entitiesHit.begin(), _entitiesHit.end(), entity) != _entitiesHit.end()) return;
  // Recorded before the damage is dealt, so a unit with several colliders, or one that comes back
  // in, is hurt once.
  _entitiesHit.push_back(entity);
  if (!_sparks.empty())
    if (auto spark = engine::Templates::Instantiate(_sparks)) {
      // The effect appears at the field's centre, not at the point of contact.
      spark->transform().SetPosition(transform().position());
      spark->transform().SetRotation(transform().rotation());
      if (auto particles = spark->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    }
  DamageByProjectile(*entity, *this);
}

engine::Routine DamageField::EndDelay() {
  co_await engine::WaitForSeconds{_delay};
  _hasDelay = false;
}

// With the default times the object goes 1.8 s after Start: 1.2 s until the trigger and 0.6 s to
// dissolve.
engine::Routine DamageField::Disappear() {
  co_await engine::WaitForSeconds{_destroyTime};
  if (_animationController) _animationController->SetTrigger(ANIM_DISAPPEAR);
  co_await engine::WaitForSeconds{_dissolveTime};
  engine::Destroy(gameObject());
}

engine::Routine DamageField::DestroyProjectile(double time) {
  co_await engine::WaitForSeconds{time};
  engine::Destroy(gameObject());
  gameObject().SetActive(false);
}

}  // namespace game
