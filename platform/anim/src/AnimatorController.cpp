#include "anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "checkedjson/CheckedJson.h"
#include "engine/Json.h"

namespace anim {

namespace {

using nlohmann::json;

// Reading stops at the first fault; its message names what is wrong.
struct Invalid {
  std::string message;
};

// A fault of the member key of the object at where: "state \"Idle\": \"speed\" must be a number".
[[noreturn]] void Refuse(const std::string& where, const char* key, std::string_view fault) {
  throw Invalid{where + ": " + checkedjson::Refusal(key, fault)};
}

const json& Member(const json& object, const char* key, const std::string& where) {
  const auto it = object.find(key);
  if (it == object.end()) Refuse(where, key, checkedjson::kMissing);
  return *it;
}

std::string Text(const json& object, const char* key, const std::string& where) {
  const json& v = Member(object, key, where);
  if (auto fault = checkedjson::NonEmptyTextFault(v)) Refuse(where, key, *fault);
  return v.get<std::string>();
}

float Number(const json& object, const char* key, const std::string& where, float fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (auto fault = checkedjson::NumberFault(*it)) Refuse(where, key, *fault);
  return static_cast<float>(it->get<double>());
}

bool Flag(const json& object, const char* key, const std::string& where) {
  const auto it = object.find(key);
  if (it == object.end()) return false;
  if (auto fault = checkedjson::BoolFault(*it)) Refuse(where, key, *fault);
  return it->get<bool>();
}

const json& List(const json& object, const char* key, const std::string& where) {
  static const json empty = json::array();
  const auto it = object.find(key);
  if (it == object.end()) return empty;
  if (auto fault = checkedjson::ListFault(*it)) Refuse(where, key, *fault);
  return *it;
}

const json& Object(const json& v, const std::string& where) {
  if (auto fault = checkedjson::ObjectFault(v)) throw Invalid{where + " " + *fault};
  return v;
}

ParameterType ParameterTypeOf(const std::string& text, const std::string& where) {
  if (text == "trigger") return ParameterType::Trigger;
  if (text == "bool") return ParameterType::Bool;
  if (text == "float") return ParameterType::Float;
  throw Invalid{where + ": type \"" + text + "\" is not trigger, bool or float"};
}

ConditionMode ModeOf(const std::string& text, ParameterType type, const std::string& where) {
  static const std::map<std::string, ConditionMode> modes = {
      {"if", ConditionMode::If}, {"ifNot", ConditionMode::IfNot},
      {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less}};
  const auto it = modes.find(text);
  if (it == modes.end()) throw Invalid{where + ": mode \"" + text + "\" is not if, ifNot, greater or less"};
  const bool numeric = it->second == ConditionMode::Greater || it->second == ConditionMode::Less;
  if (numeric != (type == ParameterType::Float))
    throw Invalid{where + ": mode \"" + text + "\" does not suit the parameter's type"};
  if (type == ParameterType::Trigger && it->second == ConditionMode::IfNot)
    throw Invalid{where + ": a trigger is only tested with \"if\""};
  return it->second;
}

AnimatorController Read(const std::string& name, const json& root) {
  AnimatorController c;
  c.name = name;
  Object(root, "the controller");

  for (const json& p : List(root, "parameters", "the controller")) {
    Object(p, "a parameter");
    Parameter parameter;
    parameter.name = Text(p, "name", "a parameter");
    const std::string where = "parameter \"" + parameter.name + "\"";
    parameter.type = ParameterTypeOf(Text(p, "type", where), where);
    parameter.defaultValue = Number(p, "default", where, 0.0f);
    if (c.FindParameter(parameter.name) >= 0) throw Invalid{where + " is defined twice"};
    c.parameters.push_back(parameter);
  }

  for (const json& k : List(root, "clips", "the controller")) {
    Object(k, "a clip");
    Clip clip;
    clip.name = Text(k, "name", "a clip");
    const std::string where = "clip \"" + clip.name + "\"";
    clip.length = Number(k, "length", where, 1.0f);
    if (clip.length <= 0.0f) throw Invalid{where + ": \"length\" must be above 0"};
    clip.loop = Flag(k, "loop", where);
    for (const json& e : List(k, "events", where)) {
      Object(e, "an event of " + where);
      ClipEvent event;
      event.function = Text(e, "function", "an event of " + where);
      event.time = Number(e, "time", "event \"" + event.function + "\" of " + where, 0.0f);
      if (event.time < 0.0f || event.time > 1.0f)
        throw Invalid{"event \"" + event.function + "\" of " + where + ": \"time\" must be from 0 to 1"};
      clip.events.push_back(event);
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    for (const Clip& other : c.clips)
      if (other.name == clip.name) throw Invalid{where + " is defined twice"};
    c.clips.push_back(std::move(clip));
  }

  for (const json& s : List(root, "states", "the controller")) {
    Object(s, "a state");
    State state;
    state.name = Text(s, "name", "a state");
    const std::string where = "state \"" + state.name + "\"";
    const std::string clipName = Text(s, "clip", where);
    for (std::size_t i = 0; i < c.clips.size(); ++i)
      if (c.clips[i].name == clipName) state.clip = static_cast<int>(i);
    if (state.clip < 0) throw Invalid{where + ": clip \"" + clipName + "\" is not defined"};
    state.speed = Number(s, "speed", where, 1.0f);
    if (state.speed < 0.0f) throw Invalid{where + ": \"speed\" must not be below 0"};
    if (c.FindState(state.name) >= 0) throw Invalid{where + " is defined twice"};
    c.states.push_back(state);
  }
  if (c.states.empty()) throw Invalid{"the controller has no states"};

  const auto it = root.find("defaultState");
  if (it != root.end()) {
    const std::string first = Text(root, "defaultState", "the controller");
    c.defaultState = c.FindState(first);
    if (c.defaultState < 0) throw Invalid{"the default state \"" + first + "\" is not defined"};
  }

  for (const json& t : List(root, "transitions", "the controller")) {
    Object(t, "a transition");
    Transition transition;
    const std::string from = Text(t, "from", "a transition");
    const std::string to = Text(t, "to", "a transition");
    const std::string where = "the transition from \"" + from + "\" to \"" + to + "\"";
    transition.from = from == "any" ? kAnyState : c.FindState(from);
    transition.to = c.FindState(to);
    if (transition.from == -1) throw Invalid{where + ": state \"" + from + "\" is not defined"};
    if (transition.to < 0) throw Invalid{where + ": state \"" + to + "\" is not defined"};
    if (t.contains("exitTime")) {
      transition.exitTime = Number(t, "exitTime", where, 0.0f);
      if (*transition.exitTime < 0.0f) throw Invalid{where + ": \"exitTime\" must not be below 0"};
    }
    transition.canTransitionToSelf = Flag(t, "canTransitionToSelf", where);
    for (const json& k : List(t, "conditions", where)) {
      Object(k, "a condition of " + where);
      Condition condition;
      const std::string parameter = Text(k, "parameter", "a condition of " + where);
      condition.parameter = c.FindParameter(parameter);
      if (condition.parameter < 0) throw Invalid{where + ": parameter \"" + parameter + "\" is not defined"};
      const ParameterType type = c.parameters[static_cast<std::size_t>(condition.parameter)].type;
      condition.mode = ModeOf(Text(k, "mode", "a condition of " + where), type, where);
      condition.threshold = Number(k, "threshold", where, 0.0f);
      transition.conditions.push_back(condition);
    }
    if (transition.conditions.empty() && !transition.exitTime)
      throw Invalid{where + " needs a condition or an exit time"};
    c.transitions.push_back(std::move(transition));
  }
  return c;
}

}  // namespace

int AnimatorController::FindParameter(const std::string& parameterName) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(const std::string& stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

ControllerLoad ParseController(const std::string& name, const std::string& jsonText) {
  auto parsed = engine::ParseJson(jsonText);
  if (!parsed.value) return {nullptr, "animator controller \"" + name + "\": " + parsed.error};
  try {
    return {std::make_shared<const AnimatorController>(Read(name, *parsed.value)), {}};
  } catch (const Invalid& e) {
    return {nullptr, "animator controller \"" + name + "\": " + e.message};
  }
}

ControllerLoad LoadController(const std::string& path) {
  const std::filesystem::path file = std::filesystem::path(engine::Assets::Root()) / (path + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) return {nullptr, "animator controller \"" + path + "\": no file " + file.string()};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseController(path, text.str());
}

}  // namespace anim
