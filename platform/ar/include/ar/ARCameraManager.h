#pragma once
// The AR camera: while the session runs, every frame it raises frameReceived with that frame's light
// estimate, if the camera has one: the profile's scripted frames, else the room's brightness. The
// session asks for the camera permission when it starts without it; refused, no frame comes.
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
  bool permissionGranted() const;

 protected:
  void Update() override;
};

}  // namespace ar
