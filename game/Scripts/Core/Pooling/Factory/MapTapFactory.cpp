#include "Scripts/Core/Pooling/Factory/MapTapFactory.h"

namespace game {

void MapTapFactory::SpawnVFX(MapTapPoolType key, const glm::vec3& position, const glm::quat& rotation) {
  if (auto tap = Get(PoolKey::Of(key))) tap->SetPosition(position, rotation);
}

}  // namespace game
