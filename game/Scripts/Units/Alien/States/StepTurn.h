#pragma once
// Turns the alien about the vertical axis in equal steps, one tween per step, with its turning
// animation on while it turns. A turn of n steps makes n steps.
#include <functional>

#include "Scripts/Misc/RotationDir.h"
#include "engine/Ref.h"
#include "tween/Tween.h"

namespace engine {
class Component;
}

namespace game {

class Alien;

class StepTurn {
 public:
  // onDone runs after the last step, once the turning animation is off; nothing runs when owner is
  // gone by then.
  void Start(const engine::Ref<engine::Component>& owner, const engine::Ref<Alien>& alien, RotationDir dir,
             int steps, float stepAngle, float stepSeconds, std::function<void()> onDone);
  // Stops the running step where it is; onDone does not run.
  void Kill();
  bool IsTurning() const { return _rotationTween.IsActive(); }

 private:
  tween::Tween _rotationTween;
};

}  // namespace game
