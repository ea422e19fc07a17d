/*
 * Searches depth first for a sequence of moves that wins a board, starting in the middle of cell
 * (0, 0). Visit ranks the moves MovesAt offers by their distance to Goal and tries them in turn; a
 * hop recurses straight into Visit, while an edge goes through WalkAndVisit, which updates the
 * trail, the resource counts and the next place before recursing. A failed branch has to undo
 * exactly what it changed, because all levels of the recursion share one set of members. A win
 * leaves that state standing, and Run reads the steps and trail length from it.
 */
#include "Scripts/UI/MapUI/Crafting/Solving/CraftingBoardSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/geometric.hpp>

#include "Scripts/UI/MapUI/Crafting/Movement/CraftingEdgeSwipeHandler.h"
#include "Scripts/UI/MapUI/Crafting/Movement/CraftingNodeSwipeHandler.h"
#include "Scripts/UI/MapUI/Crafting/Nodes/CapsuleNode.h"
#include "Scripts/UI/MapUI/Crafting/Nodes/EndNode.h"
#include "Scripts/UI/MapUI/Crafting/Nodes/StartNode.h"

namespace game::crafting {

namespace {

// Where the cursor stands: on a corner, or in the middle of a Start or capsule cell.
struct Place {
  const GridNode* cell = nullptr;  // the cell whose middle it is; none on a corner
  glm::vec2 point{0.0f};
};

// Visit sorts into a fixed array of this size, so MovesAt must keep dropping second moves of a
// direction.
constexpr std::size_t kMaxMoves = static_cast<std::size_t>(SwipeDirectionType::None) + 1;

// Cached and reused by later visits to the same place, so it holds nothing that depends on the
// trail.
struct Move {
  int view = -1;  // the edge walked; -1 for a hop
  const GridNode* hopCell = nullptr;
  glm::vec2 target{0.0f};
};

// Serves one run: the counters, trail and hop chain are not reset. Edges are known by their index
// in views.Edges, so that list must not change while the search lives.
class Search {
 public:
  Search(const std::shared_ptr<Grid>& grid, BoardViews& views, int maxExpansions)
      : _grid(grid), _views(views), _maxExpansions(maxExpansions) {
    _viewIndex.reserve(views.Edges.size());
    for (std::size_t i = 0; i < views.Edges.size(); ++i) _viewIndex.emplace_back(views.Edges[i].get(), static_cast<int>(i));
    // IndexOf does a binary search, so the pairs must be in ByView order.
    std::sort(_viewIndex.begin(), _viewIndex.end(), ByView);
    _traversed.assign(views.Edges.size(), false);
    for (const auto& view : views.Nodes) {
      const GridNode* cell = view->Node.get();
      if (cell->NodeType == NodeType::ChipTile) AddChipTile(*cell);
      if (cell->NodeType == NodeType::Capsule) _capsuleConnected.emplace_back(cell, false);
      if (cell->NodeType == NodeType::End) _end = cell;
    }
    _resourceSum = static_cast<int>(_chipTiles.size() + _capsuleConnected.size());
  }

  CraftingSolverResult Run() {
    CraftingSolverResult result;
    const GridNode& start = *_grid->GetValue(0, 0);
    // Goal dereferences _end, so a board without an End, or without a Start at (0, 0), stops here
    // as not winnable with 0 expansions.
    if (_end && dynamic_cast<const StartNode*>(&start))
      result.Winnable = Visit(Place{&start, glm::vec2(_grid->GetWorldPosition(0, 0))});
    // Visit counts a place before refusing it, so an overrun limit of 2000 is reported as 2001.
    result.Expansions = _expansions;
    result.TrailLength = result.Winnable ? _winningLength : 0;
    if (result.Winnable) result.Steps = _steps;
    return result;
  }

 private:
  struct ChipTile {
    const GridNode* cell;
    std::vector<int> sides;  // the views of its sides
    int traversed = 0;
  };

  // Two cells can hold different edge objects for one segment while a single view is drawn for it,
  // so sides are matched with Equals and not by address.
  void AddChipTile(const GridNode& cell) {
    ChipTile chip{&cell, {}, 0};
    for (std::size_t i = 0; i < _views.Edges.size(); ++i) {
      if (!cell.MayTouch(_views.Edges[i]->HexEdge->Point1)) continue;
      for (const auto& side : cell.Edges)
        if (_views.Edges[i]->HexEdge->Equals(*side)) {
          chip.sides.push_back(static_cast<int>(i));
          break;
        }
    }
    _chipTiles.push_back(std::move(chip));
  }

