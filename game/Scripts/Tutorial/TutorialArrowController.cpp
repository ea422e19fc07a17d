/*
 * Writes the arrow's angle and anchored height straight to the designer-set transform; without
 * one, both setters do nothing.
 */
#include "Scripts/Tutorial/TutorialArrowController.h"

namespace game {

void TutorialArrowController::SetArrowRotation(float zAngle) {
  if (!_arrowTransform) return;
  engine::Transform& transform = _arrowTransform->transform();
  glm::vec3 angles = transform.localEulerAngles();
  angles.z = zAngle;
  transform.SetLocalEulerAngles(angles);
}

void TutorialArrowController::SetArrowOffset(std::optional<float> offset) {
  if (!_arrowTransform) return;
  const glm::vec2 anchored = _arrowTransform->anchoredPosition();
  // An offset of 40 gives y = -40; a given 0 stays 0 and does not bring in the default.
  _arrowTransform->SetAnchoredPosition({anchored.x, -offset.value_or(_defaultOffset)});
}

}  // namespace game
