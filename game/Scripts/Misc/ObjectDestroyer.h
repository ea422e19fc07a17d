#pragma once
// Destroys its object a set time after it is enabled; disabling it cancels the pending destruction.
#include "engine/All.h"

namespace game {

class ObjectDestroyer : public engine::Component {
 public:
  float _lifeTime = 0.0f;  // seconds, designer-set

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine DestroyAfterLifeTime();
};

}  // namespace game
