#pragma once
// Step 5: leads a path piece to each capsule cluster (from the nearest plain piece, which it
// replaces, or from a capsule of a cluster further left), re-costs the pieces holding one-way edges,
// and moves the End to where the path's total is again exactly the total cost, measured from the
// cluster reached last (or, when no cluster was reached, from where the first End's piece began).
#include <optional>
#include <vector>

#include "Scripts/UI/MapUI/Crafting/Generation/NodeGeneratorBase.h"

namespace game::crafting {

class ShortestPathRecalculator : public NodeGeneratorBase {
 public:
  using NodeGeneratorBase::GenerateElement;
  using NodeGeneratorBase::NodeGeneratorBase;

 protected:
  bool GenerateElement() override;

 private:
  void RecalculateCapsuleChanges();
  static std::vector<std::shared_ptr<CapsuleChunk>> OrderCapsuleChunks(
      const std::vector<std::shared_ptr<CapsuleChunk>>& capsuleChunks);
  void RecalculatePathForChunk(const CapsuleChunk& capsuleChunk);
  void HandleRelevantCapsule(bool isCapsulePath, const GridNode* relevantStartCapsule, const GridNode& relevantCapsule,
                             const VerticeToVerticeChunk& relevantPathChunk);
  void RecalculateOneWayPath();
  bool DefineEndBasedOnRemainingCost(const CapsuleChunk* capsuleChunk);
  void DeleteOldEndNode();
  bool FindBestEndPosition(const CapsuleChunk* capsuleChunk, glm::ivec2& position, glm::vec2& startingPosition);
  bool TryFindValidEndPosition(const CapsuleChunk* capsuleChunk, glm::ivec2& position, glm::vec2& startingPosition);
  bool IsValidPosition(const CapsuleChunk* capsuleChunk, const glm::ivec2& potentialEnd, glm::vec2& startingPosition);
};

}  // namespace game::crafting
