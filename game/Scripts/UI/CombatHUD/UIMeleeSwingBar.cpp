/*
 * Places the arrow each frame from the weapon's value, leaving its other two coordinates as they
 * were.
 */
#include "Scripts/UI/CombatHUD/UIMeleeSwingBar.h"

#include <algorithm>

namespace game {

void UIMeleeSwingBar::Update() {
  if (!_swingArrow || !_weapon) return;
  const float width = _swingBarImage ? _swingBarImage->rect().width : 0.0f;
  const float value = std::clamp(_weapon->OscillatingValue(), 0.0f, 1.0f);
  engine::Transform& arrow = _swingArrow->transform();
  glm::vec3 at = arrow.localPosition();
  // Centred on 0: with a width of 200 and a share of 0.95, values 0, 0.5 and 1 give -95, 0 and 95.
  at.x = -width / 2.0f * _moveableArea + value * width * _moveableArea;
  arrow.SetLocalPosition(at);
}

}  // namespace game
