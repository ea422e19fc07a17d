#include "Scripts/Misc/FloatingTextSpawnerCameraAssigner.h"

namespace game {

void FloatingTextSpawnerCameraAssigner::Update() {
  if (_floatingTextSpawner && !_floatingTextSpawner->targetCamera) _floatingTextSpawner->targetCamera = _cameraToAssign;
}

}  // namespace game
