#pragma once
// The marker shown where the ground was tapped: it plays its particles once it has been placed and
// goes back to its pool when they have stopped.
#include "Scripts/Core/Pooling/Poolable/IPoolable.h"
#include "engine/All.h"

namespace game {

class PoolableMapTap : public engine::Component, public IPoolable {
 public:
  // Designer-set.
  MapTapPoolType _projectileType = MapTapPoolType::MapTap;
  engine::Ref<engine::ParticleSystem> _particle;

  PoolKey Type() const override { return PoolKey::Of(_projectileType); }
  bool SetType(const PoolKey& key) override;
  void OnPoolGet() override;
  void OnPoolReturn() override { _transformSet = false; }
  void SetPosition(const glm::vec3& position, const glm::quat& rotation);

 protected:
  void Awake() override { _selfTransform = &transform(); }

 private:
  engine::Routine Life();
  engine::Transform* _selfTransform = nullptr;  // its own, living as long as this component
  bool _transformSet = true;
};

}  // namespace game
