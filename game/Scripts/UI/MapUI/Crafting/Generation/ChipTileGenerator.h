#pragma once
// Step 2: chip tiles on a random walk up and to the right from Start, each joined to the path, and
// then the first End where the path's total reaches the exact cost. The chip-tile count counts that
// End as the walk's last node: n >= 2 gives n - 1 chip tiles and the End.
#include "Scripts/UI/MapUI/Crafting/Generation/NodeGeneratorBase.h"

namespace game::crafting {

class ChipTileGenerator : public NodeGeneratorBase {
 public:
  using NodeGeneratorBase::GenerateElement;
  // Draws in a row that place nothing before the board is given up (the walk could stall for ever).
  static constexpr int MAX_REFUSED_STEPS = 100;

  using NodeGeneratorBase::NodeGeneratorBase;

 protected:
  bool GenerateElement() override;

 private:
  glm::ivec2 GetNextPositionTowardsEnd(const glm::ivec2& current);
  static bool IsLastNode(int nodeCount, int placedCount) { return nodeCount == placedCount + 1; }
  bool DefineEndNode(const glm::ivec2& current);
  bool TryFindEndPosition(const glm::ivec2& current, int remaining, glm::ivec2& best);

  ChipTileConditions _chipTileConditions;
  bool _firstNode = true;
};

}  // namespace game::crafting
