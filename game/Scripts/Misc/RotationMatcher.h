#pragma once
// Copies the chosen Euler angles of another object's world rotation every frame, keeping its own
// for the others.
#include "engine/All.h"

namespace game {

class RotationMatcher : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<engine::GameObject> _objectToMatch;
  bool _matchX = false;
  bool _matchY = false;
  bool _matchZ = false;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Transform* _selfTransform = nullptr;  // its own, which lives as long as this component
};

}  // namespace game
