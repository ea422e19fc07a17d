#pragma once
// Reads an action's bound controls and moves its interaction on, once per frame.
#include "input/InputAction.h"

namespace input::detail {

struct InputState;

class ActionRunner {
 public:
  static void Advance(InputAction& action, const InputState& state);
  static void Enable(InputAction& action);
  static void Reset(InputAction& action);
};

}  // namespace input::detail
