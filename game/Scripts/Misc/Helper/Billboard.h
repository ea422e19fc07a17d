#pragma once
// Keeps its object turned towards the camera about the vertical axis only; flipped, it shows the
// camera its back.
#include <cstdint>
#include <optional>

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
  // What the last turn was made from, and the turn it left: while they all stand, turning again
  // would set the same rotation, and only mark what is below the billboard as moved.
  struct Aim {
    glm::vec3 camera{0.0f};
    glm::vec3 self{0.0f};
    glm::quat parentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t parentStamp = 0;  // the parent's world stamp then
    glm::vec3 localPosition{0.0f};
  };
  glm::quat ParentRotation() const;
  std::uint64_t ParentStamp() const;

  engine::Transform* _selfTransform = nullptr;  // its own, living as long as this component
  std::optional<Aim> _aim;
};

}  // namespace game
