#pragma once
// Placement tests of special cells. The sealed entry stores the board and the position, applies the
// checks every node test shares, then the test's own check; the first failing check decides and the
// later ones are not evaluated (some compute neighbour lists, which the board caches). Distances are
// square boxes in cell coordinates: (px, py) is within d of (x, y) when |px - x| <= d and |py - y| <= d.
#include <initializer_list>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"
#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"

namespace game::crafting {

struct INodeConditions {
  virtual ~INodeConditions() = default;
  virtual bool IsValidPlacement(Grid& grid, const glm::ivec2& position) = 0;
};

// Cells of one kind form chains: a new one may touch at most one, which may touch at most one other.
struct INeighbourCount {
  virtual ~INeighbourCount() = default;
  bool CheckNeighbourCount(int maxCount, const NeighbourCells& neighbours, const Grid& grid, NodeType nodeType) const;
  // Cells of the kind in the list, not counting its first cell.
  int GetNeighbourNodeCount(const NeighbourCells& neighbours, NodeType nodeType) const;
};

class NodeConditionsBase : public INodeConditions {
 public:
  static constexpr int MIN_DISTANCE_BETWEEN_BOUNDARY_NODES = 1;
  bool IsValidPlacement(Grid& grid, const glm::ivec2& position) final;

 protected:
  virtual bool IsValidPlacement() = 0;
  bool IsNodeType(int x, int y, NodeType nodeType) const;
  // No cell of the kinds lies within the distance (box rule).
  bool IsFarAwayFromNodes(int distance, std::initializer_list<NodeType> wantedNodeTypes) const;
  // Computes, caches and returns the neighbour list of the position.
  NeighbourCells GetNeighbours() const;

  Grid* _grid = nullptr;
  glm::ivec2 _position{0};
};

class ChipTileConditions : public NodeConditionsBase, public INeighbourCount {
 public:
  using NodeConditionsBase::IsValidPlacement;
  static constexpr int CHIP_TILE_NEIGHBOUR_MAX_COUNT = 2;

 protected:
  bool IsValidPlacement() override;
};

class EndNodeConditions : public NodeConditionsBase {
 public:
  using NodeConditionsBase::IsValidPlacement;
  static constexpr int END_NODE_DISTANCE_FROM_NEIGHBOURS = 1;

 protected:
  bool IsValidPlacement() override;
};

class CapsuleConditions : public NodeConditionsBase, public INeighbourCount {
 public:
  using NodeConditionsBase::IsValidPlacement;
  static constexpr int CAPSULE_NEIGHBOUR_MAX_COUNT = 2;
  static constexpr int CAPSULE_CLUSTER_MAX_COUNT = 5;
  static constexpr int CAPSULE_CHIP_TILE_MIN_DISTANCE = 1;

 protected:
  bool IsValidPlacement() override;

 private:
  bool CheckCapsuleClusterCount();
  void ExploreNeighbours(const NeighbourCells& neighbours);
  void ExploreNeighbour(GridNode& capsule);

  std::vector<GridNode*> _visitedNodes;
};

class ObstacleConditions : public NodeConditionsBase {
 public:
  using NodeConditionsBase::IsValidPlacement;
  static constexpr int MIN_DISTANCE_BETWEEN_OBSTACLES = 2;

 protected:
  bool IsValidPlacement() override;
};

}  // namespace game::crafting
