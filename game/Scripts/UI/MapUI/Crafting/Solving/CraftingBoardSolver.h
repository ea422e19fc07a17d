#pragma once
// Whether a drawn board can be won: a bounded depth-first search for a trail, played by the
// cursor's own rules (the moves the swipe handlers offer, corners never revisited, obstacles and
// one-way directions, capsule pulls and hops), that connects every resource and then enters the
// End. It only walks forward: a trail found is a sequence of swipes that wins; a search that runs
// out of steps counts as no win.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/BoardViews.h"

namespace game::crafting {

// One move of a winning play: along an edge to its target corner, or a hop to a capsule's middle.
struct CraftingSolverStep {
  bool Hop = false;
  glm::vec2 Target{0.0f};
};

struct CraftingSolverResult {
  bool Winnable = false;
  int Expansions = 0;   // places examined
  int TrailLength = 0;  // edges of the winning trail
  std::vector<CraftingSolverStep> Steps;  // the winning play, from the Start cell's middle
};

class CraftingBoardSolver {
 public:
  static constexpr int DEFAULT_MAX_EXPANSIONS = 2000;  // boards that can be won are found in a few hundred

  // The board as the screen draws it (views), with the cursor in the Start cell's middle.
  static CraftingSolverResult Solve(const std::shared_ptr<Grid>& grid, BoardViews& views,
                                    int maxExpansions = DEFAULT_MAX_EXPANSIONS);
};

}  // namespace game::crafting
