#pragma once
// The run's animators, stepped once a frame in the Animate phase in the order they were created.
#include <vector>

#include "anim/Animator.h"
#include "engine/Ref.h"

namespace anim {

class AnimatorSystem {
 public:
  AnimatorSystem();
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  static AnimatorSystem& Current();
  void Follow(const engine::Ref<Animator>& animator) { _animators.push_back(animator); }

 private:
  void StepAll();
  std::vector<engine::Ref<Animator>> _animators;
};

}  // namespace anim
