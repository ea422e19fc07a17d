#pragma once
// Placement tests of special edges: the sealed entry stores the board, the position and the edge
// index, checks that the cell's edge there is still normal, then applies the test's own check.
#include <glm/vec2.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"
#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"

namespace game::crafting {

struct IEdgeConditions {
  virtual ~IEdgeConditions() = default;
  virtual bool IsValidPlacement(Grid& grid, const glm::ivec2& position, int index) = 0;
};

class EdgeConditionsBase : public IEdgeConditions {
 public:
  bool IsValidPlacement(Grid& grid, const glm::ivec2& position, int index) final;

 protected:
  virtual bool IsValidPlacement() = 0;
  bool IsEdgeType(int x, int y, int index, EdgeType edgeType) const;
  NeighbourCells GetNeighbours() const;

  Grid* _grid = nullptr;
  glm::ivec2 _position{0};
  int _index = 0;
};

// Apart from other one-way edges of the same index, and off the sides of special cells.
class OneWayConditions : public EdgeConditionsBase {
 public:
  using EdgeConditionsBase::IsValidPlacement;

 protected:
  bool IsValidPlacement() override;
};

}  // namespace game::crafting
