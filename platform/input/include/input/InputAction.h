#pragma once
// The input-action system: actions bound to controls by path ("<Touchscreen>/position"), read
// each frame in the input phase while enabled. An action takes its bindings, processors and
// interactions as they are when it is enabled: change them while it is disabled. A value action holds the value of its most actuated
// binding; a button action goes through its interaction ("Tap", "MultiTap", "Hold", or none: it
// performs on press) and raises started, performed and canceled as the interaction moves on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Event.h"

namespace input {

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

struct InputBinding {
  std::string name;
  std::string id;
  std::string path;
  std::string interactions;
  std::string processors;
  std::string groups;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;
};

class InputAction;
namespace detail {
class ActionRunner;
struct ResolvedAction;
}  // namespace detail

struct CallbackContext {
  const InputAction* action = nullptr;
  InputActionPhase phase = InputActionPhase::Waiting;
  glm::vec2 value{0.0f};
  double time = 0.0;  // unscaled seconds
};

class InputAction {
 public:
  std::string name;
  std::string id;
  InputActionType type = InputActionType::Value;
  std::string expectedControlType;
  std::string processors;
  std::string interactions;
  bool initialStateCheck = false;
  std::vector<InputBinding> bindings;

  void Enable();
  void Disable();
  bool enabled() const { return _enabled; }
  InputActionPhase phase() const { return _phase; }

  glm::vec2 ReadValueVector2() const { return _value; }
  float ReadValueFloat() const { return _value.x; }
  bool IsPressed() const { return _pressed; }
  bool WasPerformedThisFrame() const;

  engine::Event<const CallbackContext&> started;
  engine::Event<const CallbackContext&> performed;
  engine::Event<const CallbackContext&> canceled;

  InputAction();
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

 private:
  friend class detail::ActionRunner;
  bool _enabled = false;
  InputActionPhase _phase = InputActionPhase::Disabled;
  glm::vec2 _value{0.0f};
  bool _pressed = false;
  std::int64_t _performedFrame = -1;
  // The interaction's progress.
  double _pressTime = 0.0;
  double _releaseTime = 0.0;
  int _taps = 0;
  std::unique_ptr<detail::ResolvedAction> _resolved;  // while enabled
};

class InputActionMap {
 public:
  std::string name;
  std::string id;
  std::vector<std::unique_ptr<InputAction>> actions;

  InputAction* FindAction(const std::string& actionName) const;
  void Enable();
  void Disable();
  bool enabled() const;
};

// An action description: parsed from its JSON text ("maps", each with "actions" and "bindings",
// and "controlSchemes"), as the input-action system's editor writes it.
class InputActionAsset {
 public:
  std::string name;
  std::vector<std::unique_ptr<InputActionMap>> maps;
  std::vector<std::string> controlSchemes;

  // The asset, or nothing with the reason in error when the text is not such a description.
  static std::unique_ptr<InputActionAsset> FromJson(const std::string& text, std::string& error);

  InputActionMap* FindActionMap(const std::string& mapName) const;
  // By "Map/Action" or by the action's name alone (the first map holding it).
  InputAction* FindAction(const std::string& nameOrPath) const;
  void Enable();
  void Disable();
};

}  // namespace input
