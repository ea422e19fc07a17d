/*
 * Places the requested capsules one at a time and records each in the solution path. Each round
 * gathers the cells that may hold a capsule, shuffles them and takes the first that can join a
 * neighbouring capsule's cluster or that borders the path. Checking a candidate also updates the
 * path's capsule chunks, so an accepted cell must become a capsule at once. Running out of cells
 * ends the step early without giving the board up.
 */
#include "Scripts/UI/MapUI/Crafting/Generation/CapsuleGenerator.h"

namespace game::crafting {

bool CapsuleGenerator::GenerateElement() {
  const int n = CountOf(_specialNodeData, NodeType::Capsule);
  int placed = 0;
  while (placed < n && PlaceNextNode(placed)) {
  }
  return true;
}

bool CapsuleGenerator::PlaceNextNode(int& placedCount) {
  // Gathered anew for each capsule, since the one just placed changes what the placement
  // conditions see.
  std::vector<glm::ivec2> positions = GetValidPositions();
  _random.Shuffle(positions);
  for (const glm::ivec2& candidate : positions) {
    glm::ivec2 position;
    if (!TryGetValidCapsulePosition(candidate.x, candidate.y, position)) continue;
    DefineNode(position.x, position.y, NodeType::Capsule);
    ++placedCount;
    return true;
  }
  return false;
}

// A column is free while it holds nothing but normal cells and capsules; a single cell of another
// kind, such as a chip tile, rules out the whole column.
std::vector<int> CapsuleGenerator::GetFreeColumns() const {
  std::vector<int> columns;
  for (int x = 0; x < _grid->GetWidth(); ++x) {
    bool free = true;
    for (int y = 0; y < _grid->GetHeight() && free; ++y) {
      const NodeType kind = _grid->GetValue(x, y)->NodeType;
      free = kind == NodeType::Normal || kind == NodeType::Capsule;
    }
    if (free) columns.push_back(x);
  }
  return columns;
}

void CapsuleGenerator::AddValidPositionsInColumn(std::vector<glm::ivec2>& validPositions, int x) {
  for (int y = 0; y < _grid->GetHeight(); ++y)
    if (_capsuleConditions.IsValidPlacement(*_grid, glm::ivec2(x, y))) validPositions.emplace_back(x, y);
}

std::vector<glm::ivec2> CapsuleGenerator::GetValidPositions() {
  std::vector<glm::ivec2> positions;
  for (const int x : GetFreeColumns()) AddValidPositionsInColumn(positions, x);
  return positions;
}

bool CapsuleGenerator::TryGetValidCapsulePosition(int x, int y, glm::ivec2& validPosition) {
  const glm::vec3 above = _grid->GetWorldPosition(x, y + 1);
  float distance = 0.0f;
  const VerticeToVerticeChunk closest = _path->GetClosestChunkStartingPoint(above, distance);
  // The cell above is compared, not the candidate itself, so the candidate's centre may lie up to
  // one row below the start of the closest piece, but no lower.
  if (above.y < closest.StartingPosition.y) return false;
  // DefineNode puts new cell objects on the grid between rounds, so the neighbours are set again
  // before they are read.
  _grid->SetNeighbours(x, y);
  const NeighbourCells neighbours = _grid->GetNeighbours(x, y).value_or(NeighbourCells{});
  const bool bordersPath = !GetSharedEdgeAmount(x, y).empty();
  // Joining is tried first: a cell beside a recorded capsule extends that cluster and need not
  // border the path. Without such a capsule, the cell must border the path to start a cluster.
  if (HandleNeighbouringCapsules(neighbours, validPosition, x, y)) return true;
  if (!bordersPath) return false;
  validPosition = glm::ivec2(x, y);
  _path->AddCapsuleChunk(CapsuleChunk{_grid->GetValue(x, y)});
  return true;
}

std::vector<HexEdge*> CapsuleGenerator::GetSharedEdgeAmount(int x, int y) const {
  std::vector<HexEdge*> shared;
  const GridNode& cell = *_grid->GetValue(x, y);
  for (const auto& chunk : _path->GetVerticeToVerticeChunks()) {
    for (const auto& edge : cell.Edges) {
      for (const auto& pathEdge : *chunk.Path) {
        if (edge->Equals(*pathEdge)) {
          shared.push_back(edge.get());
          // Ends the search in this piece only, so a side used by two pieces is listed twice; the
          // caller just asks whether the list is empty.
          break;
        }
      }
    }
  }
  return shared;
}

std::vector<GridNode*> CapsuleGenerator::GetCapsuleNeighbours(const NeighbourCells& neighbours) {
  std::vector<GridNode*> capsules;
  for (GridNode* cell : neighbours)
    if (cell->NodeType == NodeType::Capsule) capsules.push_back(cell);
  return capsules;
}

bool CapsuleGenerator::HandleNeighbouringCapsules(const NeighbourCells& neighbours, glm::ivec2& validPosition, int x,
                                                  int y) {
  const std::vector<GridNode*> capsules = GetCapsuleNeighbours(neighbours);
  if (capsules.empty()) return false;
  if (capsules.size() == 1) return HandleSingleCapsuleNeighbours(capsules, validPosition, x, y);
  // Also taken with three or more capsule neighbours, of which the first two are looked at.
  return HandleTwoCapsuleNeighbours(capsules, validPosition, x, y);
}

bool CapsuleGenerator::HandleSingleCapsuleNeighbours(const std::vector<GridNode*>& capsuleNeighbours,
                                                     glm::ivec2& validPosition, int x, int y) {
  validPosition = glm::ivec2(x, y);
  return AddToChunk(*capsuleNeighbours.front(), x, y);
}

bool CapsuleGenerator::HandleTwoCapsuleNeighbours(const std::vector<GridNode*>& capsuleNeighbours,
                                                  glm::ivec2& validPosition, int x, int y) {
  validPosition = glm::ivec2(x, y);
  auto first = _path->GetChunkContainingCapsule(*capsuleNeighbours[0]);
  auto second = _path->GetChunkContainingCapsule(*capsuleNeighbours[1]);
  if (first && second && first != second) _path->ConnectCapsuleChunks({first, second});
  // AddToChunk looks the chunk up again, because first was fetched before the two clusters were
  // connected.
  return AddToChunk(*capsuleNeighbours.front(), x, y);
}

bool CapsuleGenerator::AddToChunk(const GridNode& capsule, int x, int y) {
  const auto chunk = _path->GetChunkContainingCapsule(capsule);
  if (!chunk) return false;
  _path->AddCapsuleToChunk(*chunk, _grid->GetValue(x, y));
  return true;
}

}  // namespace game::crafting
