#pragma once
// Keeps its object turned towards the camera about the vertical axis only; flipped, it shows the
// camera its back.
#include "engine/All.h"

namespace game {

class Billboard : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<engine::Camera> _camera;  // the main camera when none is set
  bool _shouldFlip = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Transform* _selfTransform = nullptr;  // its own, living as long as this component
};

}  // namespace game
