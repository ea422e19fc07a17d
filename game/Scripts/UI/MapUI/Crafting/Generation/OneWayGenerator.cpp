/*
 * Makes one edge of the solution path one-way, then places further one-way edges well away from
 * the path. The first edge must be set before the others, because its index is reused for all of
 * them and so gives them the same direction. The first edge is changed twice, in its cell and in
 * the path, while the others change only the board. A shortage of places, even for the first edge,
 * does not give the board up.
 */
#include "Scripts/UI/MapUI/Crafting/Generation/OneWayGenerator.h"

#include <cstdlib>

#include "engine/Log.h"

namespace game::crafting {

namespace {

// In cells, for columns and rows alike.
constexpr int PATH_DISTANCE = 2;

bool NodeHasPathEdge(const GridNode& node, const HexEdge& pathEdge) {
  // Looks only at the slot with the path edge's own index; a cell that has the same side under
  // another index does not count as its owner.
  return node.Edges[static_cast<std::size_t>(pathEdge.EdgeIndex)]->Equals(pathEdge);
}

}  // namespace

bool OneWayGenerator::GenerateElement() {
  const int n = CountOf(_specialEdgeData, EdgeType::OneWay);
  if (n <= 0) return true;
  GetFirstEdge();
  // No edge on the path qualified, so there is no index to copy and nothing further is placed.
  if (!_firstEdge) return true;
  // The edge on the path counts towards n: with n = 3, two more are placed elsewhere.
  int placed = 1;
  while (placed < n) {
    if (!PlaceNextEdge(placed)) {
      engine::Log::Warning("[OneWayGenerator] - No valid position for a further one-way edge; placed " +
                           std::to_string(placed) + " of " + std::to_string(n));
      break;
    }
  }
  return true;
}

std::vector<VerticeToVerticeChunk> OneWayGenerator::GetRelevantChunks() const {
  std::vector<VerticeToVerticeChunk> relevant;
  // Only pieces of at most five edges can supply the first edge.
  for (const auto& chunk : _path->GetVerticeToVerticeChunks())
    if (chunk.Path && chunk.Path->size() < 6) relevant.push_back(chunk);
  return relevant;
}

// Stops at the first piece with a usable edge; if none has one, _firstEdge stays null, which the
// caller checks.
void OneWayGenerator::GetFirstEdge() {
  std::vector<VerticeToVerticeChunk> chunks = GetRelevantChunks();
  _random.Shuffle(chunks);
  for (const auto& chunk : chunks) {
    _random.Shuffle(*chunk.Path);
    if (TrySetFirstEdgeInChunk(chunk)) return;
  }
}

bool OneWayGenerator::TrySetFirstEdgeInChunk(const VerticeToVerticeChunk& chunk) {
  for (const auto& pathEdge : *chunk.Path) {
    const GridNode* owner = FindNodeWithEdge(*pathEdge);
    if (!owner) continue;
    const glm::ivec2 position(owner->X, owner->Y);
    // The conditions are asked about the owning cell and the edge's index there, the same pair
    // that DefineEdge then changes.
    if (!_oneWayConditions.IsValidPlacement(*_grid, position, pathEdge->EdgeIndex)) continue;
    SetFirstEdge(pathEdge, chunk, position);
    return true;
  }
  return false;
}

// Returns the first owner in column order, or null when no cell near the edge's midpoint has it at
// the matching index.
GridNode* OneWayGenerator::FindNodeWithEdge(const HexEdge& pathEdge) const {
  const Grid::CellBox box = _grid->CellsAround((pathEdge.Point1 + pathEdge.Point2) * 0.5f);
  for (int x = box.firstX; x <= box.lastX; ++x)
    for (int y = box.firstY; y <= box.lastY; ++y) {
      GridNode* node = _grid->GetValue(x, y).get();
      if (NodeHasPathEdge(*node, pathEdge)) return node;
    }
  return nullptr;
}

void OneWayGenerator::SetFirstEdge(const std::shared_ptr<HexEdge>& pathEdge, const VerticeToVerticeChunk& chunk,
                                   const glm::ivec2& position) {
  _firstEdge = pathEdge;
  // This puts a new edge object into the cell, so the path's own object has to be changed
  // separately below.
  DefineEdge(position.x, position.y, pathEdge->EdgeIndex, EdgeType::OneWay);
  for (const auto& edge : *chunk.Path) {
    if (!edge->Equals(*pathEdge)) continue;
    // The path's own object: it now counts as one-way and free, though no cell owns it any more.
    edge->EdgeType = EdgeType::OneWay;
    edge->TraversalCost = OneWayEdge::ONE_WAY_EDGE_TRAVERSAL_COST;
    break;
  }
  // Handed back only after the edge has its new type and cost.
  _path->ReplaceVerticeToVerticeChunk(chunk);
}

bool OneWayGenerator::PlaceNextEdge(int& placedCount) {
  std::vector<glm::ivec2> positions = GetValidPositions();
  if (positions.empty()) return false;
  _random.Shuffle(positions);
  // Needs _firstEdge to be set, as do the checks that chose the position.
  DefineEdge(positions.front().x, positions.front().y, _firstEdge->EdgeIndex, EdgeType::OneWay);
  ++placedCount;
  return true;
}

std::vector<glm::ivec2> OneWayGenerator::GetValidPositions() {
  const std::vector<glm::ivec2> owners = GetPathEdgeOwners();
  std::vector<glm::ivec2> positions;
  for (int x = 0; x < _grid->GetWidth(); ++x)
    for (int y = 0; y < _grid->GetHeight(); ++y)
      if (IsValidPlacement(glm::ivec2(x, y), owners)) positions.emplace_back(x, y);
  return positions;
}

bool OneWayGenerator::IsValidPlacement(const glm::ivec2& position, const std::vector<glm::ivec2>& pathEdgeOwners) {
  return IsFarAwayFromPath(position, pathEdgeOwners) &&
         _oneWayConditions.IsValidPlacement(*_grid, position, _firstEdge->EdgeIndex);
}

// Lists a cell once for each path edge it owns, so duplicates occur; they make no difference to
// the distance test.
std::vector<glm::ivec2> OneWayGenerator::GetPathEdgeOwners() const {
  std::vector<glm::ivec2> owners;
  for (const auto& chunk : _path->GetVerticeToVerticeChunks())
    for (const auto& pathEdge : *chunk.Path) {
      const Grid::CellBox box = _grid->CellsAround((pathEdge->Point1 + pathEdge->Point2) * 0.5f);
      for (int x = box.firstX; x <= box.lastX; ++x)
        for (int y = box.firstY; y <= box.lastY; ++y)
          if (NodeHasPathEdge(*_grid->GetValue(x, y), *pathEdge)) owners.emplace_back(x, y);
    }
  return owners;
}

// A cell is too near only when both differences are within the limit. For an owner at (5, 5), cell
// (7, 3) is refused, while (8, 5) passes because it is three columns away.
bool OneWayGenerator::IsFarAwayFromPath(const glm::ivec2& position, const std::vector<glm::ivec2>& pathEdgeOwners) {
  for (const glm::ivec2& owner : pathEdgeOwners)
    if (std::abs(owner.x - position.x) <= PATH_DISTANCE && std::abs(owner.y - position.y) <= PATH_DISTANCE)
      return false;
  return true;
}

}  // namespace game::crafting
