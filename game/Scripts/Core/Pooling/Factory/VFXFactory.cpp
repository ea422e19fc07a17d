#include "Scripts/Core/Pooling/Factory/VFXFactory.h"

namespace game {

void VFXFactory::SpawnVFX(PoolableVfxType key, const glm::vec3& position, const glm::quat& rotation) {
  if (key == PoolableVfxType::None) return;
  if (auto vfx = Get(PoolKey::Of(key))) vfx->SetTransform(position, rotation);
}

void VFXFactory::TestEffect() {
  // The run is always playing here; only the debug switch guards the test.
  if (!_debug) {
    engine::Log::Info("[VFX Factory] Factory not in Debug Mode");
    return;
  }
  SpawnVFX(effectType, transform().position(), transform().rotation());
}

}  // namespace game
