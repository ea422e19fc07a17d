#pragma once
// One count of the changes that can alter any object's activeInHierarchy: an object (de)activated,
// or moved under another owner. An object's remembered answer holds while the count stands.
#include <cstdint>

namespace engine::detail {

std::uint64_t ActivationEpoch();
void ChangeActivation();  // a change of the tree too

// One count of the objects moved under another owner (GameObject::ParentingStamp).
std::uint64_t ParentingEpoch();
void ChangeParenting();  // a change of activation and of the tree too

// One count of the changes to what a walk over the scenes meets (GameObject::TreeStamp).
std::uint64_t TreeEpoch();
void ChangeTree();

}  // namespace engine::detail
