#pragma once
// A thrown explosive: its first counted contact makes an area field where it is and ends the grenade.
#include <string>

#include "Scripts/Units/Weapons/BaseThrowable.h"

namespace game {

class Grenade : public BaseThrowable {
 public:
  std::string _explosionPrefab;  // designer-set: the template of the field it makes

  float Damage() const { return _grenadeDamage; }
  ThrowableType Kind() const override { return ThrowableType::Explosive; }

  void Init(const engine::Ref<engine::GameObject>& origin, const DamageSourceInfo& damageSource) override;
  void OnTriggerEnter(physics::Collider& other) override;

 private:
  void Explode();

  float _grenadeDamage = 0.0f;
};

}  // namespace game
