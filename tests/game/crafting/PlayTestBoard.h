#pragma once
// A drawn board played without an engine: the content is a plain position and timed moves run as
// the test steps them (or at once).
#include <algorithm>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "CraftingTestBoards.h"
#include "Scripts/UI/MapUI/Crafting/Movement/CraftingMinigameMovementHandler.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/CraftingMinigameVisualsInitializer.h"

namespace crafting_test {

class FakeContent : public ICraftingBoardContent {
 public:
  glm::vec3 GetWorldPosition() const override { return position; }
  void SetWorldPosition(const glm::vec3& p) override { position = p; }
  glm::vec3 position{0.0f};
};

// As the screen runs them: a move's first frame at once, the next ones at each Step.
class SteppedRunner : public ICraftingMoveRunner {
 public:
  void RunMove(CraftingMoveFrame frame) override {
    if (!frame(kFrame)) _moves.push_back(std::move(frame));
  }
  static constexpr float kFrame = 0.02f;
  void Step(float dt = kFrame) {
    auto moves = std::move(_moves);
    _moves.clear();
    for (auto& move : moves)
      if (!move(dt)) _moves.push_back(std::move(move));
  }
  void Settle() {
    for (int i = 0; i < 1000 && !_moves.empty(); ++i) Step();
  }
  bool Moving() const { return !_moves.empty(); }

 private:
  std::vector<CraftingMoveFrame> _moves;
};

// The board drawn with its views, the cursor in the Start cell's middle under the screen centre.
struct PlayBoard {
  explicit PlayBoard(std::shared_ptr<Grid> board, const EdgeList& solution = {}) : grid(std::move(board)) {
    CraftingMinigameVisualsInitializer{}.InitializeVisuals(grid, solution, views);
    content.position = grid->GetOriginPosition();
    CraftingPlayContext context;
    context.Runner = &runner;
    context.Content = &content;
    context.LerpDuration = 0.5f;
    context.CenterOfScreen = grid->GetWorldPosition(0, 0);
    context.Board = grid;
    context.Views = &views;
    for (int x = 0; x < grid->GetWidth(); ++x)
      for (int y = 0; y < grid->GetHeight(); ++y) {
        const NodeType kind = grid->GetValue(x, y)->NodeType;
        context.ResourceSum += (kind == NodeType::ChipTile || kind == NodeType::Capsule) ? 1 : 0;
      }
    centre = glm::vec2(context.CenterOfScreen);
    handler = std::make_unique<CraftingMinigameMovementHandler>(context);
    handler->OnLerpCompleted.Add(this, &PlayBoard::Settled);
    handler->EdgeSwipeHandler.UpdateEdgeSwipeDirections(NodeType::Start);
  }
  void Settled() { ++settled; }

  // The board point under the screen centre, in the board's first coordinates.
  glm::vec2 Cursor() const { return centre - glm::vec2(content.position - start); }

  // The direction of the edge move that ends at the board point; None when there is none.
  SwipeDirectionType DirectionTo(const glm::vec2& point) const {
    const glm::vec2 shift(content.position - start);
    for (const auto& [view, direction] : handler->EdgeMoves().Entries()) {
      const HexEdge& e = *view->HexEdge;
      const glm::vec2 far = glm::distance(e.Point1, centre) > glm::distance(e.Point2, centre) ? e.Point1 : e.Point2;
      if (glm::distance(far - shift, point) < 0.01f) return direction;
    }
    return SwipeDirectionType::None;
  }
  // Swipes towards the board point and lets the cursor settle; false when no move leads there.
  bool MoveTo(const glm::vec2& point) {
    const SwipeDirectionType direction = DirectionTo(point);
    if (direction == SwipeDirectionType::None) return false;
    handler->HandleSwipe(direction);
    runner.Settle();
    return true;
  }
  // Hops to the capsule whose middle is the board point; false when no hop leads there.
  bool HopTo(const glm::vec2& point) {
    const glm::vec2 shift(content.position - start);
    for (const auto& [view, direction] : handler->CapsuleHops().Entries()) {
      if (glm::distance(glm::vec2(grid->GetWorldPosition(view->Node->X, view->Node->Y)) - shift, point) > 0.01f)
        continue;
      handler->HandleSwipe(direction);
      runner.Settle();
      return true;
    }
    return false;
  }
  NodeUI* ViewOf(int x, int y) const { return views.GetNodeUI(grid->GetValue(x, y).get()); }

  std::shared_ptr<Grid> grid;
  BoardViews views;
  FakeContent content;
  SteppedRunner runner;
  glm::vec2 centre{0.0f};
  glm::vec3 start{0.0f};
  std::unique_ptr<CraftingMinigameMovementHandler> handler;
  int settled = 0;
};

}  // namespace crafting_test
