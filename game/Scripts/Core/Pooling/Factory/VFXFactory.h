#pragma once
// The pool of the fight's effects, with a developer test that spawns one at the factory.
#include "Scripts/Core/Pooling/Factory/MonoObjectFactory.h"
#include "Scripts/Core/Pooling/Poolable/PoolableVfx.h"

namespace game {

class VFXFactory : public MonoObjectFactory<PoolableVfx> {
 public:
  // Designer-set, for the developer test.
  bool _debug = false;
  PoolableVfxType effectType = PoolableVfxType::None;

  void SpawnVFX(PoolableVfxType key, const glm::vec3& position, const glm::quat& rotation);
  void TestEffect();

 protected:
  void Start() override { Init(); }
};

}  // namespace game
