#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"

#include <glm/geometric.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"

namespace game::crafting {

GridNode::GridNode(const Grid& grid, int x, int y) : X(x), Y(y), _worldPos(grid.GetWorldPosition(x, y)) {
  SetUpNode(grid.GetCellSize());
}

std::string GridNode::ToString() const { return std::to_string(X) + ", " + std::to_string(Y); }

void GridNode::SetUpNode(float cellSize) {
  Vertices = CalculateVertices(cellSize);
  Edges = CreateEdges();
}

std::array<glm::vec2, 6> GridNode::CalculateVertices(float s) const {
  const float cx = _worldPos.x;
  const float cy = _worldPos.y;
  return {glm::vec2(cx - s / 2, cy + s / 4), glm::vec2(cx, cy + s / 2), glm::vec2(cx + s / 2, cy + s / 4),
          glm::vec2(cx + s / 2, cy - s / 4), glm::vec2(cx, cy - s / 2), glm::vec2(cx - s / 2, cy - s / 4)};
}

std::array<std::shared_ptr<HexEdge>, 6> GridNode::CreateEdges() const {
  std::array<std::shared_ptr<HexEdge>, 6> edges;
  for (int i = 0; i < 6; ++i) edges[i] = std::make_shared<NormalEdge>(Vertices[i], Vertices[(i + 1) % 6], i);
  return edges;
}

void GridNode::UpdateWorldPosition(const Grid& grid) {
  const glm::vec3 previous = _worldPos;
  _worldPos = grid.GetWorldPosition(X, Y);
  const glm::vec2 change(_worldPos.x - previous.x, _worldPos.y - previous.y);
  for (auto& edge : Edges) {
    edge->Point1 += change;
    edge->Point2 += change;
  }
  for (auto& vertex : Vertices) vertex += change;
}

EdgesAtPoint GridNode::EdgesContainingPoint(const glm::vec2& point) const {
  EdgesAtPoint result;
  for (int i = 0; i < 6; ++i) {
    const HexEdge& edge = *Edges[i];
    if (edge.HasPoint(point)) result.entries[result.count++] = {i, edge.IsPointOneCentered(point)};
  }
  return result;
}

glm::vec3 GridNode::GetNearestPoint(const glm::vec3& position) const {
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
