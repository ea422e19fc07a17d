/*
 * Parses the built-in description once, on construction, and keeps plain pointers to its map and
 * actions. The asset owns what they point to, so they must not be used after Dispose.
 */
#include "Input/TouchInput.h"

#include <stdexcept>

namespace game::PlayerInput {

namespace {

// Fails at construction and names the action, so that the accessors can dereference their pointers
// without a test.
input::InputAction* Required(input::InputActionMap& map, const char* name) {
  input::InputAction* action = map.FindAction(name);
  if (!action) throw std::runtime_error(std::string("Controles: the map \"Touch\" has no action \"") + name + "\"");
  return action;
}

}  // namespace

TouchInput::TouchInput() {
  std::string error;
  asset = input::InputActionAsset::FromJson(kDescription, error);
  if (!asset) throw std::runtime_error("Controles: " + error);
  m_Touch = asset->FindActionMap("Touch");
  if (!m_Touch) throw std::runtime_error("Controles: no map \"Touch\"");
  m_Touch_SingleTap = Required(*m_Touch, "SingleTap");
  m_Touch_DoubleTap = Required(*m_Touch, "DoubleTap");
  m_Touch_Hold = Required(*m_Touch, "Hold");
  m_Touch_Position = Required(*m_Touch, "Position");
  m_Touch_Delta = Required(*m_Touch, "Delta");
  m_Touch_Movement = Required(*m_Touch, "Movement");
  m_Touch_LookJoystick = Required(*m_Touch, "LookJoystick");
}

TouchInput::~TouchInput() = default;

}  // namespace game::PlayerInput
