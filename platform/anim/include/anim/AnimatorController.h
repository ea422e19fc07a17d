#pragma once
// An animator's graph as designer data: its parameters, clips with their events, states and the
// transitions between them. Read from JSON (content/Animations/<name>.json); see
// docs/architecture.md for the format.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace anim {

enum class ParameterType { Trigger, Bool, Float };

struct Parameter {
  std::string name;
  ParameterType type = ParameterType::Trigger;
  float defaultValue = 0.0f;  // a bool's default is true when not 0
};

// A named operation called on the object's components when the clip passes its normalised time.
struct ClipEvent {
  float time = 0.0f;  // normalised, 0 to 1
  std::string function;
};

struct Clip {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  std::vector<ClipEvent> events;  // ordered by time
};

struct State {
  std::string name;
  int clip = -1;  // index into AnimatorController::clips
  float speed = 1.0f;
};

enum class ConditionMode { If, IfNot, Greater, Less };

struct Condition {
  int parameter = -1;  // index into AnimatorController::parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct Transition {
  int from = -1;  // a state's index, or kAnyState
  int to = -1;
  std::vector<Condition> conditions;  // all must hold
  std::optional<float> exitTime;      // the normalised time from which it may be taken
  bool canTransitionToSelf = false;   // only for transitions from any state
};

inline constexpr int kAnyState = -2;

struct AnimatorController {
  std::string name;
  std::vector<Parameter> parameters;
  std::vector<Clip> clips;
  std::vector<State> states;
  std::vector<Transition> transitions;  // in the order they are tried
  int defaultState = 0;

  int FindParameter(const std::string& parameterName) const;
  int FindState(const std::string& stateName) const;
};

struct ControllerLoad {
  std::shared_ptr<const AnimatorController> controller;  // empty when the data is not valid
  std::string error;
};

// From parsed JSON text; every reference is checked, so a controller that loads is consistent.
ControllerLoad ParseController(const std::string& name, const std::string& jsonText);
// From the content folder by path ("Animations/Alien"); the controller is named after the path.
ControllerLoad LoadController(const std::string& path);

}  // namespace anim
