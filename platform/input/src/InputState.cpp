#include "InputState.h"

#include <algorithm>
#include <bit>

#include "ActionRunner.h"
#include "engine/Engine.h"
#include "engine/RunState.h"
#include "engine/Time.h"
#include "input/Thresholds.h"
#include "ui/Raycast.h"

namespace input::detail {

namespace {

bool OverGui(const glm::vec2& p) { return static_cast<bool>(ui::RaycastTop(p)); }

}  // namespace

InputState::InputState() {
  engine::Engine::Current().AddPhaseHook(engine::Phase::Input, [this] { AdvanceFrame(); });
}

InputState& InputState::Current() { return engine::RunState<InputState>(); }

ControlsSeen InputState::Seen() const {
  ControlsSeen seen;
  std::size_t at = 0;
  for (const glm::vec2& v : {touchPosition, touchDelta, mousePosition, lastMousePosition, leftStick, rightStick}) {
    seen.vectors[at++] = std::bit_cast<std::uint32_t>(v.x);
    seen.vectors[at++] = std::bit_cast<std::uint32_t>(v.y);
  }
  seen.touchPress = !fingers.empty();
  seen.mouseButton = mouseButton;
  return seen;
}

void InputState::AdvanceFrame() {
  AdvanceFingers();
  touchDelta = fingers.empty() ? glm::vec2(0.0f) : fingers.front().ScreenDelta();
  if (!fingers.empty()) touchPosition = fingers.front().screenPosition;
  if (const ControlsSeen seen = Seen(); seen != _seen) {
    _seen = seen;
    ControlsMayHaveChanged();
  }
  // Callbacks may enable and disable actions: those enabled meanwhile wait for the next frame.
  advancing.assign(actions.begin(), actions.end());
  for (InputAction* action : advancing)
    if (std::find(actions.begin(), actions.end(), action) != actions.end()) ActionRunner::Advance(*action, *this);
  lastMousePosition = mousePosition;
}

void InputState::AdvanceFingers() {
  const double dt = engine::Time::unscaledDeltaTime();
  for (Finger& f : fingers) {
    f.lastScreenPosition = f.screenPosition;
    f.age += dt;
  }
  const auto pending = std::exchange(pendingTouches, {});
  for (const RawTouch& raw : pending) {
    auto it = std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.index == raw.id; });
    switch (raw.kind) {
      case RawTouch::Kind::Down: {
        if (it != fingers.end()) break;  // already down
        Finger f;
        f.index = raw.id;
        f.screenPosition = f.startScreenPosition = f.lastScreenPosition = raw.position;
        f.startedOverGui = f.isOverGui = OverGui(raw.position);
        fingers.push_back(f);
        onFingerDown.Invoke(f);
        break;
      }
      case RawTouch::Kind::Move:
        if (it == fingers.end()) break;
        it->screenPosition = raw.position;
        it->isOverGui = OverGui(raw.position);
        break;
      case RawTouch::Kind::Up: {
        if (it == fingers.end()) break;
        Finger f = *it;
        fingers.erase(it);
        Lift(f);
        break;
      }
    }
  }
  if (!fingers.empty()) onGesture.Invoke(fingers);
}

void InputState::Lift(Finger f) {
  f.up = true;
  if (f.age <= kTapThreshold) {
    if (glm::length(f.SwipeScreenDelta()) >= kSwipeThreshold) {
      onFingerSwipe.Invoke(f);
    } else {
      const double now = engine::Time::unscaledTime();
      const bool follows = now - lastTap.time <= kMultiTapInterval &&
                           glm::length(f.screenPosition - lastTap.position) < kMultiTapDistance;
      lastTap = {now, f.screenPosition, follows ? lastTap.count + 1 : 1};
      f.tapCount = lastTap.count;
      onFingerTap.Invoke(f);
    }
  }
  onFingerUp.Invoke(f);
}

}  // namespace input::detail
