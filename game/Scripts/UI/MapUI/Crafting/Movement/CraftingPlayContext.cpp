/*
 * Builds a per-frame function that eases the board content until a chosen point lies at the screen
 * centre. It returns false while moving and true once done, after which it must not be called
 * again, or onComplete would run twice.
 */
#include "Scripts/UI/MapUI/Crafting/Movement/CraftingPlayContext.h"

#include <algorithm>

namespace game::crafting {

CraftingMoveFrame MakeContentLerp(const CraftingPlayContext& context, const glm::vec3& targetPoint,
                                  std::function<void()> onStart, std::function<void(float)> onStep,
                                  std::function<void()> onComplete) {
  struct State {
    bool started = false;
    float elapsed = 0.0f;
    glm::vec3 start{0.0f};
    glm::vec3 goal{0.0f};
  };
  // Shared, so copies of the returned function continue the same move.
  auto state = std::make_shared<State>();
  return [context, targetPoint, state, onStart = std::move(onStart), onStep = std::move(onStep),
          onComplete = std::move(onComplete)](float deltaTime) {
    if (!state->started) {
      state->started = true;
      state->start = context.Content->GetWorldPosition();
      // With the centre at (1, 1), target (3, 1) and content at (0, 0), the goal is (-2, 0).
      state->goal = state->start - (targetPoint - context.CenterOfScreen);
      if (onStart) onStart();
    }
    // A zero duration skips straight to the end, so the division never sees it.
    if (state->elapsed < context.LerpDuration) {
      const float u = std::clamp(state->elapsed / context.LerpDuration, 0.0f, 1.0f);
      const float t = 3.0f * u * u - 2.0f * u * u * u;
      if (onStep) onStep(t);
      context.Content->SetWorldPosition(state->start + t * (state->goal - state->start));
      state->elapsed += deltaTime;
      return false;
    }
    context.Content->SetWorldPosition(state->goal);
    // The origin must be updated before onComplete, which may look up cells around the screen
    // centre.
    if (const auto board = context.Board.lock()) board->UpdateOriginPosition(state->goal);
    if (onComplete) onComplete();
    return true;
  };
}

}  // namespace game::crafting
