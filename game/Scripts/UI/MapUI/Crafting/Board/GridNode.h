#pragma once
// One hexagonal cell of a crafting board: its six corners and its own six edge objects. Cells are
// pointed at the top and bottom and one cell wide and high; corner i and edge i run as below, edge i
// from corner i to corner (i + 1) mod 6:
//   corners 0 upper-left, 1 top, 2 upper-right, 3 lower-right, 4 bottom, 5 lower-left;
//   edges 0 upper-left, 1 upper-right, 2 right, 3 lower-right, 4 lower-left, 5 left.
// The kind is held twice: as the class (the play side dispatches on it) and as NodeType (what the
// generators read and change).
#include <array>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/HexEdge.h"
#include "Scripts/UI/MapUI/Crafting/Board/NodeType.h"

namespace game::crafting {

class Grid;
class EdgeUI;
class NodeUI;

// The own edges that end at a point, in index order, each with whether the point is its Point1.
struct EdgesAtPoint {
  struct Entry {
    int index;
    bool pointOneCentered;
  };
  std::array<Entry, 6> entries{};
  int count = 0;
  const Entry* begin() const { return entries.data(); }
  const Entry* end() const { return entries.data() + count; }
};

using CellEdges = std::array<std::shared_ptr<HexEdge>, 6>;

class GridNode {
 public:
  virtual ~GridNode() = default;
  GridNode(const GridNode&) = delete;
  GridNode& operator=(const GridNode&) = delete;

  // "x, y".
  virtual std::string ToString() const;
  // The cell's reaction to a cursor move along targetEdge (filling it, or walking back along it).
  virtual void HandleNodeSwipe(NodeUI& nodeUI, EdgeUI* targetEdge, bool shouldFill) = 0;

  // Moves the corners and the own edges by the change of the centre on the grid.
  void UpdateWorldPosition(const Grid& grid);
  EdgesAtPoint EdgesContainingPoint(const glm::vec2& point) const;
  glm::vec3 GetNearestPoint(const glm::vec3& position) const;
  void SetConnected(bool connected) { Connected = connected; }
  // The index of the corner within the point tolerance of the point; -1 when none is.
  int CornerIndexOf(const glm::vec2& point) const;
  // Whether some end point of the own edges may lie within the point tolerance of the point: false
  // rules every own edge out, cheaply.
  bool MayTouch(const glm::vec2& point) const;
  const glm::vec3& WorldPosition() const { return _worldPos; }

  std::array<std::shared_ptr<HexEdge>, 6> Edges;
  std::array<glm::vec2, 6> Vertices{};
  crafting::NodeType NodeType = crafting::NodeType::Normal;
  int X;
  int Y;
  bool Connected = false;

 protected:
  // The grid is read here only; a cell keeps no reference to it, since the cells of a path's capsule
  // clusters outlive the board they were made for when the board grows.
  // With edges, the cell takes those objects (a grown board keeps its cells' edges) instead of new ones.
  GridNode(const Grid& grid, int x, int y, const CellEdges* edges);

 private:
  void SetUpNode(float cellSize, const CellEdges* edges);
  std::array<glm::vec2, 6> CalculateVertices(float cellSize) const;
  std::array<std::shared_ptr<HexEdge>, 6> CreateEdges() const;

  void MeasureReach();

  glm::vec3 _worldPos;
  float _reachSquared = 0.0f;  // beyond it from the centre no end point of the own edges is near
};

}  // namespace game::crafting