  // The view must be one of views.Edges, since the first entry not below it is taken as the match.
  int IndexOf(const EdgeUI* view) const {
    return std::lower_bound(_viewIndex.begin(), _viewIndex.end(), std::make_pair(view, 0), ByView)->second;
  }

  // std::less gives unrelated pointers a consistent order, which the built-in comparison does not
  // promise.
  static bool ByView(const std::pair<const EdgeUI*, int>& a, const std::pair<const EdgeUI*, int>& b) {
    return std::less<const EdgeUI*>{}(a.first, b.first);
  }

  // Rounds the offset from the origin to quarter cells, so small float differences give the same
  // key. With a cell size of 4 and the origin at (0, 0), both (2, 3) and (2.01, 3) give 2 *
  // 1000003 + 3 = 2000009.
  std::int64_t CornerKey(const glm::vec2& point) const {
    const glm::vec2 origin(_grid->GetOriginPosition());
    const float quarter = _grid->GetCellSize() / 4.0f;
    return static_cast<std::int64_t>(std::lround((point.x - origin.x) / quarter)) * 1000003 +
           static_cast<std::int64_t>(std::lround((point.y - origin.y) / quarter));
  }

  // The moves the swipe handlers offer at the place: the first move of each direction, an edge
  // move winning over a hop of the same direction.
  const std::vector<Move>& MovesAt(const Place& place) {
    // The low bit tells a middle from a corner: corner key 5 becomes 10 for a corner and 11 for a
    // middle.
    const std::int64_t key = CornerKey(place.point) * 2 + (place.cell ? 1 : 0);
    auto found = _moves.find(key);
    if (found != _moves.end()) return found->second;
    std::vector<Move> moves;
    SwipeDirections<EdgeUI> edges;
    CraftingEdgeSwipeHandler edgeHandler(_grid, place.point, edges, _views);
    const NodeType kind = place.cell ? place.cell->NodeType : NodeType::Normal;
    edgeHandler.UpdateEdgeSwipeDirections(kind);
    unsigned directions = 0;  // one move per direction, so at most kMaxMoves
    const auto firstOf = [&directions](SwipeDirectionType direction) {
      const unsigned bit = 1u << static_cast<unsigned>(direction);
      if (directions & bit) return false;
      directions |= bit;
      return true;
    };
    for (const auto& [view, direction] : edges.Entries()) {
      if (!firstOf(direction)) continue;
      const HexEdge& edge = *view->HexEdge;
      // The walk leads to the end farther from the place; at equal distances Point2 is taken.
      const glm::vec2 target =
          glm::distance(edge.Point1, place.point) > glm::distance(edge.Point2, place.point) ? edge.Point1 : edge.Point2;
      moves.push_back(Move{IndexOf(view), nullptr, target});
    }
    if (kind == NodeType::Capsule) {
      SwipeDirections<NodeUI> hops;
      CraftingNodeSwipeHandler(_grid, place.point, hops, _views).UpdateCapsuleSwipeDirections();
      for (const auto& [view, direction] : hops.Entries()) {
        if (!firstOf(direction)) continue;
        const GridNode* cell = view->Node.get();
        moves.push_back(Move{-1, cell, glm::vec2(_grid->GetWorldPosition(cell->X, cell->Y))});
      }
    }
    return _moves.emplace(key, std::move(moves)).first->second;
  }

  // Undone walks leave entries with a count of 0, so being in the map is not enough.
  bool Touched(const glm::vec2& point) const {
    const auto it = _touched.find(CornerKey(point));
    return it != _touched.end() && it->second > 0;
  }

  static bool HasCorner(const GridNode& cell, const glm::vec2& point) {
    for (const auto& edge : cell.Edges)
      if (edge->HasPoint(point)) return true;
    return false;
  }

