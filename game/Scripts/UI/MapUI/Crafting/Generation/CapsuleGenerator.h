#pragma once
// Step 3: capsule clusters beside the solution path. A cluster starts on a cell that borders the
// path and grows away from it into a chain of at most five capsules; every cluster is recorded in
// the path for the re-routing step.
#include <vector>

#include "Scripts/UI/MapUI/Crafting/Generation/NodeGeneratorBase.h"

namespace game::crafting {

class CapsuleGenerator : public NodeGeneratorBase {
 public:
  using NodeGeneratorBase::GenerateElement;
  using NodeGeneratorBase::NodeGeneratorBase;

 protected:
  bool GenerateElement() override;

 private:
  bool PlaceNextNode(int& placedCount);
  std::vector<int> GetFreeColumns() const;
  void AddValidPositionsInColumn(std::vector<glm::ivec2>& validPositions, int x);
  std::vector<glm::ivec2> GetValidPositions();
  bool TryGetValidCapsulePosition(int x, int y, glm::ivec2& validPosition);
  std::vector<HexEdge*> GetSharedEdgeAmount(int x, int y) const;
  static std::vector<GridNode*> GetCapsuleNeighbours(const NeighbourCells& neighbours);
  bool HandleNeighbouringCapsules(const NeighbourCells& neighbours, glm::ivec2& validPosition, int x, int y);
  bool HandleSingleCapsuleNeighbours(const std::vector<GridNode*>& capsuleNeighbours, glm::ivec2& validPosition,
                                     int x, int y);
  bool HandleTwoCapsuleNeighbours(const std::vector<GridNode*>& capsuleNeighbours, glm::ivec2& validPosition, int x,
                                  int y);
  bool AddToChunk(const GridNode& capsule, int x, int y);

  CapsuleConditions _capsuleConditions;
};

}  // namespace game::crafting
