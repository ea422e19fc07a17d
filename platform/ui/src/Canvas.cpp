#include "ui/Canvas.h"

#include "Layout.h"
#include "engine/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiObject.h"

namespace ui {

void Canvas::SetReferenceResolution(const glm::vec2& value) {
  const auto rt = EnsureRectTransform(gameObject());
  rt->ChangeLayout([&] { _referenceResolution = value; });
  if (isRootCanvas()) transform().SetLocalPosition(glm::vec3(value * 0.5f, 0.0f));
}

namespace {
std::uint64_t g_sortingStamp = 0;
}  // namespace

void Canvas::SetSortingOrder(int value) {
  _sortingOrder = value;
  ++g_sortingStamp;
}

void Canvas::SetOverrideSorting(bool value) {
  _overrideSorting = value;
  ++g_sortingStamp;
}

std::uint64_t Canvas::SortingStamp() { return g_sortingStamp; }

bool Canvas::isRootCanvas() const { return layout::IsRootCanvas(gameObject()); }

engine::Ref<Canvas> Canvas::rootCanvas() const {
  engine::Ref<Canvas> root(const_cast<Canvas*>(this));
  for (const engine::GameObject* p = gameObject().parentObject(); p; p = p->parentObject())
    if (auto c = p->GetComponent<Canvas>()) root = c;
  return root;
}

void Canvas::Awake() {
  EnsureRectTransform(gameObject());
  // The engine transform agrees with screen space, so world positions of widgets are screen points.
  if (isRootCanvas()) transform().SetLocalPosition(glm::vec3(_referenceResolution * 0.5f, 0.0f));
}

}  // namespace ui
