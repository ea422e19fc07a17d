/*
 * Chains one linear yaw tween per step: each completion calls Start again with one step fewer,
 * until a count of zero turns the animation off and runs onDone. Start kills the running step
 * first, so a new turn replaces the rest of an old one.
 */
#include "Scripts/Units/Alien/States/StepTurn.h"

#include <cmath>

#include "Scripts/Units/Alien/Alien.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "tween/Tweens.h"

namespace game {

void StepTurn::Start(const engine::Ref<engine::Component>& owner, const engine::Ref<Alien>& alien, RotationDir dir,
                     int steps, float stepAngle, float stepSeconds, std::function<void()> onDone) {
  Kill();
  if (!alien || !owner) return;
  if (steps <= 0) {
    alien->SetRotationAnimation(RotationDir::None);
    if (onDone) onDone();
    return;
  }
  alien->SetRotationAnimation(dir);
  float yaw = std::fmod(alien->transform().eulerAngles().y, 360.0f);
  // fmod keeps the sign, so a yaw of -30 becomes 330 here; a right step of 30 then ends at 360.
  if (yaw < 0.0f) yaw += 360.0f;
  yaw += dir == RotationDir::Right ? stepAngle : -stepAngle;
  const glm::quat end = engine::Transform::FromEuler({0.0f, yaw, 0.0f});
  _rotationTween = tween::Rotate(engine::Ref<engine::GameObject>(&alien->gameObject()), end, stepSeconds);
  _rotationTween.SetEase(tween::Ease::Linear).OnComplete([this, owner, alien, dir, steps, stepAngle, stepSeconds,
                                                          onDone = std::move(onDone)] {
    if (!owner || !alien) return;
    Start(owner, alien, dir, steps - 1, stepAngle, stepSeconds, onDone);
  });
}

void StepTurn::Kill() {
  if (_rotationTween.IsActive()) _rotationTween.Kill();
}

}  // namespace game
