/*
 * Derives a bar's centre, length, angle and colours from its edge, and holds the fill state set
 * from outside.
 */
#include "Scripts/UI/MapUI/Crafting/Visuals/EdgeUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace game::crafting {

void EdgeUI::Init(std::shared_ptr<crafting::HexEdge> edge) {
  HexEdge = std::move(edge);
  SetImagePositionAndRotation();
  SetUpImage();
  // Comes after SetUpImage, which would otherwise overwrite the red with the colour of the edge's
  // kind.
  if (HexEdge->Pathfinded) _background = ui::Color::Red();
}

void EdgeUI::SetImagePosition() {
  _width = glm::distance(HexEdge->Point1, HexEdge->Point2);
  _position = glm::vec3((HexEdge->Point1 + HexEdge->Point2) * 0.5f, 0.0f);
}

void EdgeUI::SetImageRotation() {
  const glm::vec2 d = HexEdge->Point2 - HexEdge->Point1;
  // Degrees from Point1 towards Point2: (0, 0) to (0, 5) gives 90, and the reverse gives -90.
  _rotation = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
}

void EdgeUI::SetImagePositionAndRotation() {
  SetImagePosition();
  SetImageRotation();
}

void EdgeUI::SetUpImage() {
  switch (HexEdge->EdgeType) {
    case EdgeType::Normal: _background = ui::Color::Black(); break;
    case EdgeType::OneWay: _background = ui::Color::Green(); break;
    default: _background = ui::Color::White(); break;
  }
}

void EdgeUI::SetFillImage(bool isPointOneCentered) {
  PointOneCentered = isPointOneCentered;
  _fillOrigin = isPointOneCentered ? 0 : 1;
}

// Out-of-range amounts are pulled to the nearest limit, so 1.2 is stored as 1.
void EdgeUI::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace game::crafting
