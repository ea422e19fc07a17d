#pragma once
// The animator of a scene object: named parameters (triggers, bools, floats) choose the transitions
// of its controller's graph; the current state's clip runs on the run's clock at the animator's
// speed times the state's; clip events call named operations on the object's components
// (ClipEventReceiver). Animators step once a frame in the Animate phase, in the order they were
// created: first the transition that the parameters allow, then the clip's time and its events.
#include <memory>
#include <string>
#include <vector>

#include "anim/AnimatorController.h"
#include "engine/Component.h"

namespace anim {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;  // grows past 1 on a clip that does not loop
  float length = 0.0f;          // the clip's length in seconds
  bool loop = false;
  bool IsName(const std::string& stateName) const { return name == stateName; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public engine::Component {
 public:
  // Enters the default state with every parameter at its default.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Loads the controller from the content folder; on failure logs the reason and keeps the old one.
  bool LoadController(const std::string& path);
  const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  // Whether the trigger is set and not yet used up by a transition.
  bool IsTriggerSet(const std::string& name) const;
  bool HasParameter(const std::string& name, ParameterType type) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  float speed() const { return _speed; }
  void SetSpeed(float speed);
  AnimatorUpdateMode updateMode() const { return _updateMode; }
  void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

  // Layer 0 is the only layer; other layers read as an empty state.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // Enters the state at once, at the given normalised time (its earlier events do not fire).
  void Play(const std::string& stateName, float normalizedTime = 0.0f);

  // One step of the animator; the Animate phase calls it.
  void Step(double deltaTime);

 protected:
  void Awake() override;

 private:
  int ParameterIndex(const std::string& name, ParameterType type) const;
  bool TryTransition();
  bool Holds(const Condition& condition) const;
  void Enter(int state, float normalizedTime);
  void Advance(double deltaTime);
  void FireEvent(const Clip& clip, const ClipEvent& event);

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<float> _values;  // one per parameter; triggers and bools are 0 or 1
  int _state = -1;
  float _normalizedTime = 0.0f;
  float _speed = 1.0f;
  AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
};

}  // namespace anim
