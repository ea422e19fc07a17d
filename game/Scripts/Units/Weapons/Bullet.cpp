#include "Scripts/Units/Weapons/Bullet.h"

#include "Scripts/Units/Entity.h"
#include "Scripts/Units/FightLayers.h"
#include "Scripts/Units/Weapons/ProjectileHits.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "physics/Collider.h"

namespace game {

namespace {

engine::GameObject& RootOf(engine::GameObject& object) {
  engine::GameObject* root = &object;
  while (root->parentObject()) root = root->parentObject();
  return *root;
}

}  // namespace

Bullet& Bullet::SetBulletPosition(const glm::vec3& position, const glm::quat& rotation) {
  transform().SetPosition(position);
  transform().SetRotation(rotation);
  _isPlaced = true;
  return *this;
}

bool Bullet::SetType(const PoolKey& key) {
  const auto type = key.As<PoolableBulletType>();
  if (type) _type = *type;
  return type.has_value();
}

void Bullet::OnPoolReturn() {
  _hitObject = false;
  _isPlaced = false;
}

// A bullet set up before it was placed would otherwise count its life from the wrong moment.
engine::Routine Bullet::DestroyProjectile(double time) {
  co_await engine::WaitUntil{[this] { return _isPlaced; }};
  co_await engine::WaitForSeconds{time};
  gameObject().SetActive(false);
}

void Bullet::Move() {
  transform().SetPosition(transform().position() + transform().forward() * (Speed * static_cast<float>(engine::Time::deltaTime())));
}

void Bullet::OnTriggerEnter(physics::Collider& other) {
  // The thrower's drag plane before the camera is for the finger's rays only: a shot that crossed
  // it used to count as a hit on the player two metres to its side, so no shot could be dodged.
  if (other.layer() == FightLayers::POINTER) return;
  engine::GameObject& root = RootOf(other.gameObject());
  // A bullet flies on through its own shooter.
  if (Origin() && Origin().Get() == &root) return;
  if (!_hitObject) {
    _hitObject = true;
    if (engine::Ref<Entity> entity = HitEntityOf(other)) DamageByProjectile(*entity, *this);
  }
  StopTimedEnd();
  gameObject().SetActive(false);
}

}  // namespace game
