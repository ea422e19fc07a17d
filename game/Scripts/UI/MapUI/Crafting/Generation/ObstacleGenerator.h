#pragma once
// Step 6: obstacles next to resources and off the solution path.
#include <vector>

#include "Scripts/UI/MapUI/Crafting/Generation/NodeGeneratorBase.h"

namespace game::crafting {

class ObstacleGenerator : public NodeGeneratorBase {
 public:
  using NodeGeneratorBase::GenerateElement;
  using NodeGeneratorBase::NodeGeneratorBase;

 protected:
  bool GenerateElement() override;

 private:
  bool PlaceNextNode(int& placedCount);
  std::vector<glm::ivec2> GetValidPositions();
  bool IsValidPlacement(const glm::ivec2& position);
  bool BordersPath(const GridNode& node) const;

  ObstacleConditions _obstacleConditions;
};

}  // namespace game::crafting
