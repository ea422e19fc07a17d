#include "ActionRunner.h"

#include <string_view>

#include "InputState.h"
#include "engine/Time.h"
#include "input/Thresholds.h"

namespace input::detail {

namespace {

// A composite "2DVector" is followed by its parts; the parts' keys make one digital direction.
glm::vec2 CompositeValue(const std::vector<InputBinding>& bindings, std::size_t& i, const InputState& state) {
  glm::vec2 v(0.0f);
  while (i + 1 < bindings.size() && bindings[i + 1].isPartOfComposite) {
    const InputBinding& part = bindings[++i];
    const float pressed = ControlValue(part.path, state).x >= kPressPoint ? 1.0f : 0.0f;
    if (part.name == "up") v.y += pressed;
    if (part.name == "down") v.y -= pressed;
    if (part.name == "left") v.x -= pressed;
    if (part.name == "right") v.x += pressed;
  }
  return glm::length(v) > 1e-6f ? glm::normalize(v) : v;
}

// The most actuated binding's value, as the input-action system settles several controls.
glm::vec2 ActionValue(const InputAction& action, const InputState& state) {
  glm::vec2 best(0.0f);
  for (std::size_t i = 0; i < action.bindings.size(); ++i) {
    const InputBinding& b = action.bindings[i];
    glm::vec2 v = b.isComposite ? CompositeValue(action.bindings, i, state) : ControlValue(b.path, state);
    v = Process(b.processors, v);
    if (glm::length(v) > glm::length(best)) best = v;
  }
  return Process(action.processors, best);
}

std::string_view InteractionOf(const InputAction& action) {
  std::string_view name = action.interactions;
  if (name.empty())
    for (const auto& b : action.bindings)
      if (!b.interactions.empty()) {
        name = b.interactions;
        break;
      }
  return name.substr(0, name.find('('));
}

}  // namespace

void ActionRunner::Reset(InputAction& a) {
  a._value = glm::vec2(0.0f);
  a._pressed = false;
  a._taps = 0;
}

void ActionRunner::Advance(InputAction& a, const InputState& state) {
  const double now = engine::Time::unscaledTime();
  const glm::vec2 value = ActionValue(a, state);
  auto raise = [&](InputActionPhase phase) {
    a._phase = phase;
    const CallbackContext context{&a, phase, value, now};
    if (phase == InputActionPhase::Started) a.started.Invoke(context);
    if (phase == InputActionPhase::Performed) {
      a._performedFrame = engine::Time::frameCount();
      a.performed.Invoke(context);
    }
    if (phase == InputActionPhase::Canceled) {
      a.canceled.Invoke(context);
      a._phase = InputActionPhase::Waiting;
    }
  };

  if (a.type != InputActionType::Button) {
    const bool changed = value != a._value;
    a._value = value;
    if (!changed) return;
    const bool actuated = glm::length(value) > 0.0f;
    if (actuated && a._phase == InputActionPhase::Waiting) raise(InputActionPhase::Started);
    if (actuated) raise(InputActionPhase::Performed);
    if (!actuated && a._phase != InputActionPhase::Waiting) raise(InputActionPhase::Canceled);
    return;
  }

  a._value = value;
  const bool wasPressed = a._pressed;
  a._pressed = value.x >= kPressPoint;
  const bool pressedNow = a._pressed && !wasPressed;
  const bool releasedNow = !a._pressed && wasPressed;
  const std::string_view interaction = InteractionOf(a);

  if (interaction == "Tap") {
    if (pressedNow) {
      a._pressTime = now;
      raise(InputActionPhase::Started);
    } else if (a._phase == InputActionPhase::Started) {
      if (now - a._pressTime > kTapInteractionDuration)
        raise(InputActionPhase::Canceled);
      else if (releasedNow) {
        raise(InputActionPhase::Performed);
        a._phase = InputActionPhase::Waiting;
      }
    }
  } else if (interaction == "Hold") {
    if (pressedNow) {
      a._pressTime = now;
      raise(InputActionPhase::Started);
    } else if (releasedNow && a._phase != InputActionPhase::Waiting) {
      raise(InputActionPhase::Canceled);
    } else if (a._pressed && a._phase == InputActionPhase::Started && now - a._pressTime >= kHoldInteractionDuration) {
      raise(InputActionPhase::Performed);
    }
  } else if (interaction == "MultiTap") {
    if (pressedNow) {
      a._pressTime = now;
      if (a._phase == InputActionPhase::Waiting) {
        a._taps = 0;
        raise(InputActionPhase::Started);
      }
    } else if (a._phase == InputActionPhase::Started) {
      if (a._pressed && now - a._pressTime > kTapInteractionDuration) {
        raise(InputActionPhase::Canceled);
      } else if (releasedNow) {
        a._releaseTime = now;
        if (++a._taps >= 2) {
          raise(InputActionPhase::Performed);
          a._phase = InputActionPhase::Waiting;
        }
      } else if (!a._pressed && now - a._releaseTime > kMultiTapDelay) {
        raise(InputActionPhase::Canceled);
      }
    }
  } else {
    if (pressedNow) {
      raise(InputActionPhase::Started);
      raise(InputActionPhase::Performed);
    } else if (releasedNow) {
      raise(InputActionPhase::Canceled);
    }
  }
}

}  // namespace input::detail
