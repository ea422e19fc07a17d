/*
 * Connects the scroll view, the board and the cursor's movement. Start generates and draws the
 * board, then builds the movement handler; if that fails, _grid and _movementHandler stay empty,
 * which the mode switches, FixedUpdate and HandleSwipe check. While spectating, FixedUpdate pulls
 * the board back and refreshes the grid's origin. While traversing, swipes go to the movement
 * handler, and moves passed to RunMove are advanced by Update. _canSwapModes blocks mode changes
 * from a swipe until OnLerpCompleted.
 */
#include "Scripts/UI/MapUI/Crafting/CraftingMinigameScreen.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "Scripts/Input/PlayerInputManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/RectTransform.h"

namespace game::crafting {

namespace {

// Critically damped smoothing towards a target, one step of deltaTime, without a speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x): with smoothTime 0.1 and a step of 0.02, x is 0.4 and decay 1 / 1.492 =
  // 0.67.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step passed the target or nothing had to move; snapping to the target prevents
  // swinging past it and leaves the velocity at 0.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
  }
  return output;
}

}  // namespace

glm::vec3 CraftingMinigameScreen::GetCenterOfScreen() const {
  glm::vec2 size = ui::Canvas::kDefaultReferenceResolution;
  if (_scrollRect)
    if (auto canvas = _scrollRect->gameObject().GetComponentInParent<ui::Canvas>())
      if (auto root = canvas->rootCanvas()) size = root->referenceResolution();
  return glm::vec3(size.x / 2.0f, size.y / 2.0f, 0.0f);
}

glm::vec3 CraftingMinigameScreen::GetWorldPosition() const {
  return _scrollRect && _scrollRect->content() ? _scrollRect->content()->transform().position() : glm::vec3(0.0f);
}

void CraftingMinigameScreen::SetWorldPosition(const glm::vec3& position) {
  if (_scrollRect && _scrollRect->content()) _scrollRect->content()->transform().SetPosition(position);
}

void CraftingMinigameScreen::Start() {
  if (!_scrollRect || !_scrollRect->content()) {
    engine::Log::Error("[CraftingMinigameScreen] - The scroll view and its content are required");
    return;
  }
  CraftingBoardSettings settings;
  settings.Width = _width;
  settings.Height = _height;
  settings.CellSize = _cellSize;
  settings.Origin = GetWorldPosition();
  settings.NodeCounts = _specialNodeData;
  settings.EdgeCounts = _specialEdgeData;
  settings.TotalCost = _totalCost;
  const std::uint32_t seed =
      _seed ? *_seed : static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max()));
  auto board = _gridInitializer.InitializeGrid(settings, seed);
  if (!board) {
    engine::Log::Error("[CraftingMinigameScreen] - No board to play");
    return;
  }
  _grid = board->Board;
  _visualsInitializer.InitializeVisuals(_grid, board->SolutionEdges, _views);
  InitializeMovement();
}

void CraftingMinigameScreen::InitializeMovement() {
  CraftingPlayContext context;
  context.Runner = this;
  context.Content = this;
  context.LerpDuration = _lerpDuration;
  context.CenterOfScreen = GetCenterOfScreen();
  context.Board = _grid;
  context.Views = &_views;
  // Counted from the board itself, so ResourceSum matches what was placed: 4 chip tiles and 3
  // capsules give 7.
  for (int x = 0; x < _grid->GetWidth(); ++x)
    for (int y = 0; y < _grid->GetHeight(); ++y) {
      const NodeType kind = _grid->GetValue(x, y)->NodeType;
      if (kind == NodeType::ChipTile || kind == NodeType::Capsule) ++context.ResourceSum;
    }
  // The first switch to traverse mode restores this position, so it needs a value before then.
  _lastPosition = GetWorldPosition();
  _movementHandler = std::make_unique<CraftingMinigameMovementHandler>(context);
  _movementHandler->OnLerpCompleted.Add(this, &CraftingMinigameScreen::OnLerpCompleted);
}

void CraftingMinigameScreen::RunMove(CraftingMoveFrame frame) {
  // The first step runs at once, in the frame the move starts; a move that finishes in it is not
  // queued.
  if (!frame(static_cast<float>(engine::Time::deltaTime()))) _moves.push_back(std::move(frame));
}

void CraftingMinigameScreen::Update() {
  if (_moves.empty()) return;
  const auto deltaTime = static_cast<float>(engine::Time::deltaTime());
  // The queue is emptied before the moves run, because a move that starts another through RunMove
  // appends to _moves, which could invalidate a loop over it.
  std::vector<CraftingMoveFrame> moves = std::move(_moves);
  _moves.clear();
  for (auto& move : moves)
    if (!move(deltaTime)) _moves.push_back(std::move(move));
}

