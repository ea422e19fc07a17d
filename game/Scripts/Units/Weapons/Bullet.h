#pragma once
// A bullet: flies straight along its forward direction, damages the first unit it touches that is
// not its shooter, and ends there or at the end of its life time. Ending deactivates it, which hands
// it back to whoever listens to onPoolReturn.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Units/Weapons/GunProjectile.h"
#include "engine/Event.h"

namespace game {

class Bullet : public GunProjectile {
 public:
  engine::Event<Bullet&> onPoolReturn;

  Bullet& SetBulletPosition(const glm::vec3& position, const glm::quat& rotation);
  void Move() override;
  void OnTriggerEnter(physics::Collider& other) override;
  void ReturnToPool() { onPoolReturn.Invoke(*this); }
  void OnPoolReturn() { _hitObject = false; }

 protected:
  void Update() override { Move(); }
  void OnDisable() override { ReturnToPool(); }

 private:
  bool _hitObject = false;
};

}  // namespace game
