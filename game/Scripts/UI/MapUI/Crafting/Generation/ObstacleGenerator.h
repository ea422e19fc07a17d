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
  bool IsValidPlacement(const glm::ivec2& position, const std::vector<bool>& bordersPath);
  // For each cell ([x * height + y]), whether one of its sides is an edge of the path.
  std::vector<bool> CellsBorderingPath() const;

  ObstacleConditions _obstacleConditions;
};

}  // namespace game::crafting
