#pragma once
// Switches the fight scene's parts between the AR and the virtual-room set as the scene is made.
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"

namespace game {

class ARToggler : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<engine::Camera> _camera;
  float nonARCameraOffSet = 2.0f;
  std::vector<engine::Ref<engine::Component>> _arComponenets;
  std::vector<engine::Ref<engine::Component>> _nonARComponents;
  std::vector<engine::Ref<engine::GameObject>> _arObjects;
  std::vector<engine::Ref<engine::GameObject>> _nonARObjects;

 protected:
  void Awake() override;
};

}  // namespace game
