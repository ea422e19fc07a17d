#pragma once
// Searches of the scene for the scripted player, kept while the objects' tree stands: the roles
// and players are asked every frame a step waits, and the tree changes in about one frame in
// fifty. While engine::GameObject::TreeStamp stands, a search finds the same components, in the
// same order, on objects still active in the hierarchy. What is kept belongs to the engine's run,
// so a new run starts without it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/RunState.h"

namespace app {

template <class Found>
struct KeptSearch {
  std::optional<std::uint64_t> searched;
  Found found;
};

template <class T>
const std::vector<engine::Ref<T>>& AllOfType() {
  auto& kept = engine::RunState<KeptSearch<std::vector<engine::Ref<T>>>>();
  if (const std::uint64_t tree = engine::GameObject::TreeStamp(); kept.searched != tree) {
    kept.found = engine::FindObjectsOfType<T>();
    kept.searched = tree;
  }
  return kept.found;
}

template <class T>
const engine::Ref<T>& FirstOfType() {
  auto& kept = engine::RunState<KeptSearch<engine::Ref<T>>>();
  if (const std::uint64_t tree = engine::GameObject::TreeStamp(); kept.searched != tree) {
    kept.found = engine::FindObjectOfType<T>();
    kept.searched = tree;
  }
  return kept.found;
}

}  // namespace app
