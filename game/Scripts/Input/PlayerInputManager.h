#pragma once
// Every touch the game reacts to: pointer down and up, single taps, swipes in eight directions,
// holds, multi-finger gestures, UI presses and phone tilt, from the gesture library and the
// input-action description; plus the pointer's position and delta and the running averages of the
// pointer delta and the tilt.
#include <deque>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Input/TouchInput.h"
#include "Scripts/Core/MonoSingleton.h"
#include "engine/All.h"
#include "input/Finger.h"

namespace game {

class PlayerInputManager : public MonoSingleton<PlayerInputManager> {
 public:
  enum class SwipeDirectionType { Up = 0, Down = 1, Left = 2, Right = 3, LeftUp = 4, LeftDown = 5, RightUp = 6, RightDown = 7, None = 8 };

  // Designer-set.
  float _cursorDeltaHistorySize = 15;
  float _accelDeltaHistorySize = 30;
  float _moveForwardthresh = 0.35f;
  float _moveBackThresh = -0.35f;
  float _horizontalMoveThresh = 0.35f;
  float resetThresh = 0.1f;

  bool _tapped = false;
  bool _swiped = false;
  bool _gesture = false;
  bool _holding = false;
  bool _lastHoldState = false;
  std::unique_ptr<PlayerInput::TouchInput> _touchControls;

  static constexpr float RIGHT_ANGLE_THRESHOLD = 20;
  static constexpr float RIGHT_UP_ANGLE_THRESHOLD = 60;
  static constexpr float UP_ANGLE_THRESHOLD = 120;
  static constexpr float LEFT_UP_ANGLE_THRESHOLD = 160;
  static constexpr float LEFT_ANGLE_THRESHOLD = 200;
  static constexpr float LEFT_DOWN_ANGLE_THRESHOLD = 240;
  static constexpr float DOWN_ANGLE_THRESHOLD = 300;
  static constexpr float RIGHT_DOWN_ANGLE_THRESHOLD = 340;

  engine::Event<> OnPointerDown;
  engine::Event<> OnPointerUp;
  engine::Event<const input::Finger&> OnSingleTap;
  engine::Event<SwipeDirectionType> OnSwipe;
  engine::Event<bool> OnHold;
  engine::Event<const std::vector<input::Finger>&> OnGesture;
  engine::Event<bool> OnUIPressed;
  engine::Event<glm::vec2> OnPhoneTiltEvent;

  const glm::vec2& CursorPosition() const { return _cursorPosition; }
  void SetCursorPosition(const glm::vec2& value) { _cursorPosition = value; }
  const glm::vec2& CursorDelta() const { return _cursorDelta; }
  void SetCursorDelta(const glm::vec2& value) { _cursorDelta = value; }
  const glm::vec2& Dir() const { return _dir; }
  void SetDir(const glm::vec2& value) { _dir = value; }
  glm::vec2 AverageCursorDelta() const;

  glm::vec3 _acceleration{0.0f};
  std::deque<glm::vec2> _cursorDeltaHistory;
  std::deque<glm::vec2> _accelDeltaHistory;
  bool _moveHorizontalTriggered = false;
  bool _moveVerticalTriggered = false;

  // The sector of a swipe from start to end, counter-clockwise from the screen's right.
  static SwipeDirectionType SwipeDirection(const glm::vec2& start, const glm::vec2& end);

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void HandleFingerDown(const input::Finger& finger);
  void HandleFingerUp(const input::Finger& finger);
  void HandleFingerTap(const input::Finger& finger);
  void HandleFingerSwipe(const input::Finger& finger);
  void HandleGesture(const std::vector<input::Finger>& fingers);
  engine::Routine HoldCheck();
  static void Sample(std::deque<glm::vec2>& history, float size, const glm::vec2& value);

  glm::vec2 _cursorPosition{0.0f};
  glm::vec2 _cursorDelta{0.0f};
  glm::vec2 _dir{0.0f};
};

}  // namespace game
