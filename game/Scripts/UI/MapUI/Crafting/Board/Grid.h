#pragma once
// A crafting board: cells in rows, odd rows shifted right by half a cell, rows 0.75 cell apart.
// Positions are cell coordinates unless a world position is named; the third coordinate of every
// world position is 0. Neighbour lists are computed on demand and cached per cell; a cell whose
// list was never stored has no neighbours as far as GetNeighbours and GetXY are concerned, so the
// order of SetNeighbours calls is part of what a board's code does.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game::crafting {

class GridNode;

// Up to seven cells (the cell itself first), in the order of their cached positions.
struct NeighbourCells {
  std::array<GridNode*, 7> cells{};
  int count = 0;
  GridNode* const* begin() const { return cells.data(); }
  GridNode* const* end() const { return cells.data() + count; }
  bool empty() const { return count == 0; }
  int size() const { return count; }
  GridNode* operator[](int i) const { return cells[static_cast<std::size_t>(i)]; }
};

class Grid {
 public:
  static constexpr float HEX_HORIZONTAL_OFFSET_MULTIPLIER = 0.75f;  // row spacing, in cells
  static constexpr float HEX_VERTICAL_OFFSET_MULTIPLIER = 0.5f;     // shift of odd rows, in cells

  using CreateGridObject = std::function<std::shared_ptr<GridNode>(const Grid&, int, int)>;

  // Fills the cells column by column (x outer, y inner); the neighbour cache starts empty.
  Grid(int width, int height, float cellSize, const glm::vec3& originPosition,
       const CreateGridObject& createGridObject);

  glm::vec3 GetWorldPosition(int x, int y) const;
  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  int GetIndexedWidth() const { return _width - 1; }
  int GetIndexedHeight() const { return _height - 1; }
  float GetCellSize() const { return _cellSize; }
  const glm::vec3& GetOriginPosition() const { return _originPosition; }
  bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

  // Out of range: a warning and an empty pointer.
  const std::shared_ptr<GridNode>& GetValue(int x, int y) const {
    return IsInside(x, y) ? _gridArray[Index(x, y)] : OutsideValue();
  }
  void SetValue(int x, int y, std::shared_ptr<GridNode> value);
  // Cell coordinates first..last (inclusive, clamped to the board; empty when first > last).
  struct CellBox {
    int firstX, lastX, firstY, lastY;
  };
  // A box holding every cell whose centre lies within one cell size of a world point.
  CellBox CellsAround(const glm::vec2& worldPoint) const;
  // The cell nearest to a world position (halves rounded to even, clamped to the board).
  glm::ivec2 GetXY(const glm::vec3& worldPosition) const;
  const std::shared_ptr<GridNode>& GetValue(const glm::vec3& worldPosition) const;
  void SetValue(const glm::vec3& worldPosition, std::shared_ptr<GridNode> value);
  void SetNeighbours(const glm::vec3& worldPosition);
  std::optional<NeighbourCells> GetNeighbours(const glm::vec3& worldPosition) const;

  // The cell and its six neighbour positions, inside the board or not.
  static std::array<glm::ivec3, 7> GetNeighbourXYList(const glm::ivec3& roughXY);
  void SetNeighbours(int x, int y);
  // The cells of the cached list (empty when none is cached); nothing out of range.
  std::optional<NeighbourCells> GetNeighbours(int x, int y) const;
  bool HasCachedNeighbours(int x, int y) const;

  // An absolute position; every cell then moves its corners and edges by its change.
  void UpdateOriginPosition(const glm::vec3& position);
  void UpdateNodesPosition();

 private:
  struct CachedList {
    std::array<glm::ivec2, 7> positions{};
    int count = 0;
    bool cached = false;
  };
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) * _height + y; }
  static const std::shared_ptr<GridNode>& OutsideValue();

  int _width;
  int _height;
  float _cellSize;
  std::vector<std::shared_ptr<GridNode>> _gridArray;  // [x * height + y]
  glm::vec3 _originPosition;
  std::vector<CachedList> CachedNeighbors;
};

}  // namespace game::crafting
