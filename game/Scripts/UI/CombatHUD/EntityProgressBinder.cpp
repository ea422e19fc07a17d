#include "Scripts/UI/CombatHUD/EntityProgressBinder.h"

namespace game {

void EntityProgressBinder::OnEnable() {
  if (_entity) _entity->OnDamageTaken.Add(this, &EntityProgressBinder::UpdateBar);
}

void EntityProgressBinder::OnDisable() {
  if (_entity) _entity->OnDamageTaken.Remove(this, &EntityProgressBinder::UpdateBar);
}

void EntityProgressBinder::UpdateBar(float fraction, float) {
  if (_progressBar) _progressBar->UpdateBar(fraction);
}

}  // namespace game
