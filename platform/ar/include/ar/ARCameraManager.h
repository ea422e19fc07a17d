#pragma once
// The AR camera: while the session runs, every frame it raises frameReceived with that frame's light
// estimate, if the camera has one.
#include <optional>

#include "device/LightEstimate.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace ar {

struct ARCameraFrameEventArgs {
  std::optional<device::LightEstimate> lightEstimate;
};

class ARCameraManager : public engine::Component {
 public:
  engine::Event<const ARCameraFrameEventArgs&> frameReceived;

 protected:
  void Update() override;
};

}  // namespace ar
