#pragma once
// Lookups across every loaded scene (and the objects that survive loads), and destruction. They
// read the engine's indices by type and tag, and answer as a walk over the scenes in order would.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {

namespace detail {

// The current engine's live components of one exact type, in no order.
const std::vector<Component*>& ComponentsOfExactType(std::uint32_t typeId);
// Into the order in which a walk over the scenes meets them (scene, hierarchy, place on the
// object), leaving out those no walk meets; the first in that order, or none.
void SortInWalkOrder(std::vector<Component*>& components);
Component* FirstInWalkOrder(std::vector<Component*>& components);

// The live components that are T's, on objects active in the hierarchy, in no order. Which exact
// types are T's is learnt from the first of each type met, once; the types still unlearnt are
// looked at again only when new types came or some type got its first component.
template <class T>
std::vector<Component*> ActiveComponentsOf() {
  static std::vector<std::uint32_t> matching;
  static std::vector<std::uint32_t> unlearnt;  // types that had no component when last asked
  static std::uint32_t seenEnd = 1;
  static std::uint64_t lookedAt = 0;
  const std::uint64_t gained = TypesGainedStamp();
  if (const std::uint32_t end = ComponentTypeIdEnd(); seenEnd < end || lookedAt != gained) {
    for (; seenEnd < end; ++seenEnd) unlearnt.push_back(seenEnd);
    lookedAt = gained;
    std::erase_if(unlearnt, [](std::uint32_t id) {
      const auto& some = ComponentsOfExactType(id);
      if (some.empty()) return false;
      if (ComponentCast<T>(*some.front())) matching.push_back(id);
      return true;
    });
  }
  std::vector<Component*> out;
  for (const std::uint32_t id : matching)
    for (Component* c : ComponentsOfExactType(id))
      if (c->gameObject().activeInHierarchy()) out.push_back(c);
  return out;
}

}  // namespace detail

// The first component of type T on an object active in the hierarchy, in scene and hierarchy order.
template <class T>
Ref<T> FindObjectOfType() {
  auto found = detail::ActiveComponentsOf<T>();
  Component* first = detail::FirstInWalkOrder(found);
  return first ? Ref<T>(detail::ComponentCast<T>(*first)) : Ref<T>{};
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
  auto found = detail::ActiveComponentsOf<T>();
  detail::SortInWalkOrder(found);
  std::vector<Ref<T>> out;
  out.reserve(found.size());
  for (Component* c : found) out.emplace_back(detail::ComponentCast<T>(*c));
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
