#pragma once
// The scene component that runs one crafting board: it has a board generated, drawn and set up for
// the cursor when it starts. Spectate mode (the start): the board scrolls under the finger, held so
// that the screen centre stays on it. Traverse mode: scrolling is off and each swipe moves the
// cursor (the board point under the screen centre) along the board's edges. The scroll view's
// content is the board; its world position is the centre of cell (0, 0), and the board's canvas
// uses screen pixels as world units.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/UI/MapUI/Crafting/CraftingMinigameGridInitializer.h"
#include "Scripts/UI/MapUI/Crafting/Movement/CraftingMinigameMovementHandler.h"
#include "Scripts/UI/MapUI/Crafting/Movement/CraftingPlayContext.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/BoardViews.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/CraftingMinigameVisualsInitializer.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/ScrollRect.h"

namespace game::crafting {

class CraftingMinigameScreen : public engine::Component, private ICraftingMoveRunner, private ICraftingBoardContent {
 public:
  static constexpr float SCROLLVIEW_VELOCITY_MAGNITUDE_THRESHOLD = 0.1f;
  static constexpr int UPDATE_FREQUENCY = 2;

  // Designer fields.
  engine::Ref<ui::ScrollRect> _scrollRect;
  engine::Ref<ui::Button> _spectateButton;  // the scene binds the two buttons to the mode switches
  engine::Ref<ui::Button> _traverseButton;
  int _width = 3;
  int _height = 3;
  float _cellSize = 100.0f;
  int _totalCost = 300;
  float _lerpDuration = 0.5f;
  SpecialNodeData _specialNodeData{{NodeType::ChipTile, 4}, {NodeType::Capsule, 4}, {NodeType::Obstacle, 4}};
  SpecialEdgeData _specialEdgeData{{EdgeType::OneWay, 4}};
  // A fixed board; without one the seed is drawn from the run's random source.
  std::optional<std::uint32_t> _seed;
  float _smoothTime = 0.1f;
  float _tolerance = 0.01f;

  void SwapToTraverseMode();
  void SwapToSpectateMode();
  // The handler of PlayerInputManager's OnSwipe while in traverse mode.
  void HandleSwipe(SwipeDirectionType direction);
  void OnLerpCompleted();
  // (width / 2, height / 2, 0) in screen pixels.
  glm::vec3 GetCenterOfScreen() const;

  const std::shared_ptr<Grid>& GetGrid() const { return _grid; }
  const BoardViews& Views() const { return _views; }
  bool IsSpectating() const { return _spectating; }
  bool CanSwapModes() const { return _canSwapModes; }
  CraftingMinigameMovementHandler* MovementHandler() const { return _movementHandler.get(); }

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void RunMove(CraftingMoveFrame frame) override;
  glm::vec3 GetWorldPosition() const override;
  void SetWorldPosition(const glm::vec3& position) override;
  void InitializeMovement();
  void ClampScrollRectToValidPosition();
  void UpdateGridPosition();

  CraftingMinigameGridInitializer _gridInitializer;
  CraftingMinigameVisualsInitializer _visualsInitializer;
  std::unique_ptr<CraftingMinigameMovementHandler> _movementHandler;
  BoardViews _views;
  std::shared_ptr<Grid> _grid;
  std::vector<CraftingMoveFrame> _moves;
  glm::vec3 _lastPosition{0.0f};
  bool _spectating = true;
  bool _canSwapModes = true;
  int _frameCounter = 0;
  glm::vec3 _scrollVelocity{0.0f};
};

}  // namespace game::crafting
