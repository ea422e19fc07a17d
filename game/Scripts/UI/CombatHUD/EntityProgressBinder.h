#pragma once
// A bar that follows a combat unit's health while enabled.
#include "Scripts/UI/Extentions/Widgets/UIProgressBar.h"
#include "Scripts/Units/Entity.h"

namespace game {

class EntityProgressBinder : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<Entity> _entity;
  engine::Ref<UIProgressBar> _progressBar;

 protected:
  void OnEnable() override;

 private:
  void UpdateBar(float fraction, float amount);
};

}  // namespace game