  // The capsules joined to one, itself included.
  std::vector<const GridNode*> ClusterOf(const GridNode& capsule) const {
    std::vector<const GridNode*> cluster{&capsule};
    // The list is its own queue and grows during the loop, hence the index: push_back may
    // invalidate iterators.
    for (std::size_t i = 0; i < cluster.size(); ++i) {
      const auto neighbours = _grid->GetNeighbours(cluster[i]->X, cluster[i]->Y);
      if (!neighbours) continue;
      for (const GridNode* next : *neighbours)
        if (next->NodeType == NodeType::Capsule && std::find(cluster.begin(), cluster.end(), next) == cluster.end())
          cluster.push_back(next);
    }
    return cluster;
  }

  // The middle of the nearest chip tile with fewer than two walked sides or unconnected capsule;
  // once none is left, the End's middle. It steers the order of the moves and rules none out.
  glm::vec2 Goal(const glm::vec2& from) const {
    float best = std::numeric_limits<float>::max();
    glm::vec2 goal = glm::vec2(_grid->GetWorldPosition(_end->X, _end->Y));
    const auto consider = [&](const GridNode* cell) {
      const glm::vec2 centre(_grid->GetWorldPosition(cell->X, cell->Y));
      const float d = glm::distance(centre, from);
      if (d < best) {
        best = d;
        goal = centre;
      }
    };
    for (const auto& chip : _chipTiles)
      if (chip.traversed < 2) consider(chip.cell);
    for (const auto& [cell, connected] : _capsuleConnected)
      if (!connected) consider(cell);
    return goal;
  }

  bool IsSideOfOpenChipTile(int view) const {
    for (const auto& chip : _chipTiles)
      if (chip.traversed < 2 && std::find(chip.sides.begin(), chip.sides.end(), view) != chip.sides.end()) return true;
    return false;
  }

  bool Visit(const Place& place) {
    // Once the limit is passed, this test and the one in the loop unwind the recursion without
    // trying further moves.
    if (++_expansions > _maxExpansions) return false;
    const std::vector<Move>& moves = MovesAt(place);  // the cache's nodes stay where they are
    const glm::vec2 goal = Goal(place.point);
    const float cell = _grid->GetCellSize();
    // The moves by score, ties in their order: scored once each, then a stable insertion sort.
    std::array<std::pair<float, const Move*>, kMaxMoves> order;
    std::size_t count = 0;
    for (const Move& m : moves) {
      // A side of an open chip tile gets a bonus of two cells. With cells of 10, such a side whose
      // target is 25 from the goal scores 5 and goes before a plain move at 12.
      const float score =
          glm::distance(m.target, goal) - (m.view >= 0 && IsSideOfOpenChipTile(m.view) ? 2.0f * cell : 0.0f);
      std::size_t at = count++;
      for (; at > 0 && score < order[at - 1].first; --at) order[at] = order[at - 1];
      order[at] = {score, &m};
    }
    for (std::size_t i = 0; i < count; ++i) {
      const Move& move = *order[i].second;
      if (_expansions > _maxExpansions) return false;
      if (move.view < 0) {
        // Hops use up no edge, so without this set two capsules could be hopped between until the
        // limit ran out.
        if (!_hopChain.insert(move.hopCell).second) continue;
        // Pushed before the recursion and popped when it fails, so after a win the list reads as
        // the winning play.
        _steps.push_back(CraftingSolverStep{true, move.target});
        const bool won = Visit(Place{move.hopCell, move.target});
        _hopChain.erase(move.hopCell);
        if (won) return true;
        _steps.pop_back();
        continue;
      }
      _steps.push_back(CraftingSolverStep{false, move.target});
      if (WalkAndVisit(move)) return true;
      _steps.pop_back();
    }
    return false;
  }

