#pragma once
// The feedback package's floating-text spawner: the texts it shows face its target camera, which
// someone must hand it (it may start without one).
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace audio {

class FloatingTextSpawner : public engine::Component {
 public:
  engine::Ref<engine::Camera> targetCamera;
};

}  // namespace audio
