#pragma once
// A copy of a template under a parent, as the component the caller needs from it: nothing, with the
// reason logged, when the template is missing or has no such component.
#include <string>

#include "engine/All.h"

namespace game {

template <class T>
engine::Ref<T> InstantiateAs(const std::string& templateName, const engine::Ref<engine::GameObject>& parent,
                             const std::string& logPrefix) {
  if (!engine::Templates::Find(templateName)) {
    engine::Log::Error(logPrefix + "No template " + templateName);
    return {};
  }
  auto object = engine::Templates::Instantiate(templateName, parent);
  auto component = object ? object->GetComponent<T>() : engine::Ref<T>{};
  if (!component) {
    engine::Log::Error(logPrefix + "The template " + templateName + " lacks its component");
    if (object) engine::Destroy(*object);
  }
  return component;
}

}  // namespace game
