#pragma once
// What is drawn, in which order, and what lies under a screen point.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Ref.h"
#include "ui/Graphic.h"

namespace ui {

// Every graphic that is drawn, bottom first: the layers of the canvases in every loaded scene by
// sorting order (see Canvas), each layer's graphics in hierarchy order. Graphics on inactive
// objects, disabled graphics and graphics outside any canvas are not drawn.
std::vector<engine::Ref<Graphic>> GraphicsInDrawOrder();

// The drawn graphics that catch touches and hold the point (within every mask above them),
// top-most first.
std::vector<engine::Ref<Graphic>> RaycastAll(const glm::vec2& screenPoint);
// The first of them, or none.
engine::Ref<Graphic> RaycastTop(const glm::vec2& screenPoint);

}  // namespace ui
