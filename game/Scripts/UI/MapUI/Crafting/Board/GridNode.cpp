/*
 * Works out a cell's six corners from its centre, gives it six edges, and answers which edges or
 * corners lie at a point. Corners and edge end points are separate copies, so UpdateWorldPosition
 * has to move both. A radius measured once from the edges lets point queries reject distant cells
 * before any edge is looked at.
 */
#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"

namespace game::crafting {

GridNode::GridNode(const Grid& grid, int x, int y, const CellEdges* edges)
    : X(x), Y(y), _worldPos(grid.GetWorldPosition(x, y)) {
  SetUpNode(grid.GetCellSize(), edges);
}

std::string GridNode::ToString() const { return std::to_string(X) + ", " + std::to_string(Y); }

void GridNode::SetUpNode(float cellSize, const CellEdges* edges) {
  // Corners come first because CreateEdges reads them, and the reach last because it is measured
  // on the edges.
  Vertices = CalculateVertices(cellSize);
  // Taking edges copies the pointers, so the cell shares those objects with whoever else holds
  // them.
  Edges = edges ? *edges : CreateEdges();
  MeasureReach();
}

void GridNode::MeasureReach() {
  const glm::vec2 centre(_worldPos);
  float farthest = 0.0f;
  for (const auto& edge : Edges) {
    const glm::vec2 a = edge->Point1 - centre;
    const glm::vec2 b = edge->Point2 - centre;
    // Kept squared to need just one root. For a regular cell of size 1 the side corners are
    // farthest: 0.25 + 0.0625 = 0.3125, about 0.559 from the centre.
    farthest = std::max({farthest, glm::dot(a, a), glm::dot(b, b)});
  }
  float reach = std::sqrt(farthest);
  // Twice the tolerance, and a little more for rounding.
  reach += 2.0f * HexEdge::POINT_TOLERANCE + 1e-3f * reach;
  _reachSquared = reach * reach;
}

bool GridNode::MayTouch(const glm::vec2& point) const {
  const glm::vec2 d = point - glm::vec2(_worldPos);
  return glm::dot(d, d) <= _reachSquared;
}

std::array<glm::vec2, 6> GridNode::CalculateVertices(float s) const {
  const float cx = _worldPos.x;
  const float cy = _worldPos.y;
  // Size 4 around (0, 0) gives (-2, 1), (0, 2), (2, 1), (2, -1), (0, -2) and (-2, -1).
  return {glm::vec2(cx - s / 2, cy + s / 4), glm::vec2(cx, cy + s / 2), glm::vec2(cx + s / 2, cy + s / 4),
          glm::vec2(cx + s / 2, cy - s / 4), glm::vec2(cx, cy - s / 2), glm::vec2(cx - s / 2, cy - s / 4)};
}

std::array<std::shared_ptr<HexEdge>, 6> GridNode::CreateEdges() const {
  // The six share one allocation (boards are made by the thousand); each is still its own object.
  struct Six {
    explicit Six(const std::array<glm::vec2, 6>& v)
        : edges{NormalEdge(v[0], v[1], 0), NormalEdge(v[1], v[2], 1), NormalEdge(v[2], v[3], 2),
                NormalEdge(v[3], v[4], 3), NormalEdge(v[4], v[5], 4), NormalEdge(v[5], v[0], 5)} {}
    std::array<NormalEdge, 6> edges;
  };
  const auto block = std::make_shared<Six>(Vertices);
  std::array<std::shared_ptr<HexEdge>, 6> edges;
  // Each pointer addresses its own edge but shares ownership of the block, so one edge still in
  // use keeps all six in memory.
  for (std::size_t i = 0; i < 6; ++i) edges[i] = std::shared_ptr<HexEdge>(block, &block->edges[i]);
  return edges;
}

void GridNode::UpdateWorldPosition(const Grid& grid) {
  const glm::vec3 previous = _worldPos;
  _worldPos = grid.GetWorldPosition(X, Y);
  // Shifting by the change, not recomputing, keeps the offsets of taken edges and leaves the
  // measured reach valid.
  const glm::vec2 change(_worldPos.x - previous.x, _worldPos.y - previous.y);
  for (auto& edge : Edges) {
    edge->Point1 += change;
    edge->Point2 += change;
  }
  for (auto& vertex : Vertices) vertex += change;
}

EdgesAtPoint GridNode::EdgesContainingPoint(const glm::vec2& point) const {
  EdgesAtPoint result;
  if (!MayTouch(point)) return result;
  for (int i = 0; i < 6; ++i) {
    const HexEdge& edge = *Edges[i];
    if (edge.HasPoint(point)) result.entries[result.count++] = {i, edge.IsPointOneCentered(point)};
  }
  return result;
}

glm::vec3 GridNode::GetNearestPoint(const glm::vec3& position) const {
  // Looks at Point1 only. In edges made here these are the six corners, each once; on a tie the
  // lower index wins.
  glm::vec3 nearest(Edges[0]->Point1, 0.0f);
  float best = glm::distance(nearest, position);
  for (const auto& edge : Edges) {
    const glm::vec3 candidate(edge->Point1, 0.0f);
    const float distance = glm::distance(candidate, position);
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

int GridNode::CornerIndexOf(const glm::vec2& point) const {
  for (int i = 0; i < 6; ++i)
    if (glm::distance(Vertices[i], point) < HexEdge::POINT_TOLERANCE) return i;
  return -1;
}

}  // namespace game::crafting
