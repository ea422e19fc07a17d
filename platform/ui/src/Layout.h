#pragma once
// Where widgets are: the rectangles and screen transforms that RectTransform and the hit tests share.
#include <cstdint>

#include <glm/mat4x4.hpp>

#include "engine/GameObject.h"
#include "ui/Rect.h"

namespace ui::layout {

// The object carries a canvas with no canvas above it.
bool IsRootCanvas(const engine::GameObject& object);
// A root canvas's screen, in its own space (centred on its pivot).
Rect ScreenRect(const engine::GameObject& rootCanvasObject);
// The rectangle children of object lay themselves out in, in object's own space: a root canvas's
// screen, a widget's rect, nothing for an object without a layout.
Rect ContentRect(const engine::GameObject& object);
// From object's own space to screen space.
glm::mat4 ScreenMatrix(const engine::GameObject& object);

// Moves on whenever a widget's anchors, pivot or size, or a canvas's resolution, change: while it
// stands (and the tree does), every widget's rectangle is the one it had.
std::uint64_t LayoutStamp();
void LayoutChanged();

}  // namespace ui::layout
