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
void Devices::SetMousePosition(const glm::vec2& p) { InputState::Current().mousePosition = p; }
void Devices::SetMouseButton(bool down) { InputState::Current().mouseButton = down; }

void Devices::SetKey(const std::string& key, bool down) {
  std::string k = key;
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto& s = InputState::Current();
  if (down ? s.keys.insert(k).second : s.keys.erase(k) > 0) ++s.keyChanges;
}

void Devices::SetStick(Stick stick, const glm::vec2& value) {
  (stick == Stick::Left ? InputState::Current().leftStick : InputState::Current().rightStick) = value;
}

void Devices::ReleaseAll() {
  auto& s = InputState::Current();
  for (const auto& f : s.fingers) s.pendingTouches.push_back({RawTouch::Kind::Up, f.index, {}});
  s.mouseButton = false;
  if (!s.keys.empty()) ++s.keyChanges;
  s.keys.clear();
  s.leftStick = s.rightStick = glm::vec2(0.0f);
}

}  // namespace input
