#include "Scripts/Input/PlayerInputManager.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Misc/CustomClassExtensions.h"
#include "device/Sensors.h"
#include "input/Touch.h"

namespace game {

using input::Finger;
using input::Touch;

void PlayerInputManager::Init() { _touchControls = std::make_unique<PlayerInput::TouchInput>(); }

void PlayerInputManager::OnEnable() {
  if (_touchControls) _touchControls->Enable();
  ListenWhileEnabled(Touch::OnFingerTap().Subscribe(this, &PlayerInputManager::HandleFingerTap));
  ListenWhileEnabled(Touch::OnFingerDown().Subscribe(this, &PlayerInputManager::HandleFingerDown));
  ListenWhileEnabled(Touch::OnFingerUp().Subscribe(this, &PlayerInputManager::HandleFingerUp));
  ListenWhileEnabled(Touch::OnFingerSwipe().Subscribe(this, &PlayerInputManager::HandleFingerSwipe));
  ListenWhileEnabled(Touch::OnGesture().Subscribe(this, &PlayerInputManager::HandleGesture));
}

void PlayerInputManager::OnDisable() {
  if (_touchControls) _touchControls->Disable();
}

glm::vec2 PlayerInputManager::AverageCursorDelta() const { return CustomClassExtensions::Average(_cursorDeltaHistory); }

void PlayerInputManager::HandleFingerDown(const Finger& finger) {
  _tapped = _swiped = _gesture = false;
  if (finger.isOverGui) {
    OnUIPressed.Invoke(true);
    return;
  }
  OnPointerDown.Invoke();
  StartCoroutine(HoldCheck());
}

engine::Routine PlayerInputManager::HoldCheck() {
  co_await engine::WaitForSeconds{Touch::CurrentTapThreshold()};
  if (!_tapped && !_swiped && !_gesture) _holding = true;
}

void PlayerInputManager::HandleFingerUp(const Finger&) {
  _holding = false;
  OnPointerUp.Invoke();
  OnUIPressed.Invoke(false);
}

void PlayerInputManager::HandleFingerTap(const Finger& finger) {
  if (finger.startedOverGui) return;
  _tapped = true;
  OnSingleTap.Invoke(finger);
}

void PlayerInputManager::HandleFingerSwipe(const Finger& finger) {
  _swiped = true;
  OnSwipe.Invoke(SwipeDirection(finger.startScreenPosition, finger.screenPosition));
}

PlayerInputManager::SwipeDirectionType PlayerInputManager::SwipeDirection(const glm::vec2& start, const glm::vec2& end) {
  glm::vec2 v = end - start;
  const float length = glm::length(v);
  v = length > 1e-5f ? v / length : glm::vec2(0.0f);
  const glm::vec2 right(1.0f, 0.0f);
  const float lengths = glm::length(v) * glm::length(right);
  float a = lengths < 1e-15f ? 0.0f : std::acos(std::clamp(glm::dot(v, right) / lengths, -1.0f, 1.0f)) * 57.29578f;
  if (v.y < 0.0f) a = -a;
  if (a < 0.0f) a += 360.0f;
  if (a < RIGHT_ANGLE_THRESHOLD || a >= RIGHT_DOWN_ANGLE_THRESHOLD) return SwipeDirectionType::Right;
  if (a < RIGHT_UP_ANGLE_THRESHOLD) return SwipeDirectionType::RightUp;
  if (a < UP_ANGLE_THRESHOLD) return SwipeDirectionType::Up;
  if (a < LEFT_UP_ANGLE_THRESHOLD) return SwipeDirectionType::LeftUp;
  if (a < LEFT_ANGLE_THRESHOLD) return SwipeDirectionType::Left;
  if (a < LEFT_DOWN_ANGLE_THRESHOLD) return SwipeDirectionType::LeftDown;
  if (a < DOWN_ANGLE_THRESHOLD) return SwipeDirectionType::Down;
  if (a < RIGHT_DOWN_ANGLE_THRESHOLD) return SwipeDirectionType::RightDown;
  return SwipeDirectionType::None;
}

void PlayerInputManager::HandleGesture(const std::vector<Finger>& fingers) {
  if (fingers.size() < 2) return;
  _gesture = true;
  const auto overUi = std::count_if(fingers.begin(), fingers.end(), [](const Finger& f) { return f.isOverGui; });
  if (overUi >= 2)
    OnUIPressed.Invoke(true);
  else
    OnGesture.Invoke(fingers);
}

void PlayerInputManager::Sample(std::deque<glm::vec2>& history, float size, const glm::vec2& value) {
  if (!history.empty() && static_cast<float>(history.size()) >= size) history.pop_front();
  history.push_back(value);
}

void PlayerInputManager::Update() {
  _acceleration = device::Sensors::acceleration();
  if (_touchControls) {
    _cursorDelta = _touchControls->Touch().Delta().ReadValueVector2();
    _cursorPosition = _touchControls->Touch().Position().ReadValueVector2();
  }
  Sample(_accelDeltaHistory, _accelDeltaHistorySize, {_acceleration.x, -_acceleration.z});
  _dir = CustomClassExtensions::Average(_accelDeltaHistory);
  Sample(_cursorDeltaHistory, _cursorDeltaHistorySize, _cursorDelta);
  if (_holding != _lastHoldState) {
    _lastHoldState = _holding;
    OnHold.Invoke(_holding);
  }
}

void PlayerInputManager::FixedUpdate() {
  const float x = _dir.x;
  if (std::abs(x) >= _horizontalMoveThresh) {
    if (!_moveHorizontalTriggered) {
      OnPhoneTiltEvent.Invoke({x, 0.0f});
      _moveHorizontalTriggered = true;
    }
  } else if (std::abs(x) <= resetThresh) {
    _moveHorizontalTriggered = false;
  }
  const float y = _dir.y;
  if (y >= _moveForwardthresh) {
    if (!_moveVerticalTriggered) {
      OnPhoneTiltEvent.Invoke({0.0f, 1.0f});
      _moveVerticalTriggered = true;
    }
  } else if (y <= _moveBackThresh) {
    if (!_moveVerticalTriggered) {
      OnPhoneTiltEvent.Invoke({0.0f, -1.0f});
      _moveVerticalTriggered = true;
    }
  } else if (std::abs(y) <= resetThresh) {
    _moveVerticalTriggered = false;
  }
}

}  // namespace game
