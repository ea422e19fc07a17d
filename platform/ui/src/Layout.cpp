#include "Layout.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace ui::layout {

namespace {

std::uint64_t g_layoutStamp = 1;  // 1: a place never worked out (stamps 0) is never taken as current

glm::vec2 ScreenSize(const engine::GameObject& rootCanvasObject) {
  const auto canvas = rootCanvasObject.GetComponent<Canvas>();
  return canvas ? canvas->referenceResolution() : Canvas::kDefaultReferenceResolution;
}

}  // namespace

Rect ScreenRect(const engine::GameObject& rootCanvasObject) {
  const glm::vec2 size = ScreenSize(rootCanvasObject);
  return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

bool IsRootCanvas(const engine::GameObject& object) {
  if (!object.GetComponent<Canvas>()) return false;
  for (const engine::GameObject* p = object.parentObject(); p; p = p->parentObject())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

Rect ContentRect(const engine::GameObject& object) {
  // A rectangle answers for a root canvas too, and keeps its answer: the walk up is spared.
  if (const auto rt = object.GetComponent<RectTransform>()) return rt->rect();
  if (IsRootCanvas(object)) return ScreenRect(object);
  return {};
}

glm::mat4 ScreenMatrix(const engine::GameObject& object) {
  if (IsRootCanvas(object)) {
    const glm::vec2 size = ScreenSize(object);
    return glm::translate(glm::mat4(1.0f), glm::vec3(size * 0.5f, 0.0f));
  }
  const engine::Transform& t = object.transform();
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                          glm::scale(glm::mat4(1.0f), t.localScale());
  const engine::GameObject* parent = object.parentObject();
  if (!parent) return local;
  // A parent's own place is kept by its rectangle, when it has one.
  if (const auto rt = parent->GetComponent<RectTransform>()) return rt->localToScreen() * local;
  return ScreenMatrix(*parent) * local;
}

std::uint64_t LayoutStamp() { return g_layoutStamp; }

void LayoutChanged() { ++g_layoutStamp; }

}  // namespace ui::layout
