// Reading an action description from its JSON text.
#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "input/InputAction.h"

namespace input {

namespace {

using nlohmann::json;

std::string Text(const json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

bool Flag(const json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

bool ReadType(const std::string& text, InputActionType& type) {
  if (text == "Value") type = InputActionType::Value;
  else if (text == "Button") type = InputActionType::Button;
  else if (text == "PassThrough") type = InputActionType::PassThrough;
  else return false;
  return true;
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const std::string& text, std::string& error) {
  auto parsed = engine::ParseJson(text);
  if (!parsed.value) {
    error = parsed.error;
    return nullptr;
  }
  const json& root = *parsed.value;
  if (!root.is_object() || !root.contains("maps") || !root["maps"].is_array()) {
    error = "no \"maps\" list";
    return nullptr;
  }
  auto asset = std::make_unique<InputActionAsset>();
  asset->name = Text(root, "name");
  if (const auto schemes = root.find("controlSchemes"); schemes != root.end() && schemes->is_array())
    for (const auto& scheme : *schemes) asset->controlSchemes.push_back(Text(scheme, "name"));
  for (const auto& m : root["maps"]) {
    if (!m.is_object()) {
      error = "a map is not an object";
      return nullptr;
    }
    auto map = std::make_unique<InputActionMap>();
    map->name = Text(m, "name");
    map->id = Text(m, "id");
    if (const auto actions = m.find("actions"); actions != m.end() && actions->is_array()) {
      for (const auto& a : *actions) {
        auto action = std::make_unique<InputAction>();
        action->name = Text(a, "name");
        action->id = Text(a, "id");
        if (!ReadType(Text(a, "type"), action->type)) {
          error = "the action \"" + action->name + "\" has no known type";
          return nullptr;
        }
        action->expectedControlType = Text(a, "expectedControlType");
        action->processors = Text(a, "processors");
        action->interactions = Text(a, "interactions");
        action->initialStateCheck = Flag(a, "initialStateCheck");
        map->actions.push_back(std::move(action));
      }
    }
    if (const auto bindings = m.find("bindings"); bindings != m.end() && bindings->is_array()) {
      for (const auto& b : *bindings) {
        InputBinding binding{Text(b, "name"),   Text(b, "id"),     Text(b, "path"),        Text(b, "interactions"),
                             Text(b, "processors"), Text(b, "groups"), Text(b, "action"),
                             Flag(b, "isComposite"), Flag(b, "isPartOfComposite")};
        InputAction* action = map->FindAction(binding.action);
        if (!action) {
          error = "a binding names the unknown action \"" + binding.action + "\"";
          return nullptr;
        }
        action->bindings.push_back(std::move(binding));
      }
    }
    asset->maps.push_back(std::move(map));
  }
  return asset;
}

}  // namespace input
