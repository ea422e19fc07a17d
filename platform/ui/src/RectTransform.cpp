#include "ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "Layout.h"
#include "engine/GameObject.h"

namespace ui {

namespace {

Rect ParentRect(const engine::GameObject& object) {
  const engine::GameObject* parent = object.parentObject();
  return parent ? layout::ContentRect(*parent) : Rect{};
}

// The point of the parent's rectangle the anchored position counts from.
glm::vec2 AnchorReference(const RectTransform& rt) {
  const Rect p = ParentRect(rt.gameObject());
  const glm::vec2 min = p.min() + p.size() * rt.anchorMin();
  const glm::vec2 max = p.min() + p.size() * rt.anchorMax();
  return min + (max - min) * rt.pivot();
}

void SetLocalXY(RectTransform& rt, const glm::vec2& xy) {
  engine::Transform& t = rt.transform();
  t.SetLocalPosition({xy.x, xy.y, t.localPosition().z});
}

struct Kept {
  RectTransform* rt;
  glm::vec2 anchoredPosition;
};

// This widget and the widgets whose rectangles follow it.
void CollectLaidOut(engine::GameObject& object, std::vector<Kept>& out) {
  const auto rt = object.GetComponent<RectTransform>();
  if (!rt) return;
  out.push_back({rt.Get(), rt->anchoredPosition()});
  for (const auto& child : object.children()) CollectLaidOut(*child, out);
}

}  // namespace

void RectTransform::ChangeLayout(const std::function<void()>& change) {
  std::vector<Kept> kept;
  CollectLaidOut(gameObject(), kept);
  change();
  layout::LayoutChanged();
  for (const Kept& k : kept) SetLocalXY(*k.rt, AnchorReference(*k.rt) + k.anchoredPosition);
}

glm::vec2 RectTransform::anchoredPosition() const {
  return glm::vec2(transform().localPosition()) - AnchorReference(*this);
}

void RectTransform::SetAnchorMin(const glm::vec2& value) {
  ChangeLayout([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(const glm::vec2& value) {
  ChangeLayout([&] { _anchorMax = value; });
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
  ChangeLayout([&] {
    _anchorMin = min;
    _anchorMax = max;
  });
}

void RectTransform::SetPivot(const glm::vec2& value) {
  ChangeLayout([&] { _pivot = value; });
}

void RectTransform::SetSizeDelta(const glm::vec2& value) {
  ChangeLayout([&] { _sizeDelta = value; });
}

void RectTransform::SetAnchoredPosition(const glm::vec2& value) { SetLocalXY(*this, AnchorReference(*this) + value); }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const float parentSize = ParentRect(gameObject()).size()[i];
  glm::vec2 delta = _sizeDelta;
  delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
  SetSizeDelta(delta);
}

void RectTransform::FillParent() {
  ChangeLayout([&] {
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _sizeDelta = {0.0f, 0.0f};
  });
  SetAnchoredPosition({0.0f, 0.0f});
}

Rect RectTransform::rect() const {
  const auto tree = engine::GameObject::TreeStamp();
  const auto layoutStamp = layout::LayoutStamp();
  if (_rect.treeStamp == tree && _rect.layoutStamp == layoutStamp) return _rect.rect;
  if (layout::IsRootCanvas(gameObject())) {
    _rect.rect = layout::ScreenRect(gameObject());
  } else {
    const Rect p = ParentRect(gameObject());
    const glm::vec2 size = p.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const glm::vec2 min = -size * _pivot;
    _rect.rect = {min.x, min.y, size.x, size.y};
  }
  _rect.treeStamp = tree;
  _rect.layoutStamp = layoutStamp;
  return _rect.rect;
}

const RectTransform::ScreenPlace& RectTransform::Place() const {
  const auto world = transform().worldStamp();
  const auto tree = engine::GameObject::TreeStamp();
  const auto layoutStamp = layout::LayoutStamp();
  if (_place.worldStamp == world && _place.treeStamp == tree && _place.layoutStamp == layoutStamp) return _place;
  _place.localToScreen = layout::ScreenMatrix(gameObject());
  // Widgets are flat: only the plane's x and y take part (a zero z scale is common and harmless).
  const glm::mat4& m = _place.localToScreen;
  const glm::mat2 plane{glm::vec2(m[0]), glm::vec2(m[1])};
  if (std::fabs(glm::determinant(plane)) < 1e-9f) _place.screenToLocal.reset();
  else _place.screenToLocal = glm::inverse(plane);
  _place.worldStamp = world;
  _place.treeStamp = tree;
  _place.layoutStamp = layoutStamp;
  return _place;
}

float RectTransform::localRotationZ() const { return transform().localEulerAngles().z; }

void RectTransform::SetLocalRotationZ(float degrees) { transform().SetLocalEulerAngles({0.0f, 0.0f, degrees}); }

glm::mat4 RectTransform::localToScreen() const { return Place().localToScreen; }

glm::vec2 RectTransform::screenPosition() const { return glm::vec2(localToScreen()[3]); }

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
  const glm::mat4 m = localToScreen();
  const Rect r = rect();
  const auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::ScreenBounds() const {
  const auto corners = ScreenCorners();
  glm::vec2 lo = corners[0];
  glm::vec2 hi = corners[0];
  for (const auto& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(const glm::vec2& screenPoint) const {
  const ScreenPlace& place = Place();
  if (!place.screenToLocal) return std::nullopt;
  return *place.screenToLocal * (screenPoint - glm::vec2(place.localToScreen[3]));
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screenPoint) const {
  const auto local = ScreenToLocal(screenPoint);
  return local && rect().Contains(*local);
}

}  // namespace ui
