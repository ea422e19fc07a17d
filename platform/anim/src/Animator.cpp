/*
 * Runs one state of a controller's graph at a time. Parameter setters only write into _values;
 * Step reads them, takes at most one transition and then moves the clip's time on, which calls the
 * clip's events on the object's components. Such an event may call back into the animator, so
 * Advance stores the new time first and checks after each event whether it may go on. Without a
 * controller a step does nothing, and setting or reading a parameter logs a warning.
 */
#include "anim/Animator.h"

#include <cmath>

#include "AnimatorSystem.h"
#include "anim/ClipEventReceiver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace anim {

namespace {

const char* TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Trigger: return "trigger";
    case ParameterType::Bool: return "bool";
    case ParameterType::Float: return "float";
  }
  return "?";
}

}  // namespace

void Animator::Awake() { AnimatorSystem::Current().Follow(Self<Animator>()); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _values.clear();
  // The old state index means nothing in another graph; if the new controller is empty, -1 keeps
  // Step idle.
  _state = -1;
  if (!_controller) return;
  // _values must keep the order of parameters, because one index serves both. A trigger starts
  // unset whatever its default, and a bool default of 2.5 is stored as 1.
  for (const Parameter& p : _controller->parameters)
    _values.push_back(p.type == ParameterType::Trigger ? 0.0f
                      : p.type == ParameterType::Bool  ? (p.defaultValue != 0.0f ? 1.0f : 0.0f)
                                                       : p.defaultValue);
  Enter(_controller->defaultState, 0.0f);
}

bool Animator::LoadController(const std::string& path) {
  // Qualified because the member function of the same name hides the free one.
  ControllerLoad load = anim::LoadController(path);
  if (!load.controller) {
    engine::Log::Error("[Animator] " + load.error);
    return false;
  }
  SetController(std::move(load.controller));
  return true;
}

// Looks a parameter up by name and type together: a bool asked for as a trigger counts as absent
// and gives -1 with a warning. HasParameter makes the same test without logging.
int Animator::ParameterIndex(const std::string& name, ParameterType type) const {
  const int index = _controller ? _controller->FindParameter(name) : -1;
  if (index < 0 || _controller->parameters[static_cast<std::size_t>(index)].type != type) {
    engine::Log::Warning("[Animator] \"" + gameObject().Path() + "\" has no " + TypeName(type) + " parameter \"" +
                         name + "\"");
    return -1;
  }
  return index;
}

