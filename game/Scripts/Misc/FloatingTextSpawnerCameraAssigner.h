#pragma once
// Hands the floating-text spawner its camera whenever it has none (it loses it when the camera's
// scene goes).
#include "audio/FloatingTextSpawner.h"
#include "engine/All.h"

namespace game {

class FloatingTextSpawnerCameraAssigner : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<engine::Camera> _cameraToAssign;
  engine::Ref<audio::FloatingTextSpawner> _floatingTextSpawner;

 protected:
  void Update() override;
};

}  // namespace game
