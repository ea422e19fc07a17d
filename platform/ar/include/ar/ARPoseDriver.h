#pragma once
// Moves its object to the AR camera's pose once a frame, before the components' updates, while the
// session tracks: the phone's camera in the room.
#include "engine/Component.h"

namespace ar {

class ARPoseDriver : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace ar
