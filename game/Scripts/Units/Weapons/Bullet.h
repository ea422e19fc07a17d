#pragma once
// A bullet: flies straight along its forward direction, damages the first unit it touches that is
// not its shooter, and ends there or at the end of its life time, counted once it has been placed.
// Ending deactivates it, which hands it back to whoever listens to onPoolReturn.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Core/Pooling/Poolable/IPoolable.h"
#include "Scripts/Core/Pools/PoolableBulletType.h"
#include "Scripts/Units/Weapons/GunProjectile.h"

namespace game {

class Bullet : public GunProjectile, public IPoolable {
 public:
  // Places the bullet and marks it placed: its life time starts counting then.
  Bullet& SetBulletPosition(const glm::vec3& position, const glm::quat& rotation);
  void Move() override;
  void OnTriggerEnter(physics::Collider& other) override;
  bool IsPlaced() const { return _isPlaced; }

  PoolKey Type() const override { return PoolKey::Of(_type); }
  bool SetType(const PoolKey& key) override;
  void OnPoolGet() override {}
  void OnPoolReturn() override;

 protected:
  void Update() override { Move(); }
  void OnDisable() override { ReturnToPool(); }
  engine::Routine DestroyProjectile(double time) override;

 private:
  PoolableBulletType _type = PoolableBulletType::WaterGun;
  bool _hitObject = false;
  bool _isPlaced = false;
};

}  // namespace game
