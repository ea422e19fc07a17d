#pragma once
// A pooled effect of the fight (muzzle flashes, hits): it plays once it has been placed and goes
// back to its pool when no particle is left.
#include "Scripts/Core/Pooling/Poolable/IPoolable.h"
#include "engine/All.h"

namespace game {

class PoolableVfx : public engine::Component, public IPoolable {
 public:
  // Designer-set.
  PoolableVfxType _projectileType = PoolableVfxType::None;
  engine::Ref<engine::ParticleSystem> _particle;
  engine::Ref<engine::GameObject> _selfTransform;  // the object to place

  PoolKey Type() const override { return PoolKey::Of(_projectileType); }
  bool SetType(const PoolKey& key) override;
  void OnPoolGet() override;
  void OnPoolReturn() override { _isTransformSet = false; }
  void SetTransform(const glm::vec3& position, const glm::quat& rotation);

 protected:
  void OnDestroy() override { onPoolReturn.Clear(); }

 private:
  engine::Routine Life();
  bool _isTransformSet = false;
};

}  // namespace game
