#pragma once
// An action's bindings, processors and interaction, taken apart from their texts once when the
// action is enabled: every frame then costs a switch per control and no text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "InputState.h"
#include "input/InputAction.h"

namespace input::detail {

enum class Source { None, TouchPress, TouchPosition, TouchDelta, MouseButton, MousePosition, MouseDelta, Key, LeftStick, RightStick };

// A control path such as "<Keyboard>/w".
struct Control {
  Source source = Source::None;
  std::string key;  // for a key, its lower-case name
};

// One item of a processor list such as "NormalizeVector2,ScaleVector2(x=14,y=14)"; an item of
// another name does nothing.
struct Processor {
  enum class Kind { NormalizeVector2, ScaleVector2 };
  Kind kind;
  glm::vec2 scale{1.0f};
};

// A "2DVector" part: its key, and the direction it adds while pressed.
struct CompositePart {
  enum class Direction { Up, Down, Left, Right };
  Control control;
  Direction direction;
};

struct ResolvedBinding {
  bool isComposite = false;
  Control control;                   // unless a composite
  std::vector<CompositePart> parts;  // of a composite
  std::vector<Processor> processors;
};

enum class Interaction { Press, Tap, Hold, MultiTap };

struct ResolvedAction {
  std::vector<ResolvedBinding> bindings;
  std::vector<Processor> processors;
  Interaction interaction = Interaction::Press;
  std::optional<std::uint64_t> readAt;  // the controls' stamp when the value was last read
};

ResolvedAction Resolve(const InputAction& action);

// The value of a control; zero for one nothing drives.
glm::vec2 ControlValue(const Control& control, const InputState& state);
glm::vec2 Process(const std::vector<Processor>& processors, glm::vec2 value);

}  // namespace input::detail
