#include "ActionRunner.h"

#include "Bindings.h"
#include "InputState.h"
#include "engine/Time.h"
#include "input/Thresholds.h"

namespace input::detail {

namespace {

// A composite "2DVector": its parts' keys make one digital direction.
glm::vec2 CompositeValue(const std::vector<CompositePart>& parts, const InputState& state) {
  glm::vec2 v(0.0f);
  for (const CompositePart& part : parts) {
    const float pressed = ControlValue(part.control, state).x >= kPressPoint ? 1.0f : 0.0f;
    switch (part.direction) {
      case CompositePart::Direction::Up: v.y += pressed; break;
      case CompositePart::Direction::Down: v.y -= pressed; break;
      case CompositePart::Direction::Left: v.x -= pressed; break;
      case CompositePart::Direction::Right: v.x += pressed; break;
    }
  }
  return glm::length(v) > 1e-6f ? glm::normalize(v) : v;
}

// The most actuated binding's value, as the input-action system settles several controls.
glm::vec2 ActionValue(const ResolvedAction& action, const InputState& state) {
  glm::vec2 best(0.0f);
  for (const ResolvedBinding& b : action.bindings) {
    glm::vec2 v = b.isComposite ? CompositeValue(b.parts, state) : ControlValue(b.control, state);
    v = Process(b.processors, v);
    if (glm::length(v) > glm::length(best)) best = v;
  }
  return Process(action.processors, best);
}

// A Tap, Hold or MultiTap that started ends, or performs, by time alone.
bool WaitsForTheClock(const InputAction& a, Interaction interaction) {
  return a.type == InputActionType::Button && interaction != Interaction::Press && a.phase() == InputActionPhase::Started;
}

}  // namespace

void ActionRunner::Enable(InputAction& a) {
  Reset(a);
  a._resolved = std::make_unique<ResolvedAction>(Resolve(a));
}

void ActionRunner::Reset(InputAction& a) {
  a._value = glm::vec2(0.0f);
  a._pressed = false;
  a._taps = 0;
  a._resolved.reset();
}

void ActionRunner::Advance(InputAction& a, const InputState& state) {
  // Read before anything is raised: a callback may disable the action, which lets go of this.
  ResolvedAction& resolved = *a._resolved;
  const Interaction interaction = resolved.interaction;
  // While the controls read the same, the value stands, and only a started interaction of a
  // button has anything to do: by the clock.
  const bool controlsStand = resolved.readAt == state.controlsStamp;
  if (controlsStand && !WaitsForTheClock(a, interaction)) return;
  const glm::vec2 value = controlsStand ? a._value : ActionValue(resolved, state);
  resolved.readAt = state.controlsStamp;
  const double now = engine::Time::unscaledTime();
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

  if (interaction == Interaction::Tap) {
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
  } else if (interaction == Interaction::Hold) {
    if (pressedNow) {
      a._pressTime = now;
      raise(InputActionPhase::Started);
    } else if (releasedNow && a._phase != InputActionPhase::Waiting) {
      raise(InputActionPhase::Canceled);
    } else if (a._pressed && a._phase == InputActionPhase::Started && now - a._pressTime >= kHoldInteractionDuration) {
      raise(InputActionPhase::Performed);
    }
  } else if (interaction == Interaction::MultiTap) {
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
