#pragma once
// An area field: a trigger sphere that grows from its template size at _expansionRate units per
// second until its radius passes _maximumRadius, and damages every unit it touches once, except the
// unit that made it. It ends by its disappear animation (with an animator) or at the end of its
// lifetime, whichever comes first; either way its object is destroyed.
#include <string>
#include <vector>

#include "Scripts/Units/Weapons/GunProjectile.h"
#include "anim/Animator.h"
#include "engine/Ref.h"
#include "physics/SphereCollider.h"

namespace game {

class Entity;

class DamageField : public GunProjectile {
 public:
  static constexpr const char* ANIM_DISAPPEAR = "disappear";

  // Designer-set.
  float _expansionRate = 30.0f;
  bool _hasDelay = false;  // while set the radius does not grow
  float _delay = 0.5f;
  float _destroyTime = 1.2f;   // from start to the disappear animation
  float _dissolveTime = 0.6f;  // from the disappear animation to the end
  float _maximumRadius = 5.0f;

  // The template of the effect copied at each hit; none when empty.
  void SetUpSparks(std::string sparks) { _sparks = std::move(sparks); }
  const std::vector<engine::Ref<Entity>>& EntitiesHit() const { return _entitiesHit; }

  void Move() override;
  void OnTriggerEnter(physics::Collider& other) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  // A field is not pooled: its timed end destroys it.
  engine::Routine DestroyProjectile(double time) override;

 private:
  engine::Routine EndDelay();
  engine::Routine Disappear();
  bool IsOwnUnit(const Entity& entity) const;

  std::string _sparks;
  engine::Ref<physics::SphereCollider> _sphereCollider;
  engine::Ref<anim::Animator> _animationController;
  std::vector<engine::Ref<Entity>> _entitiesHit;
};

}  // namespace game
