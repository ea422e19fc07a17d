#pragma once
// Tells whether a target lies in the middle of the camera's view and, when it does not, which way to
// turn: "found", "behind", "left", "right", "down" or "up", raised every frame while a target is set.
// Scanning aligns the chosen beacon; the fight aligns the alien.
#include <string>

#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class ARObjectAligner : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<engine::Camera> _camera;
  float horizontalRestriction = 0.3f;  // share of the view's width outside the centre window
  float verticalRestriction = 0.3f;    // share of its height

  void SetObjectToAlign(const engine::Ref<engine::GameObject>& object);
  void RemoveObjectToAlign();
  const engine::Ref<engine::GameObject>& ObjectToAlign() const { return _objectToAlignTo; }
  bool IsAligned() const { return _isAligned; }

  // The word for a target at viewport point v (x and y across the view from 0 to 1, z its depth).
  static const char* Direction(const glm::vec3& v, float horizontalRestriction, float verticalRestriction);

  static engine::Event<const std::string&>& OnAlignUpdate();

 protected:
  void Update() override;

 private:
  bool CheckAlignment();

  engine::Ref<engine::GameObject> _objectToAlignTo;
  bool _hasObjectToAlign = false;
  bool _isAligned = false;
};

}  // namespace game
