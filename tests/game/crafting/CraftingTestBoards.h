#pragma once
// Boards, a scripted random source and a board checksum for the crafting tests.
#include <cstdint>
#include <deque>
#include <memory>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"
#include "Scripts/UI/MapUI/Crafting/Board/GridNodeFactory.h"
#include "Scripts/UI/MapUI/Crafting/Generation/CraftingRandom.h"
#include "Scripts/UI/MapUI/Crafting/Path/HexPath.h"

namespace crafting_test {

using namespace game::crafting;

inline std::shared_ptr<Grid> MakeGrid(int width, int height, float cellSize = 100.0f,
                                      const glm::vec3& origin = glm::vec3(0.0f)) {
  return std::make_shared<Grid>(width, height, cellSize, origin, [](const Grid& g, int x, int y) {
    return GridNodeFactory{}.CreateNode(g, x, y, NodeType::Normal);
  });
}

inline void Put(Grid& grid, int x, int y, NodeType kind) { grid.SetValue(x, y, GridNodeFactory{}.CreateNode(grid, x, y, kind)); }

inline GridNode& At(const Grid& grid, int x, int y) { return *grid.GetValue(x, y); }

inline void CacheAll(Grid& grid) {
  for (int x = 0; x < grid.GetWidth(); ++x)
    for (int y = 0; y < grid.GetHeight(); ++y) grid.SetNeighbours(x, y);
}

// Hands out the scripted draws in order (clamped into the asked range), then minInclusive.
class ScriptedRandom : public ICraftingRandom {
 public:
  explicit ScriptedRandom(std::deque<int> draws = {}) : _draws(std::move(draws)) {}
  int Range(int minInclusive, int maxExclusive) override {
    if (_draws.empty() || maxExclusive <= minInclusive) return minInclusive;
    const int draw = _draws.front();
    _draws.pop_front();
    return draw < minInclusive ? minInclusive : (draw >= maxExclusive ? maxExclusive - 1 : draw);
  }

 private:
  std::deque<int> _draws;
};

// FNV-1a over the size, every cell's kind, every edge's kind and direction, and the solution edges
// (their end points to a hundredth of a unit).
inline std::uint64_t BoardChecksum(const Grid& grid, const EdgeList& solution) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](long long value) {
    for (int i = 0; i < 8; ++i) {
      hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xffu;
      hash *= 1099511628211ull;
    }
  };
  const auto point = [&mix](const glm::vec2& p) {
    mix(static_cast<long long>(p.x * 100.0f + (p.x < 0 ? -0.5f : 0.5f)));
    mix(static_cast<long long>(p.y * 100.0f + (p.y < 0 ? -0.5f : 0.5f)));
  };
  mix(grid.GetWidth());
  mix(grid.GetHeight());
  for (int x = 0; x < grid.GetWidth(); ++x)
    for (int y = 0; y < grid.GetHeight(); ++y) {
      const GridNode& node = *grid.GetValue(x, y);
      mix(static_cast<int>(node.NodeType));
      for (const auto& edge : node.Edges) {
        mix(static_cast<int>(edge->EdgeType));
        mix(edge->OneWayEdgeDirectionToPointTwo ? (*edge->OneWayEdgeDirectionToPointTwo ? 1 : 2) : 0);
      }
    }
  for (const auto& edge : solution) {
    point(edge->Point1);
    point(edge->Point2);
    mix(edge->TraversalCost);
  }
  return hash;
}

}  // namespace crafting_test
