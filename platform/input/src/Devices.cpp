#include "input/Devices.h"

#include <cctype>

#include "InputState.h"

namespace input {

using detail::InputState;
using detail::RawTouch;

void Devices::TouchDown(int id, const glm::vec2& p) {
  InputState::Current().pendingTouches.push_back({RawTouch::Kind::Down, id, p});
}
void Devices::TouchMove(int id, const glm::vec2& p) {
  InputState::Current().pendingTouches.push_back({RawTouch::Kind::Move, id, p});
}
void Devices::TouchUp(int id) { InputState::Current().pendingTouches.push_back({RawTouch::Kind::Up, id, {}}); }
// A device set counts as a change at once: an action read later in the same frame sees it.
void Devices::SetMousePosition(const glm::vec2& p) {
  auto& s = InputState::Current();
  s.mousePosition = p;
  s.ControlsMayHaveChanged();
}

void Devices::SetMouseButton(bool down) {
  auto& s = InputState::Current();
  s.mouseButton = down;
  s.ControlsMayHaveChanged();
}

void Devices::SetKey(const std::string& key, bool down) {
  std::string k = key;
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto& s = InputState::Current();
  if (down)
    s.keys.insert(k);
  else
    s.keys.erase(k);
  s.ControlsMayHaveChanged();
}

void Devices::SetStick(Stick stick, const glm::vec2& value) {
  auto& s = InputState::Current();
  (stick == Stick::Left ? s.leftStick : s.rightStick) = value;
  s.ControlsMayHaveChanged();
}

void Devices::ReleaseAll() {
  auto& s = InputState::Current();
  for (const auto& f : s.fingers) s.pendingTouches.push_back({RawTouch::Kind::Up, f.index, {}});
  s.mouseButton = false;
  s.keys.clear();
  s.leftStick = s.rightStick = glm::vec2(0.0f);
  s.ControlsMayHaveChanged();
}

}  // namespace input
