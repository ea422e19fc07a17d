#pragma once
// The pool of ground-tap markers.
#include "Scripts/Core/Pooling/Factory/MonoObjectFactory.h"
#include "Scripts/Core/Pooling/Poolable/PoolableMapTap.h"

namespace game {

class MapTapFactory : public MonoObjectFactory<PoolableMapTap> {
 public:
  void SpawnVFX(MapTapPoolType key, const glm::vec3& position, const glm::quat& rotation);

 protected:
  void Start() override { Init(); }
};

}  // namespace game
