#pragma once
// Keeps its object at a fixed offset from the avatar (the object tagged "Player").
#include <glm/glm.hpp>

#include "engine/All.h"

namespace game {

class FollowTarget : public engine::Component {
 public:
  glm::vec3 _offset{0.0f};  // designer-set

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> _followTarget;
};

}  // namespace game
