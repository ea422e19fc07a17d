#pragma once
// The base of everything a gun launches: its damage, the source it hands on, the shooter's object
// and a timed end that deactivates it.
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Units/Weapons/DamageSourceInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "fx/TrailRenderer.h"
#include "physics/TriggerListener.h"

namespace game {

class GunProjectile : public engine::Component, public physics::TriggerListener {
 public:
  float Speed = 0.0f;
  std::vector<engine::Ref<fx::TrailRenderer>> Trails;  // designer-set; restarted at each reuse
  float Damage() const { return _damage; }
  float LifeTime() const { return _lifeTime; }
  BasicDamageType DamageType() const { return _damageType; }
  const engine::Ref<engine::GameObject>& Origin() const { return _origin; }
  const DamageSourceInfo& DamageSource() const { return _damageSource; }

  virtual void SetUpProjectile(const engine::Ref<engine::GameObject>& origin, float damage, float speed, float lifetime,
                               BasicDamageType damageType, const DamageSourceInfo& damageSource,
                               bool destroyAfterLifeTime);
  virtual void Move() = 0;

 protected:
  // Deactivates the projectile after time seconds.
  virtual engine::Routine DestroyProjectile(double time);
  void StopTimedEnd();

 private:
  float _damage = 0.0f;
  float _lifeTime = 0.0f;
  BasicDamageType _damageType = BasicDamageType::None;
  engine::Ref<engine::GameObject> _origin;
  DamageSourceInfo _damageSource;
  engine::RoutineHandle _destroyCoroutine;
};

}  // namespace game
