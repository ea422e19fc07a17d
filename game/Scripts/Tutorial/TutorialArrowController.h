#pragma once
// The pointer arrow of an overlay: turned about the screen's axis and held at a distance from what
// it points at.
#include <optional>

#include "engine/All.h"
#include "ui/RectTransform.h"

namespace game {

class TutorialArrowController : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::RectTransform> _arrowTransform;
  float _defaultOffset = 0.0f;

  // Keeps the rotation about x and y, sets the one about z (degrees).
  void SetArrowRotation(float zAngle);
  // The arrow's anchored y becomes minus the offset (the default one when none is given).
  void SetArrowOffset(std::optional<float> offset = std::nullopt);
};

}  // namespace game
