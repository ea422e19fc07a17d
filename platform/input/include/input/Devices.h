#pragma once
// What the player does to the phone, injected by tests and scenario steps: touches by identifier,
// the mouse, keys by name ("w"), gamepad sticks. Everything injected is seen in the input phase of
// the next frame.
#include <string>

#include <glm/glm.hpp>

namespace input {

enum class Stick { Left, Right };

class Devices {
 public:
  static void TouchDown(int id, const glm::vec2& screenPosition);
  static void TouchMove(int id, const glm::vec2& screenPosition);
  static void TouchUp(int id);
  static void SetMousePosition(const glm::vec2& screenPosition);
  static void SetMouseButton(bool down);
  static void SetKey(const std::string& key, bool down);
  static void SetStick(Stick stick, const glm::vec2& value);
  // Lifts every touch, releases keys and buttons and centres the sticks.
  static void ReleaseAll();
};

}  // namespace input
