#pragma once
// Searches of the scene for the scripted player, kept while the objects' tree stands: the roles
// and players are asked every frame a step waits, and the tree changes in about one frame in
// fifty. While engine::GameObject::TreeStamp stands, a search finds the same components, in the
// same order, on objects still active in the hierarchy.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Find.h"
#include "engine/GameObject.h"

namespace app {

template <class T>
const std::vector<engine::Ref<T>>& AllOfType() {
  static std::optional<std::uint64_t> searched;
  static std::vector<engine::Ref<T>> found;
  if (const std::uint64_t tree = engine::GameObject::TreeStamp(); searched != tree) {
    found = engine::FindObjectsOfType<T>();
    searched = tree;
  }
  return found;
}

template <class T>
const engine::Ref<T>& FirstOfType() {
  static std::optional<std::uint64_t> searched;
  static engine::Ref<T> found;
  if (const std::uint64_t tree = engine::GameObject::TreeStamp(); searched != tree) {
    found = engine::FindObjectOfType<T>();
    searched = tree;
  }
  return found;
}

}  // namespace app
