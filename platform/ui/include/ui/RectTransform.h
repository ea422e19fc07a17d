#pragma once
// The layout of a widget inside its parent's rectangle:
// anchors (fractions of the parent's rectangle), a pivot (a fraction of the widget's own), the
// anchored position (from the anchors' reference point to the pivot) and the size delta (the size
// beyond the anchors' span).
//
// Screen space is the root canvas's: its reference resolution in points, the origin at the lower
// left, y up. A root canvas covers the screen whatever its own layout says. The position lives in
// the object's engine transform (local position x and y, relative to the parent's pivot), so that
// moving the transform moves the widget; z rotation and scale are the transform's too. Changing a
// rectangle keeps the anchored positions of the widgets inside it, so that they follow their anchors.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include <glm/mat2x2.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "ui/Rect.h"

namespace ui {

enum class Axis { Horizontal, Vertical };

class RectTransform : public engine::Component {
 public:
  const glm::vec2& anchorMin() const { return _anchorMin; }
  const glm::vec2& anchorMax() const { return _anchorMax; }
  const glm::vec2& pivot() const { return _pivot; }
  const glm::vec2& sizeDelta() const { return _sizeDelta; }
  glm::vec2 anchoredPosition() const;

  void SetAnchorMin(const glm::vec2& value);
  void SetAnchorMax(const glm::vec2& value);
  void SetAnchors(const glm::vec2& min, const glm::vec2& max);
  void SetPivot(const glm::vec2& value);
  void SetSizeDelta(const glm::vec2& value);
  void SetAnchoredPosition(const glm::vec2& value);
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors on the parent's corners, no size delta, no offset: the widget covers its parent.
  void FillParent();

  // The rectangle in the widget's own space, the pivot at the origin.
  Rect rect() const;

  float localRotationZ() const;
  void SetLocalRotationZ(float degrees);

  // From the widget's own space to screen space, through its parents up to the root canvas.
  glm::mat4 localToScreen() const;
  // The pivot in screen space.
  glm::vec2 screenPosition() const;
  // Lower left, upper left, upper right, lower right, in screen space.
  std::array<glm::vec2, 4> ScreenCorners() const;
  // The smallest screen rectangle around the corners.
  Rect ScreenBounds() const;
  // A screen point in the widget's own space; nothing when the widget is squashed flat.
  std::optional<glm::vec2> ScreenToLocal(const glm::vec2& screenPoint) const;
  bool ContainsScreenPoint(const glm::vec2& screenPoint) const;

 private:
  friend class Canvas;
  // Runs change, then puts every widget from this one down back at its anchored position.
  void ChangeLayout(const std::function<void()>& change);

  // Touches and the scripted player ask for the same widgets' screen places many times a frame,
  // and each answer walks the parents up to the root canvas: what was worked out holds while the
  // tree and every layout stand (the rectangle), and this transform's world values too (the rest).
  struct ScreenPlace {
    std::uint64_t worldStamp = 0;
    std::uint64_t treeStamp = 0;
    std::uint64_t layoutStamp = 0;
    glm::mat4 localToScreen{1.0f};
    std::optional<glm::mat2> screenToLocal;  // nothing when squashed flat
  };
  struct KeptRect {
    std::uint64_t treeStamp = 0;
    std::uint64_t layoutStamp = 0;
    Rect rect;
  };
  const ScreenPlace& Place() const;

  glm::vec2 _anchorMin{0.5f, 0.5f};
  glm::vec2 _anchorMax{0.5f, 0.5f};
  glm::vec2 _pivot{0.5f, 0.5f};
  glm::vec2 _sizeDelta{100.0f, 100.0f};
  mutable ScreenPlace _place;
  mutable KeptRect _rect;
};

}  // namespace ui
