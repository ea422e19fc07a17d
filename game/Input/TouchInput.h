#pragma once
// The wrapper of the input-action description "Controles" (Controles.inputactions beside this
// file, built into the program): its asset, the map "Touch" and its seven actions.
#include <memory>
#include <string>
#include <vector>

#include "input/InputAction.h"

namespace game::PlayerInput {

class TouchInput {
 public:
  static const char* const kDescription;

  // Throws std::runtime_error when the description is not one or lacks the map or an action.
  TouchInput();
  ~TouchInput();
  TouchInput(const TouchInput&) = delete;
  TouchInput& operator=(const TouchInput&) = delete;

  std::unique_ptr<input::InputActionAsset> asset;

  void Enable() { asset->Enable(); }
  void Disable() { asset->Disable(); }
  const std::vector<std::string>& controlSchemes() const { return asset->controlSchemes; }
  input::InputAction* FindAction(const std::string& nameOrPath) const { return asset->FindAction(nameOrPath); }
  void Dispose() { asset.reset(); }

  struct TouchActions {
    TouchInput* wrapper;
    input::InputAction& SingleTap() const { return *wrapper->m_Touch_SingleTap; }
    input::InputAction& DoubleTap() const { return *wrapper->m_Touch_DoubleTap; }
    input::InputAction& Hold() const { return *wrapper->m_Touch_Hold; }
    input::InputAction& Position() const { return *wrapper->m_Touch_Position; }
    input::InputAction& Delta() const { return *wrapper->m_Touch_Delta; }
    input::InputAction& Movement() const { return *wrapper->m_Touch_Movement; }
    input::InputAction& LookJoystick() const { return *wrapper->m_Touch_LookJoystick; }
    input::InputActionMap& Get() const { return *wrapper->m_Touch; }
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().enabled(); }
  };
  TouchActions Touch() { return TouchActions{this}; }

 private:
  input::InputActionMap* m_Touch = nullptr;
  input::InputAction* m_Touch_SingleTap = nullptr;
  input::InputAction* m_Touch_DoubleTap = nullptr;
  input::InputAction* m_Touch_Hold = nullptr;
  input::InputAction* m_Touch_Position = nullptr;
  input::InputAction* m_Touch_Delta = nullptr;
  input::InputAction* m_Touch_Movement = nullptr;
  input::InputAction* m_Touch_LookJoystick = nullptr;
};

}  // namespace game::PlayerInput
