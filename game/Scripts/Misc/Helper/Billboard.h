#pragma once
// Keeps its object turned towards the camera about the vertical axis only; flipped, it shows the
// camera its back.
//
// The turn is a function of the camera's place and the billboard's own, so a billboard is looked at
// only when one of them moved or it came back on show: the run's billboards are turned together in
// the Animate phase, those of a camera that moved all, the others only once their own transform
// told them it moved (they watch it; one whose transform another watches is looked at every
// frame). A map's hundreds of hub boards cost nothing while the camera stands or is hidden.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/All.h"

namespace game {

class Billboard : public engine::Component, engine::TransformWatcher {
 public:
  // Designer-set, read at Start.
  engine::Ref<engine::Camera> _camera;  // the main camera when none is set
  bool _shouldFlip = false;

  // The billboards whose own place moved since the last turn, kept apart from the run's turner so
  // that a move heard while the run is torn down lands somewhere.
  using Moved = std::vector<engine::Ref<Billboard>>;

 protected:
  void Start() override;
  void OnEnable() override;
  // Lets go of its transform while its object still stands: the object, and the transform with
  // it, can be freed before the last hold on this component goes.
  void OnDestroy() override;

 private:
  friend class BillboardTurner;
  void WorldMoved(engine::Transform& moved) override;
  // Faces the camera if anything it turned by changed since the last turn; hearMoves composes its
  // transform after, so that its next move is told (a stale transform tells nothing). cameraAt is
  // its camera's place when the caller knows it.
  void Turn(bool hearMoves, const glm::vec3* cameraAt = nullptr);

  // What the last turn was made from, and the turn it left: while they all stand, turning again
  // would set the same rotation, and only mark what is below the billboard as moved.
  struct Aim {
    glm::vec3 camera{0.0f};
    glm::vec3 self{0.0f};
    glm::quat parentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat parentInverse{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t parentStamp = 0;  // the parent's world stamp then
    glm::vec3 localPosition{0.0f};
  };
  glm::quat ParentRotation() const;
  std::uint64_t ParentStamp() const;

  engine::Transform* _selfTransform = nullptr;  // its own, living as long as this component
  std::optional<Aim> _aim;
  std::shared_ptr<Moved> _moved;  // the turner's, once started
  bool _listedMoved = false;      // in _moved already
};

}  // namespace game
