/*
 * Stores a board's cells and converts between cell coordinates and world positions. World-position
 * calls first go through GetXY, which rounds to a rough cell and then picks the nearest centre
 * from that cell's cached neighbour list. Their answers therefore depend on which lists
 * SetNeighbours has already stored. The lists hold coordinates rather than nodes, so they stay
 * valid when a node is replaced or the origin moves.
 */
#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"
#include "engine/Log.h"

namespace game::crafting {

namespace {

// Gives GetValue something to return by reference when the cell is outside.
const std::shared_ptr<GridNode> kNoNode;

// Halves to the even integer, clamped to first..last (a value that is not a number counts as first).
int RoundClamped(float value, int first, int last) {
  // Written as a negation so that NaN, which fails every comparison, ends here. Both bounds are
  // tested before the cast because converting a float too large for int is undefined.
  if (!(value >= static_cast<float>(first))) return first;
  if (value > static_cast<float>(last)) return last;
  return std::clamp(static_cast<int>(std::nearbyint(value)), first, last);
}

}  // namespace

// Negative sizes become 0. The factory receives a grid whose sizes, origin and cell size are
// ready, but cells later in the order are still empty.
Grid::Grid(int width, int height, float cellSize, const glm::vec3& originPosition,
           const CreateGridObject& createGridObject)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _cellSize(cellSize),
      _gridArray(static_cast<std::size_t>(_width) * _height),
      _originPosition(originPosition),
      CachedNeighbors(_gridArray.size()) {
  for (int x = 0; x < _width; ++x)
    for (int y = 0; y < _height; ++y) _gridArray[Index(x, y)] = createGridObject(*this, x, y);
}

glm::vec3 Grid::GetWorldPosition(int x, int y) const {
  // With origin 0 and cell size 4, cell (2, 1) lies at x = 8 + 2 = 10 and y = 0.75 * 4 = 3.
  const float shift = (y % 2 == 1) ? HEX_VERTICAL_OFFSET_MULTIPLIER * _cellSize : 0.0f;
  return _originPosition +
         glm::vec3(_cellSize * static_cast<float>(x) + shift,
                   HEX_HORIZONTAL_OFFSET_MULTIPLIER * _cellSize * static_cast<float>(y), 0.0f);
}

const std::shared_ptr<GridNode>& Grid::OutsideValue() {
  engine::Log::Warning("[Grid] - Cannot get node value from grid!");
  return kNoNode;
}

void Grid::SetValue(int x, int y, std::shared_ptr<GridNode> value) {
  if (!IsInside(x, y)) {
    engine::Log::Warning("[Grid] - Cannot set node value into grid!");
    return;
  }
  _gridArray[Index(x, y)] = std::move(value);
}

Grid::CellBox Grid::CellsAround(const glm::vec2& worldPoint) const {
  // Rows lie 0.75 cell apart and odd rows are shifted by half a cell: two cells either way cover it.
  const float column = (worldPoint.x - _originPosition.x) / _cellSize;
  const float row = (worldPoint.y - _originPosition.y) / (HEX_HORIZONTAL_OFFSET_MULTIPLIER * _cellSize);
  // Catches NaN and values too large to round to int, and falls back to the whole board.
  if (!(std::abs(column) < 1e6f) || !(std::abs(row) < 1e6f)) return {0, _width - 1, 0, _height - 1};
  const int x = static_cast<int>(std::lround(column));
  const int y = static_cast<int>(std::lround(row));
  // Two is enough: a column can differ by 1 for the distance, 0.5 for the row shift and 0.5 for
  // rounding, a row by 1.33 + 0.5. A point far off the board gives first > last, an empty box.
  return {std::max(x - 2, 0), std::min(x + 2, _width - 1), std::max(y - 2, 0), std::min(y + 2, _height - 1)};
}

glm::ivec2 Grid::GetXY(const glm::vec3& worldPosition) const {
  // The rough column ignores the shift of odd rows. With cell size 1 and origin 0, the point (2.6,
  // 0.75) rounds to cell (3, 1), centred at x = 3.5; the list then yields (2, 1), centred at 2.5.
  const int rx = RoundClamped((worldPosition.x - _originPosition.x) / _cellSize, 0, std::max(_width - 1, 0));
  const int ry = RoundClamped((worldPosition.y - _originPosition.y) / (HEX_HORIZONTAL_OFFSET_MULTIPLIER * _cellSize),
                              0, std::max(_height - 1, 0));
  // After the clamping this fails only for a board without cells.
  if (!IsInside(rx, ry)) return {rx, ry};
  const CachedList& list = CachedNeighbors[Index(rx, ry)];
  if (!list.cached || list.count == 0) return {rx, ry};
  glm::ivec2 best = list.positions[0];
  float bestDistance = glm::distance(GetWorldPosition(best.x, best.y), worldPosition);
  for (int i = 1; i < list.count; ++i) {
    const glm::ivec2 candidate = list.positions[i];
    const float distance = glm::distance(GetWorldPosition(candidate.x, candidate.y), worldPosition);
    // Strict, so on a tie the earlier entry stays, and the rough cell itself comes first.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

const std::shared_ptr<GridNode>& Grid::GetValue(const glm::vec3& worldPosition) const {
  const glm::ivec2 xy = GetXY(worldPosition);
  return GetValue(xy.x, xy.y);
}

void Grid::SetValue(const glm::vec3& worldPosition, std::shared_ptr<GridNode> value) {
  const glm::ivec2 xy = GetXY(worldPosition);
  SetValue(xy.x, xy.y, std::move(value));
}

void Grid::SetNeighbours(const glm::vec3& worldPosition) {
  const glm::ivec2 xy = GetXY(worldPosition);
  SetNeighbours(xy.x, xy.y);
}

std::optional<NeighbourCells> Grid::GetNeighbours(const glm::vec3& worldPosition) const {
  const glm::ivec2 xy = GetXY(worldPosition);
  return GetNeighbours(xy.x, xy.y);
}

std::array<glm::ivec3, 7> Grid::GetNeighbourXYList(const glm::ivec3& p) {
  // Odd rows are shifted right, so their diagonal neighbours are at x and x + 1; in even rows they
  // are at x - 1 and x.
  const int a = (p.y % 2 == 1) ? p.x + 1 : p.x - 1;
  return {glm::ivec3(p.x, p.y, p.z),     glm::ivec3(p.x - 1, p.y, p.z), glm::ivec3(p.x + 1, p.y, p.z),
          glm::ivec3(a, p.y + 1, p.z),   glm::ivec3(p.x, p.y + 1, p.z), glm::ivec3(a, p.y - 1, p.z),
          glm::ivec3(p.x, p.y - 1, p.z)};
}

void Grid::SetNeighbours(int x, int y) {
  if (!IsInside(x, y)) {
    engine::Log::Warning("[Grid] - Cannot set neighbour values into grid!");
    return;
  }
  CachedList& list = CachedNeighbors[Index(x, y)];
  if (list.cached) return;  // the board's size, and so the list, never changes
  list.count = 0;
  list.cached = true;
  // Cells at the rim keep fewer entries: on a board of at least 2 by 2, (0, 0) keeps itself, (1,
  // 0) and (0, 1).
  for (const glm::ivec3& candidate : GetNeighbourXYList(glm::ivec3(x, y, 0)))
    if (IsInside(candidate.x, candidate.y)) list.positions[list.count++] = glm::ivec2(candidate.x, candidate.y);
}

std::optional<NeighbourCells> Grid::GetNeighbours(int x, int y) const {
  if (!IsInside(x, y)) return std::nullopt;
  NeighbourCells cells;
  const CachedList& list = CachedNeighbors[Index(x, y)];
  if (!list.cached) return cells;
  // Nodes are looked up now, so replaced ones are seen. The pointers are borrowed from the grid
  // and null where a cell holds no node.
  for (int i = 0; i < list.count; ++i)
    cells.cells[cells.count++] = _gridArray[Index(list.positions[i].x, list.positions[i].y)].get();
  return cells;
}

bool Grid::HasCachedNeighbours(int x, int y) const { return IsInside(x, y) && CachedNeighbors[Index(x, y)].cached; }

void Grid::UpdateOriginPosition(const glm::vec3& position) {
  // Must be set first, since every node reads its new centre from the grid.
  _originPosition = position;
  UpdateNodesPosition();
}

void Grid::UpdateNodesPosition() {
  for (int x = 0; x < _width; ++x)
    for (int y = 0; y < _height; ++y)
      if (const auto& node = _gridArray[Index(x, y)]) node->UpdateWorldPosition(*this);
}

}  // namespace game::crafting