// The trigger stays set across steps until a transition that tests it is taken, or until
// ResetTrigger or a new controller clears it. Setting it twice before then counts once.
void Animator::SetTrigger(const std::string& name) {
  if (const int i = ParameterIndex(name, ParameterType::Trigger); i >= 0) _values[static_cast<std::size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(const std::string& name) {
  if (const int i = ParameterIndex(name, ParameterType::Trigger); i >= 0) _values[static_cast<std::size_t>(i)] = 0.0f;
}

bool Animator::IsTriggerSet(const std::string& name) const {
  const int i = ParameterIndex(name, ParameterType::Trigger);
  return i >= 0 && _values[static_cast<std::size_t>(i)] != 0.0f;
}

bool Animator::HasParameter(const std::string& name, ParameterType type) const {
  const int index = _controller ? _controller->FindParameter(name) : -1;
  return index >= 0 && _controller->parameters[static_cast<std::size_t>(index)].type == type;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (const int i = ParameterIndex(name, ParameterType::Bool); i >= 0)
    _values[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const {
  const int i = ParameterIndex(name, ParameterType::Bool);
  return i >= 0 && _values[static_cast<std::size_t>(i)] != 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (const int i = ParameterIndex(name, ParameterType::Float); i >= 0) _values[static_cast<std::size_t>(i)] = value;
}

float Animator::GetFloat(const std::string& name) const {
  const int i = ParameterIndex(name, ParameterType::Float);
  return i >= 0 ? _values[static_cast<std::size_t>(i)] : 0.0f;
}

void Animator::SetSpeed(float speed) {
  // The clocks only run forward here; a speed that is not a number would stop every later step.
  _speed = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer != 0 || !_controller || _state < 0) return {};
  const State& s = _controller->states[static_cast<std::size_t>(_state)];
  const Clip& clip = _controller->clips[static_cast<std::size_t>(s.clip)];
  // The time is not wrapped for looping clips either: 2.25 means a quarter of the way through the
  // third pass.
  return {s.name, _normalizedTime, clip.length, clip.loop};
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  const int state = _controller ? _controller->FindState(stateName) : -1;
  if (state < 0) {
    engine::Log::Warning("[Animator] \"" + gameObject().Path() + "\" has no state \"" + stateName + "\"");
    return;
  }
  // Goes around the transitions, so no trigger is used up, and the next Step may leave this state
  // again at once.
  Enter(state, normalizedTime);
}

void Animator::Step(double deltaTime) {
  if (!_controller || _state < 0) return;
  // The transition comes first, so a newly entered state already receives this frame's time. It is
  // also tried at speed 0, where only Advance stands still.
  TryTransition();
  Advance(deltaTime);
}

bool Animator::Holds(const Condition& condition) const {
  const float v = _values[static_cast<std::size_t>(condition.parameter)];
  switch (condition.mode) {
    case ConditionMode::If: return v != 0.0f;
    case ConditionMode::IfNot: return v == 0.0f;
    // Both comparisons are strict: at a threshold of 0.5 a value of 0.5 meets neither Greater nor
    // Less.
    case ConditionMode::Greater: return v > condition.threshold;
    case ConditionMode::Less: return v < condition.threshold;
  }
  return false;
}

bool Animator::TryTransition() {
  // Transitions from any state come first, then the current state's, each in the graph's order.
  for (const bool fromAny : {true, false}) {
    for (const Transition& t : _controller->transitions) {
      if (fromAny ? t.from != kAnyState : t.from != _state) continue;
      // Without this test, a transition from any state whose bool stays true would restart its own
      // target on every step.
      if (fromAny && t.to == _state && !t.canTransitionToSelf) continue;
      // Compared with the unwrapped time: an exit time of 0.9 on a looping clip is also met at
      // 1.2, early in the second pass.
      if (t.exitTime && _normalizedTime < *t.exitTime) continue;
      // Stays true for an empty list, so a transition without conditions depends on its exit time
      // alone, if it has one.
      bool all = true;
      for (const Condition& c : t.conditions) all = all && Holds(c);
      if (!all) continue;
      // Triggers are used up only when the whole transition is taken; a failed attempt leaves them
      // set. Bools and floats keep their values.
      for (const Condition& c : t.conditions)
        if (_controller->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger)
          _values[static_cast<std::size_t>(c.parameter)] = 0.0f;
      Enter(t.to, 0.0f);
      return true;
    }
  }
  return false;
}

// A negative start becomes 0, and so does NaN, because std::max returns its first argument when
// the comparison is false. Parameters are left alone and no event fires here.
void Animator::Enter(int state, float normalizedTime) {
  _state = state;
  _normalizedTime = std::max(0.0f, normalizedTime);
}

void Animator::Advance(double deltaTime) {
  const State& s = _controller->states[static_cast<std::size_t>(_state)];
  const Clip& clip = _controller->clips[static_cast<std::size_t>(s.clip)];
  // Normalised time per second: animator speed 1, state speed 2 and a clip of 0.5 seconds give 4,
  // so a step of 0.1 seconds adds 0.4.
  const double rate = static_cast<double>(_speed) * s.speed / clip.length;
  if (deltaTime <= 0.0 || rate <= 0.0) return;
  const double from = _normalizedTime;
  const double to = from + deltaTime * rate;
  // Stored before the events fire; written afterwards, it would overwrite the time set by an event
  // that calls Play.
  _normalizedTime = static_cast<float>(to);
  const int state = _state;
  const auto controller = _controller;  // an event may swap the controller; this clip stays valid
  // Events fire in time order for every point of [from, to); an event that changes the state or
  // ends the animator cuts the rest of the step short.
  const double firstCycle = clip.loop ? std::floor(from) : 0.0;
  // A looping step from 0.9 to 1.3 covers cycles 0 and 1: an event at 0.1 is passed over as 0.1
  // and fires as 1.1. Without looping there is only cycle 0, so time past 1 repeats nothing.
  const double lastCycle = clip.loop ? std::floor(to) : 0.0;
  const engine::Ref<Animator> self = Self<Animator>();
  for (double cycle = firstCycle; cycle <= lastCycle; cycle += 1.0) {
    for (const ClipEvent& e : clip.events) {
      const double at = cycle + e.time;
      if (at < from || at >= to) continue;
      FireEvent(clip, e);
      // self is tested first because the other two tests read members, which must not be touched
      // once the animator is gone.
      if (!self || _controller != controller || _state != state) return;
    }
  }
}

// Offers the event to every receiver on the object; one answer is enough to avoid the warning.
void Animator::FireEvent(const Clip& clip, const ClipEvent& event) {
  bool received = false;
  const auto components = gameObject().GetComponents<engine::Component>();
  for (const auto& c : components) {
    // The list is taken before any operation runs, so a reference may have become empty by its
    // turn.
    if (!c) continue;
    // ClipEventReceiver is not a base of Component, so the cast has to go by the object's runtime
    // type. The call stands to the left of ||, so it still runs after another receiver has
    // answered.
    if (auto* receiver = dynamic_cast<ClipEventReceiver*>(c.Get())) received = receiver->ReceiveClipEvent(event.function) || received;
  }
  if (!received)
    engine::Log::Warning("[Animator] Clip \"" + clip.name + "\" of \"" + gameObject().Path() + "\" calls \"" +
                         event.function + "\", which no component answers");
}

}  // namespace anim
