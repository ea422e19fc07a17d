#pragma once
// Reads an action's bound controls and moves its interaction on, once per frame.
#include "input/InputAction.h"

namespace input::detail {

struct InputState;

class ActionRunner {
 public:
  static void Advance(InputAction& action, const InputState& state);
  static void Reset(InputAction& action);
};

// The value of a control path such as "<Keyboard>/w"; zero for a path nothing drives.
glm::vec2 ControlValue(const std::string& path, const InputState& state);
// Applies a processor list such as "NormalizeVector2,ScaleVector2(x=14,y=14)".
glm::vec2 Process(const std::string& processors, glm::vec2 value);

}  // namespace input::detail
