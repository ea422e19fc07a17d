#include "AnimatorSystem.h"

#include "engine/Engine.h"
#include "engine/RunState.h"
#include "engine/Time.h"

namespace anim {

AnimatorSystem::AnimatorSystem() {
  // The system lives in the engine's run state, which outlives every frame of the run.
  engine::Engine::Current().AddPhaseHook(engine::Phase::Animate, [this] { StepAll(); });
}

AnimatorSystem& AnimatorSystem::Current() { return engine::RunState<AnimatorSystem>(); }

void AnimatorSystem::StepAll() {
  std::erase_if(_animators, [](const engine::Ref<Animator>& a) { return !a; });
  // Animators created by a clip event join from the next frame.
  const std::size_t count = _animators.size();
  for (std::size_t i = 0; i < count; ++i) {
    const engine::Ref<Animator> a = _animators[i];
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Step(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? engine::Time::unscaledDeltaTime()
                                                                 : engine::Time::deltaTime());
  }
}

}  // namespace anim