void CraftingMinigameScreen::FixedUpdate() {
  if (!_spectating || !_grid || !_scrollRect) return;
  const glm::vec2 velocity = _scrollRect->velocity();
  // The threshold applies to the squared speed: 0.3 gives 0.09 and is ignored, 0.4 gives 0.16 and
  // counts.
  if (glm::dot(velocity, velocity) <= SCROLLVIEW_VELOCITY_MAGNITUDE_THRESHOLD) return;
  ClampScrollRectToValidPosition();
  UpdateGridPosition();
}

void CraftingMinigameScreen::ClampScrollRectToValidPosition() {
  const glm::vec3 centre = GetCenterOfScreen();
  const glm::vec3 min = _grid->GetWorldPosition(0, 0);
  const glm::vec3 max = _grid->GetWorldPosition(_grid->GetIndexedWidth(), _grid->GetIndexedHeight());
  // The shift that brings the nearer board side to the screen centre: with centre 500, a board
  // from 700 to 900 gives -200, one from 100 to 300 gives 200, and one around the centre gives 0.
  const auto offset = [](float c, float low, float high) {
    if (high < c) return c - high;
    if (low > c) return c - low;
    return 0.0f;
  };
  const float dx = offset(centre.x, min.x, max.x);
  const float dy = offset(centre.y, min.y, max.y);
  if (std::abs(dx) <= _tolerance && std::abs(dy) <= _tolerance) return;
  engine::Transform& content = _scrollRect->content()->transform();
  const glm::vec3 local = content.localPosition();
  const auto step = static_cast<float>(engine::Time::fixedDeltaTime());
  // _scrollVelocity carries over between steps to keep the motion smooth; z has its current value
  // as target and so stays.
  content.SetLocalPosition(glm::vec3(SmoothDamp(local.x, local.x + dx, _scrollVelocity.x, _smoothTime, step),
                                     SmoothDamp(local.y, local.y + dy, _scrollVelocity.y, _smoothTime, step),
                                     SmoothDamp(local.z, local.z, _scrollVelocity.z, _smoothTime, step)));
}

void CraftingMinigameScreen::UpdateGridPosition() {
  // With a frequency of 2, the first call returns here and the second updates the origin.
  if (++_frameCounter < UPDATE_FREQUENCY) return;
  _grid->UpdateOriginPosition(GetWorldPosition());
  _frameCounter = 0;
}

void CraftingMinigameScreen::SwapToTraverseMode() {
  if (!_canSwapModes || !_grid) return;
  if (PlayerInputManager::Exist()) PlayerInputManager::Instance()->OnSwipe.Add(this, &CraftingMinigameScreen::HandleSwipe);
  _scrollRect->SetEnabled(false);
  _spectating = false;
  // Order matters: the content returns to the cursor's place, the grid then takes its origin from
  // it, and the cell lookup under the screen centre comes last.
  SetWorldPosition(_lastPosition);
  _grid->UpdateOriginPosition(GetWorldPosition());
  if (_grid->GetValue(GetCenterOfScreen()) == _grid->GetValue(0, 0))
    _movementHandler->EdgeSwipeHandler.UpdateEdgeSwipeDirections(NodeType::Start);
}

void CraftingMinigameScreen::SwapToSpectateMode() {
  if (!_canSwapModes || !_grid) return;
  if (PlayerInputManager::Exist()) PlayerInputManager::Instance()->OnSwipe.Remove(this, &CraftingMinigameScreen::HandleSwipe);
  // Saved before scrolling is enabled, so that traverse mode can resume where the cursor stood.
  _lastPosition = GetWorldPosition();
  _scrollRect->SetEnabled(true);
  _spectating = true;
}

void CraftingMinigameScreen::HandleSwipe(SwipeDirectionType direction) {
  if (_spectating || !_movementHandler) return;
  // Locked before the call, because a move finishing in its first step could raise OnLerpCompleted
  // inside it; locking afterwards would undo that release.
  _canSwapModes = false;
  _movementHandler->HandleSwipe(direction);
}

void CraftingMinigameScreen::OnLerpCompleted() { _canSwapModes = true; }

void CraftingMinigameScreen::OnDisable() {
  if (PlayerInputManager::Exist()) PlayerInputManager::Instance()->OnSwipe.Remove(this, &CraftingMinigameScreen::HandleSwipe);
  if (_movementHandler) _movementHandler->OnLerpCompleted.Remove(this, &CraftingMinigameScreen::OnLerpCompleted);
}

}  // namespace game::crafting
