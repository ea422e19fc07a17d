#pragma once
// Lookups across every loaded scene (and the objects that survive loads), and destruction.
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {

// The first component of type T on an object active in the hierarchy, in scene and hierarchy order.
template <class T>
Ref<T> FindObjectOfType() {
  Ref<T> found;
  Engine::Current().VisitActiveObjects([&](GameObject& go) {
    if (auto r = go.GetComponent<T>()) {
      found = r;
      return false;
    }
    return true;
  });
  return found;
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
  std::vector<Ref<T>> out;
  Engine::Current().VisitActiveObjects([&](GameObject& go) {
    for (auto& r : go.GetComponents<T>()) out.push_back(r);
    return true;
  });
  return out;
}

Ref<GameObject> FindWithTag(const std::string& tag);
Ref<GameObject> MainCamera();  // the first active object tagged "MainCamera"

// Takes effect at the end of the frame: OnDisable then OnDestroy, children included.
void Destroy(const Ref<GameObject>& object);
void Destroy(const Ref<Component>& component);
void Destroy(GameObject& object);
void Destroy(Component& component);
// At once.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);

}  // namespace engine
