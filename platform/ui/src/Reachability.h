#pragma once
// Whether a finger can get at an object: it is shown, and some point of it is the top-most thing
// that catches touches there.
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/GameObject.h"

namespace ui::detail {

// Why the object is not active in the hierarchy; empty when it is.
std::string WhyInactive(const engine::GameObject& object);
// Why a finger cannot get at an object now.
struct TouchMiss {
  std::string error;
  bool covered = false;  // it is shown and usable, but something else lies over it
};

// A point on the screen where a touch lands on the object (or on something under it) and goes to
// taker's handlers; nothing, and the reason in miss, when there is none.
std::optional<glm::vec2> TouchPoint(const engine::GameObject& object, const engine::GameObject& taker,
                                    TouchMiss& miss);

}  // namespace ui::detail
