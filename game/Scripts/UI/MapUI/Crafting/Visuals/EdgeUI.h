#pragma once
// The view of one edge segment: a bar from Point1 to Point2 with a background coloured by kind and
// a fill that grows while the cursor walks the segment. It is a plain model: the screen draws what
// it holds, and tests read it. It is also the trail's state (AlreadyTraversed).
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/HexEdge.h"
#include "ui/Color.h"

namespace game::crafting {

class EdgeUI {
 public:
  void Init(std::shared_ptr<HexEdge> edge);
  void SetImagePosition();
  void SetImageRotation();
  void SetImagePositionAndRotation();
  void SetUpImage();
  // The fill grows from the Point1 end (fill origin 0) when true, from the Point2 end (1) when false.
  void SetFillImage(bool isPointOneCentered);
  void SetFillAmount(float amount);

  const glm::vec3& Position() const { return _position; }
  float Width() const { return _width; }
  float RotationDegrees() const { return _rotation; }
  const ui::Color& BackgroundColor() const { return _background; }
  int FillOrigin() const { return _fillOrigin; }
  float FillAmount() const { return _fillAmount; }

  std::shared_ptr<HexEdge> HexEdge;
  bool AlreadyTraversed = false;
  bool PointOneCentered = false;

 private:
  glm::vec3 _position{0.0f};
  float _width = 0.0f;
  float _rotation = 0.0f;
  ui::Color _background = ui::Color::White();
  int _fillOrigin = 0;
  float _fillAmount = 0.0f;
};

}  // namespace game::crafting
