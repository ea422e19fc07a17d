/*
 * Ends a thrown grenade at its first accepted contact and leaves an area field in its place. Init
 * takes the damage from the stats, OnTriggerEnter filters contacts through the held state and
 * HitSelf, and Explode hands damage, origin and source to the field.
 */
#include "Scripts/Units/Weapons/Grenade.h"

#include "Scripts/Units/Weapons/DamageField.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace game {

void Grenade::Init(const engine::Ref<engine::GameObject>& origin, const DamageSourceInfo& damageSource) {
  BaseThrowable::Init(origin, damageSource);
  // Read once here, so the stats must be set before Init; without them the damage is 0.
  _grenadeDamage = Stats() ? Stats()->Damage : 0.0f;
}

void Grenade::OnTriggerEnter(physics::Collider& other) {
  if (_isHeld) {
    engine::Log::Warning("[Grenade] Hit Something but player is still holding");
    return;
  }
  BaseThrowable::OnTriggerEnter(other);
  if (!HitSelf(other)) return;
  _alreadyCollided = true;
  if (_feedbackController) _feedbackController->PlayOnHitFeedBack();
  Explode();
}

void Grenade::Explode() {
  if (auto object = engine::Templates::Instantiate(_explosionPrefab, gameObject().parent())) {
    if (auto field = object->GetComponent<DamageField>()) {
      const BasicDamageType type = Stats() ? Stats()->BasicDamageType : BasicDamageType::None;
      field->SetUpProjectile(Origin(), _grenadeDamage, Speed, _lifeTime, type, DamageSource(), true);
      object->transform().SetPosition(transform().position());
    } else {
      engine::Log::Error("[Grenade] The template " + _explosionPrefab + " holds no DamageField");
      // An instance without a DamageField would stay in the scene doing nothing, so it is removed;
      // the grenade still ends below.
      engine::Destroy(object);
    }
  }
  engine::Destroy(gameObject());
}

}  // namespace game
