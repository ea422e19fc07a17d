#include "input/InputAction.h"

#include <algorithm>

#include "ActionRunner.h"
#include "Bindings.h"
#include "InputState.h"
#include "engine/Engine.h"
#include "engine/Time.h"

namespace input {

InputAction::InputAction() = default;

InputAction::~InputAction() {
  if (_enabled && engine::Engine::HasCurrent()) Disable();
}

void InputAction::Enable() {
  if (_enabled) return;
  _enabled = true;
  _phase = InputActionPhase::Waiting;
  detail::ActionRunner::Enable(*this);
  detail::InputState::Current().actions.push_back(this);
}

void InputAction::Disable() {
  if (!_enabled) return;
  _enabled = false;
  _phase = InputActionPhase::Disabled;
  detail::ActionRunner::Reset(*this);
  auto& actions = detail::InputState::Current().actions;
  std::erase(actions, this);
}

bool InputAction::WasPerformedThisFrame() const { return _performedFrame == engine::Time::frameCount(); }

InputAction* InputActionMap::FindAction(const std::string& actionName) const {
  for (const auto& a : actions)
    if (a->name == actionName) return a.get();
  return nullptr;
}

void InputActionMap::Enable() {
  for (auto& a : actions) a->Enable();
}

void InputActionMap::Disable() {
  for (auto& a : actions) a->Disable();
}

bool InputActionMap::enabled() const {
  return !actions.empty() && std::all_of(actions.begin(), actions.end(), [](const auto& a) { return a->enabled(); });
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& mapName) const {
  for (const auto& m : maps)
    if (m->name == mapName) return m.get();
  return nullptr;
}

InputAction* InputActionAsset::FindAction(const std::string& nameOrPath) const {
  const auto slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    const InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
    return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
  }
  for (const auto& m : maps)
    if (InputAction* a = m->FindAction(nameOrPath)) return a;
  return nullptr;
}

void InputActionAsset::Enable() {
  for (auto& m : maps) m->Enable();
}

void InputActionAsset::Disable() {
  for (auto& m : maps) m->Disable();
}

}  // namespace input
