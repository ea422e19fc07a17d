#pragma once
// What the play on a drawn board works with: the board content that moves under the screen centre,
// the runner of timed moves (one frame function per move, called once per frame until it reports
// done), and the board with its views.
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/BoardViews.h"

namespace game::crafting {

struct ICraftingBoardContent {
  virtual ~ICraftingBoardContent() = default;
  virtual glm::vec3 GetWorldPosition() const = 0;
  virtual void SetWorldPosition(const glm::vec3& position) = 0;
};

// Called with the frame's time step; true when the move has ended.
using CraftingMoveFrame = std::function<bool(float deltaTime)>;

struct ICraftingMoveRunner {
  virtual ~ICraftingMoveRunner() = default;
  // Runs the first frame at once, the next ones in the following frames.
  virtual void RunMove(CraftingMoveFrame frame) = 0;
};

struct CraftingPlayContext {
  ICraftingMoveRunner* Runner = nullptr;
  ICraftingBoardContent* Content = nullptr;
  float LerpDuration = 0.5f;
  glm::vec3 CenterOfScreen{0.0f};
  // Not owned: the board owns its cells and the cells keep the context they were last played with,
  // so an owning pointer here would keep the board and its cells alive forever. Whoever runs the
  // play (the screen, the movement handler's swipe handlers) holds the board.
  std::weak_ptr<Grid> Board;
  BoardViews* Views = nullptr;
  int ResourceSum = 0;
};

// A timed move of the content that brings the target point under the screen centre, eased by the
// smooth step; onStep sees the eased share each frame, onComplete runs once the content (and the
// board's origin) stand at the goal.
CraftingMoveFrame MakeContentLerp(const CraftingPlayContext& context, const glm::vec3& targetPoint,
                                  std::function<void()> onStart, std::function<void(float)> onStep,
                                  std::function<void()> onComplete);

}  // namespace game::crafting