  bool WalkAndVisit(const Move& move) {
    const HexEdge& edge = *_views.Edges[static_cast<std::size_t>(move.view)]->HexEdge;
    // The cached moves know nothing of the trail, so walked edges and corners already on it are
    // refused here, before any state changes.
    if (_traversed[static_cast<std::size_t>(move.view)] || Touched(move.target)) return false;
    _traversed[static_cast<std::size_t>(move.view)] = true;
    // Counts, not flags: a corner shared by two consecutive edges stands at 2, and undoing the
    // later edge must leave it at 1.
    ++_touched[CornerKey(edge.Point1)];
    ++_touched[CornerKey(edge.Point2)];
    ++_trailLength;
    for (auto& chip : _chipTiles)
      if (std::find(chip.sides.begin(), chip.sides.end(), move.view) != chip.sides.end()) {
        ++chip.traversed;
        // A chip tile connects at exactly its second walked side; a third raises traversed to 3
        // but must not count the tile again.
        if (chip.traversed == 2) ++_connected;
      }
    std::vector<const GridNode*> connectedNow;
    Place next{nullptr, move.target};
    bool won = false;
    for (const auto& view : _views.Nodes) {
      const GridNode& cell = *view->Node;
      if (!dynamic_cast<const EnterableNode*>(&cell)) continue;
      const bool touches = HasCorner(cell, edge.Point1) || HasCorner(cell, edge.Point2);
      if (!touches || !HasCorner(cell, move.target)) continue;
      if (dynamic_cast<const EndNode*>(&cell)) {
        // An End reached with resources missing is passed over, and the loop goes on to other
        // cells at this corner.
        if (_connected == _resourceSum) won = true;
        if (won) break;
        continue;
      }
      if (dynamic_cast<const CapsuleNode*>(&cell)) {
        for (const GridNode* capsule : ClusterOf(cell)) {
          auto it = std::find_if(_capsuleConnected.begin(), _capsuleConnected.end(),
                                 [capsule](const auto& entry) { return entry.first == capsule; });
          // Capsules connected earlier in the trail are left out of connectedNow, so undoing this
          // edge cannot disconnect them.
          if (it == _capsuleConnected.end() || it->second) continue;
          it->second = true;
          ++_connected;
          connectedNow.push_back(capsule);
        }
      }
      next = Place{&cell, glm::vec2(_grid->GetWorldPosition(cell.X, cell.Y))};
      break;
    }
    if (won) {
      _winningLength = _trailLength;
    } else {
      // A walked edge starts a new hop chain, seeded with the cell just entered so that no hop
      // leads back to it. The old chain is put back afterwards because the calling Visit levels
      // still rely on it.
      auto hopChain = std::move(_hopChain);
      _hopChain.clear();
      if (next.cell) _hopChain.insert(next.cell);
      won = Visit(next);
      _hopChain = std::move(hopChain);
    }
    if (won) return true;
    for (const GridNode* capsule : connectedNow) {
      for (auto& entry : _capsuleConnected)
        if (entry.first == capsule) entry.second = false;
      --_connected;
    }
    for (auto& chip : _chipTiles)
      if (std::find(chip.sides.begin(), chip.sides.end(), move.view) != chip.sides.end()) {
        // Tested before the decrement, mirroring the walk: going from 2 to 1 disconnects the tile,
        // going from 3 to 2 does not.
        if (chip.traversed == 2) --_connected;
        --chip.traversed;
      }
    --_trailLength;
    --_touched[CornerKey(edge.Point1)];
    --_touched[CornerKey(edge.Point2)];
    _traversed[static_cast<std::size_t>(move.view)] = false;
    return false;
  }

  std::shared_ptr<Grid> _grid;
  BoardViews& _views;
  int _maxExpansions;
  int _expansions = 0;
  int _trailLength = 0;
  int _winningLength = 0;
  std::vector<std::pair<const EdgeUI*, int>> _viewIndex;  // by the view's address
  std::vector<bool> _traversed;
  std::vector<CraftingSolverStep> _steps;
  std::unordered_map<std::int64_t, int> _touched;
  // MovesAt hands out references into this map, so entries must not be erased during a run.
  std::unordered_map<std::int64_t, std::vector<Move>> _moves;
  std::vector<ChipTile> _chipTiles;
  std::vector<std::pair<const GridNode*, bool>> _capsuleConnected;  // in the views' creation order
  std::unordered_set<const GridNode*> _hopChain;
  const GridNode* _end = nullptr;
  int _resourceSum = 0;
  // Chip tiles and capsules connected so far; the End wins when this equals _resourceSum.
  int _connected = 0;
};

}  // namespace

CraftingSolverResult CraftingBoardSolver::Solve(const std::shared_ptr<Grid>& grid, BoardViews& views,
                                                int maxExpansions) {
  return Search(grid, views, maxExpansions).Run();
}

}  // namespace game::crafting
