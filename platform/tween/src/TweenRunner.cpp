#include "TweenRunner.h"

#include "engine/Engine.h"
#include "engine/RunState.h"
#include "engine/Time.h"

namespace tween::detail {

TweenRunner::TweenRunner() {
  // The runner lives in the engine's run state, which outlives every frame of the run.
  auto& e = engine::Engine::Current();
  e.AddPhaseHook(engine::Phase::Animate, [this] { StepAll(UpdateType::Normal); });
  e.AddPhaseHook(engine::Phase::FixedStep, [this] { StepAll(UpdateType::Fixed); });
}

TweenRunner& TweenRunner::Current() { return engine::RunState<TweenRunner>(); }

void TweenRunner::StepAll(UpdateType type) {
  const std::int64_t frame = engine::Time::frameCount();
  // Tweens made during this pass (by a callback) are kept and step from a later frame.
  const auto current = _tweens;
  for (const auto& t : current) {
    if (t->update != type || t->killed || t->madeInFrame == frame) continue;
    double dt = 0.0;
    if (type == UpdateType::Fixed) {
      dt = engine::Time::fixedDeltaTime();
    } else {
      dt = t->ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    }
    t->Step(dt);
  }
  std::erase_if(_tweens, [](const auto& t) { return t->killed; });
}

}  // namespace tween::detail
